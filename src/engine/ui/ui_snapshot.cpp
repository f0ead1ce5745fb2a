/*
 * Flattens the active canvases into one list of graphics, back to front, and answers questions
 * about touch and visibility from it. The constructor walks each canvas, and Collect hands frame,
 * clip, alpha and pointer blocking down the tree by value. HitTest reads the list from its end,
 * and ReachableControls puts trial points through HitTest. The list holds raw pointers to
 * graphics, so a snapshot must not outlive a change to the scene.
 */
#include "engine/ui/ui_snapshot.h"

#include "engine/scene/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace wd {
namespace {

constexpr float FaintestVisibleAlpha = 0.01f;
/// Where a control is tried, as shares of its rectangle.
constexpr Vec2 ProbePoints[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f},
                                {0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}};

template <class T>
const T* GetActive(const Object& object) {
  const T* component = object.Get<T>();
  return component && component->IsActive() ? component : nullptr;
}

}  // namespace

UiSnapshot::UiSnapshot() {
  std::vector<Canvas*> canvases = Canvas::AllActive();
  // Canvases of equal SortOrder go by activation: (0, 5), (1, 2), (0, 3) become (0, 3), (0, 5),
  // (1, 2).
  std::ranges::sort(canvases, {}, [](const Canvas* it) { return std::pair{it->SortOrder, it->ActivationOrder()}; });
  const Rect screen{{}, Application::Get().ScreenSize};
  for (const Canvas* canvas : canvases) Collect(canvas->Owner(), {.Clip = screen});
}

void UiSnapshot::Collect(const Object& element, PlacedGraphic placed) {
  placed.Frame = placed.Frame.Child(element);
  if (const auto* group = GetActive<CanvasGroup>(element)) {
    // Nested groups multiply, so 0.5 inside 0.5 gives 0.25. Blocking is a logical and: once a
    // group turns it off, no group below can turn it on again.
    placed.Alpha *= Clamp01(group->Alpha);
    placed.BlocksPointer &= group->BlocksPointer;
  }
  for (const Graphic* graphic : element.GetAll<Graphic>()) {
    placed.Source = graphic;
    // A collapsed frame keeps only this element's graphics off the list; its children are still
    // visited.
    if (graphic->IsActive() && !placed.Frame.IsCollapsed()) _graphics.push_back(placed);
  }
  // Set after the element's own graphics are listed, so it binds the children only. It is an
  // overlap with the clip so far, so nested clips can only shrink.
  if (GetActive<RectClip>(element)) placed.Clip = placed.VisibleRect();
  for (const Object* child : element.Children()) {
    // A child with a Canvas is left to the constructor's loop, where it starts with full alpha and
    // the whole screen as its clip.
    if (child->IsActive() && !child->Get<Canvas>()) Collect(*child, placed);
  }
}

// Alpha plays no part here: a fully transparent graphic still catches the touch.
Object* UiSnapshot::HitTest(Vec2 pixel) const {
  const auto front = std::find_if(_graphics.rbegin(), _graphics.rend(), [&](const PlacedGraphic& placed) {
    return placed.CatchesPointer() && placed.Clip.Contains(pixel) && placed.Frame.Covers(pixel);
  });
  return front == _graphics.rend() ? nullptr : &front->Source->Owner();
}

std::vector<ReachableControl> UiSnapshot::ReachableControls() const {
  std::vector<ReachableControl> controls;
  for (const PlacedGraphic& placed : _graphics) {
    const Rect rect = placed.VisibleRect();
    if (!placed.CatchesPointer() || !HasArea(rect)) continue;
    Object* target = NearestHandler(&placed.Source->Owner(), Handler::PointerPress);
    // Several graphics may lead to one target, which is listed once. A target that failed with one
    // graphic gets another try with its next.
    if (!target || std::ranges::count(controls, target, &ReachableControl::Target) > 0) continue;
    for (Vec2 share : ProbePoints) {
      // Shares apply to the clipped rectangle. With Min (100, 200) and size (200, 100), the middle
      // is (200, 250) and the second try (140, 250).
      const Vec2 point = rect.Min + share * rect.Size();
      // Handlers are compared, not graphics, so a label on top of its own button does not count as
      // cover. A control that is covered at all the points is left out.
      if (NearestHandler(HitTest(point), Handler::PointerPress) != target) continue;
      controls.push_back({target, point, rect.Size()});
      break;
    }
  }
  return controls;
}

std::vector<std::string> UiSnapshot::ReachableNames() const {
  std::vector<std::string> names;
  for (const ReachableControl& control : ReachableControls()) names.push_back(control.Target->Name);
  return names;
}

std::optional<ReachableControl> UiSnapshot::FindControl(std::string_view name) const {
  std::optional<ReachableControl> found;
  for (const ReachableControl& control : ReachableControls()) {
    // No break: the list runs from back to front, so the last match is the front one.
    if (control.Target->Name == name) found = control;
  }
  return found;
}

std::vector<std::string> UiSnapshot::VisibleTexts() const {
  std::vector<std::string> texts;
  for (const PlacedGraphic& placed : _graphics) {
    const auto* label = dynamic_cast<const Label*>(placed.Source);
    if (!label || label->Text.empty() || label->Style.Face == Font::Icons) continue;
    // Group alpha times the label's own: 0.05 * 0.1 = 0.005 is too faint. A text that lies behind
    // another graphic still counts.
    if (placed.Alpha * label->Tint.a >= FaintestVisibleAlpha && HasArea(placed.VisibleRect())) {
      texts.push_back(label->Text);
    }
  }
  return texts;
}

// Starts with the element itself and accepts null, so the result of HitTest can go straight in.
Object* NearestHandler(Object* element, Handler handler) {
  while (element && !element->Handles(handler)) element = element->Parent();
  return element;
}

// Builds a whole snapshot for one answer; for several points, keep one UiSnapshot and ask that.
bool IsOverUi(Vec2 pixel) { return UiSnapshot().HitTest(pixel) != nullptr; }

}  // namespace wd
