/*
 * Keeps one library body in step with an object of the scene. Settle takes in a changed pose or
 * shape, BeginStep loads velocities, forces and mass, BeginSubStep and EndSubStep enclose each
 * part of the step, and EndStep reads the result back. Now and Before are poses of the object's
 * origin while the library moves the centre of mass, so each crossing between them goes through
 * Center.
 */
#include "engine/physics/bullet/solid.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include <glm/gtx/component_wise.hpp>

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace wd {
namespace {

constexpr float FastestSpin = 30;     // rad/s
constexpr float DebrisDozesOff = 4;   // times as fast as other bodies, loose debris that keeps still counts to sleep
constexpr float LongestCarry = 2.5f;  // m in a step; a kinematic body that is put farther away has jumped there

// Shared by bodies without pieces, so that Native always has a shape to point at.
btCollisionShape& NoShape() {
  static btEmptyShape empty;
  return empty;
}

// Gives 1 for a free axis and 0 for a frozen one: freezing y alone gives (1, 0, 1), which clears y
// from what it multiplies.
Vec3 FreeAxes(glm::bvec3 frozen) { return Vec3{glm::not_(frozen)}; }

/// A body whose colliders are all switched off keeps the size and the middle that those on its object gave it.
Bounds BulkOf(const RigidBody& body) {
  Bounds bulk;
  for (const Collider* collider : body.Owner().GetAll<Collider>()) {
    if (!collider->IsTrigger) bulk.Encapsulate(LocalBoundsOf(*collider));
  }
  return bulk.IsEmpty() ? bulk : bulk.Transformed(Trs({}, {}, body.Owner().WorldScale()));
}

}  // namespace

Solid::Solid(btDynamicsWorld& world, long serial, RigidBody* body)
    : Serial(serial),
      IsBody(body != nullptr),
      Body(body),
      BodyObject(body ? &body->Owner() : nullptr),
      Native(0, nullptr, &NoShape()),
      _world(world) {
  Native.setUserPointer(this);
  // Otherwise joining the world would give the body the world's gravity, which TakeMassFields
  // chooses for each body.
  Native.setFlags(BT_DISABLE_WORLD_GRAVITY);
  Native.setSleepingThresholds(0.15f, 0.2f);
  if (body) Now = Before = body->Owner().WorldPose();
}

// For a mass of 1. A rod of 0.2 x 2 x 0.2 m gets about 0.337 across and 0.007 along its length;
// the last line raises the latter to 0.042.
Vec3 Solid::BoxInertia(Vec3 size) {
  const Vec3 squared = glm::max(size * size, Vec3{0.01f});
  const Vec3 inertia = Vec3{squared.y + squared.z, squared.x + squared.z, squared.x + squared.y} / 12.0f;
  // A rod that spins too easily about its length shakes its joints and contacts apart.
  return glm::max(inertia, Vec3{glm::compMax(inertia) / 8});
}

// Rebuild adds the compound's children in the order of Pieces, so a child's index finds its piece.
// Without a compound, or out of range, the first piece answers, so there must be one.
const Piece& Solid::PieceAt(int index) const {
  return *Pieces[_compound && index >= 0 && index < int(Pieces.size()) ? index : 0];
}

// Takes the velocities noted by BeginSubStep, before the solver changed them, about the centre
// where it is now.
Vec3 Solid::VelocityBeforeAt(Vec3 point) const {
  return _velocityBefore + glm::cross(_spinBefore, point - FromBullet(Native.getCenterOfMassPosition()));
}

// The reference holds only until Teleport or EndStep clears the destination.
Pose& Solid::Destination() {
  if (FollowsObject()) Teleport(Body->Owner().WorldPose());
  return _destination ? *_destination : _destination.emplace(Now);
}

void Solid::Teleport(const Pose& pose) {
  // Before jumps too, so that PoseToShow does not slide the body across the gap.
  Before = pose;
  _destination.reset();
  WasMoved = _isCarried = IsShownAtRest = false;
  Place(pose);
  if (IsBody) Native.activate(true);
}

void Solid::Place(const Pose& pose) {
  Now = pose;
  Native.setCenterOfMassTransform(ToBullet(pose) * Translation(Center));
  // The world refreshes the bounds of active bodies only, so a sleeping or static one would still
  // be found at its old place.
  if (IsInWorld()) _world.updateSingleAabb(&Native);
}

void Solid::Leave() {
  if (IsInWorld()) _world.removeRigidBody(&Native);
}

void Solid::Settle() {
  // The move comes first, as a changed scale makes the shape stale.
  if (WasMoved) TakeMove();
  if (IsShapeStale) Rebuild();
}

void Solid::TakeMove() {
  const Pose pose = Body->Owner().WorldPose();
  if (Body->Owner().WorldScale() != _scale) IsShapeStale = true;
  // A kinematic body moved 2 m gets a destination, and with it a velocity that pushes what it
  // meets; moved 3 m, it jumps without one.
  if (!Body->IsKinematic || glm::distance(pose.Position, Now.Position) > LongestCarry) return Teleport(pose);
  _destination = pose;
  _isCarried = true;
  WasMoved = false;
}

void Solid::Rebuild() {
  IsShapeStale = false;
  Leave();
  Extent = {};
  _shapesInUse.clear();
  for (const auto& piece : Pieces) {
    Extent.Encapsulate(BoundsOf(*piece->Form.Native, piece->Local));
    // Native points at these shapes until the next Rebuild, even if a piece is given a new Form or
    // goes before then.
    _shapesInUse.push_back(piece->Form.Native);
  }
  if (IsBody) _scale = Body->Owner().WorldScale();
  if (IsBody && Pieces.empty()) Extent = BulkOf(*Body);
  // A single unturned piece serves as the body's shape directly, with the centre of mass at its
  // origin; other sets of pieces need a compound.
  const bool isCentred = Pieces.size() == 1 && Pieces[0]->Local.getBasis() == btMatrix3x3::getIdentity() &&
                         !(IsBody && Body->CenterOfMass);
  Center = isCentred                      ? FromBullet(Pieces[0]->Local.getOrigin())
           : IsBody && Body->CenterOfMass ? *Body->CenterOfMass * _scale
                                          : Extent.Center();

  _compound = isCentred || Pieces.empty() ? nullptr : std::make_unique<btCompoundShape>(false);
  if (_compound) {
    // The library takes a shape's origin as the centre of mass, so the children are shifted back
    // by Center.
    for (const auto& piece : Pieces)
      _compound->addChildShape(Translation(-Center) * piece->Local, piece->Form.Native.get());
  }
  Native.setCollisionShape(_compound ? _compound.get() : isCentred ? Pieces[0]->Form.Native.get() : &NoShape());

  const bool isDynamic = IsBody && !Body->IsKinematic;
  // A body switched to dynamic after a move may have a destination that EndSubStep will no longer
  // take it to.
  if (isDynamic && _isCarried) Teleport(Body->Owner().WorldPose());
  // The 1 only marks the body as movable until TakeMassFields sets its mass. This call also
  // changes the static flag, so the flags must be set after it.
  Native.setMassProps(isDynamic ? 1 : 0, ToBullet(Vec3{isDynamic ? 1.0f : 0.0f}));
  _massFields = {};
  const int kind = isDynamic ? 0
                   : IsBody  ? btCollisionObject::CF_KINEMATIC_OBJECT
                             : btCollisionObject::CF_STATIC_OBJECT;
  Native.setCollisionFlags(kind | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  Native.forceActivationState(IsBody ? ACTIVE_TAG : ISLAND_SLEEPING);
  Native.setDeactivationTime(0);
  // Center may have changed while the object stayed put. Placing comes before joining, because the
  // world takes the first bounds from this pose.
  Place(Now);
  _world.addRigidBody(&Native);
}

void Solid::BeginStep() {
  RigidBody& body = *Body;
  const bool hasNewCenter = body.CenterOfMass && *body.CenterOfMass * _scale != Center;
  // Equal answers mean that the body was switched between kinematic and dynamic since the last
  // Rebuild.
  if (hasNewCenter || body.IsKinematic == IsDynamic()) Rebuild();
  Before = Now;
  // Taken and cleared, so a force lasts one step, though BeginSubStep applies it in each part.
  _force = std::exchange(body._force, {});
  _torque = std::exchange(body._torque, {});
  if (body.IsKinematic) {
    AimAtDestination();
  } else {
    TakeFields();
  }
}

void Solid::TakeFields() {
  const RigidBody& body = *Body;
  // EndStep copied the library's velocities to the body, so a difference here was set from outside
  // and must wake it.
  const bool isPushed = _force != Vec3{} || _torque != Vec3{} ||
                        body.Velocity != FromBullet(Native.getLinearVelocity()) ||
                        body.AngularVelocity != FromBullet(Native.getAngularVelocity());
  if (isPushed) Native.activate(true);
  if (!Native.isActive()) return;

  TakeMassFields();
  Native.setLinearVelocity(ToBullet(body.Velocity * FreeAxes(body.FreezePosition)));
  Native.setAngularVelocity(ToBullet(ClampLength(body.AngularVelocity, FastestSpin) * FreeAxes(body.FreezeRotation)));
}

void Solid::TakeMassFields() {
  const RigidBody& body = *Body;
  const MassFields fields{body.Mass,       body.InertiaScale, body.FreezePosition, body.FreezeRotation,
                          body.UseGravity, body.Drag,         body.AngularDrag};
  if (fields == _massFields) return;
  _massFields = fields;
  Native.setLinearFactor(ToBullet(FreeAxes(fields.FreezePosition)));
  Native.setAngularFactor(ToBullet(FreeAxes(fields.FreezeRotation)));
  Native.setMassProps(fields.Mass, ToBullet(BoxInertia(Extent.Size()) * fields.Mass * fields.InertiaScale));
  // setMassProps changes only the local inertia, while the solver reads the one turned into world
  // space.
  Native.updateInertiaTensor();
  Native.setGravity(ToBullet(fields.UseGravity ? Physics::Gravity : Vec3{}));
  Native.setDamping(DampingShare(fields.Drag, 1), DampingShare(fields.AngularDrag, 1));
}

void Solid::AimAtDestination() {
  const Pose goal = _destination.value_or(Now);
  Quat turn = goal.Rotation * glm::conjugate(Now.Rotation);
  // Both signs are the same rotation; this one goes the shorter way round.
  if (turn.w < 0) turn = -turn;
  // Measured at the centre of mass, which a turn about the object's origin moves as well. The
  // velocity acts on what the body touches; EndSubStep does the moving.
  Native.setLinearVelocity(ToBullet((goal.TransformPoint(Center) - Now.TransformPoint(Center)) / Time::PhysicsStep));
  // Twice the vector part is close to axis times angle for small turns: 0.1 rad gives 0.09996, but
  // a quarter turn 1.41 instead of 1.57.
  Native.setAngularVelocity(ToBullet(Vec3{turn.x, turn.y, turn.z} * (2 / Time::PhysicsStep)));
  // An awake kinematic body keeps all that it touches awake.
  Native.forceActivationState(_destination ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void Solid::BeginSubStep() {
  _velocityBefore = FromBullet(Native.getLinearVelocity());
  _spinBefore = FromBullet(Native.getAngularVelocity());
  if (!IsDynamic()) return;
  // The library forgets forces after each of its steps.
  Native.applyCentralForce(ToBullet(_force));
  Native.applyTorque(ToBullet(_torque));
}

void Solid::EndSubStep(float shareOfStep) {
  // After the first of two equal parts the body stands halfway; the last part puts it exactly on
  // its destination.
  if (_destination && !IsDynamic())
    Place(shareOfStep < 1 ? PoseBetween(Before, *_destination, shareOfStep) : *_destination);
}

void Solid::EndStep() {
  _destination.reset();
  if (IsDynamic() && Native.isActive()) {
    const btTransform& centre = Native.getCenterOfMassTransform();
    // Undoes Place: seen from the centre of mass, the object's origin lies at -Center.
    Now = {FromBullet(centre(ToBullet(-Center))), FromBullet(centre).Rotation};
    if (!Body->ContinuousCollision && !Pieces.empty() && !IsClearOfScenery)
      StopAtScenery(Before.TransformPoint(Center));
    if (!Body->ContinuousCollision && Native.getNumConstraintRefs() == 0) DozeOff();
  }
  Body->Velocity = FromBullet(Native.getLinearVelocity());
  Body->AngularVelocity = FromBullet(Native.getAngularVelocity());
  if (Now != Before) IsShownAtRest = false;
}

/// Loose debris that keeps still falls asleep sooner than the library's two seconds; whatever meets it wakes it.
void Solid::DozeOff() {
  const float stillFor = Native.getDeactivationTime();  // s, or 0 while it moves
  // The library has already counted this step once; three more make it four, so its two seconds
  // pass in about half a second.
  if (stillFor > 0) Native.setDeactivationTime(stillFor + (DebrisDozesOff - 1) * Time::PhysicsStep);
}

/// The cheap guard for debris, whose steps are never split: its centre may not cross a still surface.
void Solid::StopAtScenery(Vec3 from) {
  const Vec3 travel = Now.TransformPoint(Center) - from;
  // Less than that, and its contacts hold it: the surface would have to be deep inside it already.
  if (LengthSquared(travel) < Square(glm::compMin(Extent.Extents()) / 2)) return;
  const QueryFilter scenery{.Layers = Physics::LayersMeeting(Pieces[0]->Layer), .LightestBody = Infinity};
  const auto hit = Physics::Raycast(from, travel, glm::length(travel), scenery);
  if (!hit) return;
  // Shifts the object by what its centre lacks: with a floor at y = 0, a smallest extent of 0.2
  // and a centre that got to -0.5, it rises by 0.7. The velocity is left alone.
  Place({Now.Position + hit->Point + hit->Normal * glm::compMin(Extent.Extents()) - (from + travel), Now.Rotation});
}

Pose Solid::PoseToShow(float share) const {
  return share < 1 && Body->Interpolate && Now != Before ? PoseBetween(Before, Now, share) : Now;
}

}  // namespace wd
