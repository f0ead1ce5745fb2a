/*
 * Runs the dashboard, the sliding button panel and the fading texts against a live car and
 * compares what they show with the car's state. The fixture spawns the car and finds its
 * dashboard; a test then changes the car, presses keys or taps buttons, lets frames run, and reads
 * texts, tints, fills and positions. Order matters: most displays ease or refresh over time, so a
 * test first lets earlier values settle. Two tests destroy the player and spawn again, and then
 * look the interface up anew, because Dash was bound to the first one.
 */
#include <utility>

#include "engine/io/stored_settings.h"
#include "engine/scene/application.h"
#include "engine/ui/rect_transform.h"
#include "vehicle/base/settings.h"
#include "vehicle/driving_test.h"
#include "vehicle/ui/car_state_ui.h"
#include "vehicle/ui/disappearing_text.h"
#include "vehicle/ui/mobile_buttons_panel.h"

namespace wd::Vantor::UI {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

class Instruments : public DrivingTest {
 protected:
  Instruments() {
    Spawn();
    Dash = Scene::Find<CarStateUI>();
  }

  /// On a zone round the car.
  Ref<WorldLabel> AddFadingText(DisappearingText::DisappearAction action, float seconds = 3) {
    BoxCollider& zone = AddBlock({0, 1, 0}, Vec3{2});
    zone.IsTrigger = true;
    const Ref label = zone.Owner().Add<WorldLabel>();
    auto& text = zone.Owner().Add<DisappearingText>();
    text.Text = label;
    text.Action = action;
    text.DisappearTime = seconds;
    return label;
  }

