/*
 * Builds three alternative control panels on one canvas, all from the same template, which makes
 * the pedals, boost and hand brake. Steering is then added by scheme: two arrows, a wheel, or the
 * tilt of the device, which needs no widget. The panels start inactive, and the caller receives
 * them as a list in which the order matters.
 */
#include "content/driving/control_art.h"
#include "content/driving/player_rig.h"
#include "content/ui/theme.h"

namespace wd {
namespace {

using namespace Vantor::UI;
using namespace ControlArt;

constexpr Color Go = Theme::Green, Stop = Theme::Red, Turn = Theme::Orange;
constexpr Vec2 ThrottleSize{150, 230}, BrakeSize{190, 160}, LeverSize{112}, ArrowSize{180};
constexpr float Margin = 20;

Place FromLeft(float x, float y, Vec2 size) { return Place::At(Anchor::BottomLeft, Vec2{x, y} + Margin, size); }
// `x` counts leftwards from the right edge, so it is negated together with the margin: x = 150
// becomes -170.
Place FromRight(float x, float y, Vec2 size) { return Place::At(Anchor::BottomRight, {-x - Margin, y + Margin}, size); }

/// Throttle and boost are under the right thumb; the brakes are beside them, or under a left thumb that is free.
template <class Scheme>
Scheme& AddScheme(Object& canvas, std::string name, bool brakesOnLeft) {
  Object& panel = Ui::AddElement(canvas, std::move(name));
  panel.SetActive(false);
  auto& scheme = panel.Add<Scheme>();
  const auto brakePlace = [&](float x, float y, Vec2 size) {
    // On the right, the throttle's width is added, so the brake starts where the throttle ends, at
    // x = 150.
    return brakesOnLeft ? FromLeft(x, y, size) : FromRight(ThrottleSize.x + x, y, size);
  };
  scheme.AccelerationBtn = AddPedal(panel, "Throttle", FromRight(0, 0, ThrottleSize), "keyboard_arrow_up", Go);
  // Centred above the throttle: (150 - 112) / 2 = 19 from its side. The hand brake is centred over
  // the brake in the same way, with 39.
  scheme.BoostBtn = AddBoost(scheme, FromRight((ThrottleSize.x - LeverSize.x) / 2, ThrottleSize.y, LeverSize));
  scheme.BrakeReverseBtn = AddPedal(panel, "Brake", brakePlace(0, 0, BrakeSize), "keyboard_arrow_down", Stop);
  scheme.HandBrakeBtn = AddDisc(panel, "HandBrake", brakePlace((BrakeSize.x - LeverSize.x) / 2, BrakeSize.y, LeverSize),
                                "local_parking", Stop);
  return scheme;
}

}  // namespace

std::vector<Ref<BaseControls>> AddControlSchemes(Object& canvas) {
  auto& buttons = AddScheme<ButtonControls>(canvas, "Buttons", false);
  buttons.LeftSteerBtn = AddDisc(buttons.Owner(), "Left", FromLeft(0, 0, ArrowSize), "arrow_back", Turn);
  // Starts at the width of the first arrow, so the two touch areas meet without overlapping.
  buttons.RightSteerBtn = AddDisc(buttons.Owner(), "Right", FromLeft(ArrowSize.x, 0, ArrowSize), "arrow_forward", Turn);

  auto& wheel = AddScheme<SteerWheelControls>(canvas, "Wheel", false);
  wheel.SteerWheelUI = AddSteeringWheel(wheel.Owner(), FromLeft(20, 6, Vec2{290}));

  // Nothing steers from the left corner here, so the brakes can move there.
  auto& tilt = AddScheme<AccelerometerControls>(canvas, "Tilt", true);
  tilt.DeadZone = 3;
  tilt.MaxAngle = 36;
  return {buttons, wheel, tilt};
}

}  // namespace wd
