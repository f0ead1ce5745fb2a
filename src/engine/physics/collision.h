#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace wd {

struct ContactPoint {
  Vec3 Point;
  Vec3 Normal;  // into the receiver
  Ref<Collider> ThisCollider;
  Ref<Collider> OtherCollider;
};

/// All that two bodies did to each other in one physics step, as seen by the one that receives the report.
struct Collision {
  Ref<Collider> Other;
  Ref<RigidBody> OtherBody;            // null for still scenery
  std::vector<ContactPoint> Contacts;  // the hardest first; none once the contact has ended
  Vec3 Impulse;                        // N s, on the receiver
  Vec3 RelativeVelocity;               // the other's minus the receiver's, from before the solver ran
};

}  // namespace wd
