#pragma once

#include "engine/io/temporary_folder.h"
#include "support/engine_test.h"

namespace wd {

/// A running engine with a data folder of its own.
class StoredTest : private TemporaryFolder, public EngineTest {
 protected:
  StoredTest() : EngineTest({.DataFolder = Path()}) {}

  const std::filesystem::path& DataFolder() const { return Path(); }
  /// Quits, and starts again on the same data.
  void Relaunch() { Restart({.DataFolder = Path()}); }
};

}  // namespace wd
