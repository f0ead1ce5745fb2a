/*
 * Hands out the slots behind Refs and takes them back. An entity holds one slot from construction
 * to destruction, and CopyScope reserves slots for copies beforehand, which the copy constructor
 * then claims through Redirected.
 */
#include "engine/scene/ref.h"

#include <utility>

#include "engine/core/type_name.h"

namespace wd {
namespace Entities {
namespace {

constinit std::vector<std::uint32_t> freeSlots;

EntityId Reserve() {
  if (freeSlots.empty()) {
    freeSlots.push_back(std::uint32_t(Slots.size()));
    Slots.emplace_back();
  }
  const std::uint32_t index = freeSlots.back();
  freeSlots.pop_back();
  return {index, Slots[index].Generation};
}

void Release(EntityId id) {
  // The new generation makes old ids stale: {3, 1} finds nothing once slot 3 is at 2. It wraps to
  // 1, since 0 names nothing.
  Slots[id.Index] = {.Generation = id.Generation + 1 == 0 ? 1 : id.Generation + 1};
  freeSlots.push_back(id.Index);
}

}  // namespace

void ThrowNull(const std::type_info& type) {
  throw std::runtime_error("followed a null reference to " + TypeName(type));
}

CopyScope::CopyScope(std::vector<EntityId> originals) : _originals(std::move(originals)) {
  for (EntityId original : _originals) {
    const EntityId copy = Reserve();
    Slots[original.Index].Copy = copy;
  }
  IsCopying = true;
}

CopyScope::~CopyScope() {
  IsCopying = false;
  for (EntityId original : _originals) {
    const EntityId copy = std::exchange(Slots[original.Index].Copy, {});
    // A copy that was made and has died already released its slot and changed the generation;
    // releasing it again would list the slot as free twice.
    const bool wasNeverMade = Slots[copy.Index].Generation == copy.Generation && !Slots[copy.Index].Target;
    if (wasNeverMade) Release(copy);
  }
}

}  // namespace Entities

Entity::Entity() : _id(Entities::Reserve()) { Entities::Slots[_id.Index].Target = this; }

Entity::Entity(const Entity& original) : _id(Entities::Redirected(original._id)) {
  // No redirection means that no slot was reserved for this copy, so it takes one of its own.
  if (_id == original._id) _id = Entities::Reserve();
  Entities::Slots[_id.Index].Target = this;
}

Entity::~Entity() { Entities::Release(_id); }

}  // namespace wd
