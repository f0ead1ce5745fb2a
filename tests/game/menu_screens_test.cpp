/*
 * Checks which groups of objects the menu's screens switch on and off, how the three level maps
 * open, close and fill their slots, and how the completion text is rounded. The fixture launches
 * the game up to the menu before each test. Visibility is read as a string with one character for
 * each list or map, so a whole state can be compared at once; the order of the characters is fixed
 * by the helpers.
 */
#include "game/game_test.h"
#include "game/menu/home.h"
#include "game/menu/level_maps.h"
#include "save/level_models.h"

// The menu's screens and the level maps.
namespace wd {
namespace {

class MenuScreensTest : public GameTest {
 protected:
  MenuScreensTest() { Launch(); }

  /// Which of the screens' lists show, each as its first object does.
  static std::string Shown() {
    const UI_Home& home = UI_Home::Instance();
    // One character for each list, in the order below: "++......" means that just the background
    // and the home list show.
    std::string shown;
    for (const ObjectList* list :
         {&home.BackgroundList, &home.HomeUiList, &home.GarageUiList, &home.SettingUiList, &home.MapCrashUiList,
          &home.MapDummyUiList, &home.MapDemolitionUiList, &home.TrailUiList})
      shown += list->front()->IsActiveSelf() ? '+' : '.';
    return shown;
  }

  // With everything switched on first, a '.' afterwards is a list the screen put away, and a '+'
  // may be one it merely left alone.
  static void ShowAll() {
    UI_Home& home = UI_Home::Instance();
    for (ObjectList* list : {&home.BackgroundList, &home.HomeUiList, &home.GarageUiList, &home.SettingUiList,
                             &home.MapCrashUiList, &home.MapDummyUiList, &home.MapDemolitionUiList, &home.TrailUiList})
      SetAllActive(*list, true);
  }

  // The characters stand for the crash, dummy and demolition maps, in that order.
  static std::string MapsOpen() {
    std::string open;
    for (const LevelMap* map : std::initializer_list<const LevelMap*>{
             &PopupCrashMap::Instance(), &PopupDummyMap::Instance(), &PopupDemolitionMap::Instance()})
      open += map->PopupBase->IsShow() ? '+' : '.';
    return open;
  }
};

TEST_F(MenuScreensTest, EachScreenPutsAwayItsOwnSetOfOthers) {
  // Background, home, garage, settings, the crash, dummy and demolition maps, trails.
  const struct {
    void (*Show)();
    std::string_view Shown;
  } cases[]{
      {[] { UI_Home::Instance().ShowHome(); }, "++......"},
      {[] { UI_Home::Instance().ShowGarage(false); }, "..+.++++"},
      {[] { UI_Home::Instance().ShowCrashMap(); }, "+...++++"},
      {[] { UI_Home::Instance().ShowDummyMap(); }, "+...++++"},
      {[] { UI_Home::Instance().ShowDemolitionMap(); }, "+...++++"},
      {[] { UI_Home::Instance().ShowSetting(); }, "+..+++++"},
      {[] { UI_Home::Instance().ShowTrail(); }, "....++++"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    ShowAll();
    each.Show();
    EXPECT_EQ(Shown(), each.Shown);
  }
}

TEST_F(MenuScreensTest, OnlyAChosenLevelClosesTheMaps) {
  const auto openAll = [] {
    for (LevelMap* map : std::initializer_list<LevelMap*>{&PopupCrashMap::Instance(), &PopupDummyMap::Instance(),
                                                          &PopupDemolitionMap::Instance()})
      map->Show();
  };
  openAll();
  UI_Home::Instance().ShowGarage(false);
  EXPECT_EQ(MapsOpen(), "+++");
  UI_Home::Instance().ShowHome();
  openAll();
  // The flag makes the difference: with false the garage left all three maps open, with true it
  // closes them.
  UI_Home::Instance().ShowGarage(true);
  EXPECT_EQ(MapsOpen(), "...");
}

TEST_F(MenuScreensTest, SlotsNameTheirLevelAndItsPlainGold) {
  // Slots count from 0 and levels from 1, so slot 11 is level 12. The reward is 500 for each
  // level, 12 * 500 = 6000, written without the comma that the daily gifts have.
  const struct {
    const char* Map;
    const LevelMap& Popup;
    std::size_t Slot;
    std::string_view Level, Reward;
  } cases[]{
      {"CrashMap", PopupCrashMap::Instance(), 11, "LEVEL 12", "6000"},
      {"DummyMap", PopupDummyMap::Instance(), 2, "LEVEL 3", "1500"},
      {"DemolitionMap", PopupDemolitionMap::Instance(), 4, "LEVEL 5", "2500"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Map);
    Tap(each.Map);
    const LevelSlot& slot = *each.Popup.Slots.at(each.Slot);
    EXPECT_EQ(slot.TxtLevel->Text, each.Level);
    EXPECT_EQ(slot.TxtReward->Text, each.Reward);
    Tap("Home");
  }
}

TEST_F(MenuScreensTest, ALockedSlotOnlyClicks) {
  Tap("CrashMap");
  // The click that opened the map must have died away, or the check after the next tap would hear
  // that one.
  Game->Wait(1);
  ASSERT_FALSE(PlaysNow("sfx_button_low"));
  // The fixture's own Tap waits half a second after the press, by which time a short sound may be
  // over.
  Game->Tap("Level2");
  Game->RunFrames(2);
  EXPECT_TRUE(PlaysNow("sfx_button_low"));
  EXPECT_EQ(MapsOpen(), "+..");
}

TEST_F(MenuScreensTest, TheCompletionIsRoundedToTheNearestPercent) {
  // The three modes have 15 + 10 + 5 = 30 levels: 2 of 30 is 6.67 and shows 7, 4 of 30 is 13.33
  // and shows 13, 29 of 30 is 96.67 and shows 97.
  const struct {
    int Crash, Dummy, Demolition;  // levels passed, more from case to case
    std::string_view Text;
  } cases[]{
      {0, 0, 0, "COMPLETED GAME 0%"},  {1, 0, 0, "COMPLETED GAME 3%"},    {2, 0, 0, "COMPLETED GAME 7%"},
      {2, 1, 1, "COMPLETED GAME 13%"}, {15, 10, 4, "COMPLETED GAME 97%"}, {15, 10, 5, "COMPLETED GAME 100%"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Text);
    for (const auto& [mode, passed] :
         {std::pair{Mode::Crash, each.Crash}, {Mode::Dummy, each.Dummy}, {Mode::Demolition, each.Demolition}})
      for (int level = LevelModels::HighestUnlocked(mode); level <= passed; ++level)
        LevelModels::PassLevel(level, mode);
    // The menu is opened again so that its text is made from the new progress.
    Game->OpenScene(Constants::MenuScene);
    Game->Wait(0.1f);
    EXPECT_THAT(Texts(), Contains(each.Text));
  }
}

}  // namespace
}  // namespace wd
