#pragma once

#include "engine/ui/graphic.h"
#include "vehicle/base/initialize_player.h"

namespace wd::Vantor::UI {

/// The dashboard of the bound car. Whatever is not set is skipped. Angles are in degrees, counter-clockwise.
class CarStateUI : public InitializePlayer {
 public:
  enum class RpmState { Low, Medium, High };
  static constexpr const char* NeutralGear = "N";
  static constexpr const char* RearGear = "R";

  float UpdateSpeedTime = 0;  // s between refreshes of the speed
  Ref<Label> CurrentSpeedText;
  Ref<Label> CurrentGearText;
  Ref<Label> MeasurementUnits;

  Ref<Image> GearCircleImage;  // these two and the gear take the colour of the rev zone
  Ref<Image> ArrowImage;
  Ref<Object> ArrowRotateTransform;
  float ZeroRpmArrowAngle = 0;
  float MaxRpmArrowAnle = 0;
  Ref<Image> FillTachometrImage;
  float ZeroRpmFill = 0;
  float MaxRpmFill = 0;
  Color LowRpmColor;
  Color MediumRpmColor;
  Color HighRpmColor;
  float ChangeColorSpeed = 10;  // 1/s

  Ref<Object> TurboStateGO;
  Ref<Object> TurboArrowTransform;
  float ZeroTurboAngle = 0;
  float MaxTurboAngle = -90;
  Ref<Object> BoostStateGO;
  Ref<Image> BoostFillImage;
  float ZeroBoostFillAmount = 0;
  float MaxBoostFillAmount = 1;

  Ref<Graphic> ABSIcon;
  Ref<Graphic> TCSIcon;
  Ref<Graphic> HandbrakeIcon;

  Ref<Image> WheelImageRef;  // copied for each wheel
  Ref<Image> EngineImage;
  Color FullHPPartColor;
  Color HightHPPartColor;
  Color LowHPPartColor;
  Color DeadPartColor;
  float MaxLocalDistanceBetweenWheels = 20;  // canvas units to the outermost wheel's icon

  const std::vector<Ref<Image>>& WheelImages() const { return _wheelImages; }
  void OnChangeHealthPart(const DamageableObject& part, Image& image) const;
  Routine DoSetColor(Color target);

  bool Initialize(VehicleController* vehicle) override;
  void Uninitialize() override;

  void OnCreated() override;
  void OnFrame() override;

 private:
  void LayOutWheels();
  void Watch(DamageableObject& part, Image& image);
  void ShowHealth(const DamageableObject& part, const Ref<Image>& icon);
  void StopWatching();
  void UpdateSpeed();
  void UpdateGear(const CarController& car);
  void UpdateTachometer(const CarController& car);
  void UpdateColors(const CarController& car);
  void UpdateTurboAndBoost(const CarController& car);
  void UpdateLamps(const CarController& car);
  void ShowRpmColor(Color color);

  std::optional<int> _currentGear;
  float _updateSpeedTimer = 0;
  float _rpmPercent = 0;
  RpmState _currentRpmState = RpmState::Low;
  Color _rpmColor;
  RoutineHandle _colorRoutine;
  std::vector<Ref<Image>> _wheelImages;
  std::vector<Ref<DamageableObject>> _actionsDict;  // the parts whose health handlers this has subscribed
};

}  // namespace wd::Vantor::UI
