/*
 * Records where its object has been. Each late frame ages the points, drops the expired ones and,
 * while emitting, has Extend add the object's place.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"

namespace wd {

void TrailRenderer::Clear() { _points.clear(); }
int TrailRenderer::PointCount() const { return int(_points.size()); }

void TrailRenderer::OnDeactivated() {
  Listed::OnDeactivated();
  Clear();
}

void TrailRenderer::OnLateFrame() {
  for (Point& point : _points) point.Age += Time::Delta();
  std::erase_if(_points, [&](const Point& point) { return point.Age >= Lifetime; });
  if (Emitting) Extend();
  _isInStroke = Emitting;
}

void TrailRenderer::Extend() {
  const Point here{Owner().Position(), Owner().Up(), 0, !_isInStroke || _points.empty()};
  if (here.FollowsGap) return _points.push_back(here);
  if (Normalized(here.Position - _points.back().Position) == Vec3{}) return;

  // The head is replaced until it is far enough from the point before it. With 0.3 m, places at 0,
  // 0.1, 0.35 and 0.5 leave points at 0, 0.35 and 0.5.
  const bool isHeadLoose = _points.size() > 1 && !_points.back().FollowsGap &&
                           glm::distance(_points.back().Position, _points.end()[-2].Position) < MinVertexDistance;
  if (isHeadLoose) _points.pop_back();
  _points.push_back(here);
}

}  // namespace wd
