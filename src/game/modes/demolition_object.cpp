/*
 * Answers the car's hit on the structure by exploding the car, starting the closing sequence and
 * breaking the structure.
 */
#include "game/modes/demolition_object.h"

#include "game/flow/constants.h"
#include "game/flow/end_views.h"
#include "game/flow/intros.h"
#include "game/flow/sound_utils.h"
#include "game/hud/mobile_controller.h"
#include "game/modes/car_main.h"

namespace wd {

void DemolitionObject::OnContactBegan(const Collision& collision) {
  if (collision.Other->Owner().Tag != Tags::Car) return;
  // Sets IsFinish in the subscribed demolition rules, after which water no longer means a loss.
  DemolitionCallback();
  CarMain::Instance().Explosion();
  StartRoutine(KinoroDemolition::Instance().DemolitionRoutine());
  UI_MobileController::Instance().HideAllControls();
  UI_Dummy::Instance().HideEnd();
  Rigid->Demolish();
  SoundUtils::Demolition();
}

}  // namespace wd
