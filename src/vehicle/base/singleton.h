#pragma once

#include "engine/scene/object.h"

namespace wd::Vantor {

/// The first `T` to be created registers itself; a later one removes itself from its object.
template <class T>
class Singleton : public Component {
 public:
  bool dontDestroyOnLoad = false;

  /// Null until one was created: it neither searches nor creates.
  static T* Instance() { return _instance.Get(); }

  void OnCreated() override {
    if (_instance) {
      SetEnabled(false);
      Destroy();
      return;
    }
    _instance = static_cast<T*>(this);
    if (dontDestroyOnLoad) Owner().KeepAcrossScenes();
    AwakeSingleton();
  }

 protected:
  virtual void AwakeSingleton() {}

 private:
  static inline Ref<T> _instance;
};

}  // namespace wd::Vantor
