/*
 * Turns the sections of a vehicle file into settings of the drive model. TuneDriveModel hands each
 * section to its own function, which checks keys and ranges and converts units. The rigid body's
 * mass and the wheels must be in place before it runs, since torque and final drive are worked out
 * from them.
 */
#include "content/cars/vehicle_rig.h"

namespace wd {
namespace {

// One turn is 2 Pi radians and a minute 60 seconds: 6200 rpm is about 649 rad/s.
constexpr float RpmToRadians = Pi / 30;
constexpr float PeakPowerRpm = 6200;

void TuneEngine(Vantor::EngineConfig& engine, float mass, const DataNode& tuning) {
  tuning.AllowOnly({"kilowattsPerTonne", "torqueCurve", "turbo", "boostSeconds", "boostPower", "health"});
  // Torque is power over angular speed, and kilowatts per tonne times kilograms gives watts. At
  // 100 kW/t a car of 1300 kg has 130000 W, which over 649 rad/s makes about 200 Nm.
  engine.MaxMotorTorque = tuning["kilowattsPerTonne"].Positive() * mass / (PeakPowerRpm * RpmToRadians);
  engine.MotorTorqueFromRpmCurve = tuning["torqueCurve"].As<Curve>();
  engine.MinRPM = 900;
  engine.RPMToNextGear = 6400;
  engine.EnableTurbo = tuning["turbo"].As<bool>();
  engine.BoostAmount = tuning["boostSeconds"].Within(0, 60);
  // A boostSeconds of 0 is how a file leaves boost out.
  engine.EnableBoost = engine.BoostAmount > 0;
  engine.BoostAdditionalPower = tuning["boostPower"].Within(0, 5);
}

/// The final drive is such that the top gear meets the rev limiter at the top speed.
void TuneGearbox(Vantor::CarController& car, const DataNode& tuning) {
  tuning.AllowOnly({"drive", "topSpeedKmh", "gears", "reverse", "shiftTime"});
  Vantor::GearboxConfig& gearbox = car.Gearbox;
  // Ratios are appended, so tune a car once only. The list must be in order, with the top gear
  // last.
  for (const DataNode& gear : tuning["gears"].Items()) gearbox.GearsRatio.push_back(gear.Positive());
  // Stops here because back() on an empty list below would be undefined.
  if (gearbox.GearsRatio.empty()) tuning["gears"].Fail("expected at least one gear");
  gearbox.ReversGearRatio = tuning["reverse"].Positive();
  gearbox.ChangeUpGearTime = gearbox.ChangeDownGearTime = tuning["shiftTime"].Within(0, 2);

  // Wheel speed in rad/s: 180 km/h is 50 m/s, and a radius of 0.34 makes that 147. With a cut-off
  // of 7000 rpm, or 733 rad/s, and a top gear of 1, the final drive comes to about 5.
  const float topWheelRate = tuning["topSpeedKmh"].Positive() / 3.6f / car.Wheels.back()->Radius();
  gearbox.MainRatio = car.Engine.CutOffRPM * RpmToRadians / topWheelRate / gearbox.GearsRatio.back();
}

void TuneSteering(Vantor::SteerConfig& steer, const DataNode& tuning) {
  tuning.AllowOnly({"maxAngle", "limitBySpeed", "rateIntoSlide", "rateOutOfSlide", "counterSteer", "handBrakeYaw",
                    "driftResistance", "driftLimit"});
  steer.MaxSteerAngle = tuning["maxAngle"].Within(5, 60);
  steer.SteerLimitCurve = tuning["limitBySpeed"].As<Curve>();
  steer.SteerChangeSpeedToVelocity = tuning["rateIntoSlide"].As<Curve>();
  steer.SteerChangeSpeedFromVelocity = tuning["rateOutOfSlide"].As<Curve>();
  steer.HelpDriftIntensity = tuning["counterSteer"].Within(0, 1);
  steer.HandBrakeAngularHelpCurve = tuning["handBrakeYaw"].As<Curve>();
  steer.DriftResistanceCurve = tuning["driftResistance"].As<Curve>();
  steer.DriftLimitAngle = tuning["driftLimit"].Within(0, 180);
}

}  // namespace

// The engine's cut-off speed must be final before TuneGearbox, which reads it.
void TuneDriveModel(Vantor::CarController& car, const DataNode& file) {
  TuneEngine(car.Engine, car.Owner().Require<RigidBody>().Mass, file["engine"]);
  TuneGearbox(car, file["gearbox"]);
  TuneSteering(car.Steer, file["steering"]);
  car.Steer.ABS = file["brakes"]["abs"].Within(0, 2);
  car.Steer.TCS = file["brakes"]["tcs"].Within(0, 3);
  car.StartEngineInAwake = true;
}

}  // namespace wd
