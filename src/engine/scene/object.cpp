/*
 * Keeps the tree of objects and carries changes of activity and parentage through it. The world
 * owns the objects, while parents and the world's root list hold plain pointers that Link and
 * Unlink maintain. Creating, copying and re-parenting link first and then call RefreshActive,
 * because an object's activity depends on its parent's. Components come in through Attach, which
 * hands them to the world once they have an owner and a type.
 */
#include "engine/scene/object.h"

#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace wd {

Object::Object(std::string name) : Name(std::move(name)) {}

// Takes over only the object's own settings: parent, children, components and the doomed, kept and
// listener flags start from their defaults, and CopySubtree adds the links and components.
Object::Object(const Object& original)
    : Entity(original),
      Name(original.Name),
      Tag(original.Tag),
      Layer(original.Layer),
      _localPosition(original._localPosition),
      _localRotation(original._localRotation),
      _localScale(original._localScale),
      _isActiveSelf(original._isActiveSelf) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
  Object& object = World::Get().Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
  if (parent) object.Layer = parent->Layer;
  object.Link(parent);
  object.RefreshActive();
  return object;
}

Object& Object::AddChild(std::string name, Vec3 localPosition, const Quat& localRotation) {
  Object& child = Create(std::move(name), this);
  child.SetLocalPose({localPosition, localRotation});
  return child;
}

void Object::Destroy(float delay) {
  World& world = World::Get();
  if (delay > 0) {
    world._delayedDestroys.push_back({this, Clock::Get().Now + delay});
  } else if (!std::exchange(_isDoomed, true)) {
    world._doomedObjects.emplace_back(this);
  }
}

void Object::SetActive(bool active) {
  _isActiveSelf = active;
  RefreshActive();
}

/// The whole subtree changes state before any handler runs, so that each handler sees it settled.
void Object::RefreshActive() {
  std::vector<Component*> affected;
  PropagateActive(affected);
  if (!_isActive) {
    // SyncActivation does not stop routines, so deactivating the object must do it here, for
    // disabled components too.
    for (Component* component : affected) component->StopAllRoutines();
  }
  World::Wake(affected);
}

void Object::PropagateActive(std::vector<Component*>& affected) {
  const bool isActive = _isActiveSelf && (!_parent || _parent->_isActive);
  // An unchanged object ends the descent, since its children depend only on it and their own
  // switch. A child that was switched off itself is already inactive when its parent goes
  // inactive, so its components are not collected.
  if (std::exchange(_isActive, isActive) == isActive) return;
  for (const auto& component : _components) affected.push_back(component.get());
  for (Object* child : _children) child->PropagateActive(affected);
}

Object& Object::Root() { return _parent ? _parent->Root() : *this; }

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == _parent) return;
  // IsWithin is true for the object itself, so that is refused too. The check precedes every
  // change, so a throw leaves the tree as it was.
  if (parent && parent->IsWithin(*this)) throw std::invalid_argument("\"" + Name + "\" cannot be its own ancestor");

  if (keep == Keep::WorldPose) {
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3{1};
    const Pose pose = WorldPose();
    // Per axis, a world scale of 6 under a new parent of scale 2 gives 3; where the parent's scale
    // is 0, the old local scale stays. WorldScale still reads the old parent, so this must precede
    // Link.
    _localScale = glm::mix(WorldScale() / parentScale, _localScale, glm::equal(parentScale, Vec3{}));
    _localPosition = parent ? parent->InverseTransformPoint(pose.Position) : pose.Position;
    _localRotation = parent ? glm::conjugate(parent->Rotation()) * pose.Rotation : pose.Rotation;
  }
  Unlink();
  Link(parent);
  NotifyReparented();
  if (keep == Keep::LocalPose) MarkMoved(*this);
  RefreshActive();
}

void Object::Link(Object* parent) {
  _parent = parent;
  (parent ? parent->_children : World::Get()._roots).push_back(this);
  // MarkMoved skips stale children without this flag, so the new ancestors must learn of listeners
  // that arrive with the subtree.
  if (_hasMoveListenerWithin && parent) parent->NoteMoveListenerWithin();
}

void Object::SetSiblingIndex(std::size_t index) {
  // The index counts the siblings without this object: in A B C, moving A to 1 gives B A C.
  Unlink();
  auto& siblings = _parent ? _parent->_children : World::Get()._roots;
  siblings.insert(siblings.begin() + std::ptrdiff_t(std::min(index, siblings.size())), this);
}

void Object::Unlink() { std::erase(_parent ? _parent->_children : World::Get()._roots, this); }

void Object::NotifyReparented() {
  _isWorldStale = true;
  for (Object* child : _children) child->NotifyReparented();
  Send(&Component::OnReparented);
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Object* Object::FindChild(std::string_view name) const {
  for (Object* child : _children) {
    if (child->Name == name) return child;
    if (Object* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> owned, const ComponentType& type) {
  Component& component = *_components.emplace_back(std::move(owned));
  // The component has no owner until here, so its constructor must not call Owner(); Handles below
  // needs _type.
  component._owner = this;
  component._type = &type;
  if (component.Handles(Handler::Moved)) {
    _hasMoveListener = true;
    NoteMoveListenerWithin();
  }
  World::Get().Admit(component);
  return component;
}

bool Object::Handles(Handler handler) const {
  return std::ranges::any_of(_components, [&](const auto& each) { return each->IsActive() && each->Handles(handler); });
}

void Object::CollectEntities(std::vector<EntityId>& ids) const {
  ids.push_back(Identity());
  for (const auto& component : _components) ids.push_back(component->Identity());
  for (const Object* child : _children) child->CollectEntities(ids);
}

Object& Object::CopySubtree(Object* parent) const {
  Object& copy = World::Get().Adopt(std::unique_ptr<Object>(new Object(*this)));
  copy.Link(parent);
  // The copy starts with _isActive true, so it must be settled against its parent before
  // components are attached.
  copy.RefreshActive();
  for (const auto& component : _components) {
    if (component->IsDoomed()) continue;
    const ComponentType& type = *component->_type;
    const Component& original = *component;
    if (!type.Copy) throw std::logic_error(TypeName(typeid(original)) + " on \"" + Name + "\" cannot be copied");
    copy.Attach(type.Copy(original), type);
  }
  for (const Object* child : _children) {
    if (!child->IsDoomed()) child->CopySubtree(&copy);
  }
  return copy;
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::runtime_error("\"" + Name + "\" has no " + TypeName(type));
}

}  // namespace wd
