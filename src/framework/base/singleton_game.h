#pragma once

#include <vector>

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
    if (!_instance) _instance = FirstActive();
    if (!_instance) _instance = Scene::Find<T>();  // one that is not active itself, or not yet
    if (!_instance) _instance = Object::Create("(singleton) " + TypeName(typeid(T))).template Add<T>();
    return *_instance;
  }

 protected:
  SingletonGame() { All().push_back(this); }
  SingletonGame(const SingletonGame& other) : MonoBase(other) { All().push_back(this); }
  SingletonGame& operator=(const SingletonGame&) = default;
  ~SingletonGame() override { std::erase(All(), this); }

 private:
  /// Without a search of the scene, which would visit every component in it.
  static T* FirstActive() {
    for (SingletonGame* each : All()) {
      if (each->IsActive()) return static_cast<T*>(each);
    }
    return nullptr;
  }

  /// Every `T` there is, by age. Never freed, as the last components may go after the program's statics.
  static std::vector<SingletonGame*>& All() {
    static auto* all = new std::vector<SingletonGame*>;
    return *all;
  }
  static inline Ref<T> _instance;
};

}  // namespace wd::Varnok
