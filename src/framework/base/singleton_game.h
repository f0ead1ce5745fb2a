#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "framework/base/mono_base.h"

namespace wd::Varnok {

/// Gives the deriving class `T` one instance that any code can reach. It belongs to its scene like any component.
template <class T>
class SingletonGame : public MonoBase {
 public:
  /// The first `T` on an active object. A scene without one gets a new one, with none of its fields set.
  static T& Instance() {
    if (!_instance) _instance = Scene::Find<T>();
    if (!_instance) _instance = Object::Create("(singleton) " + TypeName(typeid(T))).template Add<T>();
    return *_instance;
  }

 private:
  static inline Ref<T> _instance;
};

}  // namespace wd::Varnok
