#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/io/data_node.h"
#include "engine/scene/scene.h"
#include "game/flow/constants.h"
#include "playtest/playtest.h"
#include "providers/local/local_services.h"
#include "save/game_enum.h"
#include "save/game_models.h"
#include "services/ads/ads_reward_id.h"

namespace wd {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using Mode = GameEnum::LevelType;

/// The whole game and a player with one finger. A test fails when it leaves a logged error.
class GameTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(Logged.Errors, testing::IsEmpty()); }

  /// Quits if it runs, starts on the same data `day` days after the first launch, and waits for the menu.
  void Launch(int day = 0, AdStock ads = AdStock::Ready) {
    StartOnSplash(day, ads);
    ASSERT_TRUE(Game->WaitUntil([this] { return CloseAd(), Scene::Name() == Constants::MenuScene; }, 10));
    Game->Wait(0.1f);
  }

  /// Quits if it runs, and starts on the same data `day` days after the first launch, on the splash.
  void StartOnSplash(int day = 0, AdStock ads = AdStock::Ready) {
    PlaytestOptions options{.Host = {.DataFolder = _data.Path(), .ScreenSize = ScreenSize}, .Ads = ads};
    options.Host.WallClock += std::chrono::days{day};
    Game.emplace(options);
  }

  /// Each as soon as it is there; then lets the screen settle.
  template <class... Names>
  void Tap(Names... buttons) {
    (TapOne(buttons), ...);
  }

  /// False when none shows.
  bool CloseAd() {
    if (!Game->Ad()) return false;
    Game->Tap("AdClose");
    Game->RunFrames(3);
    return true;
  }

  void WatchVideo(std::string_view button, float seconds = 5.2f) {
    Tap(button);
    ASSERT_EQ(Game->Ad(), FullScreenAd::Video);
    Game->Wait(seconds);
    CloseAd();
    Game->Wait(0.6f);
  }

  /// The reasons of the rewarded videos that have paid, in the order they paid.
  std::vector<int> PaidReasons() const {
    std::istringstream journal{ReadFile(_data.Path() / LocalAnalytics::FileName).value_or("")};
    std::vector<int> reasons;
    for (std::string line; std::getline(journal, line);) {
      const DataNode event = DataNode::Parse(line, "journal");
      if (event["event"].As<std::string>() == "WatchAds")
        reasons.push_back(event["parameters"]["AdsSuccess"].As<int>());
    }
    return reasons;
  }

  std::vector<std::string> Texts() const { return Game->Texts(); }
  std::vector<std::string> Buttons() const { return Game->Buttons(); }
  bool CanReach(std::string_view button) const { return std::ranges::count(Buttons(), button) > 0; }
  static int Gold() { return GameModels::GetData().Gold; }
  static bool PlaysNow(std::string_view clip) {
    return std::ranges::any_of(Scene::FindAll<AudioSource>(), [&](const AudioSource* source) {
      return source->IsPlaying() && source->Clip && source->Clip->Name == clip;
    });
  }
  static bool RectangleShows() {
    const Object* view = Scene::FindByName("AdMediumRectangle");
    return view && view->IsActive();
  }
  /// The names of the analytics events sent so far.
  std::vector<std::string> AnalyticsEvents() const {
    std::istringstream text{ReadFile(_data.Path() / LocalAnalytics::FileName).value_or("")};
    std::vector<std::string> names;
    for (std::string line; std::getline(text, line);)
      names.push_back(DataNode::Parse(line, "journal")["event"].As<std::string>());
    return names;
  }

  IVec2 ScreenSize{1280, 720};
  Log::Capture Logged;

 private:
  void TapOne(std::string_view button) {
    Game->WaitUntil([&] { return CanReach(button); }, 2);
    Game->Tap(button);
    Game->Wait(0.5f);
  }

  TemporaryFolder _data;

 protected:
  std::optional<Playtest> Game;  // after the folder, which it uses to the last
};

}  // namespace wd
