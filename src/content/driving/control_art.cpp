/*
 * Builds touch controls as a clear area that takes the pointer, with a smaller painted face as its
 * child. The button component sits on the area, and its pointer actions restyle the face alone, so
 * the area that catches touches keeps its size while the face shrinks. Pedals and discs add an
 * icon to that shared base, and the boost disc adds a ring that is refreshed from the car on every
 * frame. The steering wheel is drawn from a distance formula into a texture.
 */
#include "content/driving/control_art.h"

namespace wd::ControlArt {
namespace {

using Vantor::UI::ButtonCustom;

constexpr float TouchMargin = 10;
constexpr float Round = 999;
constexpr Color GlassTop = Rgb(0x2b3f60, 0.62f), GlassBottom = Rgb(0x111c30, 0.72f), Edge = Rgb(0xffffff, 0.8f);
constexpr Color BoostBlue = Rgb(0x35c8ff);

struct Control {
  ButtonCustom& Button;
  Object& Face;
};

/// Its face sinks and takes the accent while it is held.
Control AddControl(Object& parent, std::string name, const Place& place, float cornerRadius, Color accent) {
  Object& area = Ui::AddBlocker(parent, std::move(name), place, {Colors::Clear}).Owner();
  const Sprite resting{GlassTop, GlassBottom, cornerRadius, 3, Edge};
  const Sprite held{WithAlpha(accent, 0.85f), WithAlpha(Shaded(accent, 0.65f), 0.9f), cornerRadius, 3, Colors::White};
  Image& face = Ui::AddImage(area, "Face", Place::Fill(TouchMargin), resting);
  // The returned closure copies `look` and `scale`, because the arguments are gone by the time a
  // pointer event runs it. It refers to the face itself, which therefore has to live as long as
  // the button's actions.
  const auto show = [&face](const Sprite& look, float scale) {
    return [&face, look, scale] {
      face.Look = look;
      face.Owner().SetLocalScale(Vec3{scale});
    };
  };
  auto& button = area.Add<ButtonCustom>();
  button.OnPointerDownAction.Add(face, show(held, 0.94f));
  button.OnPointerUpAction.Add(face, show(resting, 1));
  return {button, face.Owner()};
}

// Shows the boost left as a fraction of the car's full amount: 1 left of 4 fills a quarter of the
// ring. Scheme, Ring and Fader are dereferenced without a check, so all three must be set before
// the first frame.
class BoostGauge : public Component {
 public:
  Ref<Vantor::UI::BaseControls> Scheme;
  Ref<Image> Ring;
  Ref<CanvasGroup> Fader;

