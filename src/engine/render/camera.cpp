/*
 * Ranks the active cameras and builds the view-projection matrix on which the visibility test also
 * rests.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/frustum.h"
#include "engine/scene/application.h"

namespace wd {
namespace {

// At least 1 each way, so that a window without height does not make the aspect ratio divide by
// zero.
Vec2 ScreenSize() { return glm::max(Application::Get().ScreenSize, 1); }

}  // namespace

Camera* Camera::Main() {
  // At equal depth, the greater activation order wins.
  const auto rank = [](const Camera* camera) { return std::pair{camera->Depth, camera->ActivationOrder()}; };
  return AllActive().empty() ? nullptr : std::ranges::max(AllActive(), {}, rank);
}

Mat4 Camera::ViewProjection() const {
  const Mat4 projection = glm::perspectiveLH_NO(FieldOfView * DegToRad, ScreenSize().x / ScreenSize().y, Near, Far);
  // Undoes the object's pose: first its position, then its rotation. Its scale plays no part.
  return projection * glm::mat4_cast(glm::conjugate(Owner().Rotation())) * Trs(-Owner().Position());
}

bool Camera::Sees(const Bounds& worldBounds) const { return Frustum(ViewProjection()).Touches(worldBounds); }

}  // namespace wd
