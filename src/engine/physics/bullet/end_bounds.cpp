#include "engine/physics/bullet/end_bounds.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace wd {
namespace {

/// The box that the library gives an object: its shape where it stands, and for a moving body where it heads too,
/// grown by the distance at which contacts are kept.
struct Box {
  btVector3 Min, Max;

  Box(const btCollisionWorld& world, const btCollisionObject& object) {
    const btCollisionShape& shape = *object.getCollisionShape();
    shape.getAabb(object.getWorldTransform(), Min, Max);
    const btVector3 reach{gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold};
    Min -= reach;
    Max += reach;
    const bool isSwept = world.getDispatchInfo().m_useContinuous &&
                         object.getInternalType() == btCollisionObject::CO_RIGID_BODY &&
                         !object.isStaticOrKinematicObject();
    // After a step a body heads where it stands, unless it has been placed since.
    if (!isSwept || object.getInterpolationWorldTransform() == object.getWorldTransform()) return;
    btVector3 min, max;
    shape.getAabb(object.getInterpolationWorldTransform(), min, max);
    Min.setMin(min - reach);
    Max.setMax(max + reach);
  }
};

/// The tree keeps a list of the objects that moved at each stage; the latest is first.
void Unlink(btDbvtProxy& proxy, btDbvtProxy*& list) {
  if (proxy.links[0]) {
    proxy.links[0]->links[1] = proxy.links[1];
  } else {
    list = proxy.links[1];
  }
  if (proxy.links[1]) proxy.links[1]->links[0] = proxy.links[0];
}

void LinkFirst(btDbvtProxy& proxy, btDbvtProxy*& list) {
  proxy.links[0] = nullptr;
  proxy.links[1] = list;
  if (list) list->links[0] = &proxy;
  list = &proxy;
}

/// What the library does with bounds that its tree's box still holds.
void KeepTreeBox(btDbvtBroadphase& broadphase, btDbvtProxy& proxy, const Box& box) {
  ++broadphase.m_updates_call;
  Unlink(proxy, broadphase.m_stageRoots[proxy.stage]);
  proxy.m_aabbMin = box.Min;
  proxy.m_aabbMax = box.Max;
  proxy.stage = broadphase.m_stageCurrent;
  LinkFirst(proxy, broadphase.m_stageRoots[broadphase.m_stageCurrent]);
}

}  // namespace

void UpdateEndBounds(btCollisionWorld& world, btDbvtBroadphase& broadphase) {
  const btCollisionObjectArray& objects = world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    btCollisionObject& object = *objects[i];
    if (!object.isActive()) continue;
    auto& proxy = *static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
    const Box box(world, object);
    const bool isKept = proxy.stage != btDbvtBroadphase::STAGECOUNT &&
                        proxy.leaf->volume.Contain(btDbvtVolume::FromMM(box.Min, box.Max));
    if (isKept) {
      KeepTreeBox(broadphase, proxy, box);
    } else {
      world.updateSingleAabb(&object);
    }
  }
}

}  // namespace wd
