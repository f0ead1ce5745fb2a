/*
 * Pins down when objects and components are created, woken, searched, copied, moved and destroyed.
 * Probes append a note for each callback they get, and the tests compare the order of those notes
 * after Step or RunFrames has driven the engine. Some effects are expected at once, such as
 * deactivation or being skipped by searches, while destruction itself waits for the frame to run,
 * so many tests call Step between an action and its check. Template copies, events, pools and the
 * app's pause are checked on the same world.
 */
#include "engine/scene/application.h"
#include "engine/scene/event.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"
#include "support/probe.h"

namespace wd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using Lifecycle = ProbeTest;

// Load waits for a Step to build the scene, so two steps give one round of callbacks. "built" is
// noted last in the builder yet comes before any probe's note, because the new objects stay inert
// until the builder returns.
TEST_F(Lifecycle, ASceneIsBuiltInertAndThenWakesInOrder) {
  Scene::Register("Level", [&] {
    AddProbe("a");
    AddProbe("b");
    AddProbe("asleep").Owner().SetActive(false);
    Notes.push_back("built");
  });
  Scene::Load("Level");
  Step();
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("built", "a.created", "b.created", "a.activated", "b.activated", "a.started",
                                       "b.started", "a.step", "b.step", "a.frame", "b.frame", "a.late", "b.late"));

  // Creation was put off as well: an object that starts inactive hears nothing until it is first
  // activated, and then hears both at once.
  Scene::Roots().back()->SetActive(true);
  EXPECT_THAT(TakeNotes(), ElementsAre("asleep.created", "asleep.activated"));
}

// Deactivation takes effect at once, so b misses its frame. Destroy only marks: c and a still get
// their frame and late calls and go at the end, in the order in which they were doomed. The new
// object starts within this frame and joins at the late call, having missed the frame call.
TEST_F(Lifecycle, HandlersMayDeactivateDestroyAndCreateOthers) {
  Probe& a = AddProbe("a");
  Probe& b = AddProbe("b");
  const Ref c = AddProbe("c");
  Step();
  a.Planted["frame"] = [&] {
    b.Owner().SetActive(false);
    c->Owner().Destroy();
    a.Owner().Destroy();
    AddProbe("new");
  };
  TakeNotes();
  // The frame is too short for a physics step, so no step notes appear.
  RunFrames(1, 0.001f);
  EXPECT_THAT(TakeNotes(), ElementsAre("a.frame", "b.deactivated", "new.created", "new.activated", "c.frame",
                                       "new.started", "a.late", "c.late", "new.late", "c.deactivated", "a.deactivated",
                                       "c.destroyed", "a.destroyed"));
  EXPECT_FALSE(c);
}

TEST_F(Lifecycle, AStaleReferenceStaysNullAndThrowsInsideItsHandlerOnly) {
  const Ref stale = Object::Create("gone");
  stale->Destroy();
  Step();
  AddProbe("user").Planted["frame"] = [&] { stale->SetActive(false); };  // takes over the freed slot
  AddProbe("next");
  Step();
  // The slot is in use again, by another object, and the old reference must not resolve to it.
  EXPECT_FALSE(stale);
  EXPECT_THAT(TakeErrors(), ElementsAre("Probe on \"user\": followed a null reference to Object"));
  EXPECT_THAT(Notes, testing::Contains("next.frame"));
}

