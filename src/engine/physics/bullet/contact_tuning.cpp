/*
 * Gives each contact point that Bullet adds the friction and bounciness of the two pieces that
 * meet, then corrects its normal where one side is a mesh. The mesh's own contact point is moved
 * to agree with the new normal.
 */
#include "engine/physics/bullet/contact_tuning.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/bullet/solid.h"
#include "engine/physics/bullet/triangle_shape.h"

namespace wd {
namespace {

/// `toOther` is 1 when the mesh is the contact's second body, whose normal the contact holds, and -1 otherwise.
void SmoothSeam(btManifoldPoint& contact, const btCollisionObject& mesh, int triangle,
                const btCollisionObjectWrapper& other, float toOther) {
  // The cast below relies on every concave shape here being a TriangleShape.
  if (!mesh.getCollisionShape()->isConcave()) return;
  const auto& shape = static_cast<const TriangleShape&>(*mesh.getCollisionShape());
  const btTransform& frame = mesh.getWorldTransform();
  btVector3& localOnMesh = toOther > 0 ? contact.m_localPointB : contact.m_localPointA;
  btVector3& onMesh = toOther > 0 ? contact.m_positionWorldOnB : contact.m_positionWorldOnA;
  const btVector3& onOther = toOther > 0 ? contact.m_positionWorldOnA : contact.m_positionWorldOnB;

  const Vec3 point = FromBullet(localOnMesh);
  // A vector times the basis is turned by its transpose, from world axes into the mesh's own.
  const Vec3 normal = FromBullet(contact.m_normalWorldOnB * toOther * frame.getBasis());
  const Vec3 towardOther = FromBullet(frame.invXform(other.getWorldTransform().getOrigin())) - point;
  const btVector3 sound = frame.getBasis() * ToBullet(shape.SoundNormal(triangle, point, normal, towardOther));

  contact.m_normalWorldOnB = sound * toOther;
  // The other body's point and the distance stay: at a distance of -0.02 the mesh's point lands
  // 0.02 m from it along the normal. The local point must follow, as Bullet measures the contact
  // again from the local points.
  onMesh = onOther - sound * contact.m_distance1;
  localOnMesh = frame.invXform(onMesh);
}

bool TuneContact(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int indexA,
                 const btCollisionObjectWrapper* b, int, int indexB) {
  const Piece& first = Solid::Of(*a->getCollisionObject()).PieceAt(indexA);
  const Piece& second = Solid::Of(*b->getCollisionObject()).PieceAt(indexB);
  contact.m_combinedFriction = (first.Friction + second.Friction) / 2;
  contact.m_combinedRestitution = (first.Bounciness + second.Bounciness) / 2;
  SmoothSeam(contact, *b->getCollisionObject(), indexB, *a, 1);
  SmoothSeam(contact, *a->getCollisionObject(), indexA, *b, -1);
  return true;
}

}  // namespace

// The callback is one global for the whole process, and Bullet calls it only where one of the
// objects has the custom material callback flag.
void InstallContactTuning() { gContactAddedCallback = TuneContact; }

}  // namespace wd
