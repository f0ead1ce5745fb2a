/*
 * Puts the car at the yard's places in a chosen order and checks the rules of the three modes:
 * what wins or loses, what sounds, shows and pays, and how long it takes. Play starts a level with
 * its controls in reach, while Open leaves it in its intro; Visit then takes the car from place to
 * place, and the tests read the outcome from the singletons of the level. These are made anew with
 * each scene, so a reference taken in one level must not be used in the next. Gold outlasts the
 * scenes, so the test that plays for it in a loop compares with the amount before.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/io/stored_settings.h"
#include "engine/scene/application.h"
#include "engine/scene/pool.h"
#include "engine/scene/resources.h"
#include "engine/ui/graphic.h"
#include "framework/sound/sound_manager.h"
#include "game/flow/end_views.h"
#include "game/flow/game_manager.h"
#include "game/flow/intros.h"
#include "game/flow/level_game.h"
#include "game/flow/splash_manager.h"
#include "game/game_test.h"
#include "game/hud/hud_buttons.h"
#include "game/hud/mobile_controller.h"
#include "game/hud/repair_warning.h"
#include "game/modes/car_main.h"
#include "game/modes/death_zones.h"
#include "game/modes/demolition_object.h"
#include "game/modes/dummy.h"
#include "game/modes/finish.h"
#include "game/popups/popup_win.h"
#include "save/game_context.h"
#include "save/level_models.h"
#include "save/trail_models.h"

#include "game/yard_test.h"

namespace wd {
namespace {

using RulesTest = YardTest;

/// How many sources play that clip now.
std::ptrdiff_t Playing(std::string_view clip) {
  // Counts the sources, so that a sound started twice is noticed too. A source may have no clip,
  // hence the test ahead of the name.
  return std::ranges::count_if(Scene::FindAll<AudioSource>(), [&](const AudioSource* source) {
    return source->IsPlaying() && source->Clip && source->Clip->Name == clip;
  });
}

/// The effects of that name that the pool "Pools" shows.
std::vector<const Object*> Spawned(std::string_view effect) {
  std::vector<const Object*> shown;
  for (const Object* item : Pool::Named("Pools").Owner().Children())
    if (item->Name == effect && item->IsActiveSelf()) shown.push_back(item);
  return shown;
}

TEST_F(RulesTest, WhatTheCarTouchesDecidesTheLevel) {
  // The order of the places decides. In crash the car needs Goal before Water to win, and a Goal
  // reached after Death still wins. Death before Water loses in all three modes, but once the goal
  // is hit Death no longer loses the level. The case with two splashes shows that a win is paid
  // once.
  const struct {
    Mode Type;
    std::vector<Vec3> Places;
    std::string_view Result;
    bool IsDeath;  // what the death zones made of the car
  } cases[]{
      {Mode::Crash, {Goal}, "", false},
      {Mode::Crash, {Water}, "", false},
      {Mode::Crash, {Death, Water}, "lose", true},
      {Mode::Crash, {Death, Goal, Water}, "win", true},
      {Mode::Crash, {Goal, Death, Water, Start, Water}, "win", false},
      {Mode::Dummy, {Water}, "", false},
      {Mode::Dummy, {Death, Water}, "lose", true},
      {Mode::Dummy, {Goal, Death, Water}, "", true},
      {Mode::Demolition, {Death, Water}, "lose", true},
      {Mode::Demolition, {Death, Goal, Water}, "win", true},
      {Mode::Demolition, {Goal, Death, Water}, "win", false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    const int goldBefore = Gold();
    Play(each.Type);
    Visit(each.Places);
    // In the water the result comes a second after the splash, which 1.5 s covers; demolition,
    // whose win does not hang on the water, is given 6 s.
    Game->Wait(each.Type == Mode::Demolition ? 6 : 1.5f);
    EXPECT_EQ(Game->Result(), each.Result);
    EXPECT_EQ(CarMain::Instance().IsDeath, each.IsDeath);
    // A demolition win is left out on purpose: there the car keeps its listener, even if it has
    // gone on into the water.
    const bool endsInWater = each.Result == "lose" || (each.Result == "win" && each.Type == Mode::Crash);
    EXPECT_EQ(Game->Car()->Owner().Get<AudioListener>() == nullptr, endsInWater) << "the car stops listening";
    EXPECT_EQ(Gold() - goldBefore, each.Result == "win" ? 500 : 0);
    // SkipLevel belongs to the lose popup, so reaching it after a win would mean that both results
    // had come.
    EXPECT_FALSE(each.Result == "win" && CanReach("SkipLevel"));
  }
}

TEST_F(RulesTest, EachBlowSoundsItsOwnCue) {
  // Clips must be playing on exactly one source, Silent on none. Water stays silent until the goal
  // has been reached, and a dummy hit twice still gives a single crash.
  const struct {
    Mode Type;
    std::vector<Vec3> Places;
    bool DummyFalls;
    std::vector<std::string_view> Clips, Silent;
  } cases[]{
      {Mode::Crash, {Goal}, false, {"sfx_car_explosion"}, {"sfx_car_falling_water"}},
      {Mode::Crash, {Water}, false, {}, {"sfx_car_falling_water"}},
      {Mode::Crash, {Goal, Water}, false, {"sfx_car_falling_water"}, {}},
      {Mode::Dummy, {Goal}, false, {"sfx_car_crash"}, {"sfx_body_fall", "sfx_car_explosion"}},
      {Mode::Dummy, {Goal}, true, {"sfx_body_fall"}, {}},
      {Mode::Dummy, {Goal, Start, Goal}, false, {"sfx_car_crash"}, {}},
      {Mode::Demolition, {Goal}, false, {"sfx_demolition", "sfx_car_explosion"}, {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    Play(each.Type);
    Visit(each.Places);
    if (each.DummyFalls) DropDummyOnLawn();
    for (const std::string_view clip : each.Clips) EXPECT_EQ(Playing(clip), 1) << clip << ", once";
    for (const std::string_view clip : each.Silent) EXPECT_EQ(Playing(clip), 0) << clip;
  }
}

TEST_F(RulesTest, TheResultComesASecondAfterTheSplash) {
  const struct {
    Mode Type;
    std::vector<Vec3> Places;
    std::string_view Result;
  } cases[]{
      {Mode::Crash, {Goal, Water}, "win"},
      {Mode::Crash, {Death, Water}, "lose"},
      {Mode::Dummy, {Death, Water}, "lose"},
      {Mode::Demolition, {Death, Water}, "lose"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    Play(each.Type);
    Visit(each.Places);  // a tenth of a second on from the splash
    // With the tenth of a second from Visit this makes 0.9 s, just short of the result; the next
    // 0.2 s lead past the full second.
    Game->Wait(0.8f);
    EXPECT_EQ(Game->Result(), "");
    Game->Wait(0.2f);
    EXPECT_EQ(Game->Result(), each.Result);
  }
}

TEST_F(RulesTest, TheZonesHideTheirShapesFromThePlayer) {
  // Looked at while the intro still runs, since the shapes must be hidden from the beginning. Only
  // the meshes are off; the zones still notice the car, as the other tests need.
  Open(Mode::Crash);
  EXPECT_FALSE(Finish::Instance().Mesh->IsEnabled());
  EXPECT_FALSE(Scene::Find<AreaDeath>()->Mesh->IsEnabled());
}

TEST_F(RulesTest, EachModeLooksOnlyForItsOwnGoal) {
  for (const Mode mode : {Mode::Crash, Mode::Dummy, Mode::Demolition}) {
    SCOPED_TRACE(int(mode));
    Play(mode);
    // In the other modes the search gives null, so code shared between modes cannot count on a
    // finish or a target being there.
    EXPECT_EQ(Scene::Find<Finish>() != nullptr, mode == Mode::Crash);
    EXPECT_EQ(Scene::Find<DemolitionObject>() != nullptr, mode == Mode::Demolition);
  }
}

TEST_F(RulesTest, TheDummyWinsThreeSecondsAfterItsLastFall) {
  Play(Mode::Dummy);
  const Object& walker = Scene::Find<WaypointMover>()->Owner();
  const Vec3 walked = walker.LocalPosition();
  EXPECT_GT(walked.z, 0);
  // A second call must neither set the walker back nor move it on.
  Scene::Find<Dummy>()->Move();
  EXPECT_EQ(walker.LocalPosition(), walked) << "the walk starts once";
  // The car has not struck the dummy yet, so this fall does not count, even half a second past the
  // three that a win takes.
  DropDummyOnLawn();
  Game->Wait(3.5f);
  EXPECT_EQ(Game->Result(), "");

  // Puts the dummy back where the car will hit it; the car then leaves for Start, out of the way
  // of the falls that follow.
  Scene::Find<Dummy>()->Owner().SetPosition(Goal);
  Visit({Goal, Start});
  EXPECT_THAT(Buttons(), testing::IsEmpty());
  // The second fall starts the three seconds over. By the end of the loop 5.4 s have been waited
  // since the first fall but only 2.7 s since the second, so the win is due in the last 0.3 s.
  for (int fall = 0; fall < 2; ++fall) {
    DropDummyOnLawn();
    Game->Wait(2.7f);
    EXPECT_EQ(Game->Result(), "");
  }
  Game->Wait(0.3f);
  EXPECT_EQ(Game->Result(), "win");
}

TEST_F(RulesTest, HittingTheDummyOrTheTargetTakesTheControlsAndTheHudAway) {
  for (const Mode mode : {Mode::Dummy, Mode::Demolition}) {
    SCOPED_TRACE(int(mode));
    Play(mode);
    const auto& schemes = UI_MobileController::Instance().ControlList;
    EXPECT_TRUE(CanReach("Throttle") && CanReach("Pause"));
    Visit({Goal});
    EXPECT_FALSE(CanReach("Throttle"));
    EXPECT_FALSE(CanReach("Pause")) << "the HUD goes with them";
    // Looks at every scheme, not just the one chosen in the settings, since a scheme left on would
    // still steer the car.
    EXPECT_TRUE(std::ranges::none_of(schemes, [](const auto& scheme) { return scheme->Owner().IsActiveSelf(); }));
  }
}

TEST_F(RulesTest, TheStruckDummyStopsInItsStrideAndTheStruckTargetComesApart) {
  Play(Mode::Dummy);
  // Gives the legs time to swing away from rest. Without that, the check that they stay as they
  // were would pass for a dummy that never walked.
  Game->Wait(0.5f);
  const Object& walker = Scene::Find<WaypointMover>()->Owner();
  const Object& leg = *Scene::Find<Dummy>()->Anim->Limbs.front().Bone;
  Visit({Goal});
  const Vec3 walked = walker.Position();
  const Quat stride = leg.LocalRotation();
  EXPECT_GT(Angle(stride * Axis::Forward, Axis::Forward), 1) << "it was striding";
  Game->Wait(0.5f);
  EXPECT_EQ(walker.Position(), walked) << "it walks no further";
  EXPECT_EQ(leg.LocalRotation(), stride) << "its legs stay as they were";

  Play(Mode::Demolition);
  const auto& target = DemolitionObject::Instance().Owner().GetAll<MeshCollider>();
  // The target stands as long as one of its parts has a collider switched on; after the hit none
  // may be left to drive into.
  const auto stands = [&] { return std::ranges::any_of(target, [](auto* part) { return part->IsEnabled(); }); };
  EXPECT_TRUE(stands());
  Visit({Goal});
  EXPECT_FALSE(stands()) << "it breaks into chunks";
}

TEST_F(RulesTest, OnlyTheCarBringsTheTargetDownOrEntersTheFinish) {
  Play(Mode::Demolition);
  // An untagged crate falls onto the target from 4 above it. Touching it must start nothing, so
  // the car's effect and the demolition view stay off and the controls stay in reach.
  AddBox(Object::Create("Crate"), "", Goal + Vec3{0, 4, 0}, false, Vec3{1}).Add<RigidBody>();
  Game->Wait(1.5f);
  EXPECT_FALSE(CarMain::Instance().CarEffect->IsActiveSelf());
  EXPECT_FALSE(KinoroDemolition::Instance().Panel->IsActiveSelf());
  EXPECT_TRUE(CanReach("Throttle"));
  Visit({Goal});
  Game->Wait(1.1f);
  EXPECT_TRUE(CarMain::Instance().CarEffect->IsActiveSelf() && KinoroDemolition::Instance().Panel->IsActiveSelf());

  Play(Mode::Crash);
  AddBox(Object::Create("Crate"), "", Goal, false, Vec3{1}).Add<RigidBody>();
  Game->Wait(0.5f);
  EXPECT_FALSE(CarMain::Instance().CarEffect->IsActiveSelf());
  EXPECT_TRUE(Finish::Instance().CanvasFinish->IsActiveSelf());
  // A splash appears in crash only after the finish or Death, so its absence shows that the crate
  // did not count as the car.
  Visit({Water});
  EXPECT_EQ(Spawned(PoolConstants::WaterBoling).size(), 0u) << "the car has not reached the finish";
}

TEST_F(RulesTest, WhatIsTaggedPlayerStrikesTheDummyAgainAndAgain) {
  Play(Mode::Dummy);
  Object& extra = Object::Create("Extra");
  // Both places lie far from the yard, so the level's own car cannot enter the extra zone and
  // strike the dummy by itself.
  constexpr Vec3 Zone{500, 200, 0}, Away{600, 200, 0};
  AddBox(extra, "", Zone, true).Add<DummyCollider>().Dummy = Scene::Find<Dummy>();
  const auto enter = [&](std::string tag) {
    Object& visitor = AddBox(extra, std::move(tag), Away, false, Vec3{1});
    // Kinematic, so that the visitor does not fall and is moved by SetPosition alone; each stop
    // lasts a tenth of a second for the zone to notice it.
    visitor.Add<RigidBody>().IsKinematic = true;
    for (const Vec3& place : {Zone, Away}) {
      visitor.SetPosition(place);
      Game->Wait(0.1f);
    }
  };
  auto& controls = UI_MobileController::Instance();
  const auto controlsShow = [&] {
    return controls.ControlList.at(GameModels::GetData().SettingControlIndex)->Owner().IsActiveSelf();
  };
  enter(Tags::Car);
  EXPECT_FALSE(GameManager::Instance().IsEndGame);
  EXPECT_TRUE(controlsShow());

  for (int strike = 0; strike < 2; ++strike) {
    SCOPED_TRACE(strike);
    // The first strike has taken the controls away. They are brought back so that the second
    // strike has something to hide and can be seen to work again.
    controls.InitControl();
    enter("Player");
    EXPECT_TRUE(GameManager::Instance().IsEndGame);
    EXPECT_TRUE(KinoroDummy::Instance().Panel->IsActiveSelf());
    EXPECT_FALSE(controlsShow());
  }
}

TEST_F(RulesTest, ABikesDamageZoneDentsWithoutWaitingForTheStep) {
  Play(Mode::Crash);
  Vantor::VehicleDamageController& damage = *CarMain::Instance().VehicleDamageController();
  const Object& car = damage.Owner();
  const Vec3 inward = -car.Forward();
  // Queues the hardest blow, straight back into the front of the car. It stays in the queue until
  // something works it off.
  damage.AddDamageToQueue({.DamagePoint = car.TransformPoint({0, 0.55f, CarMain::Instance().Car->Bounds().Max.z}),
                           .DamageForce = inward * damage.MaxCollisionMagnitude,
                           .SurfaceNormal = inward});
  auto& trigger = Object::Create("Fork").Add<BikeDamageTrigger>();
  trigger.VehicleDamage = damage;
  trigger.OnZoneEntered(AddBox(trigger.Owner(), Tags::Ground, Lawn, false).Require<BoxCollider>());
  // No frame has run since the blow was queued, so the dent can only come from the trigger's call.
  EXPECT_GT(damage.DeepestDent(), 0);
}

TEST_F(RulesTest, TestScenesStartFromAFirstRun) {
  // Leaves traces of an earlier run in the gold, the passed and current levels and the session
  // count, each of which isFirstRun looks at again.
  const auto spoil = [] {
    GameModels::SetGold(700);
    LevelModels::PassLevel(1, Mode::Crash);
    GameContext::SetCurrentLevel(4, Mode::Crash);
    StoredSettings::SetInt("open_session", 9);
  };
  const auto isFirstRun = [] {
    return Gold() == 0 && LevelModels::GetData().MaxLevelCrash == 1 && GameContext::GetCurrentLevel(Mode::Crash) == 0 &&
           !StoredSettings::Has("open_session") && StoredSettings::GetInt("music") == 1;
  };

  spoil();
  Application::Get().TargetFrameRate = 30;
  BuildInert([] {
    auto& splash = Object::Create("Test splash").Add<SplashManager>();
    splash.IsTest = true;
    splash.Bar = Object::Create("Bar").Add<Image>();
  });
  EXPECT_TRUE(isFirstRun());
  EXPECT_EQ(Application::Get().TargetFrameRate, 60);

  // Starts from another level of the same mode, so that a return to level 1 can be told from a
  // level left alone.
  Open(Mode::Dummy, 4);
  // Silences what Open has started; otherwise the music check below would pass without the test
  // scene playing anything.
  Varnok::SoundManager::Instance()->StopAllMusic();
  spoil();
  BuildInert([] {
    auto& game = Object::Create("Test game").Add<GameManager>();
    game.IsTest = true;
    game.ModeTest = Mode::Dummy;
  });
  EXPECT_TRUE(isFirstRun());
  EXPECT_EQ(GameContext::CurrentLevelType(), Mode::Dummy);
  EXPECT_EQ(GameContext::GetCurrentLevel(Mode::Dummy), 1);
  EXPECT_TRUE(Varnok::SoundManager::Instance()->IsMusicPlay("mfx_gameplay_dummy"));
  std::vector<std::string> levelEvents;
  std::ranges::copy_if(AnalyticsEvents(), std::back_inserter(levelEvents),
                       [](auto& name) { return name.starts_with("Dummy"); });
  // Dummy_4 comes from the Open above, Dummy_1 from the GameManager of the test scene, which went
  // back to the first level.
  EXPECT_THAT(levelEvents, testing::ElementsAre("Dummy_4", "Dummy_1"));
}

TEST_F(RulesTest, TheFinishBlowsTheCarApartAndTheWaterViewRises) {
  const auto explosions = [] { return Spawned(PoolConstants::CarExplosion); };
  Open(Mode::Crash);
  // Loads the scene once more without letting time pass, so that the moment before the camera is
  // found can be seen.
  Game->OpenScene(Constants::GameScene);
  EXPECT_FALSE(CarMain::Instance().MainCamera()) << "the camera is looked for a moment in";
  Game->Wait(0.05f);
  EXPECT_EQ(CarMain::Instance().MainCamera().Get(), Scene::FindWithTag(Tags::MainCamera));
  Tap("Skip");
  EXPECT_LT(glm::distance(Game->Car()->Owner().Position(), Start), 1.2f);
  const Object& fire = *CarMain::Instance().CarEffect;
  EXPECT_TRUE(Finish::Instance().CanvasFinish->IsActiveSelf() && !fire.IsActiveSelf());
  Visit({Goal});
  EXPECT_TRUE(!Finish::Instance().CanvasFinish->IsActiveSelf() && fire.IsActiveSelf())
      << "the sign goes, the fire comes";
  // Stops the test when the count is wrong, because the next check reads the first entry.
  ASSERT_EQ(explosions().size(), 1u);
  EXPECT_LT(glm::distance(explosions()[0]->Position(), Goal), 0.5f) << "where the car blew up";
  // Called again by hand: it must add no second blast to the one at the finish.
  CarMain::Instance().Explosion();
  EXPECT_EQ(explosions().size(), 1u) << "a car blows up once";
  Game->Wait(0.5f);
  for (const auto& piece : CarMain::Instance().MeshList) {
    EXPECT_TRUE(piece->IsActive());
    EXPECT_GT(glm::length(piece->Body()->Velocity), 0.5f);
  }
  // Copied before Show, as the view is expected exactly 10 above where the camera was at that
  // moment.
  const Vec3 camera = CarMain::Instance().MainCamera()->Position();
  KinoroWin::Instance().Show();
  EXPECT_EQ(KinoroWin::Instance().Owner().Position(), camera + Vec3(0, 10, 0));
}

TEST_F(RulesTest, TheBlastAndTheSplashComeUpright) {
  Play(Mode::Crash);
  // Tilts the car before each effect, so that a blast or splash that took over the car's rotation
  // would not come out upright.
  Game->Car()->Owner().SetRotation(Euler(20, 90, 10));
  CarMain::Instance().Explosion();
  Game->RunFrames(1);
  // The splash shows in crash only for a car that has been to the finish, so the goal comes before
  // the water here.
  Visit({Goal});
  Game->Car()->Owner().SetRotation(Euler(20, 90, 10));
  Visit({Water});
  for (const char* effect : {PoolConstants::CarExplosion, PoolConstants::WaterBoling}) {
    ASSERT_EQ(Spawned(effect).size(), 1u) << effect;
    EXPECT_THAT(Spawned(effect)[0]->Up(), IsNear(Axis::Up, 1e-4f)) << effect;
    EXPECT_THAT(Spawned(effect)[0]->Forward(), IsNear(Axis::Forward, 1e-4f)) << effect;
  }
}

TEST_F(RulesTest, TheWaterViewFollowsACarThatEndsItsLevelInTheWater) {
  const struct {
    Mode Type;
    std::vector<Vec3> Places;
    bool Shows;
  } cases[]{
      {Mode::Crash, {Water}, false},      {Mode::Crash, {Death, Water}, true}, {Mode::Crash, {Goal, Water}, true},
      {Mode::Dummy, {Water}, false},      {Mode::Dummy, {Death, Water}, true}, {Mode::Demolition, {Death, Water}, true},
      {Mode::Demolition, {Water}, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    Play(each.Type);
    const KinoroWin& view = KinoroWin::Instance();
    EXPECT_FALSE(view.Panel->IsActiveSelf());
    Visit(each.Places);
    EXPECT_EQ(view.Panel->IsActiveSelf(), each.Shows);
    const auto splashes = Spawned(PoolConstants::WaterBoling);
    EXPECT_EQ(splashes.size(), each.Shows ? 1u : 0u);
    // Without a splash there is no entry to read and no view that follows the car.
    if (!each.Shows) continue;
    EXPECT_LT(glm::distance(splashes[0]->Position(), Water), 1) << "where the car met the water";
    const Object& car = CarMain::Instance().Owner();
    EXPECT_EQ(view.Cam->Follow.Get(), &car);
    EXPECT_EQ(view.Cam->LookAt.Get(), &car);
    EXPECT_GT(view.Owner().Position().y, car.Position().y + 10) << "it looks down on the car";
  }
}

TEST_F(RulesTest, IntrosHoldTheControlsBack) {
  Open(Mode::Demolition);
  // Two taps lead from the first preview to the third, index 2, which still holds the controls
  // back; the third tap ends the intro.
  Tap("Next", "Next");
  EXPECT_TRUE(CameraPreview::Instance().PreviewList[2]->IsActiveSelf());
  EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("Next", "Skip"));
  Tap("Next");
  EXPECT_THAT(Buttons(), IsSupersetOf({"Throttle", "Left", "Pause"}));

  Open(Mode::Dummy);
  EXPECT_TRUE(Varnok::SoundManager::Instance()->IsMusicPlay("mfx_gameplay_dummy"));
  // The dummy's intro lasts about 8 s: at 7.7 s Skip is still the only button, and at 8.1 s the
  // controls are there. The walker waits for the same moment.
  Game->Wait(7.7f);
  EXPECT_THAT(Buttons(), testing::ElementsAre("Skip"));
  EXPECT_EQ(Scene::Find<WaypointMover>()->CurrentSpeed(), 0);
  Game->Wait(0.4f);
  EXPECT_TRUE(CanReach("Throttle"));
  EXPECT_GT(Scene::Find<WaypointMover>()->CurrentSpeed(), 0);
}

TEST_F(RulesTest, TheMultiplierPaysWhatShowedAtTheTap) {
  Win(2);
  EXPECT_EQ(Gold(), 1000);
  // The multiplier moves every 0.3 s, so at 0.65 s it stands at 3 and the video adds 3000 to the
  // 1000. Two free gifts of 2000 then make 8000, and FreeGold stays on offer.
  Game->Wait(0.65f);
  EXPECT_THAT(Texts(), Contains("3000"));
  WatchVideo("WatchAds");
  EXPECT_THAT(Texts(), Contains("4000"));
  WatchVideo("FreeGold");
  WatchVideo("FreeGold");
  EXPECT_EQ(Gold(), 8000);
  EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("FreeGold", "Home", "Retry", "Continue"));
}

TEST_F(RulesTest, TheLastLevelRepeats) {
  Win(15);
  Tap("Claim", "Continue");
  EXPECT_TRUE(CloseAd());
  // Skip belongs to the intro, so reaching it shows that a level has been loaded again; its number
  // must still be 15.
  EXPECT_TRUE(Game->WaitUntil([&] { return CanReach("Skip"); }, 1));
  EXPECT_THAT(Texts(), Contains("LEVEL 15"));
}

TEST_F(RulesTest, TheRepairWarningComesWithTheSeventyFirstContact) {
  const auto warnsAt = [&](int contacts) {
    // Hands the number of contacts straight to the callback, so the limit can be tried exactly,
    // without a crash.
    CarMain::Instance().VehicleDamageController()->RepairCarCallback(contacts);
    return std::ranges::count(Texts(), "REPAIR YOUR CAR!") > 0;
  };
  Play(Mode::Crash);
  EXPECT_FALSE(warnsAt(70));
  EXPECT_TRUE(warnsAt(71));
  const CanvasGroup& panel = *UI_RepairCarWarning::Instance().Panel;
  const float opaque = panel.Alpha;
  // The panel takes 0.3 s down and 0.3 s up again, so the second look finds it as it was at the
  // start.
  Game->Wait(0.3f);
  EXPECT_NEAR(panel.Alpha, 0.2f, 0.06f) << "it pulses down to a fifth";
  Game->Wait(0.3f);
  EXPECT_NEAR(panel.Alpha, opaque, 0.06f);
  // The same 71 contacts that warned above must stay without effect in another mode, after the car
  // has hit the finish, and once the level has ended.
  Play(Mode::Dummy);
  EXPECT_FALSE(warnsAt(71));
  Play(Mode::Crash);
  Visit({Goal});
  EXPECT_FALSE(warnsAt(71));
  Play(Mode::Crash);
  GameManager::Instance().IsEndGame = true;
  EXPECT_FALSE(warnsAt(71)) << "the level is over";
}

TEST_F(RulesTest, ResetFacesTheGoalAndEverySecondOneAsksForAnAd) {
  for (const Mode mode : {Mode::Demolition, Mode::Dummy}) {
    Play(mode);
    Game->Tap("Reset");
    const Object& car = Game->Car()->Owner();
    // The dummy mode is the exception: there Reset does not turn the car towards the goal, so the
    // angle has to be 2 degrees or more.
    EXPECT_EQ(Angle(car.Forward(), Goal - car.Position()) < 2, mode == Mode::Demolition) << int(mode);
  }
  Play(Mode::Crash);
  Game->Tap("Reset");
  const Object& car = Game->Car()->Owner();
  EXPECT_LT(Angle(car.Forward(), Goal - car.Position()), 2);
  // Gives an ad time to come up, so that finding none means that the first Reset asked for none.
  // The second one in the same level does.
  Game->Wait(0.2f);
  EXPECT_FALSE(CloseAd());
  Tap("Reset");
  EXPECT_TRUE(CloseAd());
}

TEST_F(RulesTest, OnlyTheEquippedTrailFollowsTheCar) {
  for (const int equipped : {0, 1, 3, 7}) {
    SCOPED_TRACE(equipped);
    TrailModels::Equip(equipped);
    Play(Mode::Crash);
    const ObjectList& trails = Scene::Find<CarTrail>()->TrailList;
    // Trails are numbered from 1 and the list from 0, so trail 3 is entry 2. With 0 equipped none
    // may be active.
    for (std::size_t i = 0; i < trails.size(); ++i) EXPECT_EQ(trails[i]->IsActive(), int(i) + 1 == equipped) << i;
  }
}

TEST_F(RulesTest, PauseStopsTheLevelAndLeadsToTheSettings) {
  TrailModels::Equip(3);
  Play(Mode::Crash);
  EXPECT_TRUE(Scene::Find<CarTrail>()->TrailList[2]->IsActive());
  // Leaves the car above the lawn, still falling. The pause has to hold it in the air through all
  // the taps in the settings, and after Resume it drops by more than 1.
  Visit({Lawn});
  Tap("Pause");
  const Vec3 position = Game->Car()->Owner().Position();
  Tap("Settings", "SchemeTilt", "Close");
  EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("Resume", "Settings", "Home", "Retry"));
  EXPECT_EQ(Game->Car()->Owner().Position(), position);
  Tap("Resume");
  EXPECT_LT(Game->Car()->Owner().Position().y, position.y - 1);
  // Tilt steers without buttons, so Left is gone while Throttle stays: the scheme picked during
  // the pause holds in the running level.
  EXPECT_THAT(Buttons(), testing::AllOf(Contains("Throttle"), Not(Contains("Left"))));
}

TEST_F(RulesTest, RecordingKeysActOnce) {
  Play(Mode::Crash);
  const auto press = [&](const char* key) {
    for (const bool isDown : {true, false}) Game->SetKey(key, isDown);
  };
  int viewChanges = 0;
  auto& controls = UI_MobileController::Instance();
  controls.UserInput->OnChangeViewAction.Add(controls, [&] { ++viewChanges; });
  press("C");
  EXPECT_EQ(viewChanges, 1);
  // Taken before the interface shrinks, since the same point has to be free of it afterwards and
  // under the button again after the second press.
  const Vec2 pause = Game->PointOn("Pause");
  press("H");
  EXPECT_FALSE(IsOverUi(FlipY(pause)));
  EXPECT_EQ(Scene::Find<UI_Marketing>()->HideList.front()->LocalScale(), Vec3{0.01f}) << "shrunk, not gone";
  press("H");
  EXPECT_EQ(Game->PointOn("Pause"), pause);
  press("Escape");
  EXPECT_TRUE(CanReach("Resume"));
}

TEST_F(RulesTest, ALevelThatCannotBeLoadedLeadsBackToTheMenu) {
  // The builder throws while the level is being made, and the game answers by logging the error
  // and opening the menu. A level number that does not exist ends the same way.
  Open(Mode::Dummy, 3, [](Object&) { throw std::runtime_error("the road is missing"); });
  EXPECT_EQ(Scene::Name(), Constants::MenuScene);
  GameContext::SetCurrentLevel(99, Mode::Crash);
  Game->OpenScene(Constants::GameScene);
  EXPECT_EQ(Scene::Name(), Constants::MenuScene);
  // Takes the errors out of the log while comparing them, so that the two expected here are not
  // left in it.
  EXPECT_THAT(std::exchange(Logged.Errors, {}),
              testing::ElementsAre(testing::ContainsRegex("Level_dummy_3.*the road is missing"),
                                   testing::ContainsRegex("Level_99.*no such level")));
}

}  // namespace

}  // namespace wd
