#pragma once

#include "engine/destruction/fracture_body.h"
#include "engine/scene/event.h"
#include "framework/base/singleton_game.h"

namespace wd {

/// The structure that a demolition level is about.
class DemolitionObject : public Varnok::SingletonGame<DemolitionObject> {
 public:
  Ref<FractureBody> Rigid;
  Event<> DemolitionCallback;  // on each contact with the car

  void OnContactBegan(const Collision& collision) override;
};

}  // namespace wd
