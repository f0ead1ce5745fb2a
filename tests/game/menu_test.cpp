/*
 * Plays through the menu as a player would: daily gifts, maps, garage, trails, settings and the
 * ads in between. A test launches the game, taps buttons by name and then compares the texts and
 * buttons on screen with the saved models. Launching again keeps the data and may move the date
 * on, which is how days of gifts and stored settings are tested. Some tests call a screen or a
 * model directly, either to set up gold and progress or to avoid the half second that the
 * fixture's Tap waits.
 */
#include "engine/io/stored_settings.h"
#include "engine/scene/application.h"
#include "framework/sound/sound_manager.h"
#include "game/game_test.h"
#include "game/menu/car_stats.h"
#include "game/menu/daily_rewards.h"
#include "game/menu/garage.h"
#include "game/menu/trails.h"
#include "game/popups/settings.h"
#include "save/car_models.h"
#include "save/level_models.h"
#include "save/trail_models.h"

namespace wd {
namespace {

using MenuTest = GameTest;

TEST_F(MenuTest, TheSplashLastsLongerWhenAnAdMayOpen) {
  // The two rounds use the same data: the first launch reaches the menu after 2.1 s, the second
  // after 6.1 s.
  for (const float seconds : {2.1f, 6.1f}) {
    Launch();
    // The difference is the moment the menu was loaded, so the wait that Launch adds afterwards
    // does not count.
    EXPECT_NEAR(Time::Now() - Time::SinceSceneLoad(), seconds, 0.06f);
  }
}

TEST_F(MenuTest, SevenDaysOfGifts) {
  // Totals after each day, not the gifts themselves. Day 5 is claimed through a video that doubles
  // it, so 5000 grows by 2 * 8000 to 21000; day 7 adds 10000 and trail 7.
  const std::pair<int, int> goldAndTrail[]{{1000, 0},  {1000, 2},  {5000, 2}, {5000, 4},
                                           {21000, 4}, {21000, 6}, {31000, 7}};
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day + 1);
    Launch(day);
    EXPECT_THAT(Texts(), Contains("!"));
    Tap("DailyGift");
    EXPECT_THAT(Texts(), IsSupersetOf({"D1", "D7", "1,000", "10,000", "TRAIL"}));
    EXPECT_EQ(CanReach("WatchAds"), DailyRewardModels::DataList[day].Gold > 0);
    if (day == 4) {
      WatchVideo("WatchAds");
    } else {
      // Tapped without the fixture's wait, so that the sound can still be heard two frames later.
      Game->Tap("Claim");
      Game->RunFrames(2);
      EXPECT_TRUE(PlaysNow("sfx_purchase"));
      Game->Wait(0.5f);
    }
    EXPECT_EQ(std::pair(Gold(), TrailModels::GetData().EquipId), goldAndTrail[day]);
    EXPECT_THAT(Buttons(), testing::ElementsAre("Close"));
    EXPECT_THAT(Texts(), Not(Contains("!")));
    const DailyRewardSlot& claimed = *PopupDailyRewards::Instance().Slots.at(day);
    EXPECT_TRUE(claimed.ClaimPanel->IsActiveSelf() && !claimed.ActivePanel->IsActiveSelf());
  }
  Launch(7);
  Tap("DailyGift");
  // All seven gifts are taken, so a claim on the eighth day must change nothing.
  PopupDailyRewards::Instance().Claim(true);
  EXPECT_EQ(Gold(), 31000);
  EXPECT_THAT(PaidReasons(), testing::ElementsAre(AdsRewardID::DailyRewardX2));
}

TEST_F(MenuTest, MissedGiftsWaitAndADayCountsOnce) {
  Launch(0);
  EXPECT_TRUE(StoredSettings::Has("daily_reward_key")) << "the day of the last count is kept";
  Launch(3);
  // A second launch on the same day adds no gift. Days without a launch add none either: after
  // days 0 and 3 exactly two gifts wait.
  Launch(3);
  Tap("DailyGift", "Claim");
  EXPECT_EQ(std::pair(Gold(), TrailModels::IsBuy(2)), std::pair(1000, false));
  Tap("Claim");
  EXPECT_TRUE(TrailModels::IsBuy(2));
  EXPECT_FALSE(CanReach("Claim"));

  Launch(4);
  Tap("DailyGift", "Claim");
  Launch(5);
  // Days 5 and 6 are launched without a claim between them, so gifts 4 and 5 wait together.
  Launch(6);
  Tap("DailyGift");
  EXPECT_FALSE(CanReach("WatchAds")) << "day 4 is a trail";
  Tap("Claim");
  EXPECT_TRUE(TrailModels::IsBuy(4));
  EXPECT_TRUE(CanReach("Claim")) << "day 5";
  EXPECT_FALSE(CanReach("WatchAds")) << "a hidden button stays hidden while the popup shows";
}

