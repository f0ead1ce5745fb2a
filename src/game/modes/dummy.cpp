/*
 * Carries the dummy from its walk through the hit to the win. The car's zone contact or a
 * DummyCollider calls Active, and only after that does touching the ground start the wait for the
 * win popup.
 */
#include "game/modes/dummy.h"

#include "engine/physics/collider.h"
#include "game/flow/constants.h"
#include "game/flow/end_views.h"
#include "game/flow/game_manager.h"
#include "game/flow/sound_utils.h"
#include "game/hud/mobile_controller.h"
#include "game/popups/popup_win.h"

namespace wd {
namespace {

constexpr const char* WinRoutineName = "WinRoutine";

}  // namespace

void Dummy::Move() {
  if (SplineMove && !std::exchange(_isMove, true)) SplineMove->StartMove();
}

void Dummy::Active() {
  _isActive = true;
  if (SplineMove) SplineMove->SetEnabled(false);
  if (Anim) Anim->SetEnabled(false);
  Puppet->Kill();
  KinoroDummy::Instance().Show();
  UI_MobileController::Instance().HideAllControls();
  SoundUtils::CarCrash();
  // CarDummyDeath reads this flag, so a car that falls into the water after the hit doesn't lose.
  GameManager::Instance().IsEndGame = true;
}

void Dummy::OnZoneEntered(Collider& other) {
  const std::string& tag = other.Owner().Tag;
  if (tag == Tags::Car && !_isActive) {
    Active();
  } else if (tag == Tags::Ground && _isActive) {
    // Each touch restarts the wait: with touches at 0 s and 2 s the popup comes at 5 s.
    StopRoutine(WinRoutineName);
    StartRoutine(WinRoutine(), WinRoutineName);
    SoundUtils::BodyFall();
  }
}

Routine Dummy::WinRoutine() {
  co_await WaitSeconds(3);
  PopupWin::Instance().Show();
}

void DummyCollider::OnZoneEntered(Collider& other) {
  if (other.Owner().Tag == "Player") Dummy->Active();
}

}  // namespace wd
