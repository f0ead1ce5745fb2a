/*
 * Follows each finger from press to lift and sends the elements under it their pointer events.
 * Dispatch routes every touch of the frame: a new one goes to Press, a later one to Drag and then
 * to Hover or Lift. What must last between frames sits in _fingers, by finger id, until the lift
 * erases it. Elements may be shared by several fingers, so enter, exit and release are held back
 * while another finger still keeps the element in that state.
 */
#include "engine/ui/pointer_router.h"

#include "engine/scene/application.h"
#include "engine/ui/ui_snapshot.h"

namespace wd {
namespace {

constexpr float WobbleShare = 0.015f;  // of the screen's height

using PointerHandler = void (Component::*)(const PointerEvent&);

void Send(const Ref<Object>& target, PointerHandler handler, const PointerEvent& event) {
  if (target) target->Send(handler, event);
}

}  // namespace

void PointerRouter::Dispatch() {
  const std::vector<Touch> touches = Input::Touches();
  for (const Touch& touch : touches) Route(touch);
}

void PointerRouter::Route(const Touch& touch) {
  Finger& finger = _fingers[touch.FingerId];
  // PressPosition is carried over, since Press sets it once and Drag measures the travel from it.
  finger.Event = {touch.FingerId, touch.Position, finger.Event.PressPosition, touch.Delta};
  Object* hit = UiSnapshot().HitTest(touch.Position);

  if (touch.Phase == TouchPhase::Began) return Press(finger, hit);
  // Comes before the lift, so that a last movement can still turn the touch into a drag and rule
  // out a click.
  Drag(finger);
  if (!touch.IsLifted()) return Hover(finger, hit);
  // A touch that is lifted in another phase than Ended gets its release and exit events, but no
  // click.
  Lift(finger, hit, touch.Phase == TouchPhase::Ended);
  _fingers.erase(touch.FingerId);
}

void PointerRouter::Press(Finger& finger, Object* hit) {
  finger.Event.PressPosition = finger.Event.Position;
  Hover(finger, hit);
  finger.Pressed = NearestHandler(hit, Handler::PointerPress);
  finger.Draggable = NearestHandler(hit, Handler::Drag);
  Send(finger.Pressed, &Component::OnPointerPressed, finger.Event);
}

void PointerRouter::Drag(Finger& finger) {
  const PointerEvent& event = finger.Event;
  const float wobble = WobbleShare * float(Application::Get().ScreenSize.y);
  // Stays set once the finger has gone too far, even if it comes back. On a screen 1000 pixels
  // high the limit is 15 pixels.
  finger.HasTravelled |= glm::distance(event.Position, event.PressPosition) > wobble;
  if (!finger.Draggable || !finger.HasTravelled) return;

  if (!std::exchange(finger.IsDragging, true)) {
    // The drag takes the touch away from a pressed element inside the draggable one: a button in a
    // scroll view is released without a click. An element that is both stays pressed.
    if (finger.Pressed != finger.Draggable) Release(finger);
    Send(finger.Draggable, &Component::OnDragBegan, event);
  }
  if (event.Delta != Vec2{}) Send(finger.Draggable, &Component::OnDragged, event);
}

void PointerRouter::Lift(Finger& finger, Object* hit, bool mayClick) {
  // Release clears finger.Pressed, so the click below needs this copy.
  const Ref<Object> pressed = finger.Pressed;
  Object* under = NearestHandler(hit, Handler::PointerPress);
  // A button that shrinks under a finger at its edge is still meant, unless something has come over it.
  const bool hasShrunkAway = pressed && !finger.HasTravelled && !UiFrame::Of(*pressed).Covers(finger.Event.Position);
  const bool isClick = mayClick && !finger.IsDragging && (under == pressed.Get() || hasShrunkAway);

  Release(finger);
  if (isClick) Send(pressed, &Component::OnPointerClicked, finger.Event);
  if (finger.IsDragging) Send(finger.Draggable, &Component::OnDragEnded, finger.Event);
  Hover(finger, nullptr);
}

void PointerRouter::Release(Finger& finger) {
  const Ref<Object> pressed = std::exchange(finger.Pressed, nullptr);
  // This finger's own Pressed is already cleared, so a match means that another finger holds the
  // same element.
  const bool isStillHeld = std::ranges::any_of(_fingers, [&](auto& other) { return other.second.Pressed == pressed; });
  if (!isStillHeld) Send(pressed, &Component::OnPointerReleased, finger.Event);
}

void PointerRouter::Hover(Finger& finger, Object* hit) {
  std::vector<Ref<Object>> under;
  // Collects the handlers from the hit object up through its parents, so an element stays hovered
  // while the finger is on a child of it.
  for (Object* it = hit; (it = NearestHandler(it, Handler::PointerHover)); it = it->Parent()) under.push_back(it);

  // The new list is stored before any event goes out; the two calls below compare old and new, and
  // send exits before entries.
  const std::vector<Ref<Object>> before = std::exchange(finger.Hovered, under);
  const auto tellThoseMissing = [&](const auto& elements, const auto& others, PointerHandler handler) {
    for (const Ref<Object>& element : elements) {
      const bool isMissing = std::find(others.begin(), others.end(), element) == others.end();
      if (isMissing && !IsHoveredByAnother(finger, element)) Send(element, handler, finger.Event);
    }
  };
  tellThoseMissing(before, under, &Component::OnPointerExited);
  tellThoseMissing(under, before, &Component::OnPointerEntered);
}

bool PointerRouter::IsHoveredByAnother(const Finger& finger, const Ref<Object>& element) const {
  return std::ranges::any_of(_fingers, [&](const auto& other) {
    const auto& hovered = other.second.Hovered;
    return &other.second != &finger && std::find(hovered.begin(), hovered.end(), element) != hovered.end();
  });
}

}  // namespace wd