TEST_F(MenuTest, MapsOpenOnTheFurthestLevelAndKeepTheRestLocked) {
  Launch();
  for (int level = 1; level <= 8; ++level) LevelModels::PassLevel(level, Mode::Crash);
  for (int level = 1; level <= 5; ++level) LevelModels::PassLevel(level, Mode::Demolition);
  Game->OpenScene(Constants::MenuScene);
  // The count names the level to play next, 9 after 8 passed, but stops at the last one, 5/5. The
  // completion is (8 + 5) of 30 levels, 43.3%.
  EXPECT_THAT(Texts(), IsSupersetOf({"LEVEL 9/15", "LEVEL 1/10", "LEVEL 5/5", "COMPLETED GAME 43%"}));

  Tap("CrashMap");
  // 640 is the middle of the 1280 wide screen: the map opens scrolled to the furthest level.
  EXPECT_NEAR(Game->PointOn("Level9").x, 640, 1);
  Tap("Level10");
  EXPECT_FALSE(CanReach("Play"));
  Tap("Home", "DemolitionMap", "Level5");
  EXPECT_TRUE(CanReach("Play"));
  EXPECT_FALSE(CanReach("Level5"));
}

TEST_F(MenuTest, ACarIsBoughtOnceThereIsGoldForIt) {
  Launch();
  Tap("Garage");
  EXPECT_THAT(Texts(), Contains("SELECTED"));
  EXPECT_FALSE(CanReach("Play"));
  const UI_CarStats& stats = UI_CarStats::Instance();
  EXPECT_THAT((std::array{stats.TopSpeedBar->FillAmount, stats.PowerBar->FillAmount, stats.BrakesBar->FillAmount,
                          stats.DriftBar->FillAmount}),
              testing::Pointwise(testing::FloatNear(1e-4f), {100 / 135.0f, 95 / 130.0f, 98 / 120.0f, 100 / 120.0f}))
      << "each bar is the first car's figure over the best of the table";
  EXPECT_EQ((std::array{stats.TxtTopSpeed->Text, stats.TxtPower->Text, stats.TxtBrakes->Text, stats.TxtDrift->Text}),
            (std::array<std::string, 4>{"100", "95", "98", "100"}));
  Tap("Next");
  Game->Wait(0.1f);
  const UI_Garage& garage = UI_Garage::Instance();
  EXPECT_NEAR(garage.CarCamera->LocalPosition().z, garage.Slots.at(1)->Position, 0.01f)
      << "the camera is over the next car within half a second";
  EXPECT_EQ(garage.Arrow->LocalPosition().z, garage.Slots.at(1)->Position) << "the arrow marks it";
  Tap("Buy");
  EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("WatchAds", "Close"));
  // Closed after one second, the video pays nothing, and the popup stays for another try.
  WatchVideo("WatchAds", 1);
  EXPECT_EQ(Gold(), 0);
  WatchVideo("WatchAds");
  EXPECT_THAT(Texts(), Contains("2,000"));
  Tap("Buy");
  // Buying for gold here takes the 2000 but does not equip the car; that needs the tap on Equip.
  EXPECT_EQ(std::tuple(Gold(), CarModels::IsBuy(1), CarModels::GetData().EquipId), std::tuple(0, true, 0));
  Tap("Equip");
  EXPECT_EQ(CarModels::GetData().EquipId, 1);
  EXPECT_TRUE(!CanReach("Equip") && std::ranges::count(Texts(), "SELECTED")) << "the equipped car is marked at once";
}

TEST_F(MenuTest, TheGarageCameraGlidesForHalfASecondAndEachPurchaseSparklesAtItsCar) {
  Launch();
  GameModels::SetGold(2000);
  Tap("Garage");
  UI_Garage& garage = UI_Garage::Instance();
  const auto cameraOver = [&](int slot) {
    return std::abs(garage.CarCamera->LocalPosition().z - garage.Slots.at(slot)->Position) < 0.01f;
  };
  const ParticleSystem& sparkle = *garage.Effect;
  const auto sparklesAtTheCar = [&] {
    return sparkle.Owner().IsActive() && sparkle.IsPlaying() &&
           sparkle.Owner().LocalPosition().z == garage.GetCar().LocalPosition().z;
  };
  // Called directly, because the wait in Tap would use up the whole glide before the first check.
  garage.OnClickNext();
  Game->Wait(0.3f);
  EXPECT_FALSE(cameraOver(1)) << "still on its way";
  Game->Wait(0.25f);
  EXPECT_TRUE(cameraOver(1));
  EXPECT_FALSE(sparkle.IsPlaying());
  Tap("Buy");
  EXPECT_TRUE(sparklesAtTheCar()) << "for gold";

  garage.Hide();
  EXPECT_FALSE(sparkle.Owner().IsActiveSelf());
  garage.Show(false);
  // The finger goes from 200 through 400 to 600, then the same way back.
  for (const float down : {200, 600}) {
    Game->Down(0, {640, down});
    Game->Move(0, {640, 400});
    Game->Move(0, {640, 800 - down});
    Game->Up(0);
    Game->Wait(0.6f);
    EXPECT_TRUE(cameraOver(0)) << "a swipe up or down leaves the equipped car in view";
  }
  // Stepping back from the first car wraps round to one that is paid for with a video, hence the
  // 0/1.
  Tap("Prev");
  ASSERT_THAT(Texts(), Contains("0/1"));
  WatchVideo("WatchAds");
  EXPECT_TRUE(sparklesAtTheCar()) << "for a video";
}

