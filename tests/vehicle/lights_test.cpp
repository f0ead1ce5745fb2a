/*
 * Checks the lamps of a car: which switches light which groups, what listeners are told, how
 * indicators blink and how soft lamps fade. The fixture spawns a hatchback whose main lamps alone
 * are soft, and records each switch that its CarLighting reports. Tests then work either through
 * that lighting, by group, or on a single lamp. Many run one frame first, so that the lamps have
 * started before they are switched. A test that spawns another car must fetch the lighting again,
 * since the member belongs to the first.
 */
#include <utility>

#include "engine/animation/animator.h"
#include "vehicle/driving_test.h"
#include "vehicle/lights/car_lighting.h"

namespace wd::Vantor {
namespace {

using testing::ElementsAre;
using enum CarLightType;
using Switched = std::pair<CarLightType, bool>;

class Lights : public DrivingTest {
 protected:
  Lights() {
    Spawn({}, CarTemplate("hatchback", [](CarRig& rig) {
            for (LightObject* lamp : rig.Root.GetAllInChildren<LightObject>())
              lamp->IsSoftSwitch = lamp->CarLightType == Main;
          }));
    Lighting = Car->Owner().Require<CarLighting>();
    Lighting->OnSetActiveLight.Add(*Car, [this](CarLightType type, bool on) { Events.emplace_back(type, on); });
  }

  // An empty group does not shine, although all_of alone would say so. With some lamps lit and
  // some not, both this and IsDark are false.
  bool Shines(CarLightType type) const {
    const auto& lamps = Lighting->Lights(type);
    return !lamps.empty() && std::ranges::all_of(lamps, [](const auto& lamp) { return lamp->LightIsOn(); });
  }
  bool IsDark(CarLightType type) const {
    return std::ranges::none_of(Lighting->Lights(type), [](const auto& lamp) { return lamp->LightIsOn(); });
  }
  LightObject& Headlamp() const { return *Lighting->Lights(Main).front(); }
  // The red channel of the glass's emission stands for its brightness; it reads 0 while no
  // emission has been set.
  float Glow() const { return Headlamp().Owner().Require<MeshRenderer>().Properties.Emission.value_or(Color{}).r; }
  // Hands over the events so far and leaves the list empty, so each call gives only what happened
  // since the last.
  std::vector<Switched> TakeEvents() { return std::exchange(Events, {}); }

