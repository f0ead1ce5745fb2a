/*
 * Runs the intros that come before play: shortly after the start each hides the HUD and the
 * controls, and its SkipIntro brings them back.
 */
#include "game/flow/intros.h"

#include "game/hud/mobile_controller.h"
#include "game/modes/dummy.h"
#include "save/game_context.h"

namespace wd {
namespace {

constexpr float StartDelay = 0.01f;  // s; until the HUD and the controls have started

}  // namespace

Routine CameraPreview::IntroRoutine() {
  co_await WaitSeconds(StartDelay);
  Panel->SetActive(true);
  PreviewList.at(_index)->SetActive(true);
  UI_CrashPreview::Instance().Hide();
  UI_MobileController::Instance().HideAllControls();
}

void CameraPreview::OnClickNext() {
  // With three pages, two presses show pages 1 and 2, and the third raises _index to 3 and ends
  // the intro.
  if (++_index >= std::ssize(PreviewList)) return SkipIntro();
  SetAllActive(PreviewList, false);
  PreviewList[_index]->SetActive(true);
}

void CameraPreview::SkipIntro() {
  Panel->SetActive(false);
  // A skip within StartDelay would otherwise be undone when IntroRoutine hides the HUD.
  StopAllRoutines();
  UI_CrashPreview::Instance().Show();
  UI_MobileController::Instance().InitControl();
}

Routine KinoroIntroDummy::IntroRoutine() {
  co_await WaitSeconds(StartDelay);
  UI_Dummy::Instance().Hide();
  UI_MobileController::Instance().HideAllControls();
  co_await WaitSeconds(Duration);
  SkipIntro();
}

void KinoroIntroDummy::SkipIntro() {
  Panel->SetActive(false);
  // After an early skip the waiting routine must not live on, or it would call SkipIntro again and
  // Move the dummy twice.
  StopAllRoutines();
  SetAllActive(HideList, false);
  UI_Dummy::Instance().Show();
  UI_MobileController::Instance().InitControl();
  Ref(Scene::Find<Dummy>())->Move();
}

void UI_ButtonSkipIntro::OnClick() {
  if (GameContext::CurrentLevelType() == GameEnum::LevelType::Dummy) {
    KinoroIntroDummy::Instance().SkipIntro();
  } else {
    CameraPreview::Instance().SkipIntro();
  }
}

}  // namespace wd
