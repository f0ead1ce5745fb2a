/*
 * Puts the settings store through restarts, damaged files, a full disk and a killed process, and
 * checks what is left on reopening. The static setters and getters work on the store that is open,
 * so each test controls when it is closed and opened again over the same temporary folder.
 */
#include "engine/io/stored_settings.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "engine/io/assets.h"
#include "engine/io/temporary_folder.h"
#include "support/engine_test.h"

namespace wd {
namespace {

/// While it lives no file can grow, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    // Writing past the limit also raises this signal, which by default ends the process. Ignored,
    // the write simply fails with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_before);
    // The hard limit is kept, since an ordinary process that lowers it cannot raise it again.
    const rlimit nothing{0, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

 private:
  rlimit _before{};
};

struct StoredSettingsTest : testing::Test {
  // emplace destroys the old store before it builds the new one, so two are never open on the
  // folder together.
  void Reopen() { Settings.emplace(Folder.Path()); }

  // The order matters: the log is captured before the store opens, and the folder outlives the
  // store, which is destroyed first.
  Log::Capture Logged;
  TemporaryFolder Folder;
  std::optional<StoredSettings> Settings{Folder.Path()};
};

TEST_F(StoredSettingsTest, ValuesKeepTheirTypesAcrossARestart) {
  StoredSettings::SetInt("level", 7);
  StoredSettings::SetFloat("height", 3.6f);
  StoredSettings::SetString("it's", "'); DROP TABLE settings; --");
  StoredSettings::SetString("empty", "");
  StoredSettings::SetInt("gone", 1);
  StoredSettings::Delete("gone");
  Reopen();
  EXPECT_EQ(StoredSettings::GetInt("level"), 7);
  EXPECT_EQ(StoredSettings::GetFloat("height"), 3.6f);
  EXPECT_EQ(StoredSettings::GetString("it's"), "'); DROP TABLE settings; --");
  EXPECT_EQ(StoredSettings::GetString("empty", "fallback"), "");
  // A value of another type counts as absent and gives the fallback.
  EXPECT_EQ(StoredSettings::GetInt("it's", -1), -1);
  EXPECT_FALSE(StoredSettings::Has("gone"));
  StoredSettings::DeleteAll();
  Reopen();
  EXPECT_FALSE(StoredSettings::Has("level"));
}

TEST_F(StoredSettingsTest, ADamagedFileIsSetAsideEachTime) {
  for (const std::string number : {"1", "2"}) {
    Settings.reset();
    const std::string junk = std::string(5000, 'x') + number;
    WriteFile(Folder.Path() / "settings.db", junk);
    Reopen();
    StoredSettings::SetInt("level", 2);
    Reopen();
    EXPECT_EQ(StoredSettings::GetInt("level"), 2);
    // The damaged copies are numbered, so the second does not overwrite the first.
    EXPECT_EQ(ReadFile(Folder.Path() / ("settings.db.damaged-" + number)), junk);
  }
}

TEST_F(StoredSettingsTest, AFullDiskIsLoggedOnceAndTheLastGoodDataStays) {
  StoredSettings::SetInt("gold", 1);
  Settings.reset();
  // Results are kept here and checked after the limit is lifted, because it applies to the whole
  // process, including a test log written to a file.
  int goldAtStart = 0, goldInPlay = 0;
  {
    const FullDisk fullDisk;
    Reopen();
    goldAtStart = StoredSettings::GetInt("gold");
    StoredSettings::SetInt("gold", 2);
    StoredSettings::SetInt("gold", 3);
    goldInPlay = StoredSettings::GetInt("gold");
  }
  EXPECT_EQ(goldAtStart, 1);
  EXPECT_EQ(goldInPlay, 3);
  EXPECT_EQ(Logged.Errors.size(), 1u);
  Reopen();
  EXPECT_EQ(StoredSettings::GetInt("gold"), 1);
}

TEST_F(StoredSettingsTest, AKilledProcessLosesNoWrite) {
  Settings.reset();
  const auto writeAndDie = [&] {
    Reopen();
    StoredSettings::SetInt("gold", 500);
    // SIGKILL runs no destructors, so the value survives only if SetInt had already handed it to
    // the system. EXPECT_EXIT runs this in a child process, and the parent then reads the same
    // folder.
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
  Reopen();
  EXPECT_EQ(StoredSettings::GetInt("gold"), 500);
}

}  // namespace
}  // namespace wd