TEST_F(Lifecycle, ASceneLoadSparesKeptObjectsAndRestartsTime) {
  Scene::Register("Next", [] {});
  const Ref kept = AddProbe("kept");
  kept->Owner().KeepAcrossScenes();
  Probe& other = AddProbe("other");
  // An object made while the old scene is torn down must go with it, or it would turn up among the
  // roots below.
  other.Planted["destroyed"] = [] { Object::Create("last word"); };
  Time::SetScale(0);
  Scene::Load("Next");
  // An unknown name is reported and leaves the pending load of "Next" in force.
  Scene::Load("Nowhere");
  Step();
  EXPECT_EQ(Scene::Name(), "Next");
  EXPECT_THAT(Scene::Roots(), ElementsAre(&kept->Owner()));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(Lifecycle, ATemplateThatThrowsLeavesNothingBehind) {
  const Template broken{"Broken", [&](Object& root) {
                          AddProbe("part", &root);
                          throw std::runtime_error("bad file");
                        }};
  EXPECT_THROW(Instantiate(broken), std::runtime_error);
  Step();
  // The half-built part was never woken, so it leaves no notes, not even of its destruction.
  EXPECT_THAT(Notes, IsEmpty());
  EXPECT_EQ(World::Get().ObjectCount(), 0u);
}

// Holds a reference in each form that a copy has to redirect: a single one, a list, and the owner
// of an event's handler.
struct Linked : Component {
  Ref<Linked> Partner;
  std::vector<Ref<Object>> Targets;
  Event<> Rang;
  int Rings = 0;

  void Ring() { ++Rings; }
};

TEST_F(Lifecycle, ACopyPointsAtItsOwnPartsAndKeepsOutsideReferences) {
  Object& outside = Object::Create("outside");
  auto& head = Object::Create("head").Add<Linked>();
  auto& tail = head.Owner().AddChild("tail", {0, 0, 2}).Add<Linked>();
  head.Partner = tail;
  tail.Partner = head;
  head.Targets = {outside, tail.Owner()};
  head.Rang.Add(tail, &Linked::Ring);

  // The quarter turn carries the tail's offset of 2 along z over to x, so the copied tail lands at
  // 5 + 2 = 7.
  Object& copy = Instantiate(head.Owner(), Pose{{5, 0, 0}, Euler(0, 90, 0)});
  auto& copiedHead = copy.Require<Linked>();
  auto& copiedTail = copy.FindChild("tail")->Require<Linked>();
  // The copied event must call the copied tail; a handler still bound to the original would count
  // in tail.Rings instead.
  copiedHead.Rang();

  EXPECT_EQ(copiedHead.Partner.Get(), &copiedTail);
  EXPECT_EQ(copiedTail.Partner.Get(), &copiedHead);
  EXPECT_THAT(copiedHead.Targets, ElementsAre(Ref(outside), Ref(copiedTail.Owner())));
  EXPECT_EQ(head.Partner.Get(), &tail);
  EXPECT_EQ(std::pair(tail.Rings, copiedTail.Rings), std::pair(0, 1));
  EXPECT_THAT(copiedTail.Owner().Position(), IsNear(Vec3(7, 0, 0), 1e-5f));
}

TEST_F(Lifecycle, AnEventToleratesChangesWhileItFiresAndDropsDeadOwners) {
  Event<int> event;
  auto& first = Object::Create("first").Add<Plain>();
  auto& second = Object::Create("second").Add<Plain>();
  auto& late = Object::Create("late").Add<Plain>();
  // During event(1) this handler drops itself and the second one, which must then not run in the
  // same firing. The handler it adds must wait for the next firing, so "2" is noted and "1" is
  // not.
  event.Add(first, [&](int) {
    event.Remove(first);
    event.Remove(second);
    event.Add(late, [&](int value) { Notes.push_back(std::to_string(value)); });
  });
  event.Add(second, [&](int) { Notes.push_back("removed"); });
  event(1);
  event(2);
  late.Destroy();
  Step();
  event(3);
  EXPECT_THAT(Notes, ElementsAre("2"));
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseAndFollowsTheNewParent) {
  Object& parent = Object::Create("parent");
  parent.SetLocalPose({{1, 2, 3}, Euler(10, 70, 30)});
  parent.SetLocalScale(Vec3{2});
  Object& child = Object::Create("child");
  child.SetPosition({4, 5, 6});
  child.SetParent(&parent);
  // The child keeps its world scale of 1 under a parent scaled by 2; otherwise the point would
  // land at x = 6.
  EXPECT_THAT(child.TransformPoint({1, 0, 0}), IsNear(Vec3(5, 5, 6), 1e-4f));
  parent.SetPosition({1, 3, 3});
  EXPECT_THAT(child.Position(), IsNear(Vec3(4, 6, 6), 1e-4f));
  // A parent placed under its own child would close a loop in the tree.
  EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

struct MoveCounter : Component {
  int Heard = 0;
  void OnMoved(const Object& /*origin*/) override { ++Heard; }
};

TEST_F(Lifecycle, EveryMoveReachesTheListenersBelowAndTheirPosesFollow) {
  Object& root = Object::Create("root");
  auto& leaf = root.AddChild("middle").AddChild("leaf", {1, 0, 0}).Add<MoveCounter>();
  Object& plain = root.AddChild("plain", {0, 0, 1});
  Object& moved = Object::Create("moved");
  auto& deep = moved.AddChild("deep").Add<MoveCounter>();
  // The listener already sits below `moved`, so attaching the branch must make root's moves reach
  // it from here on.
  moved.SetParent(&root.AddChild("side"), Keep::LocalPose);
  EXPECT_THAT(deep.Owner().Position(), IsNear(Vec3{}, 1e-6f));
  // Building the tree may have been heard as moves, so counting starts here.
  leaf.Heard = deep.Heard = 0;

  // Between the moves nothing reads a pose, so the objects in between stay stale.
  for (const Vec3& position : {Vec3{0, 1, 0}, Vec3{0, 2, 0}, Vec3{0, 3, 0}}) root.SetPosition(position);
  // Three moves are three calls, even though no pose was read between them: a stale pose must not
  // swallow the next notice.
  EXPECT_EQ(leaf.Heard, 3);
  EXPECT_EQ(deep.Heard, 3);
  EXPECT_THAT(leaf.Owner().Position(), IsNear(Vec3{1, 3, 0}, 1e-6f));
  EXPECT_THAT(plain.Position(), IsNear(Vec3{0, 3, 1}, 1e-6f));
  root.SetRotation(Euler(0, 90, 0));
  EXPECT_THAT(leaf.Owner().Position(), IsNear(root.TransformPoint({1, 0, 0}), 1e-6f));
  EXPECT_THAT(plain.Position(), IsNear(root.TransformPoint({0, 0, 1}), 1e-6f));
  EXPECT_EQ(deep.Heard, 4);
}

TEST_F(Lifecycle, AChildMovesAmongItsSiblings) {
  Object& parent = Object::Create("parent");
  Object &a = parent.AddChild("a"), &b = parent.AddChild("b"), &c = parent.AddChild("c");
  c.SetSiblingIndex(1);
  EXPECT_THAT(parent.Children(), testing::ElementsAre(&a, &c, &b));
  // An index past the end is clamped to the last place.
  a.SetSiblingIndex(9);
  EXPECT_THAT(parent.Children(), testing::ElementsAre(&c, &b, &a));
}

TEST_F(Lifecycle, APoolReusesInstancesAndAnOldDelayDoesNotTakeThemBack) {
  auto& pool = Object::Create("pool").Add<Pool>();
  pool.Name = "Effects";
  pool.Items = {{"Puff", [](Object&) {}}};
  Object& first = Pool::Named("Effects").Spawn("Puff", {});
  // The delayed despawn belongs to this use of the instance. The immediate one returns it, the
  // next Spawn hands it out again, and when the delay runs out during the two seconds it must not
  // end that second use.
  pool.Despawn(first, 1);
  pool.Despawn(first);
  EXPECT_EQ(&pool.Spawn("Puff", {}), &first);
  EXPECT_NE(&pool.Spawn("Puff", {}), &first);
  RunSeconds(2);
  EXPECT_TRUE(first.IsActive());
  EXPECT_THROW(pool.Spawn("Spark", {}), std::runtime_error);
}

TEST_F(Lifecycle, APoolIsFoundByItsNameWhileItsObjectIsActive) {
  auto& effects = Object::Create("effects").Add<Pool>();
  auto& debris = Object::Create("debris").Add<Pool>();
  effects.Name = "Effects";
  debris.Name = "Debris";
  EXPECT_EQ(&Pool::Named("Effects"), &effects);
  EXPECT_EQ(&Pool::Named("Debris"), &debris);
  effects.Owner().SetActive(false);
  // The name is lost as soon as the object is deactivated, without a Step, and found again once it
  // is active.
  EXPECT_THROW(Pool::Named("Effects"), std::runtime_error);
  EXPECT_EQ(&Pool::Named("Debris"), &debris);
  effects.Owner().SetActive(true);
  EXPECT_EQ(&Pool::Named("Effects"), &effects);
  debris.Owner().Destroy();
  Step();
  EXPECT_THROW(Pool::Named("Debris"), std::runtime_error);
  EXPECT_EQ(&Pool::Named("Effects"), &effects);
}

struct Motor : Component {};
struct Diesel : Motor {};
// Not a Component, so a search for it has to cross to a second base, and the pointer found may
// differ in address from the component's.
struct Tuned {
  virtual ~Tuned() = default;
};
struct TunedDiesel : Diesel, Tuned {};

TEST_F(Lifecycle, SearchesFindEveryComponentOfAClassOrItsDescendantsAndSkipTheDoomed) {
  // Each class in turn answers searches for several others, first on one object and then on another.
  Object& first = Object::Create("first");
  Diesel& diesel = first.Add<Diesel>();
  TunedDiesel& tuned = first.Add<TunedDiesel>();
  Object& second = AddProbe("second").Owner();
  Motor& motor = second.Add<Motor>();
  Step();

  // The first match in the order of adding wins, and a derived class counts as a match.
  EXPECT_EQ(first.Get<Motor>(), &diesel);
  EXPECT_THAT(first.GetAll<Diesel>(), ElementsAre(&diesel, &tuned));
  EXPECT_EQ(first.Get<Tuned>(), static_cast<Tuned*>(&tuned));
  EXPECT_EQ(first.Get<Probe>(), nullptr);
  EXPECT_EQ(second.Get<Diesel>(), nullptr);
  EXPECT_EQ(second.Get<Tuned>(), nullptr);
  EXPECT_EQ(second.Get<Motor>(), &motor);
  EXPECT_THAT(Scene::FindAll<Motor>(), ElementsAre(&diesel, &tuned, &motor));

  diesel.Destroy();
  // Without a Step in between, the doomed component still exists but is already passed over.
  EXPECT_EQ(first.Get<Motor>(), &tuned);
  EXPECT_EQ(Scene::Find<Diesel>(), &tuned);
}

TEST_F(Lifecycle, TheWorldListsTheActiveComponentsOfAClassAndItsDescendantsAsTheyComeAndGo) {
  Object &first = Object::Create("first"), &second = Object::Create("second");
  TunedDiesel& tuned = first.Add<TunedDiesel>();
  Diesel &diesel = first.Add<Diesel>(), &spare = second.Add<Diesel>(), &third = Object::Create("third").Add<Diesel>();
  Motor& motor = second.Add<Motor>();
  World& world = World::Get();
  EXPECT_THAT(world.AllActive<Motor>(), UnorderedElementsAre(&diesel, &tuned, &motor, &spare, &third));
  EXPECT_THAT(world.AllActive<Tuned>(), ElementsAre(static_cast<Tuned*>(&tuned)));

  // Switching off the object or just the component takes it out of the lists of its class and its
  // base classes alike.
  first.SetActive(false);
  third.SetEnabled(false);
  EXPECT_THAT(world.AllActive<Motor>(), UnorderedElementsAre(&motor, &spare));
  first.SetActive(true);
  third.SetEnabled(true);
  EXPECT_THAT(world.AllActive<Diesel>(), UnorderedElementsAre(&diesel, &tuned, &spare, &third));

  diesel.Destroy();
  EXPECT_THAT(world.AllActive<Diesel>(), UnorderedElementsAre(&tuned, &spare, &third)) << "doomed";
  second.Destroy();
  Step();
  EXPECT_THAT(world.AllActive<Motor>(), UnorderedElementsAre(&tuned, &third));
}

TEST_F(Lifecycle, TheAppIsPausedOnceHoweverManyReasonsHold) {
  struct Listener : Component {
    std::vector<bool> Heard;
    void OnAppPaused(bool paused) override { Heard.push_back(paused); }
  };
  auto& listener = Object::Create("listener").Add<Listener>();
  Application& app = Application::Get();
  app.SetCovered(true);
  RunSeconds(1);
  app.SetInBackground(true);
  RunSeconds(1);
  // One of two reasons has gone, and the listener must not hear of it; the resume comes with the
  // second. Of the two seconds run, game time counts none and real time counts one.
  app.SetInBackground(false);
  app.SetCovered(false);
  EXPECT_THAT(listener.Heard, ElementsAre(true, false));
  EXPECT_EQ(Time::Now(), 0);
  EXPECT_NEAR(Time::RealNow(), 1, 1e-4);
}

}  // namespace
}  // namespace wd
