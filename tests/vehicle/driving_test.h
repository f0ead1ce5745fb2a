#pragma once

#include "content/cars/car_rig.h"
#include "content/driving/vehicle_settings.h"
#include "support/fingers.h"
#include "support/physics_test.h"
#include "vehicle/base/player_controller.h"
#include "vehicle/camera/camera_controller.h"

namespace wd::Vantor {

constexpr float Kmh(float kmh) { return kmh / 3.6f; }

/// A driver that holds the pedals, the wheel and the rider's weight where a test puts them.
class Pedals : public Component, public ICarControl {
 public:
  float Throttle = 0, Brake = 0, Steer = 0, Lean = 0;
  bool Hand = false;

  float Acceleration() const override { return Throttle; }
  float BrakeReverse() const override { return Brake; }
  float Horizontal() const override { return Steer; }
  float Pitch() const override { return Lean; }
  bool HandBrake() const override { return Hand; }
  bool Boost() const override { return false; }
};

/// The real car with the real player's rig, on a wide, flat road.
class DrivingTest : public WithFingers<PhysicsTest> {
 protected:
  DrivingTest() { LayRoad(); }

  void LayRoad() {
    RegisterVehicleSettings();
    Road = AddSheet({}, 2400, 80);
  }
  /// In place of the vehicle so far.
  void Spawn(const Pose& pose = {}, const Template& recipe = CarTemplate("hatchback")) {
    if (Car) Car->Owner().Destroy();
    RunFrames(1);
    Car = Instantiate(recipe, pose).Require<CarController>();
    Damage = Car->Owner().Get<VehicleDamageController>();
    Damage->RepairCarCallback.Add(*Car, [this](int count) { Contacts = count; });
    Contacts = 0;
    Car->EnterInCar();
    Driver = Scene::Find<CarControllerInput>();
    Follower = Scene::Find<CameraController>();
    RunFrames(2);
  }

  static void Press(Key key) { InputSystem::Get().SetKey(key, true); }
  static void Release(Key key) { InputSystem::Get().SetKey(key, false); }
  void Type(Key key) {
    Press(key);
    RunFrames(1);
    Release(key);
    RunFrames(1);
  }
  /// Leaves the throttle down.
  void SpeedUpTo(float speed) {
    Press(Key::Up);
    ASSERT_TRUE(RunUntil([&] { return Speed() >= speed; }, 40)) << "stuck at " << Speed();
  }
  /// In place of the player.
  Pedals& TakeThePedals() {
    auto& pedals = Car->Owner().Add<Pedals>();
    Car->CarControl = pedals;
    return pedals;
  }
  /// Runs the time, and returns the largest value that `measure` had in it.
  float Most(float seconds, const std::function<float()>& measure) {
    float most = -Infinity;
    RunUntil([&] { return (most = std::max(most, measure()), false); }, seconds);
    return most;
  }
  /// Into a wall, head on, with the throttle up.
  void Crash(float speed) {
    AddBlock(Position() + Vec3{0, 4, 12}, {30, 10, 4});
    Car->RB().Velocity = Axis::Forward * speed;
    RunSeconds(3);
  }

  /// A report of a hit on the nose of a car that stands at the origin.
  Collision NoseHit(Vec3 velocity, int points = 1, Vec3 normal = -Axis::Forward) const {
    const Vec3 nose{0, 0.55f, Car->Bounds().Max.z};
    return {.Contacts = std::vector<ContactPoint>(points, {nose, normal}), .RelativeVelocity = velocity};
  }

  Vec3 Position() const { return Car->RB().Position(); }
  float Speed() const { return glm::length(Car->RB().Velocity); }
  float Tilt() const { return Angle(Car->Owner().Up(), Axis::Up); }
  float Heading() const { return SignedAngle(Axis::Forward, Flattened(Car->Owner().Forward()), Axis::Up); }

  Ref<MeshCollider> Road;
  Ref<CarController> Car;
  Ref<VehicleDamageController> Damage;
  Ref<CarControllerInput> Driver;
  Ref<CameraController> Follower;
  int Contacts = 0;  // as counted toward the repair warning
};

}  // namespace wd::Vantor
