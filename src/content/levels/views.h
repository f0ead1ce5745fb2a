#pragma once

#include <span>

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
/// The intro of a dummy level: a flight from behind the car, over the file's views and the way down to the dummy's
/// walk, which settles on the dummy.
void AddDummyIntro(Level& level, const Pose& dummy, float height, std::span<const Vec3> walk);

}  // namespace wd::Levels
