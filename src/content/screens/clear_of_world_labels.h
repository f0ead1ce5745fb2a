#pragma once

#include <optional>
#include <vector>

#include "engine/ui/layout.h"

namespace wd {

class Camera;
class WorldLabel;

namespace Screens {

/// Where the label's text and what it is written on show on the screen, in pixels; none when it is behind the
/// camera.
std::optional<Rect> ScreenRectOf(const WorldLabel& label, const Camera& camera);

/// Keeps a UI element off the labels of the 3D world, such as a road's start banner, which the intro views sweep
/// across the screen: while the element covers one, it moves to the dock where it covers the least of them.
class ClearOfWorldLabels : public Component {
 public:
  std::vector<Place> Docks;  // the first is where it starts

  void OnStarted() override;
  void OnLateFrame() override;

 private:
  void MoveTo(std::size_t dock);

  std::size_t _dock = 0;
};

}  // namespace Screens
}  // namespace wd
