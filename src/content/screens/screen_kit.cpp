/*
 * Implements the helpers that the screens are assembled from: margins at an anchor, closed popups,
 * prices, video buttons, label lookup, the pulse and the look of each mode. The builders nest, so
 * a gold video button is a video button with an empty caption and a price on its face, and its
 * labels are found afterwards by name.
 */
#include "content/screens/screen_kit.h"

#include "engine/core/time.h"

namespace wd::Screens {
namespace {

class Pulse : public Component {
 public:
  float Swell = 0;

  // With a swell of 0.08 the scale runs between 0.92 and 1.08. It is written outright every frame,
  // so any other scale set on the same object is lost.
  void OnFrame() override { Owner().SetLocalScale(Vec3{1 + Swell * std::sin(Time::RealNow() * 6)}); }
};

}  // namespace

Place Cornered(Vec2 anchor, Vec2 size, Vec2 inward) {
  // The factor turns the anchor into a direction toward the centre: -1 on both axes at the top
  // right, 0 along an axis where the anchor is centred. `inward` therefore has no effect on such
  // an axis.
  return Place::At(anchor, (Anchor::Center - anchor) * 2.0f * (inward + Theme::Margin), size);
}

Popup AddPopup(Object& parent, std::string name, const PopupLook& look) {
  auto& base = Ui::AddElement(parent, std::move(name)).Add<PopupBase>();
  Object& layer = Ui::AddElement(base.Owner(), "Layer");
  // Only the dimming and the panel are hidden. The base's object and the layer stay active, so
  // components on the base work while the popup is closed.
  base.Fade = Hidden(Widgets::AddDimming(layer).Owner());
  base.FadeValue = 1;
  base.PanelMain = Hidden(Widgets::AddPanel(layer, "Panel", Place::Centered(look.Size, {0, -8})));
  base.TweenType = look.Motion;
  base.Time = 0.22f;
  base.Stats = {Vec3{0.5f}, Vec3{1}};
  // OutBack overshoots its end before settling, so the panel grows from half size to slightly
  // beyond full size and back.
  base.CurveShow = Ease::OutBack;
  Widgets::AddHeader(*base.PanelMain, look.Heading, 420, look.Accent);
  return {base, layer, *base.PanelMain};
}

Button& AddCloseButton(Object& panel) {
  const Place corner = Place::At(Anchor::TopRight, {22, 40}, IconButtonSize);
  return Widgets::AddIconButton(panel, "Close", corner, "close", Theme::Red);
}

Label& AddPrice(Object& parent, const Place& place, float size, std::string amount) {
  Object& price = Ui::AddElement(parent, "Price", place);
  // The coin is 1.15 times the text size and the amount starts at 1.25 times: at size 56 that is
  // about 64 and 70.
  Widgets::AddCoin(price, Place::At(Anchor::Left, {}, Vec2{size * 1.15f}));
  return Widgets::AddText(price, "Amount", Place::Inset(size * 1.25f, 0, 0, 0), std::move(amount), size);
}

Button& AddVideoButton(Object& parent, std::string name, const Place& place, std::string text) {
  return Widgets::AddTextButton(parent, std::move(name), place, std::move(text), Theme::Orange, "smart_display");
}

Button& AddGoldVideoButton(Object& parent, std::string name, const Place& place, std::string amount) {
  Button& button = AddVideoButton(parent, std::move(name), place, "");
  // The price is sized from the button's own caption and starts far enough in to clear the video
  // sign.
  const float size = LabelOf(button.Owner()).Style.Size;
  AddPrice(Widgets::FaceOf(button), Place::Inset(size * 1.25f + 30, 0, 16, 0), size * 0.9f, std::move(amount));
  return button;
}

// The child must exist and carry a Label, since the result is dereferenced at once.
Label& LabelOf(const Object& element, std::string_view name) { return Ref(element.FindChild(name))->Require<Label>(); }

void MakePulse(Object& element, float swell) { element.Add<Pulse>().Swell = swell; }

const ModeLook& LookOf(GameEnum::LevelType mode) {
  static constexpr std::array<ModeLook, 3> Looks{{
      {"CRASH", "REACH THE FINISH AND TAKE THE DIVE!", "flag", Theme::Red},
      {"DUMMY", "RUN THE DUMMY DOWN!", "directions_run", Rgb(0x17b9a0)},
      {"DEMOLITION", "SMASH INTO THE TARGET!", "domain", Theme::Purple},
  }};
  // The table's order must follow the enum; a mode beyond the three entries makes `at` throw. The
  // table is static, so the returned reference stays valid.
  return Looks.at(std::size_t(mode));
}

}  // namespace wd::Screens
