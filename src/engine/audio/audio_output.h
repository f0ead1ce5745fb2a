#pragma once

namespace wd {

enum class AudioOutput {
  None,
  Device,    // silent, with a warning, when there is none
  Loopback,  // mixed into memory on request, to be measured
};

}  // namespace wd