  Ref<CarLighting> Lighting;
  std::vector<Switched> Events;
};

TEST_F(Lights, EverySwitchIsToldAndTheIndicatorsTakeOverFromEachOther) {
  RunFrames(1);
  // Drops whatever was reported while the car started.
  TakeEvents();
  struct Case {
    std::function<void(CarLighting&)> Press;
    std::vector<Switched> Told;
  };
  const auto turns = [](TurnsStates state) { return [state](CarLighting& lights) { lights.TurnsEnable(state); }; };
  // The steps run in order on one lighting, each from the state the last one left. Choosing the
  // current turn state again switches it off. One event is told per change: going from right to
  // left reports only the left, and the hazards report only the right side, though both blink.
  const Case cases[]{
      {[](CarLighting& lights) { lights.SwitchMainLights(); }, {{Main, true}}},
      {[](CarLighting& lights) { lights.SwitchMainLights(); }, {{Main, false}}},
      {turns(TurnsStates::Right), {{TurnRight, true}}},
      {turns(TurnsStates::Right), {{TurnRight, false}}},
      {turns(TurnsStates::Right), {{TurnRight, true}}},
      {turns(TurnsStates::Left), {{TurnLeft, true}}},
      {turns(TurnsStates::Alarm), {{TurnRight, true}}},
      {turns(TurnsStates::Alarm), {{TurnRight, false}}},
      {turns(TurnsStates::Off), {}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    cases[i].Press(*Lighting);
    EXPECT_EQ(TakeEvents(), cases[i].Told) << "switch " << i;
    // Step 5 is the change from right to left, where the right side goes out without an event of
    // its own.
    if (i == 5) {
      EXPECT_TRUE(Shines(TurnLeft));
      EXPECT_TRUE(IsDark(TurnRight)) << "right, then left: the right goes out";
      EXPECT_EQ(Lighting->CurrentTurnsState(), TurnsStates::Left);
    }
  }
  EXPECT_EQ(Lighting->CurrentTurnsState(), TurnsStates::Off);
}

TEST_F(Lights, HazardsBlinkBothSidesHalfASecondOnAndOff) {
  Lighting->TurnsEnable(TurnsStates::Alarm);
  // The checks fall at 0.25, 0.75, 1.25 and 1.75 s, in the middle of each half-second phase, so a
  // frame more or less does not matter. Asking for both lit or both dark also rules out sides that
  // blink in turn.
  for (const auto& [at, lit] : {std::pair{0.25f, true}, {0.5f, false}, {0.5f, true}, {0.5f, false}}) {
    RunSeconds(at);
    EXPECT_EQ(Shines(TurnLeft) && Shines(TurnRight), lit) << Time::Now();
    EXPECT_EQ(IsDark(TurnLeft) && IsDark(TurnRight), !lit) << Time::Now();
  }
}

TEST_F(Lights, ASoftLampGlowsUpInATenthAndFadesOutOverHalfASecond) {
  RunFrames(1);
  Lighting->SwitchMainLights();
  RunSeconds(0.05f);
  // Half of the 0.1 s rise has passed, so the glow is about half of a full 2.
  EXPECT_NEAR(Glow(), 2 * 0.5f, 0.2f);
  RunSeconds(0.07f);
  // By 0.12 s the rise is over and the value must be exact, not merely close.
  EXPECT_EQ(Glow(), Headlamp().Intensity);

  Lighting->SwitchMainLights();
  RunSeconds(0.25f);
  // The fade starts from 1, not from the full intensity: 1 - 2 * 0.25 = 0.5.
  EXPECT_NEAR(Glow(), 0.5f, 0.06f) << "from white to black at 2 a second";
  RunSeconds(0.3f);
  EXPECT_EQ(Glow(), 0);
}

TEST_F(Lights, ASoftLampSwitchedWhileAwayShowsItsStateOnReturn) {
  RunFrames(1);
  Lighting->SwitchMainLights();
  RunSeconds(0.2f);
  ASSERT_EQ(Glow(), Headlamp().Intensity);
  Headlamp().Owner().SetActive(false);
  Lighting->SwitchMainLights();
  // No frame runs between the return and the check, so the lamp must take its final look as it
  // comes back and not fade from the old one.
  Headlamp().Owner().SetActive(true);
  EXPECT_EQ(Glow(), 0);

  Lighting->SwitchMainLights();
  // At 0.04 s the rise of 0.1 s is still under way.
  RunSeconds(0.04f);
  Headlamp().Owner().SetActive(false);
  Headlamp().Owner().SetActive(true);
  EXPECT_EQ(Glow(), Headlamp().Intensity) << "a fade cut short ends where it was going";
}

TEST_F(Lights, EachLampStartsAsItsSwitchSaysWhateverItLookedLikeBefore) {
  for (const bool lit : {true, false}) {
    SCOPED_TRACE(lit);
    Spawn({}, CarTemplate("hatchback", [lit](CarRig& rig) {
            for (LightObject* lamp : rig.Root.GetAllInChildren<LightObject>()) {
              if (lamp->CarLightType != Main) continue;
              lamp->EnableOnStart = lit;
              // The beam starts in the opposite state, so a lamp that left it alone at the start
              // would fail.
              lamp->LightGO->Owner().SetActive(!lit);
            }
          }));
    for (const auto& lamp : Car->Owner().Require<CarLighting>().Lights(Main)) {
      EXPECT_EQ(lamp->LightIsOn(), lit);
      EXPECT_EQ(lamp->LightGO->Owner().IsActiveSelf(), lit);
    }
  }
}

TEST_F(Lights, TheBrakeLampsLightAtTheLightestTouchOfTheBrake) {
  // The car has to be rolling: from a standstill the same pedal would ask for reverse.
  SpeedUpTo(10);
  Release(Key::Up);
  Hold({600, 400});  // so that the keys leave the pedals alone
  Driver->SetAcceleration(0);
  Driver->SetBrakeReverse(0.05f);
  RunFrames(2);
  // Makes sure that so light a touch reaches the car as braking at all, without which the lamps
  // would prove nothing.
  ASSERT_GT(Car->CurrentBrake(), 0);
  EXPECT_TRUE(Shines(Brake));
  Driver->SetBrakeReverse(0);
  RunFrames(2);
  EXPECT_TRUE(IsDark(Brake));
  Lift();
}

TEST_F(Lights, ADeadLampStaysDarkAndItsAnimatorIsToldItBrokeButNotThatItWentOut) {
  Spawn({}, CarTemplate("hatchback", [](CarRig& rig) {
          for (LightObject* lamp : rig.Root.GetAllInChildren<LightObject>()) lamp->Owner().Add<Animator>();
        }));
  // The spawn above replaced the car, and the fixture's lighting belonged to the old one.
  Lighting = Car->Owner().Require<CarLighting>();
  LightObject& lamp = Headlamp();
  const Animator& animator = lamp.Owner().Require<Animator>();
  const Object& beam = lamp.LightGO->Owner();
  Lighting->SwitchMainLights();
  ASSERT_TRUE(animator.Flag("LightIsOn") && beam.IsActiveSelf());
  lamp.Kill();
  EXPECT_TRUE(animator.Flag("IsBroken"));
  EXPECT_FALSE(beam.IsActiveSelf());
  // While the lamp is broken, switching it off changes neither beam nor animator, but it is
  // remembered: the repair below leaves the beam dark.
  lamp.Switch(false);
  EXPECT_TRUE(animator.Flag("LightIsOn")) << "a broken lamp's animator keeps its last state";
  lamp.Switch(true);
  EXPECT_FALSE(lamp.LightIsOn()) << "a broken lamp cannot be lit";
  lamp.RestoreObject();
  EXPECT_FALSE(animator.Flag("IsBroken"));
  EXPECT_FALSE(beam.IsActiveSelf()) << "it was switched off while broken";
  lamp.Switch(true);
  lamp.Kill();
  lamp.RestoreObject();
  EXPECT_TRUE(beam.IsActiveSelf()) << "back on, as it was switched";
}

TEST_F(Lights, ASoftLampGlowsAtItsFullAlphaAndItsBeamGoesOutAsSoonAsItIsSwitchedOff) {
  RunFrames(1);
  Lighting->SwitchMainLights();
  RunSeconds(0.05f);
  const auto emission = [&] {
    return Headlamp().Owner().Require<MeshRenderer>().Properties.Emission.value_or(Color{});
  };
  // Only the colour rises step by step; alpha has its full value from the beginning.
  EXPECT_EQ(emission().a, Headlamp().Intensity) << "half-way up";
  RunSeconds(0.1f);
  ASSERT_TRUE(Headlamp().LightGO->Owner().IsActiveSelf());
  Lighting->SwitchMainLights();
  // One frame is enough to put out the beam, while the glass has barely begun its half-second
  // fade.
  RunFrames(1);
  EXPECT_FALSE(Headlamp().LightGO->Owner().IsActiveSelf());
  EXPECT_GT(Glow(), 0.5f) << "while the glass still fades";
}

TEST_F(Lights, ATrailersLightingRepeatsEverySwitchAndAnEmptyGroupIsNeverOn) {
  auto& trailer = Instantiate(CarTemplate("hatchback"), Pose{{20, 0, 0}}).Require<CarLighting>();
  RunFrames(1);
  Lighting->AdditionalLighting = trailer;
  // Works on any lighting, but unlike Shines it is true for an empty group. The checks that expect
  // false on the same groups show that the trailer has such lamps.
  const auto shines = [](const CarLighting& lighting, CarLightType type) {
    return std::ranges::all_of(lighting.Lights(type), [](const auto& lamp) { return lamp->LightIsOn(); });
  };
  Lighting->TurnsEnable(TurnsStates::Right);
  RunFrames(1);
  EXPECT_TRUE(shines(trailer, TurnRight));
  Lighting->TurnsEnable(TurnsStates::Right);
  RunFrames(1);
  EXPECT_FALSE(shines(trailer, TurnRight));

  // Gear -1 is reverse; the lamps of car and trailer follow within the call, without a frame in
  // between.
  Lighting->OnChangeGear(-1);
  ASSERT_TRUE(shines(trailer, Reverse) && Shines(Reverse));
  Lighting->SwithOffAllLights();
  EXPECT_TRUE(IsDark(Reverse));
  EXPECT_FALSE(shines(trailer, Reverse));

  Lighting->OnChangeGear(-1);
  Lighting->SetCar(nullptr);
  EXPECT_TRUE(IsDark(Reverse)) << "a lighting that leaves its car switches the reverse lamps off";

  // This lighting has no lamps at all, so switching leaves its main lights off.
  auto& bare = Object::Create("Bare").Add<CarLighting>();
  RunFrames(1);
  bare.SwitchMainLights();
  EXPECT_FALSE(bare.MainLightsIsOn());
}

}  // namespace
}  // namespace wd::Vantor
