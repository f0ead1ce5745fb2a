/*
 * Builds UI objects under a given parent, each helper on top of a simpler one: a button starts as
 * a blocker, a blocker as an image, and an image as an element. The Place is handed down to
 * AddElement, which writes it to the RectTransform. Grid is plain arithmetic that yields such a
 * Place for a cell.
 */
#include "engine/ui/layout.h"

namespace wd {

// The last cell has no gap after it: 3 columns of 100 with gaps of 16 take 3 * 116 - 16 = 332.
Vec2 Grid::Size() const { return Vec2{Columns, Rows} * (Cell + Gap) - Gap; }

Place Grid::operator[](int index) const {
  // The cell's middle, counted downwards: index 4 in 3 columns is column 1, row 1, so 116 + 50 =
  // 166 both ways. The y is negated below, as the UI's y points up.
  const Vec2 fromTopLeft = Vec2{index % Columns, index / Columns} * (Cell + Gap) + Cell / 2.0f;
  const Vec2 topLeft = Offset + (wd::Anchor::TopLeft - Anchor) * Size();
  return {Anchor, Anchor, topLeft + Vec2{fromTopLeft.x, -fromTopLeft.y}, Cell};
}

namespace Ui {
Object& AddCanvas(std::string name, int sortOrder, Object* parent) {
  Object& root = Object::Create(std::move(name), parent);
  root.Add<RectTransform>();
  root.Add<Canvas>().SortOrder = sortOrder;
  root.Add<CanvasScaler>();
  return root;
}

Object& AddElement(Object& parent, std::string name, const Place& place) {
  Object& element = parent.AddChild(std::move(name), {place.Offset, 0});
  auto& rect = element.Add<RectTransform>();
  rect.AnchorMin = place.AnchorMin;
  rect.AnchorMax = place.AnchorMax;
  rect.SizeDelta = place.SizeDelta;
  return element;
}

Image& AddImage(Object& parent, std::string name, const Place& place, const Sprite& look) {
  auto& image = AddElement(parent, std::move(name), place).Add<Image>();
  image.Look = look;
  return image;
}

Image& AddBlocker(Object& parent, std::string name, const Place& place, const Sprite& look) {
  Image& image = AddImage(parent, std::move(name), place, look);
  image.CatchesPointer = true;
  return image;
}

Label& AddLabel(Object& parent, std::string name, const Place& place, std::string text, const TextStyle& style,
                Color tint) {
  auto& label = AddElement(parent, std::move(name), place).Add<Label>();
  label.Text = std::move(text);
  label.Style = style;
  label.Tint = tint;
  return label;
}

Label& AddIcon(Object& parent, std::string icon, const Place& place, float size, Color tint) {
  return AddLabel(parent, "Icon", place, std::move(icon), {.Face = Font::Icons, .Size = size}, tint);
}

Button& AddButton(Object& parent, std::string name, const Place& place, const Sprite& look) {
  return AddBlocker(parent, std::move(name), place, look).Owner().Add<Button>();
}

ScrollView& AddHorizontalScroll(Object& parent, std::string name, const Place& place, float contentWidth) {
  // Pinned to the view's left edge and as high as the view. The pivot is the middle, so half the
  // width as offset puts the content's left edge on the view's.
  const Place content{Anchor::BottomLeft, Anchor::TopLeft, {contentWidth / 2, 0}, {contentWidth, 0}};
  // The clear image still catches the pointer, so a drag can also start between the items.
  Object& view = AddBlocker(parent, std::move(name), place, {.Top = Colors::Clear}).Owner();
  view.Add<RectClip>();
  auto& scroll = view.Add<ScrollView>();
  scroll.Content = AddElement(view, "Content", content).Get<RectTransform>();
  return scroll;
}

}  // namespace Ui
}  // namespace wd
