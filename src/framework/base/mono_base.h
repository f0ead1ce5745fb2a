#pragma once

#include "engine/scene/object.h"

namespace wd {

class Collider2D;
struct Collision2D;

namespace Varnok {

/// The base of the game's components: it remembers where its object stood when it was created.
class MonoBase : public Component {
 public:
  /// These four stay empty when an override of OnCreated does not call this one.
  Ref<Object> trans;
  Vec3 BeginPosition;
  Vec3 BeginLocalPosition;
  Vec3 BeginScale;

  void OnCreated() override;

  /// For a host with flat physics. Ours has none, and never calls these.
  virtual void OnZoneEntered2D(Collider2D& /*other*/) {}
  virtual void OnZoneExited2D(Collider2D& /*other*/) {}
  virtual void OnContactBegan2D(const Collision2D&) {}
  virtual void OnContactEnded2D(const Collision2D&) {}

  void SetActive(bool status) { Owner().SetActive(status); }
  void ResetPositionToBegin() { trans->SetPosition(BeginPosition); }
  void ResetLocalPositionToBegin() { trans->SetLocalPosition(BeginLocalPosition); }
  void ResetScale() { trans->SetLocalScale(BeginScale); }
};

}  // namespace Varnok
}  // namespace wd
