/*
 * Builds the interface's parts out of layered rounded images. A raised part is a dark base with a
 * smaller, lighter child named "Face" on it, and content goes on the face. For buttons, the
 * pointer catching and the Button component sit on the base. FaceOf finds the face again by its
 * name, which the button functions and Recolor rely on, so that name must stay the same in
 * AddRaised and FaceOf. No state is kept here: looks are worked out from the colour and radius
 * passed in.
 */
#include "content/ui/widgets.h"

#include "framework/widgets/button_feedback.h"

namespace wd::Widgets {
namespace {

constexpr float Pill = 1000;  // a corner radius that rounds any side off
// Serves both as the border's width and as the inset of the face, so the face begins just where
// the border ends.
constexpr float Rim = 3;
// Added to the face's inset on one side only, which leaves a strip of the darker base in view
// below it.
constexpr float Depth = 7;
constexpr Vec3 PressedScale{0.93f};

// The target takes the colour's own alpha, so a see-through colour changes its shade but not its
// transparency.
Color Lighter(Color color, float share) { return Lerp(color, WithAlpha(Colors::White, color.a), share); }
Color Darker(Color color, float share) { return Lerp(color, WithAlpha(Theme::Ink, color.a), share); }

Sprite BaseLook(Color color, float radius) {
  return {.Top = Darker(color, 0.42f), .CornerRadius = radius, .BorderWidth = Rim, .Border = Theme::Ink};
}

// The face lies Rim further in than the base, so its radius is smaller by as much and the two
// curves run parallel. With Pill that gives 997, which still rounds a side off.
Sprite FaceLook(Color color, float radius) {
  return {.Top = Lighter(color, 0.24f), .Bottom = color, .CornerRadius = radius - Rim};
}

/// A block with a dark rim, and a lit face that stands above its base.
Object& AddRaised(Object& parent, std::string name, const Place& place, Color color, float radius) {
  Object& block = Ui::AddImage(parent, std::move(name), place, BaseLook(color, radius)).Owner();
  Ui::AddImage(block, "Face", Place::Inset(Rim, Rim, Rim, Rim + Depth), FaceLook(color, radius));
  return block;
}

}  // namespace

Object& AddPanel(Object& parent, std::string name, const Place& place, Color color) {
  constexpr float Radius = 1.5f * Theme::Radius;
  Object& panel = Ui::AddBlocker(parent, std::move(name), place, BaseLook(color, Radius)).Owner();
  Ui::AddImage(panel, "Face", Place::Inset(Rim, Rim, Rim, Rim + Depth),
               {.Top = Shaded(color, 1.22f),
                .Bottom = color,
                .CornerRadius = Radius - Rim,
                .BorderWidth = 2,
                .Border = Lighter(Shaded(color, 1.3f), 0.12f)});
  return panel;
}

Image& AddWell(Object& parent, std::string name, const Place& place) {
  return Ui::AddImage(parent, std::move(name), place,
                      {.Top = Darker(Theme::Well, 0.5f), .Bottom = Theme::Well, .CornerRadius = Theme::Radius});
}

Image& AddPlate(Object& parent, std::string name, const Place& place) {
  return Ui::AddImage(parent, std::move(name), place, {.Top = Theme::Glass, .CornerRadius = Pill});
}

Image& AddDimming(Object& parent) {
  // A negative margin makes the image reach 2 units beyond the parent on each side, so no bright
  // line is left at the screen's edge.
  constexpr float PastTheEdges = -2;
  return Ui::AddBlocker(parent, "Dimming", Place::Fill(PastTheEdges), {.Top = Theme::Dimming});
}

Label& AddHeader(Object& panel, std::string text, float width, Color color) {
  Object& ribbon = AddRaised(panel, "Header", Place::At(Anchor::Top, {0, 40}, {width, 84}), color, Theme::Radius);
  // The heading is a child of the face, not of the ribbon, so it is centred on the lit part and
  // not on the block with its lower strip.
  return AddText(*ribbon.FindChild("Face"), "Heading", Place::Inset(20, 0, 20, 0), std::move(text), 48);
}

Label& AddText(Object& parent, std::string name, const Place& place, std::string text, float size, Color color,
               Vec2 alignment) {
  return Ui::AddLabel(parent, std::move(name), place, std::move(text), Theme::Outlined(size, alignment), color);
}

Label& AddTitle(Object& parent, std::string name, const Place& place, std::string text, float size, Color color) {
  Label& title = AddText(parent, std::move(name), place, std::move(text), size, color);
  // Both replace what Theme::Outlined set and grow with the lettering: at size 50 the outline and
  // its drop are 3 each.
  title.Style.OutlineWidth = size * 0.06f;
  title.Style.OutlineDrop = size * 0.06f;
  return title;
}

Label& AddIcon(Object& parent, std::string icon, const Place& place, float size, Color color) {
  Label& label = Ui::AddIcon(parent, std::move(icon), place, size, color);
  label.Style.Thickening = size * 0.014f;
  label.Style.OutlineWidth = size * 0.055f;
  label.Style.Outline = Theme::Ink;
  return label;
}

Object& AddCoin(Object& parent, const Place& place) {
  const Color edge = Lerp(Theme::Gold, Theme::Orange, 0.8f);
  // The details scale with the height alone, so the place needs a fixed size. A height of 50 gives
  // a border of 3, a stamp inset by 9 and a star of 27.
  const float size = place.SizeDelta.y;
  Object& coin = Ui::AddImage(parent, "Coin", place,
                              {.Top = Lighter(Theme::Gold, 0.4f),
                               .Bottom = Theme::Gold,
                               .CornerRadius = Pill,
                               .BorderWidth = size * 0.06f,
                               .Border = Theme::Ink})
                     .Owner();
  Ui::AddImage(coin, "Stamp", Place::Fill(size * 0.18f), {.Top = edge, .CornerRadius = Pill});
  Ui::AddIcon(coin, "star", Place::Fill(), size * 0.54f, Lighter(Theme::Gold, 0.6f));
  return coin;
}

Image& AddBar(Object& parent, std::string name, const Place& place, Color color) {
  const Sprite track{.Top = Theme::Well, .CornerRadius = Pill, .BorderWidth = Rim, .Border = Theme::Ink};
  Object& bar = Ui::AddImage(parent, std::move(name), place, track).Owner();
  // One unit more than the rim, so a thin line of the track shows around the fill.
  return Ui::AddImage(bar, "Fill", Place::Fill(Rim + 1), FaceLook(color, Pill));
}

Button& MakePressable(Object& element) {
  // Both feedback components get the same scale, so the dip is alike whichever of them acts.
  element.Add<Quov_ButtonEvents>().Scale = PressedScale;
  element.Add<Quov_ButtonNoEvents>().Scale = PressedScale;
  return element.Add<Button>();
}

Button& AddButton(Object& parent, std::string name, const Place& place, Color color, float radius) {
  Object& block = AddRaised(parent, std::move(name), place, color, radius);
  // The base catches the pointer, so the strip below the face belongs to the button too.
  block.Require<Image>().CatchesPointer = true;
  return MakePressable(block);
}

Button& AddTextButton(Object& parent, std::string name, const Place& place, std::string text, Color color,
                      std::string icon) {
  constexpr float Padding = 18;
  Button& button = AddButton(parent, std::move(name), place, color);
  // The text follows the button's height up to 52, a limit reached at a height of about 118. At a
  // height of 100 the text is 44, the icon 55, and the caption starts 18 + 60.5 = 78.5 from the
  // left. Without an icon it has 18 on both sides.
  const float size = std::min(place.SizeDelta.y * 0.44f, 52.0f);
  const float iconSize = icon.empty() ? 0 : size * 1.25f;
  if (!icon.empty()) {
    AddIcon(FaceOf(button), std::move(icon), Place::At(Anchor::Left, {Padding, 0}, Vec2{iconSize}), iconSize);
  }
  AddText(FaceOf(button), "Caption", Place::Inset(Padding + iconSize * 1.1f, 0, Padding, 0), std::move(text), size);
  return button;
}

Button& AddIconButton(Object& parent, std::string name, const Place& place, std::string icon, Color color) {
  Button& button = AddButton(parent, std::move(name), place, color);
  // The smaller side counts, so the icon fits a button that is not square: 80 by 100 gives 48.
  AddIcon(FaceOf(button), std::move(icon), Place::Fill(), std::min(place.SizeDelta.x, place.SizeDelta.y) * 0.6f);
  return button;
}

// Needs a button from AddButton or one built on it. An element that only went through
// MakePressable has no "Face" of its own making.
Object& FaceOf(const Button& button) { return *Ref(button.Owner().FindChild("Face")); }

void Recolor(const Button& button, Color color) {
  Sprite& base = button.Owner().Require<Image>().Look;
  // The radius is read from the base and not from the face, whose own is already smaller by Rim.
  // Recolouring again and again therefore leaves the corners as they were.
  FaceOf(button).Require<Image>().Look = FaceLook(color, base.CornerRadius);
  base = BaseLook(color, base.CornerRadius);
}

}  // namespace wd::Widgets
