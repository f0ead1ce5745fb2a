#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/event.h"
#include "framework/base/singleton_game.h"

namespace wd {

/// The zone at the end of a crash level, in which the car blows up.
class Finish : public Varnok::SingletonGame<Finish> {
 public:
  Ref<MeshRenderer> Mesh;    // shows the zone to whoever lays out a level; optional
  Ref<Object> CanvasFinish;  // the sign
  Event<> FinishCallback;

  void OnStarted() override;
  void OnZoneEntered(Collider& other) override;
};

}  // namespace wd
