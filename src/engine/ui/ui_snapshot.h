#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_frame.h"

namespace wd {

/// A graphic with all that its ancestors do to it.
struct PlacedGraphic {
  const Graphic* Source = nullptr;
  UiFrame Frame;
  Rect Clip;  // pixels
  float Alpha = 1;
  bool BlocksPointer = true;

  bool CatchesPointer() const { return BlocksPointer && Source->CatchesPointer; }
  Rect VisibleRect() const { return Overlap(Frame.ScreenRect(), Clip); }
};

/// An object that handles presses, and a place where a finger reaches it.
struct ReachableControl {
  Object* Target = nullptr;
  Vec2 Point;  // pixels from the bottom left; its middle unless that is covered
  Vec2 Size;
};

/// The active UI as it stands. Use it before the scene changes again.
class UiSnapshot {
 public:
  UiSnapshot();

  /// From the back to the front.
  const std::vector<PlacedGraphic>& Graphics() const { return _graphics; }
  /// The object of the front graphic that catches a touch there, or null.
  Object* HitTest(Vec2 pixel) const;
  std::vector<ReachableControl> ReachableControls() const;
  std::vector<std::string> ReachableNames() const;
  /// The front one of that name.
  std::optional<ReachableControl> FindControl(std::string_view name) const;
  /// Icons are no texts.
  std::vector<std::string> VisibleTexts() const;

 private:
  void Collect(const Object& element, PlacedGraphic inherited);

  std::vector<PlacedGraphic> _graphics;
};

/// The nearest object, from `element` upward, that has the handler; or null.
Object* NearestHandler(Object* element, Handler handler);

}  // namespace wd
