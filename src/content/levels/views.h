#pragma once

#include "content/levels/level.h"
#include "engine/render/virtual_camera.h"

namespace wd::Levels {

struct Shot {
  Vec3 Eye;
  Vec3 Subject;
};

/// From `offset` in the level axes of the subject's pose.
Shot ShotOf(const Pose& subject, Vec3 offset);
/// The shots of the file's "views"; without any, one over the start toward the rest of the course.
std::vector<Shot> ReadShots(const Level& level);

/// An inactive camera that swings slowly round its subject.
VirtualCamera& AddSwayingCamera(Object& parent, const Shot& shot);
/// The intro of a crash or demolition level: a page for each of the file's views, and a last one for the goal.
void AddPreview(Level& level, const Shot& goal);
/// The intro of a dummy level: it meets the dummy, and then goes through the file's views.
void AddDummyIntro(Level& level, const Pose& dummy, float height);

}  // namespace wd::Levels
