/*
 * Works out where an element lies on the screen by going from the root down through its parents,
 * each Child call building on the frame before. Axes turns local units into pixels, and Origin is
 * the pixel where the local zero point falls.
 */
#include "engine/ui/ui_frame.h"

#include "engine/scene/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace wd {
namespace {

UiFrame WholeScreen(float scale) {
  const Vec2 middle = Vec2{Application::Get().ScreenSize} / 2.0f;
  // Local zero is the screen's middle: 1280 by 720 pixels at scale 2 give a rectangle from (-320,
  // -180) to (320, 180).
  return {{-middle / scale, middle / scale}, glm::mat2{scale}, middle};
}

}  // namespace

UiFrame UiFrame::Of(const Object& element) {
  return (element.Parent() ? Of(*element.Parent()) : WholeScreen(1)).Child(element);
}

UiFrame UiFrame::Child(const Object& child) const {
  // A canvas starts afresh, so neither its parents' frames nor its own position, rotation and
  // scale count.
  if (const auto* canvas = child.Get<Canvas>()) return WholeScreen(canvas->Scale());

  Rect rect = Local;
  Vec2 pivot{child.LocalPosition()};
  if (const auto* layout = child.Get<RectTransform>()) {
    const Vec2 span = (layout->AnchorMax - layout->AnchorMin) * Local.Size();
    // Anchors 0 and 1 in a parent 800 wide span 800; a SizeDelta of -40 leaves 760.
    const Vec2 size = span + layout->SizeDelta;
    rect = {-layout->Pivot * size, (1.0f - layout->Pivot) * size};
    pivot += Local.Min + layout->AnchorMin * Local.Size() + layout->Pivot * span;
  }
  // The images of the local axes form the matrix's columns, so rotation and scale pass on to all
  // children.
  const Vec2 right{child.LocalRotation() * Axis::Right * child.LocalScale().x};
  const Vec2 up{child.LocalRotation() * Axis::Up * child.LocalScale().y};
  return {rect, Axes * glm::mat2{right, up}, ToScreen(pivot)};
}

Vec2 UiFrame::FromScreen(Vec2 pixel) const { return IsCollapsed() ? Vec2{} : glm::inverse(Axes) * (pixel - Origin); }

std::array<Vec2, 4> UiFrame::ScreenCorners() const {
  return {ToScreen(Local.Min), ToScreen({Local.Min.x, Local.Max.y}), ToScreen(Local.Max),
          ToScreen({Local.Max.x, Local.Min.y})};
}

Rect UiFrame::ScreenRect() const {
  // Starts inside out, so that the first corner sets both ends.
  Rect box{Vec2{Infinity}, Vec2{-Infinity}};
  for (Vec2 corner : ScreenCorners()) box = {glm::min(box.Min, corner), glm::max(box.Max, corner)};
  return box;
}

}  // namespace wd
