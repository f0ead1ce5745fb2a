/*
 * Registers the scene in which levels are played, and builds it when it is loaded. The builder
 * loads the save, then adds services, sound and effects, then the "Game" object with the player's
 * controls and cameras, and last the canvas. The mobile controller links the two halves: AddPlayer
 * gives it the input and the follow camera, and AddHud adds the on-screen controls. The HUD then
 * goes to the intros and popups, so it must be built before them.
 */
#include "content/scenes/game_scene.h"

#include "content/cars/player_car.h"
#include "content/driving/player_rig.h"
#include "content/effects/game_effects.h"
#include "content/scenes/scene_sound.h"
#include "content/scenes/services.h"
#include "content/screens/hud.h"
#include "content/screens/level_popups.h"
#include "engine/input/input.h"
#include "engine/scene/pool.h"
#include "engine/ui/layout.h"
#include "framework/utils/pool_utils.h"
#include "game/flow/constants.h"
#include "game/flow/end_views.h"
#include "game/flow/sound_utils.h"
#include "save/game_context.h"
#include "save/yarrel_save.h"

namespace wd {
namespace {

constexpr const char* PadChangeView = "PadChangeView";

/// Lets its camera follow the sinking car no further than to a good view of the splash.
class StayAboveWater : public Component {
 public:
  void OnActivated() override {
    constexpr float height = 9;  // m
    // The water is looked up when the view opens, so its height may differ from level to level:
    // with water at -2, the camera stays at 7 or higher. A scene that opens this view needs an
    // object with the tag.
    const Ref<Object> water = Scene::FindWithTag(Tags::Water);
    Owner().Require<VirtualCamera>().LowestHeight = water->Position().y + height;
  }
};

void AddEffectPool() {
  auto& pool = Object::Create("Effects").Add<Pool>();
  pool.Name = Varnok::PoolUtils::POOL_KEY;
  pool.Items = {CarExplosionEffect(), WaterSplashEffect()};
}

void AddDirector(Object& game, Camera& home) {
  Object& director = game.AddChild("Director");
  director.Add<Camera>().Depth = home.Depth + 1;
  director.Add<CameraDirector>().Home = home;
}

void AddWaterView(Object& game) {
  auto& view = game.AddChild("Water view").Add<KinoroWin>();
  view.Panel = view.Owner().AddChild("Camera");
  // Switched off before the camera components are added, so that StayAboveWater looks for the
  // water when the view is shown and not while the scene is being built.
  view.Panel->SetActive(false);
  view.Cam = view.Panel->Add<VirtualCamera>();
  view.Cam->Priority = 30;
  view.Cam->BlendTime = 0.35f;
  view.Panel->Add<StayAboveWater>();
}

UI_MobileController& AddPlayer(Object& game) {
  Vantor::CarControllerInput& input = AddDriverInput(game);
  input.ChangeViewButton = PadChangeView;  // the HUD has the key
  Vantor::CameraController& follower = AddFollowCamera(game, input);
  AddDirector(game, *follower.MainCamera);

  auto& controls = game.Add<UI_MobileController>();
  controls.UserInput = input;
  // The list is not complete here: AddHud appends the gear display to it.
  controls.InitializeObjectList = {input, follower};
  return controls;
}

void BuildGameScene() {
  // Comes before AddServices, as the services need the saved record by the end of the first frame.
  YarrelSave::Init();
  AddServices();
  AddSceneSound(SoundUtils::MusicOf(GameContext::CurrentLevelType()));
  AddEffectPool();

  Object& game = Object::Create("Game");
  game.Add<GameManager>().CarList = PlayerCarList();
  UI_MobileController& controls = AddPlayer(game);
  AddWaterView(game);

  Object& canvas = Ui::AddCanvas("Screen", 0, &game);
  Object& hud = Screens::AddHud(canvas, controls);
  Screens::AddIntros(canvas, hud);
  Screens::AddWinPopup(canvas, hud);
  Screens::AddLosePopup(canvas, hud);
  Screens::AddPausePopup(canvas, hud);
}

}  // namespace

void RegisterGameScene() {
  Input::Bind(PadChangeView, {{Key::PadNorth}});
  Scene::Register(Constants::GameScene, BuildGameScene);
}

}  // namespace wd
