#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/popups/popup_lose.h"
#include "game/popups/popup_win.h"
#include "playtest/playtest.h"

namespace wd {

class LevelPlay : public testing::Test {
 protected:
  Vec3 CarPosition() const { return Game.Car()->RB().Position(); }
  bool ReachesTheWater() {
    return Game.WaitUntil([this] { return CarPosition().y < 0; }, 15);
  }

  /// The popups that have opened ten seconds from now: "win", "lose", both or neither.
  std::string ResultsInTenSeconds() {
    Game.Wait(10);
    return std::string(PopupWin::Instance().PopupBase->IsShow() ? "win" : "") +
           (PopupLose::Instance().PopupBase->IsShow() ? "lose" : "");
  }

  Playtest Game{{.Ads = AdStock::None}};
};

}  // namespace wd
