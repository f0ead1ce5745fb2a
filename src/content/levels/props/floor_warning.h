#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/props/moving_props.h"

namespace wd::Levels {

/// Beside a DemolitionObstacle_Hidden: makes its floor flash before it vanishes.
class FloorWarning : public Component {
 public:
  Ref<DemolitionObstacle_Hidden> Switch;

  /// Until the floor next comes or goes.
  float SecondsLeft() const { return Switch->Time - _seconds; }

  void OnFrame() override;

 private:
  bool _wasThere = false;
  float _seconds = 0;
};

}  // namespace wd::Levels
