/*
 * Checks when waits, invokes and tweens end, within a frame and over time, and what ends them
 * early. The small routines below wait and then call an action, which notes its place or counts,
 * while Step, RunFrames and RunSeconds drive the clock at 60 frames a second. Work belongs to the
 * component that started it, so destroying that component's object ends it.
 */
#include "engine/animation/tween.h"
#include "support/probe.h"

namespace wd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Timing = ProbeTest;

// The parameters are taken by value because the coroutine outlives the call: a reference to a
// temporary would dangle after the first wait.
Routine After(Wait wait, std::function<void()> action) {
  co_await wait;
  action();
}

// Runs up to its first wait inside StartRoutine, so the count is 1 before any frame has passed.
// `count` must outlive the routine.
Routine Counting(int* count, std::function<void()> afterEach) {
  while (true) {
    ++*count;
    afterEach();
    co_await NextFrame();
  }
}

Routine Twice(Wait wait, std::function<void()> action) {
  co_await After(wait, action);
  co_await After(wait, action);
}

TEST_F(Timing, EachKindOfWaitEndsAtItsPlaceInTheFrame) {
  Probe& a = AddProbe("a");
  Step();
  const auto note = [&](const char* text) { return [this, text] { Notes.push_back(text); }; };
  // The order of starting is scrambled on purpose to differ from the order expected; even the
  // tween of length 0 completes at its place in the frame and not here.
  a.StartRoutine(After(WaitEndOfFrame(), note("end of frame")));
  Tween::LocalScale(a, a.Owner(), Vec3{2}, 0).OnComplete(note("tween"));
  a.Invoke(0, note("invoke"));
  a.StartRoutine(After(NextFrame(), note("routine")));
  a.StartRoutine(After(WaitPhysicsStep(), note("after step")));
  TakeNotes();
  Step();
  EXPECT_THAT(Notes,
              ElementsAre("a.step", "after step", "a.frame", "routine", "invoke", "tween", "a.late", "end of frame"));
}

TEST_F(Timing, ARoutineEndsAtItsNextWaitWhenItCutsTheGroundFromUnderItself) {
  const std::vector<std::function<void(Plain&)>> endings{
      [](Plain& self) { self.StopRoutine("Count"); },
      [](Plain& self) { self.StopAllRoutines(); },
      [](Plain& self) { self.Owner().Destroy(); },
      [](Plain& self) {
        // Being active again at the next frame must not revive the routine.
        self.Owner().SetActive(false);
        self.Owner().SetActive(true);
      },
  };
  for (const auto& end : endings) {
    auto& runner = Object::Create("runner").Add<Plain>();
    int count = 0;
    // On the third round the routine calls `end` while it is itself running; it goes on to its
    // co_await and is not resumed, so the count stays at 3.
    const RoutineHandle handle =
        runner.StartRoutine(Counting(&count, [&] { count == 3 ? end(runner) : void(); }), "Count");
    EXPECT_EQ(count, 1);
    RunFrames(10);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(Timing, AnInnerRoutineRunsInTurnAndItsFailureEndsTheOuterOne) {
  auto& runner = Object::Create("runner").Add<Plain>();
  std::vector<long> frames;
  runner.StartRoutine(Twice(WaitSeconds(0.5f), [&] { frames.push_back(Time::Frame()); }));
  // The first inner failure ends the outer routine too, so the second round does not run and one
  // error is reported, not two. The other routine goes on.
  runner.StartRoutine(Twice(WaitSeconds(0.1f), [] { throw std::runtime_error("slipped"); }));
  RunSeconds(2);
  EXPECT_THAT(frames, ElementsAre(30, 60));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"runner\": slipped")));
}

TEST_F(Timing, AtTimeScaleZeroOnlyFramesAndRealTimeGoOn) {
  Probe& a = AddProbe("a");
  Journal done;
  a.StartRoutine(After(WaitSeconds(0.1f), [&] { done.push_back("scaled wait"); }));
  a.StartRoutine(After(WaitRealSeconds(0.1f), [&] { done.push_back("real wait"); }));
  a.Invoke(0.1f, [&] { done.push_back("invoke"); });
  Tween::LocalScale(a, a.Owner(), Vec3{2}, 0.1f).OnComplete([&] { done.push_back("scaled tween"); });
  Tween::LocalPosition(a, a.Owner(), Vec3{2}, 0.2f).UseRealTime().OnComplete([&] { done.push_back("real tween"); });
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_THAT(std::exchange(done, {}), ElementsAre("real wait", "real tween"));
  EXPECT_EQ(std::ranges::count(Notes, "a.step"), 0);
  EXPECT_EQ(std::ranges::count(Notes, "a.frame"), 60);
  Time::SetScale(1);
  // No scaled time passed during the second at scale 0, so the full 0.1 seconds still had to run.
  RunSeconds(0.1f);
  EXPECT_THAT(done, ElementsAre("scaled wait", "invoke", "scaled tween"));
}

TEST_F(Timing, AStallIsClampedToAFewSteps) {
  AddProbe("a");
  RunFrames(1, 30);
  EXPECT_EQ(std::ranges::count(Notes, "a.step"), 5);
}

TEST_F(Timing, InvokesAndTweensEndWithTheirOwner) {
  auto& owner = Object::Create("owner").Add<Plain>();
  Object& target = Object::Create("target");
  int beats = 0;
  // Beats fall at 0.5, 0.75 and 1 second, and then the owner goes. The tween stops with it
  // halfway, at x = 1, although its target lives on.
  owner.InvokeRepeating(0.5f, 0.25f, [&] { ++beats; });
  Tween::LocalPosition(owner, target, {2, 0, 0}, 2).SetEase(Ease::Linear).OnComplete([&] { Notes.push_back("done"); });
  owner.Owner().Destroy(1);
  RunSeconds(3);
  EXPECT_EQ(beats, 3);
  EXPECT_NEAR(target.Position().x, 1, 1e-3);
  EXPECT_THAT(Notes, IsEmpty());
}

TEST_F(Timing, ADelayedTweenStartsFromTheValueOfThatMomentAndYoyos) {
  auto& owner = Object::Create("owner").Add<Plain>();
  Object& target = owner.Owner();
  Tween::LocalPosition(owner, target, {3, 0, 0}, 1).SetDelay(1).SetEase(Ease::Linear).SetLoops(2, LoopMode::Yoyo);
  target.SetPosition({1, 0, 0});
  // Waits at 1 for a second, climbs from 1 to 3 in the next and returns in the third. The start is
  // 1 and not 0, because the target moved during the delay.
  for (float expected : {1.0f, 1.0f, 2.0f, 3.0f, 2.0f, 1.0f, 1.0f}) {
    RunSeconds(0.5f);
    EXPECT_NEAR(target.Position().x, expected, 1e-3);
  }
}

}  // namespace
}  // namespace wd
