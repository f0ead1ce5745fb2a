/*
 * Finds the voxel object behind a new contact and hands it the collision, scaled by
 * collisionScale.
 */
#include "voxel/destruction/voxel_collider.h"

#include "voxel/model/voxel_object.h"

namespace wd::Krumbel {
namespace {

VoxelObject* FindTarget(const Collision& collision, bool onlyDetectRb) {
  if (!collision.Other) return nullptr;
  const Object& other = collision.OtherBody ? collision.OtherBody->Owner() : collision.Other->Owner();
  // The strict case looks only at the parent of the body's object; the other searches upwards
  // first and downwards if that finds nothing.
  if (onlyDetectRb) return collision.OtherBody && other.Parent() ? other.Parent()->Get<VoxelObject>() : nullptr;
  VoxelObject* above = other.GetInParents<VoxelObject>();
  return above ? above : other.GetInChildren<VoxelObject>();
}

}  // namespace

void VoxelCollider::OnContactBegan(const Collision& collision) {
  if (VoxelObject* target = FindTarget(collision, onlyDetectRb)) target->OnVoxelCollision(collision, collisionScale);
}

}  // namespace wd::Krumbel
