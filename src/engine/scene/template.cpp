/*
 * Makes objects from recipes or from existing objects. Both ways work inside BuildInert, so
 * components wake only after the pose, parent and references are set.
 */
#include "engine/scene/template.h"

#include "engine/scene/world.h"

namespace wd {

void BuildInert(const std::function<void()>& build) { World::Get().BuildInert(build); }

Object& Instantiate(const Template& recipe, std::optional<Pose> pose, Object* parent) {
  if (!recipe) throw std::invalid_argument("there is no template to instantiate");
  Object* root = nullptr;
  BuildInert([&] {
    root = &Object::Create(recipe.Name, parent);
    recipe.Build(*root);
    if (pose) root->SetWorldPose(*pose);
  });
  return *root;
}

Object& Instantiate(const Object& original, std::optional<Pose> pose, Object* parent) {
  Object* copy = nullptr;
  BuildInert([&] {
    std::vector<EntityId> subtree;
    original.CollectEntities(subtree);
    // Must be open before CopySubtree runs, so that references copied early already lead to copies
    // made later.
    const Entities::CopyScope scope(std::move(subtree));
    // Given its parent last, since that may lie within the original.
    copy = &original.CopySubtree(nullptr);
    copy->SetParent(parent, Keep::LocalPose);
    // Comes after the parent, which would otherwise shift the world pose, since SetParent keeps
    // the local one.
    if (pose) copy->SetWorldPose(*pose);
  });
  return *copy;
}

}  // namespace wd
