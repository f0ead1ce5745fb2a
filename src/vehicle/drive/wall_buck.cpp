/*
 * Answers a grounded vehicle's hit on something without a rigid body by raising its upward speed
 * and setting its spin about the horizontal line along the wall.
 */
#include "vehicle/drive/wall_buck.h"

namespace wd::Vantor {

void WallBuck::OnStarted() { Owner().Require<VehicleController>().CollisionAction.Add(*this, &WallBuck::Buck); }

void WallBuck::Buck(VehicleController& vehicle, const Collision& collision) {
  if (collision.Contacts.empty() || collision.OtherBody || !vehicle.VehicleIsGrounded()) return;
  const Vec3 away = Flattened(collision.Contacts.front().Normal);
  const float kick = KickAt(glm::dot(collision.RelativeVelocity, away));
  if (kick <= 0) return;
  RigidBody& body = vehicle.RB();
  const Vec3 pivot = Normalized(glm::cross(away, Axis::Up));
  body.Velocity.y = std::max(body.Velocity.y, kick);
  // Spin about other axes is kept. A 24 m/s hit kicks with 0.15 * 10 = 1.5 m/s, which turns a 4 m
  // vehicle at 0.75 rad/s.
  body.AngularVelocity = ProjectOnPlane(body.AngularVelocity, pivot) + pivot * (kick / (vehicle.Size() / 2));
}

}  // namespace wd::Vantor
