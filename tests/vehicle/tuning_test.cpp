/*
 * Pins the default values of the camera, dashboard and driver settings, so that a changed default
 * shows up as a failure. Freshly constructed objects are read into one list and compared by
 * position with a second list of expected numbers, while flags, an enum and a layer mask are
 * checked on their own.
 */
#include "vehicle/ai/ai_config.h"
#include "vehicle/camera/camera_controller.h"
#include "vehicle/driving_test.h"
#include "vehicle/ui/car_state_ui.h"
#include "vehicle/ui/disappearing_text.h"
#include "vehicle/ui/mobile_buttons_panel.h"

namespace wd::Vantor {
namespace {

using Tuning = DrivingTest;

TEST_F(Tuning, ViewsDashboardsAndDriversStartFromTheirOwn) {
  const CameraPreset view;
  const CameraController rig;
  const UI::CarStateUI dash;
  const BaseAIConfig base;
  const RaceAIConfig race;
  const DriftAIConfig drift;
  const PursuitAIConfig pursuit;
  // The order here must match that of defaults below, as nothing but the position ties a field to
  // its number. A new field needs an entry at the same place in both.
  const std::vector<float> values{
      // the camera
      view.LookingBackLimitAngle, view.LookingBackXOffset, view.MinTargetVehicleSize, view.MaxTargetVehicleSize,
      view.VelocityMultiplier, view.AccelerationGForceMultiplier, view.BrakeGForceMultiplier, view.GForceLerp,
      view.MinVerticalAngle, view.MaxVerticalAngle, view.SetRotationSpeed, view.AdditionalRotationMultiplier,
      view.StandardFOV, view.BoostFOV, view.SpeedFOVOffset, view.ChangeFovSpeed, view.ShakeCameraRadius.x,
      view.ShakeCameraRadius.y, view.ShakeSpeed, view.MinSpeedForStartShake, view.MaxSpeedForMaxShake,
      rig.ChangeCameraSpeed, rig.DellayAfterMouseMove, rig.DistanceToObstacle,
      // the dashboard
      dash.UpdateSpeedTime, dash.ZeroRpmArrowAngle, dash.MaxRpmArrowAnle, dash.ZeroRpmFill, dash.MaxRpmFill,
      dash.ChangeColorSpeed, dash.ZeroTurboAngle, dash.MaxTurboAngle, dash.ZeroBoostFillAmount, dash.MaxBoostFillAmount,
      dash.MaxLocalDistanceBetweenWheels, UI::MobileButtonsPanel{}.OpenCloseSpeed, UI::DisappearingText{}.DisappearTime,
      // the drivers
      base.MaxSpeed, base.MinSpeed, base.SetSteerAngleMultiplayer, base.OffsetToTargetPoint,
      base.SpeedFactorToTargetPoint, base.OffsetTurnPrediction, base.SpeedFactorToTurnPrediction,
      base.LookAngleSppedFactor, base.ReverseWaitTime, base.ReverseTime, base.BetweenReverseTimeForReset,
      race.Aggressiveness, race.ObstacleHitDistance, race.HitPointHeight, race.ChangeHorizontalOffsetSpeed,
      race.OffsetForMainHitPoints, race.OffsetForMainHitDirections, race.OffsetForAdditionalHitPoints,
      race.MainHitDellayTime, race.AdditionalHitDellayTime, drift.ObstacleHitDistance, drift.HitPointHeight,
      drift.HitDellayTime, pursuit.HitPointHeight, pursuit.VisibilityArea, pursuit.VisibilityAreaIgnoreObstacle,
      pursuit.HitDellayTime};
  const std::vector<float> defaults{
      // the camera
      170, 0.15f, 5, 40, 0, 20, 10, 0.01f, -15, 40, 5, 0.5f, 60, 75, 30, 5, 0.08f, 0.08f, 1, 15, 60, 5, 5, 0.1f,
      // the dashboard
      0, 0, 0, 0, 0, 10, 0, -90, 0, 1, 20, 1000, 3,
      // the drivers
      80, 6, 2, 5, 0.5f, 11, 0.6f, 30, 2, 2, 6, 0.5f, 15, 0.5f, 3, 0.7f, 0.8f, 1.2f, 0.4f, 0.6f, 15, 0.5f, 0.5f, 0.5f,
      150, 30, 5};
  // Stops the test before the loop could read past the shorter list. Equal sizes do not prove
  // equal order, so two swapped fields with the same default go unnoticed.
  ASSERT_EQ(values.size(), defaults.size());
  // Exact comparison works because nothing is calculated on either side. The entry number counts
  // from 0: entry 3 is MaxTargetVehicleSize, 40.
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i], defaults[i]) << "entry " << i;

  EXPECT_FALSE(view.IsFirstPerson || view.CheckObstacles || view.EnableGForceOffset || view.EnableRotation ||
               view.OnlyYRotation);
  EXPECT_TRUE(view.EnableShake);
  EXPECT_EQ(UI::DisappearingText{}.Action, UI::DisappearingText::DisappearAction::OnEnter);
  // Each layer n contributes 2 to the power n: 1 + 256 + 1024 + 2048 + 4096 + 8192 + 32768 +
  // 131072 = 179457.
  EXPECT_EQ(pursuit.ObstacleHitMask.Bits, 179457U) << "layers 0, 8, 10 to 13, 15 and 17";
}

}  // namespace
}  // namespace wd::Vantor
