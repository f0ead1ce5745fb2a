/*
 * Plays a crash level and checks the HUD objects that live in it: the speed label, the repair
 * warning, the recording keys, the parts that follow the player's car and the signs that turn with
 * a camera. The fixture opens the level in its constructor, so a test can reach the car and the
 * HUD's singletons at once. Tests of the reset key first throw the car, then read its speed to
 * tell whether it was put back.
 */
#include "content/cars/car_rig.h"
#include "engine/input/input.h"
#include "game/hud/hud_labels.h"
#include "game/hud/repair_warning.h"
#include "game/yard_test.h"
#include "services/ads/ads_capping.h"

// The HUD over a level: its labels, its warning and the recording keys.
namespace wd {
namespace {

class HudTest : public YardTest {
 protected:
  HudTest() {
    AdsCapping::Instance().IsIgnore = true;  // so that every request for an interstitial shows one
    Play(Mode::Crash);
  }

  /// The car falling free far above the yard, fast enough that a reset shows.
  Vantor::VehicleController& Fling() {
    // The throw gives 20 m/s, and the tests take a speed under 5 as the sign of a reset.
    Game->Throw(Lawn + Vec3{0, 100, 0}, {0, 0, 20});
    return *Game->Car();
  }
};

TEST_F(HudTest, TheSpeedReadsInWholeKilometresAnHourWithHalvesToEven) {
  const std::pair<float, std::string_view> cases[]{
      {0, "0 KMH"}, {20.5f, "20 KMH"}, {21.5f, "22 KMH"}, {87, "87 KMH"}, {86.6f, "87 KMH"}};
  auto& car = *Game->Car();
  auto& label = *Scene::Find<UI_Speed>();
  for (const auto& [kmh, text] : cases) {
    SCOPED_TRACE(kmh);
    // The speed in m/s whose product with the factor gives exactly `kmh`.
    float speed = kmh / 3.6f;
    // Dividing by 3.6 and multiplying again may miss the figure by a rounding step, and a 20.5
    // that is slightly off is no longer a half. So the speed moves one float at a time towards it,
    // for at most 16 tries.
    for (int ulps = 0; ulps < 16; ++ulps) {
      car.RB().Velocity = {0, 0, speed};
      // The qualified call skips virtual dispatch and runs just this class's step. No frame
      // passes, so nothing else changes the velocity before the label reads it.
      car.VehicleController::OnPhysicsStep();
      if (car.SpeedInHour() == kmh) break;
      speed = std::nextafter(speed, car.SpeedInHour() < kmh ? 100.0f : 0.0f);
    }
    ASSERT_EQ(car.SpeedInHour(), kmh);
    label.OnFrame();
    EXPECT_EQ(label.TxtSpeed->Text, text);
  }
}

TEST_F(HudTest, TheWarningPointsAtTheRestoreButtonAndPulsesFromItsFirstShowing) {
  const auto& hand = *UI_ButtonRestoreCar::Instance().Hand;
  const CanvasGroup& panel = *UI_RepairCarWarning::Instance().Panel;
  const float opaque = panel.Alpha;
  EXPECT_FALSE(hand.IsActiveSelf());
  UI_RepairCarWarning::Instance().Show();
  EXPECT_TRUE(hand.IsActiveSelf());
  Game->Wait(0.15f);
  // This call comes halfway down the pulse, which reaches 0.2 after 0.3 s and is opaque again
  // after 0.6 s. A restart here would shift both readings.
  UI_RepairCarWarning::Instance().Show();
  Game->Wait(0.15f);
  EXPECT_NEAR(panel.Alpha, 0.2f, 0.06f);
  Game->Wait(0.3f);
  EXPECT_NEAR(panel.Alpha, opaque, 0.06f) << "a later call does not start a pulse of its own";
}

TEST_F(HudTest, OnlyTheFirstRecordingKeyOfAFrameActs) {
  const struct {
    std::vector<Key> Keys;
    bool Hides, Resets, ChangesView;
  } cases[]{
      {{Key::H, Key::T}, true, false, false},
      {{Key::H, Key::C}, true, false, false},
      {{Key::T, Key::C}, false, true, false},
      {{Key::C, Key::Escape}, false, false, true},
  };
  auto& controls = UI_MobileController::Instance();
  int viewChanges = 0;
  // The pairs below give the order of precedence: H before T and C, T before C, C before Escape.
  controls.UserInput->OnChangeViewAction.Add(controls, [&] { ++viewChanges; });
  const Object& hud = *Scene::Find<UI_Marketing>()->HideList.front();
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    viewChanges = 0;
    auto& car = Fling();
    // Both keys go down before the one frame that follows, so that frame sees them together.
    for (const Key key : each.Keys) InputSystem::Get().SetKey(key, true);
    Game->RunFrames(1);
    for (const Key key : each.Keys) InputSystem::Get().SetKey(key, false);
    // Hiding shrinks the HUD and leaves it active, so the scale is what tells.
    EXPECT_EQ(hud.LocalScale().x < 0.5f, each.Hides);
    EXPECT_EQ(glm::length(car.RB().Velocity) < 5, each.Resets);
    EXPECT_EQ(viewChanges, each.ChangesView ? 1 : 0);
    EXPECT_FALSE(CanReach("Resume")) << "Escape comes after the others";
    // H works as a switch, so a second press brings the HUD back for the next case.
    if (each.Hides) Game->SetKey("H", true), Game->SetKey("H", false);
  }
}

TEST_F(HudTest, TheResetKeyNeverAsksForAnInterstitial) {
  for (int press = 0; press < 4; ++press) {
    Fling();
    for (const bool isDown : {true, false}) Game->SetKey("T", isDown);
    Game->Wait(0.2f);
    EXPECT_EQ(Game->Ad(), std::nullopt) << press;
  }
  EXPECT_LT(glm::length(Game->Car()->RB().Velocity), 5) << "and it still resets";
}

TEST_F(HudTest, TheDriversPartsFollowThePlayersCarNotAParkedOne) {
  // The level is loaded before the player's car, so a car parked in it is the first that a search finds.
  Open(Mode::Crash, 1, [](Object& level) {
    BuildYard(level);
    Instantiate(CarTemplate("hatchback"), Pose{Lawn}, &level);
  });
  const Vantor::VehicleController* player = Game->Car();
  for (const auto& part : UI_MobileController::Instance().InitializeObjectList) {
    SCOPED_TRACE(part->Owner().Name);
    EXPECT_EQ(part->Vehicle(), player);
  }
}

TEST_F(HudTest, SignsInTheWorldFaceTheWayTheirCameraLooks) {
  Object& signs = Object::Create("Signs");
  signs.Add<UI_Hud>();
  Object& view = Object::Create("View");
  view.SetRotation(Euler(20, 130, 0));
  Object& taunt = signs.AddChild("Taunt");
  taunt.Add<UI_HudIntroDummy>().Cam = view;
  Game->RunFrames(2);
  // A product above 0.999 means within about 2.6 degrees of the camera's own direction; a sign
  // turned towards the camera would give about -1.
  EXPECT_GT(glm::dot(signs.Forward(), CarMain::Instance().MainCamera()->Forward()), 0.999f);
  EXPECT_GT(glm::dot(taunt.Forward(), view.Forward()), 0.999f);
}

}  // namespace
}  // namespace wd