  Ref<CarStateUI> Dash;
};

// Exact halves go to the even neighbour: 0.5 shows 0, 1.5 and 2.5 both show 2, 3.5 shows 4.
TEST_F(Instruments, TheSpeedShowsEveryFrameRoundedHalvesToEven) {
  // A period of zero means a refresh in every frame.
  Dash->UpdateSpeedTime = 0;
  RunSeconds(1);  // the wait set by the game's own period runs out
  const std::pair<float, std::string_view> cases[]{{0.5f, "0"}, {1.5f, "2"}, {2.5f, "2"},  {3.5f, "4"},
                                                   {2.4f, "2"}, {2.6f, "3"}, {12.5f, "12"}};
  for (const auto& [kmh, shown] : cases) {
    float speed = kmh / 3.6f;  // m/s, nudged to the float that reads exactly `kmh`
    while (speed * 3.6f < kmh) speed = std::nextafter(speed, Infinity);
    while (speed * 3.6f > kmh) speed = std::nextafter(speed, 0.0f);
    // The car measures its speed at the start of the step, before the dashboard's frame.
    for (const std::string_view frame : {"first", "next"}) {
      // Set again before each step, as the car would otherwise change its own speed. The text is
      // cleared so that one left from the frame before cannot pass for a refresh.
      Car->RB().Velocity = Axis::Forward * speed;
      Dash->CurrentSpeedText->Text.clear();
      RunSteps(1);
      // Must be equal to the last bit: a reading just above 2.5 would round to 3 and spoil the
      // case.
      ASSERT_EQ(Car->SpeedInHour(), kmh);
      EXPECT_EQ(Dash->CurrentSpeedText->Text, shown) << kmh << " km/h, on the " << frame << " frame";
    }
  }
}

TEST_F(Instruments, ShowSpeedGearsAndLamps) {
  ASSERT_GT(Car->Steer.TCS, 0);
  EXPECT_EQ(Dash->TCSIcon->Tint.a, 0) << "traction control that holds nothing back";
  std::vector<std::string> gears;
  Dash->UpdateSpeedTime = 0;
  Press(Key::Up);
  // Notes a gear only when the text changes, so the list holds the order of gears and not one
  // entry per frame. The N between 1 and 2 is the neutral passed during the shift.
  const auto noteGear = [&] {
    if (gears.empty() || gears.back() != Dash->CurrentGearText->Text) gears.push_back(Dash->CurrentGearText->Text);
    return gears.back() == "2";
  };
  RunUntil(noteGear, 10);
  EXPECT_THAT(gears, ElementsAre("N", "1", "N", "2"));
  EXPECT_NEAR(std::stof(Dash->CurrentSpeedText->Text), Speed() * 3.6f, 1);
  EXPECT_EQ(Dash->MeasurementUnits->Text, "kmh");
  EXPECT_FALSE(Dash->TurboStateGO->IsActive());

  Press(Key::LeftAlt);
  // Boost is spent at one unit a second, so a quarter of the amount in seconds leaves three
  // quarters of the fill.
  RunSeconds(Car->Engine.BoostAmount / 4);
  EXPECT_NEAR(Dash->BoostFillImage->FillAmount, 0.75f, 0.02f);
  Release(Key::LeftAlt);
  Release(Key::Up);
  Type(Key::Space);
  // Not compared with 1, because the fade may already have begun: at 60 frames a second one frame
  // takes off 0.167 and leaves 0.833.
  EXPECT_GT(Dash->HandbrakeIcon->Tint.a, 0.8f);
  const float lit = Dash->HandbrakeIcon->Tint.a;
  RunFrames(1);
  EXPECT_NEAR(lit - Dash->HandbrakeIcon->Tint.a, Time::Delta() * 10, 1e-4f) << "it fades over 0.1 s";
  Press(Key::Down);
  EXPECT_TRUE(RunUntil([&] { return Dash->CurrentGearText->Text == "R"; }, 10));
  EXPECT_EQ(Dash->HandbrakeIcon->Tint.a, 0);
}

// Below 300 rpm from the cut-off is high, 300 to below 1500 is medium, from 1500 on is low. The
// cases are ordered so that each changes the colour, or the check in mid-blend would fail.
TEST_F(Instruments, ColourTheRevsByTheirGapToTheCutOff) {
  // With the car disabled its revs hold still, so the gap is set by the cut-off alone.
  Car->SetEnabled(false);
  for (const auto& [gap, color] : {std::pair{1499, Dash->MediumRpmColor},
                                   {299, Dash->HighRpmColor},
                                   {300, Dash->MediumRpmColor},
                                   {1500, Dash->LowRpmColor}}) {
    Car->Engine.CutOffRPM = Car->EngineRPM() + float(gap);
    RunSeconds(0.08f);
    EXPECT_NE(Dash->ArrowImage->Tint, color) << "it blends over 0.1 s";
    RunSeconds(0.15f);
    EXPECT_EQ(Dash->ArrowImage->Tint, color) << gap;
  }
}

TEST_F(Instruments, NeedlesEaseTowardTheRevsAndRestAtTheirZero) {
  Car->SetEnabled(false);
  Car->Engine.EnableTurbo = true;
  RunSeconds(1);
  const auto share = [&] {
    return InverseLerp(Dash->ZeroRpmFill, Dash->MaxRpmFill, Dash->FillTachometrImage->FillAmount);
  };
  const float before = share();
  ASSERT_NEAR(before, Car->EngineRPM() / Car->MaxRPM(), 1e-3f);
  // Doubling the maximum halves the target at once while the revs stay the same. In a frame of
  // 1/60 s the needle covers a quarter of the way: from 0.2 toward 0.1 it reaches 0.175.
  Car->Engine.MaxRPM *= 2;
  RunFrames(1);
  EXPECT_NEAR(share(), Lerp(before, before / 2, Time::Delta() * 15), 1e-4f);
  EXPECT_THAT(Dash->TurboArrowTransform->LocalRotation() * Axis::Up,
              IsNear(AngleAxis(Dash->ZeroTurboAngle, Axis::Forward) * Axis::Up, 1e-4f));
}

TEST_F(Instruments, ShowMilesAnHourWhereTheSettingsSaySo) {
  B::GameSettings().EnumMeasurementSystem = MeasurementSystem::Mile;
  PlayerController::Instance()->Owner().Destroy();
  Spawn();
  EXPECT_EQ(Scene::Find<CarStateUI>()->MeasurementUnits->Text, "mph");
  Car->RB().Velocity = Axis::Forward * 10.0f;
  RunSteps(1);
  EXPECT_NEAR(Car->SpeedInHour(), 22.36936f, 1e-4f);
  // The settings are shared by all tests, so the unit must be put back. The checks above are not
  // fatal, so this line is reached even when one fails.
  B::GameSettings().EnumMeasurementSystem = MeasurementSystem::KM;
}

// The plan is seen from above: the car's x stays x and its z becomes y. Untouched parts have a
// colour of their own; once damaged, a part blends between the low and high colours by the health
// left.
TEST_F(Instruments, PlanTheWheelsAndTheirHealthForTheBoundCarOnly) {
  Wheel& wheel = *Car->Wheels[1];
  const Ref<Image> icon = Dash->WheelImages().at(1);
  const Vec3 hub = wheel.LocalPositionOnAwake();
  EXPECT_THAT(icon->Owner().LocalPosition(),
              IsNear(Vec3{hub.x, hub.z, 0} * Dash->MaxLocalDistanceBetweenWheels / glm::length(hub), 0.01f));
  EXPECT_EQ(icon->Tint, Dash->FullHPPartColor);
  wheel.SetDamage(wheel.Health / 2);
  EXPECT_THAT(icon->Tint, IsNear((Dash->LowHPPartColor + Dash->HightHPPartColor) / 2.0f, 0.001f));
  // Takes half of what remains, not of the full health, so a quarter is left.
  wheel.SetDamage(wheel.Health / 2);
  EXPECT_THAT(icon->Tint, IsNear(Lerp(Dash->LowHPPartColor, Dash->HightHPPartColor, 0.25f), 0.001f));
  wheel.Kill();
  EXPECT_EQ(icon->Tint, Dash->DeadPartColor);

  // Puts all hubs at the centre, where scaling by the distance would divide by zero; the icons
  // must then sit at the origin.
  const auto wheelsAtOrigin = [](CarRig& rig) {
    for (const auto& each : rig.Car.Wheels) each->Owner().SetLocalPosition({});
  };
  Dash->Initialize(Instantiate(CarTemplate("van", wheelsAtOrigin), Pose{{20, 1, 0}}).Get<CarController>());
  // Kills the engine of the car that the dashboard has just let go of. Its image must keep the
  // full colour, which shows that the old car is no longer listened to.
  Car->EngineDamageableObject->Kill();
  RunFrames(1);
  EXPECT_FALSE(icon);
  EXPECT_EQ(Dash->EngineImage->Tint, Dash->FullHPPartColor);
  EXPECT_EQ(Dash->WheelImages().at(3)->Owner().LocalPosition(), Vec3{});
}

// The open state is stored, so after a respawn the panel stands open without sliding. Its buttons
// can be reached only while it is open.
TEST_F(Instruments, ThePanelSlidesIsRememberedAndSwitchesTheFrameRate) {
  EXPECT_THAT(ReachableNames(), Not(Contains("FrameRate")));
  Tap("OpenPanel");
  const auto& panel = *Scene::Find<MobileButtonsPanel>();
  const auto height = [&] { return panel.Owner().Require<RectTransform>().AnchoredPosition().y; };
  const float start = height();
  RunFrames(1);
  EXPECT_NEAR(std::abs(height() - start), panel.OpenCloseSpeed * Time::Delta(), 1e-3f);
  RunSeconds(0.4f);
  EXPECT_EQ(Application::Get().TargetFrameRate, 30);
  Tap("FrameRate");
  EXPECT_EQ(Application::Get().TargetFrameRate, 60);
  EXPECT_THAT(VisibleTexts(), Contains("Max FPS: 60"));
  Application::Get().TargetFrameRate = 45;
  Tap("FrameRate");
  EXPECT_EQ(Application::Get().TargetFrameRate, 60) << "from any other cap";

  PlayerController::Instance()->Owner().Destroy();
  Spawn();
  const auto& stored = *Scene::Find<MobileButtonsPanel>();
  EXPECT_EQ(stored.Owner().Require<RectTransform>().AnchoredPosition().y, stored.OpenY) << "at once";
  EXPECT_FALSE(stored.OpenButton->Owner().IsActiveSelf());
  EXPECT_TRUE(stored.CloseButton->Owner().IsActiveSelf());
  EXPECT_THAT(ReachableNames(), Contains("FrameRate"));
  Tap("ClosePanel");
  // The fallback of -1 tells a stored 0 from a value that was never written.
  EXPECT_EQ(StoredSettings::GetInt("ButtonsPanelIsOpen", -1), 0);
}

// Each piece is provoked several times, by hits, frames or trips through its zone, yet must log
// one error and then disable itself.
TEST_F(Instruments, PiecesThatAreMissingAreToldOfOnce) {
  Dash->WheelImages().at(2)->Owner().Destroy();
  RunFrames(1);
  for (int hit = 0; hit < 3; ++hit) Car->Wheels[2]->SetDamage(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("] CarStateUI lost the icon")));
  EXPECT_FALSE(Dash->IsEnabled());

