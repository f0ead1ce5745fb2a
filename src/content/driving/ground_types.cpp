/*
 * Fills one GroundDetection with a configuration for each kind of surface. The particle systems
 * that a configuration refers to are children of the same root, so they share its lifetime.
 */
#include "content/driving/ground_types.h"

#include "content/cars/effect_looks.h"
#include "vehicle/ground/ground_detection.h"

namespace wd {
namespace {

using Vantor::GroundConfig;
using Vantor::GroundType;

ParticleSystem& AddCloud(Object& root, std::string name, Color tint, float size, float seconds) {
  return root.AddChild(std::move(name)).Add<ParticleSystem>(EffectLooks::TyreCloud(tint, size, seconds));
}

GroundConfig Paved(Object& root) {
  // No idle particles are set: a paved surface smokes on slip but raises no dust from plain
  // rolling.
  return {.Caption = "Asphalt",
          .GroundType = GroundType::Asphalt,
          .SlipParticles = AddCloud(root, "Tyre smoke", Rgb(0xf7f8fb, 0.4f), 3.4f, 1.5f),
          .WheelStiffness = 1};
}

// `grip` is measured against the 1 of asphalt, so sand at 0.5 has half its stiffness. One `dust`
// colour serves both clouds; the spray is denser, at 0.45 against 0.22.
GroundConfig Loose(Object& root, const std::string& name, GroundType type, float grip, std::uint32_t dust) {
  return {.Caption = name,
          .GroundType = type,
          .IdleParticles = AddCloud(root, name + " dust", Rgb(dust, 0.22f), 2, 1),
          .SlipParticles = AddCloud(root, name + " spray", Rgb(dust, 0.45f), 3.4f, 1.8f),
          .SpeedDependent = true,
          .WheelStiffness = grip};
}

void AddGroundTypes(Object& root) {
  using enum GroundType;
  root.Add<Vantor::GroundDetection>().Configs = {
      Paved(root),
      Loose(root, "Grass", Ground, 0.75f, 0xb2c47e),
      Loose(root, "Sand", Sand, 0.5f, 0xfbe9bb),
      Loose(root, "Gravel", Gravel, 0.65f, 0xd6d1c7),
      Loose(root, "Dirt", Dirt, 0.7f, 0xc79b70),
      Loose(root, "Desert", Desert, 0.6f, 0xedc48f),
  };
}

}  // namespace

// The function is handed over, not called, so the particle systems are made when the template is
// built.
Template GroundTypesTemplate() { return {"GroundDetection", AddGroundTypes}; }

}  // namespace wd