  void OnFrame() override {
    // A scheme may have no input yet, and an input no car; both cases read as empty and dim the
    // control.
    const Vantor::CarController* car = Scheme->UserInput() ? Scheme->UserInput()->Car() : nullptr;
    Ring->FillAmount = car ? InverseLerp(0, car->Engine.BoostAmount, car->BoostAmount()) : 0;
    Fader->Alpha = Ring->FillAmount > 0 ? 1 : 0.35f;
  }
};

/// `p` runs from -1 to 1 across the wheel. Distances are negative inside a shape.
Color PaintSteeringWheel(Vec2 p) {
  // Half the width of the soft edge: coverage is 0.5 on the outline and reaches 1 at 0.008 inside
  // it.
  constexpr float Feather = 0.008f;
  const float radius = glm::length(p);
  // A ring around radius 0.86 with 0.11 to each side, so it covers 0.75 to 0.97 and stays within
  // the picture.
  const float rim = std::abs(radius - 0.86f) - 0.11f;
  const float hub = radius - 0.27f;
  // The bar narrows outwards: its half height is 0.15 at the middle and 0.11 at x = 0.5.
  const float crossSpoke = std::abs(p.y + 0.03f) - (0.15f - 0.08f * std::abs(p.x));
  const float lowSpoke = std::max(p.y, std::abs(p.x) - (0.15f + 0.08f * p.y));
  // `min` joins shapes and `max` intersects them. The cut at 0.86 ends the spokes in the middle of
  // the rim, so they don't stick out of it.
  const float spokes = std::max(std::min(crossSpoke, lowSpoke), radius - 0.86f);
  const float shape = std::min({rim, hub, spokes});
  const auto inside = [](float distance) { return InverseLerp(Feather, -Feather, distance); };

  Color color = Lerp(Rgb(0x16233a, 0.82f), Rgb(0x435b85, 0.86f), -shape / 0.16f);
  // The part of the rim with |x| below 0.06 on the positive y side, opposite the low spoke. The
  // next line joins it with a thin ring in the hub, at radius 0.15.
  const float marker = std::max({rim, std::abs(p.x) - 0.06f, -p.y});
  color = Lerp(color, Rgb(0xffc233), inside(std::min(marker, std::abs(radius - 0.15f) - 0.022f)));
  // Positive within 0.022 of the outline, which leaves a light border there.
  color = Lerp(color, Edge, inside(-shape - 0.022f));
  return WithAlpha(color, color.w * inside(shape));
}

}  // namespace

ButtonCustom& AddPedal(Object& parent, std::string name, const Place& place, std::string icon, Color accent) {
  constexpr float IconRoom = 62, TreadPitch = 24;
  // The members of Control are references, so `button` still refers to the component after this
  // local copy is gone.
  const auto [button, face] = AddControl(parent, std::move(name), place, 28, accent);
  Ui::AddIcon(face, std::move(icon), Place::Band(1, -6, IconRoom), 84, Lerp(accent, Colors::White, 0.25f));
  // The treads get what the icon leaves: a pedal 230 high has 230 - 20 - 62 = 148, which gives
  // five treads, at 20, 44, 68, 92 and 116. One 160 high gets two.
  const float treadRoom = place.SizeDelta.y - 2 * TouchMargin - IconRoom;
  for (float y = 20; y < treadRoom - 12; y += TreadPitch) {
    Ui::AddImage(face, "Tread", Place::Band(0, y, 10, 22), {Rgb(0xffffff, 0.75f), Rgb(0xb9c6da, 0.55f), Round});
  }
  return button;
}

ButtonCustom& AddDisc(Object& parent, std::string name, const Place& place, std::string icon, Color accent) {
  const auto [button, face] = AddControl(parent, std::move(name), place, Round, accent);
  Ui::AddIcon(face, std::move(icon), Place::Fill(), place.SizeDelta.y * 0.5f);
  return button;
}

ButtonCustom& AddBoost(Vantor::UI::BaseControls& scheme, const Place& place) {
  ButtonCustom& button = AddDisc(scheme.Owner(), "Boost", place, "bolt", BoostBlue);
  auto& gauge = button.Owner().Add<BoostGauge>();
  gauge.Scheme = scheme;
  gauge.Fader = button.Owner().Add<CanvasGroup>();
  // Relies on AddControl naming the face "Face". As a child of the face, the ring shrinks with it
  // on a press.
  gauge.Ring = Ui::AddImage(*button.Owner().FindChild("Face"), "Gauge", Place::Fill(-1),
                            {Colors::Clear, Colors::Clear, Round, 7, BoostBlue});
  gauge.Ring->FillMethod = Image::Fill::Radial;
  return button;
}

Vantor::UI::SteerWheelUI& AddSteeringWheel(Object& parent, const Place& place) {
  // Painted on the first call and then shared by all wheels. The mapping turns 0..1 into the -1..1
  // that the painter expects.
  static const TexturePtr picture =
      Texture::Paint({384, 384}, [](Vec2 uv) { return PaintSteeringWheel(uv * 2.0f - 1.0f); });
  auto& wheel =
      Ui::AddBlocker(parent, "SteeringWheel", place, {.Picture = picture}).Owner().Add<Vantor::UI::SteerWheelUI>();
  wheel.MaxSteerWheelAngle = 100;  // within the reach of a thumb
  wheel.SteerWheelToDefaultSpeed = 500;
  return wheel;
}

}  // namespace wd::ControlArt