  Object& panel = Object::Create("Panel");
  panel.Add<RectTransform>();
  const Ref slider = panel.Add<MobileButtonsPanel>();
  RunFrames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[Panel] MobileButtonsPanel needs")));
  EXPECT_FALSE(slider->IsEnabled());

  BoxCollider& zone = AddBlock({0, 1, 0}, Vec3{2});
  zone.IsTrigger = true;
  zone.Owner().Name = "Hint";
  const Ref text = zone.Owner().Add<DisappearingText>();
  for (const float x : {10.0f, 0.0f, 10.0f, 0.0f}) {
    Car->Owner().SetPosition({x, 0, 0});
    RunSeconds(0.2f);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("[Hint] DisappearingText without Text"));
  EXPECT_FALSE(text->IsEnabled());
}

// The fade runs on through a return to the zone. After the loop 1.5 s of 3 have passed since the
// first exit, hence 0.5; had the second exit restarted it, the alpha would be about 0.83. At 3.1 s
// the label is gone and its Ref reads as empty.
TEST_F(Instruments, ATextFadesOnceFromTheMomentItsZoneIsLeft) {
  const Ref label = AddFadingText(DisappearingText::DisappearAction::OnExit);
  RunSeconds(0.5f);
  EXPECT_EQ(label->Tint.a, 1);
  for (const float x : {10.0f, 0.0f, 10.0f}) {
    Car->Owner().SetPosition({x, 0, 0});
    RunSeconds(0.5f);
  }
  EXPECT_NEAR(label->Tint.a, 0.5f, 0.02f);
  RunSeconds(0.75f);
  EXPECT_NEAR(label->Tint.a, 0.25f, 0.02f);
  RunSeconds(0.85f);
  EXPECT_FALSE(label);
}

