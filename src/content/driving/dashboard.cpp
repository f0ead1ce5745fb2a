/*
 * Assembles the instrument panel and hands its parts to one CarStateUI, which is the only link
 * between the widgets here and the car. Two wings hold the health plan, warning lamps, turbo and
 * boost, and the dial between them holds the revs with the gear or the speed. The angles given to
 * the CarStateUI come from the same constants as the painted arcs, so a needle and its scale stay
 * in step.
 */
#include "content/driving/dashboard.h"

#include <utility>

#include "content/ui/widgets.h"
#include "providers/ads/ad_areas.h"

namespace wd::Dashboard {
namespace {

using Vantor::UI::CarStateUI;

// The two wings take 204 of the 330, which leaves 126 for a dial 116 wide, or 5 to each side of
// it.
constexpr Vec2 Size{330, 116};
constexpr float Scale = 0.82f;
constexpr float Round = 999;
constexpr float Sweep = 250;  // degrees of the rev counter
constexpr Vec2 WingSize{102, 68};
constexpr Color Track = Rgb(0xffffff, 0.2f), BoostBlue = Rgb(0x35c8ff);

// The needle is made a child of this pivot, so turning the pivot swings it around the dial.
Object& AddTurned(Object& parent, std::string name, float degrees) {
  Object& pivot = Ui::AddElement(parent, std::move(name));
  pivot.SetLocalRotation(AngleAxis(degrees, Axis::Forward));
  return pivot;
}

/// It runs clockwise. Angles count from the top, counter-clockwise.
Image& AddArc(Object& dial, std::string name, float inset, float width, Color color, float from, float degrees) {
  Image& arc =
      Ui::AddImage(dial, std::move(name), Place::Fill(inset), {Colors::Clear, Colors::Clear, Round, width, color});
  arc.FillMethod = Image::Fill::Radial;
  // The fill is a share of a full circle: 250 degrees give about 0.694. The rotation below moves
  // its start from the top to `from`.
  arc.FillAmount = degrees / 360;
  arc.Owner().SetLocalRotation(AngleAxis(from, Axis::Forward));
  return arc;
}

Image& AddNeedle(Object& pivot, float inset, Vec2 size) {
  return Ui::AddImage(pivot, "Needle", Place::At(Anchor::Top, {0, -inset}, size), {.CornerRadius = Round});
}

Object& AddRevCounter(CarStateUI& dash) {
  constexpr float RedZone = 24;  // degrees
  const Sprite face{WithAlpha(Theme::Panel, 0.88f), WithAlpha(Theme::Ink, 0.88f), Round, 2.5f, Rgb(0xffffff, 0.8f)};
  Object& dial = Ui::AddImage(dash.Owner(), "Rev counter", Place::Centered(Vec2{Size.y}), face).Owner();
  // The scale runs from 125 to -125 degrees. This part covers 226 of them and ends at -101, where
  // the red zone begins and takes the last 24.
  AddArc(dial, "Track", 8, 8, Track, Sweep / 2, Sweep - RedZone);
  AddArc(dial, "Red zone", 8, 8, Theme::Red, RedZone - Sweep / 2, RedZone);
  // It has the inset and width of the track, so it covers the track as it fills. It starts empty.
  dash.FillTachometrImage = AddArc(dial, "Revs", 8, 8, Theme::Gold, Sweep / 2, 0);
  // The fill at full revs, about 0.694. A value of 1 would close the circle and run past the end
  // of the scale.
  dash.MaxRpmFill = Sweep / 360;
  dash.ArrowRotateTransform = AddTurned(dial, "Pivot", Sweep / 2);
  dash.ArrowImage = AddNeedle(*dash.ArrowRotateTransform, 4, {5, 20});
  // Counter-clockwise is positive, so the needle goes from 125 at rest down to -125 as the revs
  // rise.
  dash.ZeroRpmArrowAngle = Sweep / 2;
  dash.MaxRpmArrowAnle = -Sweep / 2;
  dash.LowRpmColor = Theme::Text;
  dash.MediumRpmColor = Theme::Gold;
  dash.HighRpmColor = Theme::Red;
  return dial;
}

void AddSpeed(CarStateUI& dash, Object& dial) {
  dash.UpdateSpeedTime = 0.06f;
  dash.CurrentSpeedText = Widgets::AddText(dial, "Speed", Place::Centered({70, 40}, {0, 10}), "0", 37);
  dash.MeasurementUnits =
      Ui::AddLabel(dial, "Unit", Place::Centered({60, 16}, {0, -12}), "", {.Size = 15}, Theme::Muted);
}

void AddGear(CarStateUI& dash, Object& dial, const Place& place) {
  dash.GearCircleImage =
      Ui::AddImage(dial, "Gear ring", place, {Colors::Clear, Colors::Clear, Round, 2, Colors::White});
  // The text follows the height of the ring: about 42 for a ring of 58, and 21 for one of 29.
  dash.CurrentGearText = Ui::AddLabel(dash.GearCircleImage->Owner(), "Gear", Place::Fill(), CarStateUI::NeutralGear,
                                      {.Size = place.SizeDelta.y * 0.72f});
}

void AddHealth(CarStateUI& dash, Object& wing) {
  Object& plan =
      Ui::AddImage(wing, "Car plan", Place::At(Anchor::Left, {20, 0}, {24, 54}), {Track, Track, 9, 1.5f, Theme::Muted})
          .Owner();
  dash.WheelImageRef = Ui::AddImage(plan, "Wheel", Place::Centered({8, 14}), {.CornerRadius = 3});
  dash.EngineImage = Ui::AddImage(plan, "Engine", Place::Centered({10, 12}, {0, 14}), {.CornerRadius = 3});
  dash.MaxLocalDistanceBetweenWheels = 22;
  dash.FullHPPartColor = Theme::Green;
  dash.HightHPPartColor = Theme::Gold;
  dash.LowHPPartColor = Theme::Red;
  dash.DeadPartColor = Theme::Ink;
}

void AddLamps(CarStateUI& dash, Object& wing) {
  const Grid column{.Rows = 3, .Cell = {40, 18}, .Gap = Vec2{0}, .Anchor = Anchor::Right, .Offset = {-6, 0}};
  const auto add = [&](int row, const char* text, Color color) -> Label& {
    // The dim text is the parent and stays outside the dashboard's reach. Only its bright child is
    // returned, so switching that off leaves the dim lamp visible.
    Object& unlit = Ui::AddLabel(wing, text, column[row], text, {.Size = 14}, Track).Owner();
    return Ui::AddLabel(unlit, "Lit", Place::Fill(), text, {.Size = 14}, color);
  };
  dash.ABSIcon = add(0, "ABS", Theme::Gold);
  dash.TCSIcon = add(1, "TCS", Theme::Gold);
  dash.HandbrakeIcon = add(2, "(P)", Theme::Red);
}

void AddTurbo(CarStateUI& dash, Object& wing) {
  constexpr float TurboSweep = 180;
  Object& gauge = Ui::AddElement(wing, "Turbo", Place::At(Anchor::TopRight, {-8, -7}, Vec2{46}));
  // A half circle from 90 to -90 degrees, the same limits as the needle gets below.
  AddArc(gauge, "Track", 0, 4, Theme::Muted, TurboSweep / 2, TurboSweep);
  dash.TurboArrowTransform = AddTurned(gauge, "Pivot", TurboSweep / 2);
  AddNeedle(*dash.TurboArrowTransform, 3, {3, 21}).Tint = Theme::Orange;
  dash.ZeroTurboAngle = TurboSweep / 2;
  dash.MaxTurboAngle = -TurboSweep / 2;
  // The parent of arc and needle, so that both can be switched together.
  dash.TurboStateGO = gauge;
}

void AddBoost(CarStateUI& dash, Object& wing) {
  Object& gauge = Ui::AddElement(wing, "Boost gauge");
  Ui::AddIcon(gauge, "bolt", Place::At(Anchor::TopLeft, {8, -5}, Vec2{32}), 32, BoostBlue);
  dash.BoostFillImage = Widgets::AddBar(gauge, "Bar", Place::Band(0, 9, 20, 9), BoostBlue);
  dash.BoostStateGO = gauge;
}

Object& AddWing(CarStateUI& dash, std::string name, Vec2 anchor) {
  return Ui::AddImage(dash.Owner(), std::move(name), Place::At(anchor, {0, 2}, WingSize),
                      {.Top = Theme::Glass, .CornerRadius = 16})
      .Owner();
}

}  // namespace

CarStateUI& Add(Object& parent, Reading reading) {
  // The scale applies around the middle, so half of the scaled height, 0.82 * 116 / 2 = 47.56,
  // puts the lower edge 3 above the banner. The unscaled half, 58, would leave a wider gap.
  const Place aboveBanner{Anchor::Bottom, Anchor::Bottom, {0, AdAreas::BannerSize.y + 3 + Scale * Size.y / 2}, Size};
  auto& dash = Ui::AddElement(parent, "Dashboard", aboveBanner).Add<CarStateUI>();
  dash.Owner().SetLocalScale(Vec3{Scale});
  Object& left = AddWing(dash, "State", Anchor::BottomLeft);
  AddHealth(dash, left);
  AddLamps(dash, left);
  Object& right = AddWing(dash, "Power", Anchor::BottomRight);
  AddTurbo(dash, right);
  AddBoost(dash, right);
  Object& dial = AddRevCounter(dash);
  // With the gear alone, a ring of 58 fills the middle and AddSpeed is skipped, so the speed and
  // unit texts are not assigned here. Otherwise the speed takes the middle and the gear shrinks to
  // 29 at the bottom.
  if (reading == Reading::Gear) {
    AddGear(dash, dial, Place::Centered(Vec2{58}));
    Ui::AddLabel(dial, "Caption", Place::Band(0, 9, 18), "GEAR", {.Size = 14}, Theme::Muted);
  } else {
    AddSpeed(dash, dial);
    AddGear(dash, dial, Place::At(Anchor::Bottom, {0, 5}, Vec2{29}));
  }
  return dash;
}

}  // namespace wd::Dashboard
