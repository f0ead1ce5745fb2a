/*
 * Builds a small artificial level, the yard, and gives tests a fixture to open and play it.
 * BuildYard lays out what the modes share and then adds the goal of the current mode, so the level
 * and mode must be set before the scene opens; Open keeps that order. Tests then throw the car to
 * the named places and look at what follows.
 */
#pragma once

#include "engine/geometry/mesh_builder.h"
#include "engine/input/input.h"
#include "engine/io/stored_settings.h"
#include "engine/scene/application.h"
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
#include "game/modes/car_main.h"
#include "game/modes/death_zones.h"
#include "game/modes/demolition_object.h"
#include "game/modes/dummy.h"
#include "game/modes/finish.h"
#include "game/popups/popup_win.h"
#include "save/game_context.h"
#include "save/level_models.h"
#include "save/trail_models.h"

namespace wd {

// Each place of the yard lies apart from the others, so that a car is thrown into one at a time.
inline constexpr Vec3 Start{3, 1, 5}, Death{100, 200, 0}, Goal{200, 200, 0}, Water{300, -50, 0}, Lawn{400, 200, 0};

// Adds a collision box, either a trigger zone or a solid. At the default size it reaches 5 units
// from its centre, far less than the distance between the named places.
inline Object& AddBox(Object& level, std::string tag, Vec3 position, bool isZone, Vec3 size = Vec3{10}) {
  Object& box = level.AddChild(tag, position);
  // The move comes after AddChild has used the tag as the object's name; the other way round the
  // name would be lost.
  box.Tag = std::move(tag);
  auto& collider = box.Add<BoxCollider>();
  collider.IsTrigger = isZone;
  collider.Size = size;
  return box;
}

inline Object& AddView(Object& level) {
  Object& view = level.AddChild("View");
  // Hidden from the start, so a test that finds the view active knows that something has shown it.
  view.SetActive(false);
  return view;
}

inline void AddPreview(Object& level) {
  auto& preview = level.Add<CameraPreview>();
  preview.Panel = AddView(level);
  preview.PreviewList = {AddView(level), AddView(level), AddView(level)};
}

inline void AddCrashGoal(Object& level) {
  AddPreview(level);
  Object& death = AddBox(level, "", Death, true);
  death.Add<AreaDeath_Crash>();
  death.Add<AreaDeath>().Mesh = death.Add<MeshRenderer>(CubeMesh());
  Object& goal = AddBox(level, "", Goal, true);
  auto& finish = goal.Add<Finish>();
  finish.CanvasFinish = level.AddChild("Sign");
  finish.Mesh = goal.Add<MeshRenderer>(CubeMesh());
}

inline void AddDummyGoal(Object& level) {
  // This panel starts active, unlike those that AddView makes.
  level.Add<KinoroIntroDummy>().Panel = level.AddChild("Intro");
  level.Add<KinoroDummy>().Panel = AddView(level);
  AddBox(level, "", Death, true).Add<AreaDeath_Dummy>();
  AddBox(level, Tags::Ground, Lawn, false);
  Object& figure = AddBox(level, "", Goal, true);
  // A kinematic body isn't moved by gravity, so the figure stays at the goal until something moves
  // it.
  figure.Add<RigidBody>().IsKinematic = true;
  auto& dummy = figure.Add<Dummy>();
  dummy.Puppet = figure.Add<Ragdoll>();
  // At 20 below the goal the bone is clear of the figure's box, which reaches only 5 down.
  Object& bone = level.AddChild("Bone", Goal + Vec3{0, -20, 0});
  bone.Add<SphereCollider>().SetEnabled(false);
  dummy.Puppet->Bones = {{bone}};
  dummy.SplineMove = level.AddChild("Walker").Add<WaypointMover>();
  dummy.SplineMove->Waypoints = {{}, {0, 0, 100}};
  dummy.Anim = dummy.SplineMove->Owner().Add<WalkAnimation>();
  dummy.Anim->Mover = dummy.SplineMove;
  dummy.Anim->Limbs = {{.Bone = figure.AddChild("Leg"), .Swing = 30}};
}

inline void AddDemolitionGoal(Object& level) {
  AddPreview(level);
  level.Add<KinoroDemolition>().Panel = AddView(level);
  AddBox(level, "", Death, true).Add<AreaDeath_Demolition>();
  auto& target = level.AddChild("Target", Goal).Add<FractureBody>();
  target.Blocks = {{.Place = {{0, -0.6f, 0}}, .Size = {4, 2, 4}}};
  target.ChunkCount = 4;
  target.Owner().Add<DemolitionObject>().Rigid = target;
}

inline void BuildYard(Object& level) {
  auto& rules = level.Add<LevelGame>();
  rules.WaterPosY = Water.y;
  rules.CarPosition = level.AddChild("Start", Start);
  AddBox(level, Tags::Water, {}, true, {1000, 10, 1000});
  // Centred at -1 and 2 thick, so the ground's surface is at height 0. It reaches 30 units each
  // way, which takes in Start but none of the other places.
  AddBox(level, "", {0, -1, 0}, false, {60, 2, 60});
  constexpr std::array Goals{AddCrashGoal, AddDummyGoal, AddDemolitionGoal};
  // The mode's number is the index, so the array must keep the order of the enum. A number past
  // the end makes at() throw.
  Goals.at(int(GameContext::CurrentLevelType()))(level);
}

/// A level of the yard in each mode, which the car is thrown through.
class YardTest : public GameTest {
 protected:
  YardTest() { Launch(); }

  void Open(Mode mode, int level = 1, void (*build)(Object&) = BuildYard) {
    // The yard is stored under the name that the level goes by, before the scene that needs it is
    // opened.
    Resources::Store(GameManager::LevelName(mode, level), Template{"Yard", build});
    GameContext::SetCurrentLevel(level, mode);
    Game->OpenScene(Constants::GameScene);
    Game->Wait(0.1f);
  }

  void Play(Mode mode, int level = 1) {
    Open(mode, level);
    Tap("Skip");
  }

  // Puts the car at each place in turn with no speed of its own. The 0.1 s lets the zone there
  // notice the car before the next throw.
  void Visit(const std::vector<Vec3>& places) {
    for (const Vec3& place : places) {
      Game->Throw(place, {});
      Game->Wait(0.1f);
    }
  }

  void DropDummyOnLawn() {
    // The figure first spends 0.1 s high above the lawn, out of touch with it, and is then set
    // into it, so that the contact is a new one.
    for (const Vec3& place : {Lawn + Vec3{0, 50, 0}, Lawn}) {
      Scene::Find<Dummy>()->Owner().SetPosition(place);
      Game->Wait(0.1f);
    }
  }

  /// To the first stage of the win popup.
  void Win(int level) {
    Play(Mode::Crash, level);
    Visit({Goal, Water});
    // A fatal assertion returns from Win alone, so Win has to be void and the calling test goes on
    // after a failure.
    ASSERT_TRUE(Game->WaitUntil([&] { return Game->Result() == "win"; }, 2));
  }
};

}  // namespace wd