TEST_F(Instruments, TheSpeedIsRefreshedAtItsOwnPeriod) {
  Dash->UpdateSpeedTime = 0.5f;
  // Lets the wait from the former period run out before the counting starts.
  RunSeconds(1);
  int refreshes = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Dash->CurrentSpeedText->Text.clear();
    RunFrames(1);
    refreshes += !Dash->CurrentSpeedText->Text.empty();
  }
  EXPECT_EQ(refreshes, 2) << "twice in a second";
}

TEST_F(Instruments, EachWheelHasANamedIconThatShowsEvenALittleWear) {
  const Ref<Image> icon = Dash->WheelImages().at(2);
  EXPECT_EQ(icon->Owner().Name, Dash->WheelImageRef->Owner().Name + "_2");
  Wheel& wheel = *Car->Wheels[2];
  wheel.SetDamage(wheel.Health * 0.005f);
  // A loss of 0.5 % already leaves the untouched colour and blends at 0.995.
  EXPECT_THAT(icon->Tint, IsNear(Lerp(Dash->LowHPPartColor, Dash->HightHPPartColor, 0.995f), 1e-4f));
}

TEST_F(Instruments, TheAbsLampLightsWhileAbsLetsGoOfAWheelAndBoostFillsByTheEnginesStore) {
  Car->Steer.ABS = 2.5f;  // it lets go at any slip at all
  SpeedUpTo(20);
  Release(Key::Up);
  Press(Key::Down);
  ASSERT_TRUE(RunUntil([&] { return Car->ABSIsActive(); }, 1));
  EXPECT_EQ(Dash->ABSIcon->Tint.a, 1);
  Release(Key::Down);

  ASSERT_TRUE(Car->Engine.EnableBoost);
  // Makes the store four times what is left, so the fill must stand at a quarter of its range
  // without any boost being spent.
  Car->Engine.BoostAmount = Car->BoostAmount() * 4;
  RunFrames(1);
  EXPECT_NEAR(Dash->BoostFillImage->FillAmount, Lerp(Dash->ZeroBoostFillAmount, Dash->MaxBoostFillAmount, 0.25f),
              1e-4f);
}

// Any number other than 1 counts as closed, 2 included.
TEST_F(Instruments, ThePanelCountsAsOpenOnlyWhenItsStoredStateIsOne) {
  for (const auto& [stored, isOpen] : {std::pair{1, true}, {2, false}, {0, false}}) {
    StoredSettings::SetInt("ButtonsPanelIsOpen", stored);
    EXPECT_EQ(MobileButtonsPanel::ButtonsPanelIsOpen(), isOpen) << stored;
  }
  MobileButtonsPanel::SetButtonsPanelIsOpen(true);
  EXPECT_EQ(StoredSettings::GetInt("ButtonsPanelIsOpen", -1), 1);
}

TEST_F(Instruments, HideTheEngineOfACarThatHasNone) {
  ASSERT_TRUE(Dash->EngineImage->Owner().IsActiveSelf());
  const auto engineless = [](CarRig& rig) { rig.Car.EngineDamageableObject = nullptr; };
  Dash->Initialize(Instantiate(CarTemplate("van", engineless), Pose{{20, 1, 0}}).Get<CarController>());
  EXPECT_FALSE(Dash->EngineImage->Owner().IsActiveSelf());
}

// A car that is already inside when the zone appears counts as entering it, so 1 s of 2 leaves
// half the alpha.
TEST_F(Instruments, ATextFadesOverItsOwnTime) {
  const Ref label = AddFadingText(DisappearingText::DisappearAction::OnEnter, 2);
  RunSeconds(1);
  EXPECT_NEAR(label->Tint.a, 0.5f, 0.03f) << "halfway, with the car in its zone from the start";
}

}  // namespace
}  // namespace wd::Vantor::UI
