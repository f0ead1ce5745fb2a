#pragma once

#include <vector>

#include "engine/ui/layout.h"

namespace wd::Screens {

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

}  // namespace wd::Screens
