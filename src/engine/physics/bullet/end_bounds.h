#pragma once

class btCollisionWorld;
struct btDbvtBroadphase;

namespace wd {

/// Brings the bounds that the search tree holds for each awake object to where the step left it, as the library's
/// own update does, and to the same effect. Most objects end a step inside the box that the tree holds for them,
/// which then stays as it is: only their bounds are written, without the tree's search for a change.
void UpdateEndBounds(btCollisionWorld& world, btDbvtBroadphase& broadphase);

}  // namespace wd
