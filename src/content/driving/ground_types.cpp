#include "content/driving/ground_types.h"

#include "vehicle/ground/ground_detection.h"

namespace wd {
namespace {

void AddGroundTypes(Object& root) {
  using enum Vantor::GroundType;
  root.Add<Vantor::GroundDetection>().Configs = {
      {.Caption = "Asphalt", .GroundType = Asphalt, .WheelStiffness = 1},
      {.Caption = "Grass", .GroundType = Ground, .WheelStiffness = 0.75f},
      {.Caption = "Sand", .GroundType = Sand, .WheelStiffness = 0.5f},
      {.Caption = "Gravel", .GroundType = Gravel, .WheelStiffness = 0.65f},
      {.Caption = "Dirt", .GroundType = Dirt, .WheelStiffness = 0.7f},
      {.Caption = "Desert", .GroundType = Desert, .WheelStiffness = 0.6f},
  };
}

}  // namespace

Template GroundTypesTemplate() { return {"GroundDetection", AddGroundTypes}; }

}  // namespace wd