TEST_F(MenuTest, TheTrailScreenRedrawsAfterEachChoiceAndSoundsAVideosPurchase) {
  Launch();
  // Owned but not equipped, so the screen has to offer Equip.
  TrailModels::Buy(1);
  Tap("Trails");
  EXPECT_TRUE(CanReach("Equip"));
  Tap("Equip");
  EXPECT_EQ(TrailModels::GetData().EquipId, 1);
  EXPECT_TRUE(CanReach("Remove") && !CanReach("Equip"));
  EXPECT_THAT(Texts(), Contains("TRAIL EQUIPPED!"));
  Tap("Remove");
  EXPECT_EQ(TrailModels::GetData().EquipId, 0);
  EXPECT_TRUE(CanReach("Equip") && !CanReach("Remove"));

  Tap("Next", "Next");
  for (const auto& slot : UI_Trail::Instance().Slots)
    EXPECT_EQ(slot->Owner().IsActiveSelf(), slot->Id == 3) << slot->Id;
  Tap("WatchAds");
  // WatchVideo would wait another 0.6 s after closing the ad, too long to catch the purchase
  // sound.
  Game->Wait(5.2f);
  EXPECT_TRUE(CloseAd());
  EXPECT_TRUE(PlaysNow("sfx_purchase"));
  EXPECT_EQ(TrailModels::GetData().EquipId, 3);
}

TEST_F(MenuTest, OnTheWayToALevelTheLastOwnedCarShownIsEquipped) {
  Launch();
  Tap("CrashMap", "Level1");
  // A swipe to the right shows the previous car, which from the first one wraps round.
  Game->Down(0, {500, 400});
  Game->Move(0, {650, 400});
  Game->Move(0, {800, 400});
  Game->Up(0);
  EXPECT_THAT(Texts(), IsSupersetOf({"RIPTIDE", "0/1", "135"}));
  WatchVideo("WatchAds");
  EXPECT_THAT(PaidReasons(), testing::ElementsAre(AdsRewardID::BuyCar));
  EXPECT_TRUE(CanReach("Play"));
  Tap("Prev");
  EXPECT_FALSE(CanReach("Play"));
  // The car paid for with the video is equipped, and moving on to one that is not owned leaves it
  // so.
  EXPECT_EQ(CarModels::GetData().EquipId, 7);
}

TEST_F(MenuTest, TrailsAreWatchedForBoughtOrWaitedFor) {
  Launch();
  Tap("Trails");
  WatchVideo("WatchAds");
  EXPECT_EQ(TrailModels::GetData().EquipId, 1);
  EXPECT_THAT(Texts(), Contains("TRAIL EQUIPPED!"));
  Tap("Remove", "Prev");
  EXPECT_EQ(TrailModels::GetData().EquipId, 0);
  Game->Wait(1);
  EXPECT_THAT(Texts(), testing::AllOf(Contains("DAILY GIFT"), Not(Contains("TRAIL EQUIPPED!"))));

  // One short of the price of 20000. The video adds 2000, and the purchase leaves 21999 - 20000 =
  // 1999.
  GameModels::SetGold(19999);
  Tap("Prev", "Prev", "Buy");
  EXPECT_THAT(Texts(), Contains("GET 2000"));
  Tap("Close");
  EXPECT_FALSE(TrailModels::IsBuy(5));
  WatchVideo("FreeGold");
  Game->Tap("Buy");
  Game->RunFrames(2);
  EXPECT_TRUE(PlaysNow("sfx_purchase"));
  EXPECT_EQ(std::pair(Gold(), TrailModels::GetData().EquipId), std::pair(1999, 5));
  auto& trails = UI_Trail::Instance();
  Game->Wait(1.5f);
  // The first notice is 1.5 s old here. If its timer still ran, the panel would be gone by the
  // next check, 2.5 s after it opened.
  trails.ShowEquipPanel();
  Game->Wait(1);
  EXPECT_TRUE(trails.EquipPanel->IsActiveSelf()) << "a new notice has its own two seconds";
  Game->Wait(1.1f);
  EXPECT_FALSE(trails.EquipPanel->IsActiveSelf());
  EXPECT_THAT(PaidReasons(), testing::ElementsAre(AdsRewardID::BuyTrail, AdsRewardID::RewardGold));
  Tap("Home");
  CloseAd();
  Tap("Trails");
  EXPECT_TRUE(CanReach("Remove")) << "the screen opens on the equipped trail";
}

