/*
 * Moves Content under a finger, and lets it glide on after the finger lifts. Drag events move it
 * at once and add up in _dragged; OnLateFrame turns that sum into a velocity while the finger is
 * down, and spends the velocity afterwards. Every movement goes through ScrollBy, which keeps it
 * within what Measure allows.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"

namespace wd {
namespace {

constexpr float FingerTrackingRate = 25;  // 1/s; how fast the fling's velocity follows the finger's
constexpr float FlingDrag = 2.5f;         // 1/s
constexpr float RestingSpeed = 4;         // units a second

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
  const Travel travel = Measure();
  return {InverseLerp(0, travel.Length.x, travel.Done.x), InverseLerp(0, travel.Length.y, travel.Done.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Travel travel = Measure();
  _velocity = {};
  ScrollBy(position * travel.Length - travel.Done);
}

void ScrollView::OnDeactivated() {
  _finger.reset();
  _velocity = _dragged = {};
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::RealDelta();
  if (seconds <= 0) return;
  // Emptied each frame that has a length, so a finger that rests adds nothing and the velocity
  // sinks towards zero before the lift.
  const Vec2 dragged = std::exchange(_dragged, {});
  if (_finger) {
    _velocity = Lerp(_velocity, dragged / seconds, DampingShare(FingerTrackingRate, seconds));
  } else if (glm::length(_velocity) > RestingSpeed) {
    ScrollBy(_velocity * seconds);
    _velocity *= 1 - DampingShare(FlingDrag, seconds);
  }
}

void ScrollView::OnDragBegan(const PointerEvent& pointer) {
  // The latest finger to start a drag takes over; OnDragged then ignores the earlier one.
  _finger = pointer.FingerId;
  _velocity = {};
}

void ScrollView::OnDragged(const PointerEvent& pointer) {
  if (_finger != pointer.FingerId) return;
  // Old position less new, so a finger moving left scrolls forward. Converting both points gives
  // view units at any canvas scale.
  const Vec2 distance = View().FromScreen(pointer.Position - pointer.Delta) - View().FromScreen(pointer.Position);
  _dragged += distance;
  ScrollBy(distance);
}

void ScrollView::OnDragEnded(const PointerEvent& pointer) {
  if (_finger == pointer.FingerId) _finger.reset();
}

const RectTransform& ScrollView::View() const { return Viewport ? *Viewport : Owner().Require<RectTransform>(); }

ScrollView::Travel ScrollView::Measure() const {
  if (!Content) return {};
  // Measured in local units, so that it holds while a popup that carries the view is scaled to nothing.
  const Rect view = View().LocalRect();
  const Rect content = Content->LocalRect();
  const Vec2 scale{Content->Owner().LocalScale()};
  // Where the content's anchors put its pivot, measured from the view's bottom left corner.
  const Vec2 anchor = glm::mix(Content->AnchorMin, Content->AnchorMax, Content->Pivot) * view.Size();
  const Vec2 contentStart = anchor + Content->AnchoredPosition() + content.Min * scale;
  // A content 1000 wide in a view 400 wide can travel 600; with its left edge 300 left of the
  // view's, Done is 300 and the normalized position 0.5.
  return {-contentStart, glm::max(content.Size() * scale - view.Size(), 0.0f)};
}

void ScrollView::ScrollBy(Vec2 distance) {
  if (!Content) return;
  const Travel travel = Measure();
  const Vec2 freeAxes{Horizontal && travel.Length.x > 0, Vertical && travel.Length.y > 0};
  // Clamps the goal, not the step: at 500 of 600, a distance of 300 moves 100. Axes that are
  // switched off, or where the content fits, are zeroed below.
  const Vec2 allowed = glm::clamp(travel.Done + distance, Vec2{}, travel.Length) - travel.Done;
  Content->SetAnchoredPosition(Content->AnchoredPosition() - allowed * freeAxes);
}

}  // namespace wd
