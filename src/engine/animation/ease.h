#pragma once

namespace wd {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InOutSine,
  InBack,
  OutBack,
  OutBounce
};

/// Maps progress in [0, 1] to eased progress, which is 0 at 0 and 1 at 1.
float Eased(Ease ease, float progress);

}  // namespace wd