TEST_F(MenuTest, SchemeAndSwitchesAreKept) {
  using Varnok::SoundManager;
  Launch();
  Tap("Settings", "SchemeTilt");
  for (const SettingControlCar* scheme : Scene::FindAll<SettingControlCar>()) {
    EXPECT_EQ(scheme->PanelSelected->IsActiveSelf(), scheme->Id == 2) << "only the chosen scheme is marked";
  }
  Tap("SystemTab", "Music");
  EXPECT_FALSE(SoundManager::Instance()->IsMusicPlay("mfx_menu"));
  Tap("Music");
  EXPECT_TRUE(SoundManager::Instance()->IsMusicPlay("mfx_menu"));
  // Vibration starts switched off and sound switched on, so the first tap turns them opposite
  // ways.
  for (const bool isOn : {true, false}) {
    Tap("Vibration");
    EXPECT_EQ(SoundManager::IsVibrationOn(), isOn);
  }
  const SettingSound& sound = *Scene::Find<SettingSound>();
  for (const bool isOn : {false, true}) {
    Tap("Sound");
    EXPECT_EQ(SoundManager::IsSoundOn(), isOn);
    EXPECT_EQ(sound.SwitchIcon->LocalPosition(), isOn ? sound.PositionOn : sound.PositionOff) << "the knob shows it";
  }
  // This leaves music off and vibration on, both unlike their first state, so after the restart
  // they can only come from what was stored.
  Tap("Music", "Vibration", "Close", "Garage");
  Launch();
  EXPECT_EQ(GameModels::GetData().SettingControlIndex, 2);
  EXPECT_EQ(std::tuple(SoundManager::IsMusicOn(), SoundManager::IsSoundOn(), SoundManager::IsVibrationOn()),
            std::tuple(false, true, true));
}

TEST_F(MenuTest, TheSwitchesTabDrawsEachKnobFromItsStoredSwitch) {
  using Varnok::SoundManager;
  Launch();
  // The switches change before the tab opens, so the knobs must be placed from the stored values
  // and not by a tap.
  SoundManager::Instance()->MusicOff();
  SoundManager::VibrationOn();
  Tap("Settings", "SystemTab");
  const auto knobOn = [](const SettingSwitch* setting) {
    return setting->SwitchIcon->LocalPosition() == setting->PositionOn;
  };
  EXPECT_EQ(std::tuple(knobOn(Scene::Find<SettingMusic>()), knobOn(Scene::Find<SettingSound>()),
                       knobOn(Scene::Find<SettingVibration>())),
            std::tuple(false, true, true));
}

TEST_F(MenuTest, EveryDayShowsItsGoldPanel) {
  Launch();
  // Switched off beforehand, so that the popup has to show the panel itself, on trail days too.
  for (const auto& slot : PopupDailyRewards::Instance().Slots) slot->GoldPanel->SetActive(false);
  Tap("DailyGift");
  for (const auto& slot : PopupDailyRewards::Instance().Slots) EXPECT_TRUE(slot->GoldPanel->IsActiveSelf());
}

TEST_F(MenuTest, OnlyTheSettingsScreenShowsTheRectangle) {
  Launch();
  EXPECT_FALSE(RectangleShows());
  for (const char* screen : {"Garage", "Trails", "CrashMap", "DummyMap", "DemolitionMap", "DailyGift"}) {
    SCOPED_TRACE(screen);
    Tap("Settings");
    EXPECT_TRUE(RectangleShows());
    Tap("Close", screen);
    EXPECT_FALSE(RectangleShows());
    // The daily gifts are a popup with Close, while the other screens go back with Home.
    Tap(CanReach("Home") ? "Home" : "Close");
    CloseAd();
    EXPECT_FALSE(RectangleShows());
  }
}

TEST_F(MenuTest, ALongStayInTheGarageOrTheTrailsEndsInAnInterstitial) {
  for (const char* screen : {"Garage", "Trails"}) {
    SCOPED_TRACE(screen);
    Launch();
    // A short visit comes first and brings no ad; the second differs in the length of the stay.
    Tap(screen, "Home");
    EXPECT_FALSE(CloseAd());
    Tap(screen);
    Game->Wait(46);
    Tap("Home");
    EXPECT_TRUE(CloseAd());
  }
  Tap("Exit");
  // Exit just raises the request, so the test can still read it afterwards.
  EXPECT_TRUE(Application::Get().IsQuitRequested);
}

}  // namespace

}  // namespace wd
