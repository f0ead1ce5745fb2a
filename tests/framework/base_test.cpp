/*
 * Checks the base pieces on a running engine: the starting pose that a component remembers, the
 * choice of a singleton, and state kept for a type. Scenes are registered as builder functions
 * that run once the scene is loaded, so the tests load by name and run a frame before looking.
 * AppState is reached alike from a test body, a scene builder and, through TwinVisits, a second
 * source file.
 */
#include "framework/base/app_state.h"
#include "framework/base/singleton_game.h"
#include "framework/online/gps_manager.h"
#include "framework/popups/popup_confirm.h"
#include "support/engine_test.h"

namespace wd {

int& TwinVisits();

namespace {

using namespace testing;
using BaseTest = EngineTest;

struct Visits {
  int Count = 0;
};

TEST_F(BaseTest, AComponentReturnsToWhereItWasCreated) {
  Object& parent = Object::Create("Parent");
  parent.SetPosition({10, 0, 0});
  Object& child = parent.AddChild("Child", {1, 2, 3});
  child.SetLocalScale(Vec3{3});
  // The pose is recorded on creation: local (1, 2, 3), world (11, 2, 3) and scale 3. The two
  // changes below must not alter it.
  auto& base = child.Add<Varnok::MonoBase>();
  parent.SetPosition({20, 0, 0});
  child.SetLocalScale(Vec3{5});

  base.ResetScale();
  // This restores the world position although the parent has moved on to x = 20. The local reset
  // further down follows the parent instead: 20 + 1 = 21.
  base.ResetPositionToBegin();
  EXPECT_EQ(child.LocalScale(), Vec3{3});
  EXPECT_EQ(child.Position(), Vec3(11, 2, 3));
  base.ResetLocalPositionToBegin();
  EXPECT_EQ(child.Position(), Vec3(21, 2, 3));

  base.SetActive(false);
  EXPECT_FALSE(child.IsActiveSelf());
  base.SetActive(true);
  EXPECT_TRUE(child.IsActiveSelf());

  struct Forgetful : Varnok::MonoBase {
    void OnCreated() override {}
  };
  const auto& forgetful = child.Add<Forgetful>();
  EXPECT_FALSE(forgetful.trans) << "an override that does not call the base keeps nothing";
  EXPECT_THAT((std::array{forgetful.BeginPosition, forgetful.BeginLocalPosition, forgetful.BeginScale}), Each(Vec3{}));
}

TEST_F(BaseTest, ASingletonIsTheFirstActiveOneOfItsSceneOrElseANewOne) {
  Scene::Register("Three", [] {
    for (const char* name : {"Hidden", "First", "Second"}) Object::Create(name).Add<PopupConfirm>();
    Scene::FindByName("Hidden")->SetActive(false);
  });
  PopupConfirm& made = PopupConfirm::Instance();
  EXPECT_EQ(made.Owner().Name, "(singleton) PopupConfirm");
  EXPECT_EQ(&PopupConfirm::Instance(), &made);

  Scene::Load("Three");
  RunFrames(1);
  Object& first = PopupConfirm::Instance().Owner();
  EXPECT_EQ(first.Name, "First");
  // Hidden is not counted because its object is inactive, and the singleton made before the load
  // has gone with its scene.
  EXPECT_EQ(Scene::FindAll<PopupConfirm>().size(), 2u);
  first.SetActive(false);
  EXPECT_EQ(PopupConfirm::Instance().Owner().Name, "First") << "kept for as long as it lives";
  Scene::FindByName("Second")->Require<PopupConfirm>().SetEnabled(false);
  first.Destroy();
  RunFrames(1);
  EXPECT_EQ(PopupConfirm::Instance().Owner().Name, "Second") << "on an active object, if not active itself";

  Scene::Register("Switched", [] {
    for (const char* name : {"Off", "On"}) Object::Create(name).Add<PopupConfirm>();
    Scene::FindByName("Off")->Require<PopupConfirm>().SetEnabled(false);
  });
  Scene::Load("Switched");
  RunFrames(1);
  EXPECT_EQ(PopupConfirm::Instance().Owner().Name, "On") << "an active one before an older switched-off one";

  EXPECT_EQ(Varnok::GPSManager::Instance().Owner().Name, "(singleton) Varnok.GPSManager");
}

TEST_F(BaseTest, AppStateOutlivesScenesButNotTheEngine) {
  Scene::Register("Next", [] { ++AppState<Visits>().Count; });
  ++AppState<Visits>().Count;
  Scene::Load("Next");
  RunFrames(1);
  EXPECT_EQ(AppState<Visits>().Count, 2);
  Restart();
  EXPECT_EQ(AppState<Visits>().Count, 0);
}

TEST_F(BaseTest, TypesOfOneNameInTwoFilesKeepStatesApart) {
  AppState<Visits>().Count = 3;
  // Both types are spelled wd::Visits inside unnamed namespaces. A store keyed by that spelling
  // would share one counter, and the 3 would read as 5.
  TwinVisits() = 5;
  EXPECT_EQ(AppState<Visits>().Count, 3);
  EXPECT_EQ(TwinVisits(), 5);
}

}  // namespace
}  // namespace wd
