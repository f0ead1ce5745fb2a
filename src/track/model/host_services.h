#pragma once

#include "engine/geometry/mesh.h"
#include "engine/scene/object.h"

namespace wd {

/// The track code changes the scene through this, so that an editing tool can record undo steps.
class IRacetrackHostServices {
 public:
  virtual ~IRacetrackHostServices() = default;

  virtual void ObjectCreated(Object& object) = 0;
  virtual void DestroyObject(Object& object) = 0;
  virtual void ObjectChanging(Entity& objectOrComponent) = 0;
  virtual void SetTransformParent(Object& transform, Object* parent) = 0;
  virtual void GenerateSecondaryUVSet(Mesh& mesh) = 0;
};

class RuntimeRacetrackHostServices : public IRacetrackHostServices {
 public:
  static RuntimeRacetrackHostServices Instance;

  void ObjectCreated(Object&) override {}
  void DestroyObject(Object& object) override { object.Destroy(); }
  void ObjectChanging(Entity&) override {}
  void SetTransformParent(Object& transform, Object* parent) override { transform.SetParent(parent); }
  void GenerateSecondaryUVSet(Mesh&) override {}
};

inline RuntimeRacetrackHostServices RuntimeRacetrackHostServices::Instance;

namespace RacetrackHostServices {

inline IRacetrackHostServices* Instance = &RuntimeRacetrackHostServices::Instance;

/// Installs other services for as long as it lives.
class Scope {
 public:
  explicit Scope(IRacetrackHostServices& services) : _previous(std::exchange(Instance, &services)) {}
  Scope(const Scope&) = delete;
  ~Scope() { Instance = _previous; }

 private:
  IRacetrackHostServices* _previous;
};

}  // namespace RacetrackHostServices
}  // namespace wd
