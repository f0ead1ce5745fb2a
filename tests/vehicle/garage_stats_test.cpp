/*
 * Drives each player car over the same course, measures what it really does, and checks that the
 * results put the cars in the same order as their listed values. Measure makes one run per car,
 * and the test gathers all the results before it compares pairs. Only the order counts, so the
 * listed values need not be in road units.
 */
#include "content/cars/player_car.h"
#include "save/car_models.h"
#include "vehicle/driving_test.h"

namespace wd::Vantor {
namespace {

/// In each of these, more is better.
struct Performance {
  float TopSpeed;      // km/h
  float Acceleration;  // m/s2, to 100 km/h
  float Braking;       // m/s2, from 100 km/h
};

struct GarageStats : DrivingTest {
  Performance Measure(std::string_view file) {
    Spawn({{0, 0, -1190}}, CarTemplate(std::string(file)));
    RunSeconds(1);
    const float start = Time::Now();
    SpeedUpTo(Kmh(100));
    const float acceleration = Speed() / (Time::Now() - start);

    Release(Key::Up);
    Press(Key::Down);
    const float brakedAt = Position().z, brakedFrom = Speed();
    RunUntil([&] { return Car->RB().Velocity.z <= 0; }, 10);
    // From v² = 2ad: stopping from 27.8 m/s within 40 m gives 772 / 80, about 9.6 m/s2.
    const float braking = Square(brakedFrom) / (2 * (Position().z - brakedAt));

    Release(Key::Down);
    Press(Key::Up);
    const float topSpeed = Most(35, [&] { return Car->SpeedInHour(); });
    Release(Key::Up);
    RecordProperty(std::string(file), fmt::format("{:.1f} {:.3f} {:.3f}", topSpeed, acceleration, braking));
    return {topSpeed, acceleration, braking};
  }
};

TEST_F(GarageStats, TheCarsRankOnTheRoadAsTheyDoInTheGarage) {
  std::vector<Performance> measured;
  // The results are looked up by CarConfig::Id below, so an Id must be the car's position in
  // PlayerCars.
  for (const PlayerCar& car : PlayerCars) measured.push_back(Measure(car.File));

  const auto expectRanked = [&](auto CarConfig::*listed, float Performance::*real, const char* what) {
    for (const CarConfig& a : CarModels::DataList) {
      for (const CarConfig& b : CarModels::DataList) {
        // Equal values demand nothing, and an unequal pair is checked once, with the better car as
        // a.
        if (a.*listed <= b.*listed) continue;
        EXPECT_GT(measured[a.Id].*real, measured[b.Id].*real) << what << " of cars " << a.Id << " and " << b.Id;
      }
    }
  };
  expectRanked(&CarConfig::TopSpeed, &Performance::TopSpeed, "top speed");
  expectRanked(&CarConfig::Power, &Performance::Acceleration, "acceleration");
  expectRanked(&CarConfig::Brakes, &Performance::Braking, "braking");
}

}  // namespace
}  // namespace wd::Vantor
