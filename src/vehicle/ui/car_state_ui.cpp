/*
 * Shows the state of the bound vehicle. Initialize sets up the icons and hooks the health events,
 * OnFrame then polls the other readings, and Uninitialize unhooks the events and destroys the
 * wheel icons. Health is painted once in Watch and after that only when a part tells of a change.
 * The speed needs just a vehicle, the other polled readings a car.
 */
#include "vehicle/ui/car_state_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "vehicle/base/extensions.h"
#include "vehicle/base/settings.h"

namespace wd::Vantor::UI {
namespace {

// Times the frame time, this is the share of the remaining gap closed in one frame: 0.3 of it at
// 0.02 s.
constexpr float NeedleRate = 15;      // 1/s
constexpr float LampFadeRate = 10;    // 1/s
// With a cut-off of 7000, Medium begins above 5500 rpm and High above 6700.
constexpr float MediumRpmGap = 1500;  // below the cut-off
constexpr float HighRpmGap = 300;

void Turn(const Ref<Object>& needle, float from, float to, float share) {
  if (needle) needle->SetLocalRotation(AngleAxis(Lerp(from, to, share), Axis::Forward));
}

void Fill(const Ref<Image>& gauge, float from, float to, float share) {
  if (gauge) gauge->FillAmount = Lerp(from, to, share);
}

// A lamp lights at once but fades out: at 10 a second, a full one is dark after 0.1 s.
void Light(const Ref<Graphic>& lamp, bool isLit) {
  if (lamp) lamp->Tint.a = isLit ? 1 : MoveTowards(lamp->Tint.a, 0, Time::Delta() * LampFadeRate);
}

}  // namespace

void CarStateUI::OnCreated() {
  if (MeasurementUnits) {
    MeasurementUnits->Text = B::GameSettings().EnumMeasurementSystem == MeasurementSystem::Mile ? "mph" : "kmh";
  }
}

bool CarStateUI::Initialize(VehicleController* vehicle) {
  if (!InitializePlayer::Initialize(vehicle)) return false;
  const CarController* car = Car();
  if (TurboStateGO) TurboStateGO->SetActive(car && car->Engine.EnableTurbo);
  if (BoostStateGO) BoostStateGO->SetActive(car && car->Engine.EnableBoost);
  if (WheelImageRef) LayOutWheels();
  if (EngineImage) {
    DamageableObject* engine = car ? car->EngineDamageableObject.Get() : nullptr;
    EngineImage->Owner().SetActive(engine != nullptr);
    if (engine) Watch(*engine, *EngineImage);
  }
  for (const auto& lamp : {ABSIcon, TCSIcon, HandbrakeIcon}) {
    if (lamp) lamp->Tint.a = 0;
  }
  // UpdateColors repaints only when the state changes, so the Low state and the Low colour have to
  // be set together.
  _currentRpmState = RpmState::Low;
  ShowRpmColor(LowRpmColor);
  return true;
}

void CarStateUI::Uninitialize() {
  // The handlers paint the icons, so they are removed before the icons are destroyed.
  StopWatching();
  for (const auto& image : std::exchange(_wheelImages, {})) {
    if (image) image->Owner().Destroy();
  }
  InitializePlayer::Uninitialize();
}

void CarStateUI::StopWatching() {
  for (const auto& part : std::exchange(_actionsDict, {})) {
    if (!part) continue;
    part->OnChangeHealthAction.Remove(*this);
    part->OnDeathAction.Remove(*this);
  }
}

void CarStateUI::LayOutWheels() {
  float farthest = 0;
  for (const auto& wheel : Vehicle()->Wheels) farthest = std::max(farthest, glm::length(wheel->LocalPositionOnAwake()));
  // The farthest wheel sets the scale: at a distance of 2 and a limit of 20 it is 10, so a wheel
  // at x 0.8, z 1.5 is drawn at (8, 15). If every wheel sits at the origin, the scale is 0 and
  // nothing is divided by zero.
  const float scale = farthest > 0 ? MaxLocalDistanceBetweenWheels / farthest : 0;

  Object& pattern = WheelImageRef->Owner();
  pattern.SetActive(false);
  for (const auto& wheel : Vehicle()->Wheels) {
    Object& icon = Instantiate(pattern, std::nullopt, pattern.Parent());
    icon.Name = fmt::format("{}_{}", pattern.Name, _wheelImages.size());
    icon.SetLocalPosition(Vec3{wheel->LocalPositionOnAwake().x, wheel->LocalPositionOnAwake().z, 0} * scale);
    icon.SetActive(true);
    Watch(*wheel, *_wheelImages.emplace_back(icon.Require<Image>()));
  }
}

// Paints first, because the events tell only of later changes, and lists the part so that
// StopWatching can take both handlers off again.
void CarStateUI::Watch(DamageableObject& part, Image& image) {
  OnChangeHealthPart(part, image);
  part.OnChangeHealthAction.Add(*this, [this, &part, icon = Ref(image)](float) { ShowHealth(part, icon); });
  // A part that is killed outright tells of the change before its health falls.
  part.OnDeathAction.Add(*this, [this, &part, icon = Ref(image)] { ShowHealth(part, icon); });
  _actionsDict.emplace_back(part);
}

// One lost icon ends the watching of every part, so the error is not logged again at each later
// hit.
void CarStateUI::ShowHealth(const DamageableObject& part, const Ref<Image>& icon) {
  if (icon) return OnChangeHealthPart(part, *icon);
  Log::Error("[{}] CarStateUI lost the icon of {}", Owner().Name, part.Owner().Name);
  StopWatching();
  SetEnabled(false);
}

// Full and dead have colours of their own. In between, a health of 0.25 lies a quarter of the way
// from LowHPPartColor to HightHPPartColor.
void CarStateUI::OnChangeHealthPart(const DamageableObject& part, Image& image) const {
  const float health = part.HealthPercent();
  image.Tint = health >= 1   ? FullHPPartColor
               : health <= 0 ? DeadPartColor
                             : Lerp(LowHPPartColor, HightHPPartColor, health);
}

void CarStateUI::OnFrame() {
  if (!Vehicle()) return;
  UpdateSpeed();
  if (!Car()) return;
  UpdateGear(*Car());
  UpdateTachometer(*Car());
  UpdateColors(*Car());
  UpdateTurboAndBoost(*Car());
  UpdateLamps(*Car());
}

void CarStateUI::UpdateSpeed() {
  // With UpdateSpeedTime at 0 the timer never rises above 0, so the text is refreshed in each
  // frame.
  if (_updateSpeedTimer > 0) {
    _updateSpeedTimer -= Time::Delta();
    return;
  }
  _updateSpeedTimer = UpdateSpeedTime;
  if (CurrentSpeedText) CurrentSpeedText->Text = std::to_string(MathExtentions::ToInt(Vehicle()->SpeedInHour()));
}

void CarStateUI::UpdateGear(const CarController& car) {
  const int gear = car.InChangeGear() ? 0 : car.CurrentGear();
  // _currentGear starts empty, so the first call always counts as a change and writes the text,
  // even for neutral.
  if (std::exchange(_currentGear, gear) == gear || !CurrentGearText) return;
  CurrentGearText->Text = gear < 0 ? RearGear : gear == 0 ? NeutralGear : std::to_string(gear);
}

void CarStateUI::UpdateTachometer(const CarController& car) {
  _rpmPercent = Lerp(_rpmPercent, car.EngineRPM() / car.MaxRPM(), Time::Delta() * NeedleRate);
  Turn(ArrowRotateTransform, ZeroRpmArrowAngle, MaxRpmArrowAnle, _rpmPercent);
  Fill(FillTachometrImage, ZeroRpmFill, MaxRpmFill, _rpmPercent);
}

void CarStateUI::UpdateColors(const CarController& car) {
  const float gap = car.Engine.CutOffRPM - car.EngineRPM();
  // The narrower gap is tested first, since a gap below 300 is also below 1500. Revs beyond the
  // cut-off give a negative gap and so High.
  const RpmState state = gap < HighRpmGap ? RpmState::High : gap < MediumRpmGap ? RpmState::Medium : RpmState::Low;
  if (std::exchange(_currentRpmState, state) == state) return;
  // Two fades at once would both write the colour, so the old one stops first.
  _colorRoutine.Stop();
  _colorRoutine = StartRoutine(DoSetColor(std::array{LowRpmColor, MediumRpmColor, HighRpmColor}[int(state)]));
}

Routine CarStateUI::DoSetColor(Color target) {
  // Starting from the colour now on show lets a fade that cuts another short go on without a jump.
  const Color start = _rpmColor;
  for (float t = 0; t < 1;) {
    t += Time::Delta() * ChangeColorSpeed;
    ShowRpmColor(Lerp(start, target, t));
    co_await NextFrame();
  }
  // The last step can carry t past 1, so the exact target is set at the end.
  ShowRpmColor(target);
}

void CarStateUI::ShowRpmColor(Color color) {
  _rpmColor = color;
  for (const Ref<Graphic>& part : std::array<Ref<Graphic>, 3>{CurrentGearText, GearCircleImage, ArrowImage}) {
    if (part) part->Tint = color;
  }
}

void CarStateUI::UpdateTurboAndBoost(const CarController& car) {
  if (car.Engine.EnableTurbo) Turn(TurboArrowTransform, ZeroTurboAngle, MaxTurboAngle, car.CurrentTurbo());
  // With a BoostAmount of 200 and 50 left, the share is 0.25.
  if (car.Engine.EnableBoost) {
    Fill(BoostFillImage, ZeroBoostFillAmount, MaxBoostFillAmount,
         InverseLerp(0, car.Engine.BoostAmount, car.BoostAmount()));
  }
}

void CarStateUI::UpdateLamps(const CarController& car) {
  Light(HandbrakeIcon, car.InHandBrake());
  Light(ABSIcon, car.ABSIsActive());
  Light(TCSIcon, car.Steer.TCS > 0 && car.TCSMultiplayer() < 1);
}

}  // namespace wd::Vantor::UI
