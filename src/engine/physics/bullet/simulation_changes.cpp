#include "engine/physics/bullet/simulation.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

namespace wd {
namespace {

constexpr int PiecesPerRebalance = 200;

/// From local poses alone, so that it is the same wherever the body stands.
btTransform PoseWithin(const Object& object, const Object& body) {
  if (&object == &body) return btTransform::getIdentity();
  const Object& parent = *object.Parent();
  return PoseWithin(parent, body) *
         ToBullet(Pose{object.LocalPosition() * parent.WorldScale(), object.LocalRotation()});
}

/// A hull turned within its body takes the turn into its points, so that a body of one hull, as a loose piece of
/// rubble is, holds it as its own shape rather than as the one child of a compound. Returns the pose left over.
btTransform TakeTurnIn(Shape& form, const btTransform& local) {
  if (local.getBasis() == btMatrix3x3::getIdentity() || form.Native->getShapeType() != CONVEX_HULL_SHAPE_PROXYTYPE)
    return local;
  auto& hull = static_cast<btConvexHullShape&>(*form.Native);
  for (int i = 0; i < hull.getNumPoints(); ++i)
    hull.getUnscaledPoints()[i] = local.getBasis() * hull.getUnscaledPoints()[i];
  hull.recalcLocalAabb();
  return Translation(FromBullet(local.getOrigin()));
}

}  // namespace

void Simulation::AddBody(RigidBody& body) {
  body._solid = _bodies.emplace_back(std::make_shared<Solid>(_world, ++_lastSerial, &body));
  _isSettled = false;
}

void Simulation::RemoveBody(RigidBody& body) {
  if (!body._solid) return;
  const std::shared_ptr<Solid> solid = body._solid;
  body._solid = nullptr;
  WakeAround(*solid);
  solid->Leave();
  for (const auto& piece : std::exchange(solid->Pieces, {})) piece->Holder = nullptr;
  std::erase(_bodies, solid);
}

void Simulation::NoteMoved(RigidBody& body, const Object& origin) {
  if (_isShowing && &origin == &body.Owner()) return;
  if (_isShowing && !body.IsKinematic) return _displaced.push_back(body._solid.get());
  body._solid->WasMoved = true;
  _isSettled = false;
}

void Simulation::RefreshCollider(Collider& collider) {
  if (!collider._piece) collider._piece = std::make_shared<Piece>(Piece{collider, ++_lastSerial});
  if (!std::exchange(collider._piece->IsStale, true)) _changedPieces.push_back(collider._piece);
  _isSettled = false;
}

void Simulation::RemoveCollider(Collider& collider) {
  if (!collider._piece) return;
  Detach(*collider._piece);
  collider._piece->Source = nullptr;
  collider._piece = nullptr;
}

void Simulation::NoteMoved(Collider& collider, const Object& origin) {
  Piece* piece = collider._piece.get();
  if (!piece || !piece->Holder || piece->IsStale || piece->HasMoved) return;
  // Its body's pose, as it is shown, carries it along.
  if (_isShowing && piece->Holder->BodyObject == &origin) return;
  const bool movesWithItsBody = piece->Holder->IsBody && piece->Body->Owner().IsWithin(origin);
  if (movesWithItsBody && (_isShowing || collider.Owner().WorldScale() == piece->Scale)) return;
  piece->HasMoved = true;
  _changedPieces.push_back(collider._piece);
  _isSettled = false;
}

void Simulation::Settle() {
  if (std::exchange(_isSettled, true)) return;
  int settled = 0;
  for (const auto& piece : std::exchange(_changedPieces, {})) {
    if (!piece->Source) continue;
    // Pieces that arrive in a row, as a road's do, would grow the search tree into one long chain.
    if (++settled % PiecesPerRebalance == 0) _broadphase.m_sets[0].optimizeTopDown(2);
    if (piece->HasMoved && !piece->IsStale) Follow(piece);
    if (piece->IsStale) Attach(piece);
    piece->IsStale = piece->HasMoved = false;
  }
  for (const auto& solid : _bodies) solid->Settle();
  _isSettled = true;
}

void Simulation::Follow(const std::shared_ptr<Piece>& piece) {
  const Object& owner = piece->Source->Owner();
  piece->IsStale = !piece->Holder || piece->Holder->IsBody || owner.WorldScale() != piece->Scale;
  if (piece->IsStale) return;
  WakeAround(*piece->Holder);
  piece->Holder->Teleport(owner.WorldPose());
}

void Simulation::Attach(const std::shared_ptr<Piece>& piece) {
  Detach(*piece);
  const Collider& collider = *piece->Source;
  const Object& owner = collider.Owner();
  RigidBody* body = collider.Body();
  if (body && !body->_solid) return;  // its activation refreshes the collider again

  piece->Body = body;
  piece->Form = MakeShape(collider, body || collider.IsTrigger);
  piece->Scale = owner.WorldScale();
  piece->Layer = owner.Layer;
  piece->IsZone = collider.IsTrigger;
  piece->Friction = collider.Friction;
  piece->Bounciness = collider.Bounciness;
  if (!piece->Form.Native) return;

  const bool joinsBody = body && !piece->IsZone;
  piece->Local = PoseWithin(owner, joinsBody ? body->Owner() : owner) * Translation(piece->Form.Center);
  if (joinsBody) piece->Local = TakeTurnIn(piece->Form, piece->Local);
  piece->Holder =
      joinsBody ? std::shared_ptr<Solid>(body->_solid) : std::make_shared<Solid>(_world, piece->Serial, nullptr);
  Solid& holder = *piece->Holder;
  holder.Pieces.push_back(piece);
  holder.IsShapeStale = true;
  if (joinsBody) return;
  holder.Teleport(owner.WorldPose());
  holder.Settle();
  WakeAround(holder);
  if (piece->IsZone) _zones.Add(holder);
}

void Simulation::Detach(Piece& piece) {
  const std::shared_ptr<Solid> holder = std::exchange(piece.Holder, nullptr);
  if (!holder) return;
  WakeAround(*holder);
  if (piece.IsZone) _zones.Remove(*holder);
  if (!holder->IsBody) holder->Leave();
  std::erase_if(holder->Pieces, [&](const auto& held) { return held.get() == &piece; });
  holder->IsShapeStale = true;
  _isSettled = false;
}

/// What sleeps on a solid must notice when that moves or goes.
void Simulation::WakeAround(const Solid& solid) {
  if (!solid.IsInWorld() || solid.IsZone() || solid.Pieces.empty()) return;
  const btBroadphaseProxy& proxy = *solid.Native.getBroadphaseHandle();
  ForEachSolid({FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)}, [](Solid& other) {
    if (other.IsDynamic()) other.Native.activate(true);
  });
}

}  // namespace wd
