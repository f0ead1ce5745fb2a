/*
 * Predicts when moving parts of the level block the road or leave it without a floor. FindHazards
 * wraps the scene's components in Hazard objects; Concerns tells, regardless of time, whether a
 * point matters, and Threatens tests one moment by extrapolating the present motion. Obstacle
 * boxes are grown by the car's reach, so the car can be tested as a single point. The hazards hold
 * references into the scene and must not outlive its objects.
 */
#include "playtest/autopilot/hazards.h"

#include "content/levels/props/floor_warning.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace wd {
namespace {

constexpr Vec3 CarReach{1.7f, 1, 2.8f};  // m round its middle, with some to spare
constexpr Vec3 CarMiddle{0, 0.8f, 0};

// The margin goes on both sides: a box 4 m wide with a margin of 1.7 becomes 7.4 m.
Bounds BoxOf(const BoxCollider& box, Vec3 margin) { return Bounds::Around(box.Center, box.Size + 2.0f * margin); }

/// A shuttle is in the way where it is; a sliding floor, where it is not.
class Carriage : public Hazard {
 public:
  // StartPosition and EndPosition are measured in the parent's frame, so the mover must have a
  // parent.
  explicit Carriage(const MoveRB& mover)
      : _mover(mover), _frame(mover.Owner().Parent()->WorldPose()), _box(mover.Owner().Require<BoxCollider>()) {}

  bool Concerns(Vec3 point) const override {
    Bounds swept;
    const Bounds box = BoxOf(_box, IsFloor() ? Vec3{0, 2, 0} : CarReach);
    // The path is straight, so a box round both ends also covers every position between them.
    for (const Vec3& end : {_mover.StartPosition, _mover.EndPosition}) swept.Encapsulate(box.Transformed(Trs(end)));
    return swept.Contains(_frame.InverseTransformPoint(point + CarMiddle));
  }

  bool Threatens(Vec3 point, float seconds) const override {
    const Vec3 local = _frame.InverseTransformPoint(point + CarMiddle) - PositionIn(seconds);
    // The negative margin shrinks the floor, so that the car's whole width must be on it: on a
    // floor 5 m wide, its middle may stray 0.8 m from the centre.
    return IsFloor() ? !BoxOf(_box, {-CarReach.x, 2, 0}).Contains(local) : BoxOf(_box, CarReach).Contains(local);
  }

 private:
  bool IsFloor() const { return _box.Center.y < 0; }

  Vec3 PositionIn(float seconds) const {
    const RigidBody& body = _mover.Owner().Require<RigidBody>();
    const Vec3 way = _mover.EndPosition - _mover.StartPosition;
    const float length = glm::length(way);
    const float along = glm::distance(_frame.InverseTransformPoint(body.Position()), _mover.StartPosition);
    const float direction = Sign(glm::dot(body.Velocity, _frame.Rotation * way));
    // The trip there and back is laid out as one line of twice the length, then folded. On a 10 m
    // way, 8 m along and outbound at 2 m/s, 3 s give 14, which folds to 10 - 4 = 6 m.
    const float unfolded = Repeat(along + direction * _mover.Speed * seconds, 2 * length);
    return _mover.StartPosition + Normalized(way) * (length - std::abs(length - unfolded));
  }

  const MoveRB& _mover;
  Pose _frame;
  const BoxCollider& _box;
};

class Rotor : public Hazard {
 public:
  explicit Rotor(const Windturbine& rotor)
      : _rotor(rotor),
        _hub(rotor.Owner().Parent()->WorldPose()),
        _blades(rotor.Owner().GetAllInChildren<BoxCollider>()) {}

  bool Concerns(Vec3 point) const override {
    const Vec3 local = _hub.InverseTransformPoint(point + CarMiddle);
    // The empty check must come first, as the first blade's length stands for all of them.
    return !_blades.empty() && std::abs(local.z) < CarReach.z &&
           glm::length(Vec2{local}) < _blades[0]->Size.y + CarReach.z;
  }

  bool Threatens(Vec3 point, float seconds) const override {
    // Turns the point back by the rotor's future angle instead of turning each blade forward.
    const Vec3 local =
        Euler(0, 0, -(_rotor.angle + _rotor.speed * seconds)) * _hub.InverseTransformPoint(point + CarMiddle);
    // With a nearly vertical axis the car may meet a blade from any side, so its half length is
    // the margin all round.
    const bool liesFlat = std::abs((_hub.Rotation * Axis::Forward).y) > 0.5f;
    return std::ranges::any_of(_blades, [&](const BoxCollider* blade) {
      const Vec3 margin = liesFlat ? Vec3{CarReach.z} : Vec3{CarReach.x, CarReach.x, CarReach.z};
      return BoxOf(*blade, margin).Contains(glm::conjugate(blade->Owner().LocalRotation()) * local);
    });
  }

 private:
  const Windturbine& _rotor;
  Pose _hub;
  std::vector<BoxCollider*> _blades;
};

class VanishingFloor : public Hazard {
 public:
  explicit VanishingFloor(const Levels::FloorWarning& clock) : _clock(clock), _floor(*clock.Switch->Obstacle) {}

  bool Concerns(Vec3 point) const override {
    return BoxOf(_floor.Require<BoxCollider>(), {0, 2, 1}).Contains(_floor.InverseTransformPoint(point));
  }

  bool Threatens(Vec3, float seconds) const override {
    const float period = _clock.Switch->Time;
    // The floor flips once per period. With a period of 3 s and 1 s left, 0.5 s ahead gives 2.5,
    // still as now; 2 s ahead gives 4, flipped.
    const bool isAsNow = Repeat(seconds + period - _clock.SecondsLeft(), 2 * period) < period;
    return isAsNow != _floor.IsActiveSelf();
  }

 private:
  const Levels::FloorWarning& _clock;
  const Object& _floor;
};

}  // namespace

std::vector<std::unique_ptr<Hazard>> FindHazards() {
  std::vector<std::unique_ptr<Hazard>> hazards;
  for (const auto* mover : Scene::FindAll<MoveRB>()) hazards.push_back(std::make_unique<Carriage>(*mover));
  for (const auto* rotor : Scene::FindAll<Windturbine>()) hazards.push_back(std::make_unique<Rotor>(*rotor));
  for (const auto* clock : Scene::FindAll<Levels::FloorWarning>()) {
    hazards.push_back(std::make_unique<VanishingFloor>(*clock));
  }
  return hazards;
}

}  // namespace wd
