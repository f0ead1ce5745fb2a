/*
 * Stores each object's local pose and scale, and works out its world matrix and rotation only when
 * asked. A setter that changes something calls MarkMoved, which marks the subtree stale and tells
 * listeners at once; LocalToWorld and Rotation call RefreshWorld, which rebuilds what is stale,
 * parents first. An object that is up to date thus has up-to-date ancestors, which lets MarkMoved
 * skip stale subtrees.
 */
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/object.h"

namespace wd {

void Object::SetLocalPosition(Vec3 position) { SetLocalPose({position, _localRotation}); }

void Object::SetLocalRotation(const Quat& rotation) { SetLocalPose({_localPosition, rotation}); }

void Object::SetLocalPose(const Pose& pose) {
  if (pose.Position == _localPosition && pose.Rotation == _localRotation) return;
  _localPosition = pose.Position;
  // Left alone when it is a unit already, so that a rotation reads back exactly as it was set.
  const bool isUnit = std::abs(glm::dot(pose.Rotation, pose.Rotation) - 1) < 1e-5f;
  _localRotation = isUnit ? pose.Rotation : glm::normalize(pose.Rotation);
  MarkMoved(*this);
}

void Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(_localScale, scale) != scale) MarkMoved(*this);
}

Quat Object::Rotation() const {
  RefreshWorld();
  return _worldRotation;
}

Vec3 Object::WorldScale() const { return _parent ? _parent->WorldScale() * _localScale : _localScale; }

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(const Quat& rotation) {
  // World rotation is parent times local, so the parent's inverse, which is the conjugate of a
  // unit quaternion, goes in front: 120 degrees under a parent turned 90 about the same axis gives
  // a local 30.
  SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Object::SetWorldPose(const Pose& pose) {
  if (!_parent) return SetLocalPose(pose);
  SetLocalPose({_parent->InverseTransformPoint(pose.Position), glm::conjugate(_parent->Rotation()) * pose.Rotation});
}

const Mat4& Object::LocalToWorld() const {
  RefreshWorld();
  return _localToWorld;
}

Mat4 Object::WorldToLocal() const { return glm::affineInverse(LocalToWorld()); }

void Object::MarkMoved(const Object& origin) {
  _isWorldStale = true;
  // A stale object's descendants are stale as well, so such a child needs the visit only for what listens below it.
  for (Object* child : _children) {
    if (!child->_isWorldStale || child->_hasMoveListenerWithin) child->MarkMoved(origin);
  }
  if (!_hasMoveListener) return;
  // Neither guarded nor by index as in Send: OnMoved must not add components to this object, and
  // what it throws reaches the caller.
  for (const auto& component : _components) {
    if (component->IsActive() && component->Handles(Handler::Moved)) component->OnMoved(origin);
  }
}

void Object::NoteMoveListenerWithin() {
  // A marked object's ancestors are marked as well, so the climb can stop there.
  for (Object* object = this; object && !object->_hasMoveListenerWithin; object = object->_parent)
    object->_hasMoveListenerWithin = true;
}

void Object::RefreshWorld() const {
  if (!std::exchange(_isWorldStale, false)) return;
  _localToWorld = Trs(_localPosition, _localRotation, _localScale);
  _worldRotation = _localRotation;
  if (!_parent) return;
  _localToWorld = _parent->LocalToWorld() * _localToWorld;
  // The LocalToWorld call above has refreshed the parent, so its _worldRotation can be read
  // directly; this line must stay after it.
  _worldRotation = _parent->_worldRotation * _localRotation;
}

}  // namespace wd
