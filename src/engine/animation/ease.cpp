/*
 * Turns linear progress into eased progress by handing it to the matching GLM function.
 */
#include "engine/animation/ease.h"

#include <glm/gtx/easing.hpp>

namespace wd {

float Eased(Ease ease, float progress) {
  // Clamping makes the ends exact, so a caller may compare the result with 1. In between, the Back
  // curves leave the range from 0 to 1: InBack dips below 0 before it rises.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return progress;
    case Ease::InQuad:
      return glm::quadraticEaseIn(progress);
    case Ease::OutQuad:
      return glm::quadraticEaseOut(progress);
    case Ease::InOutQuad:
      return glm::quadraticEaseInOut(progress);
    case Ease::InCubic:
      return glm::cubicEaseIn(progress);
    case Ease::OutCubic:
      return glm::cubicEaseOut(progress);
    case Ease::InOutCubic:
      return glm::cubicEaseInOut(progress);
    case Ease::InOutSine:
      return glm::sineEaseInOut(progress);
    case Ease::InBack:
      return glm::backEaseIn(progress);
    case Ease::OutBack:
      return glm::backEaseOut(progress);
    case Ease::OutBounce:
      return glm::bounceEaseOut(progress);
  }
  return progress;
}

}  // namespace wd
