/*
 * Explodes the car when it arrives, removes the sign and raises FinishCallback, which sets
 * IsFinish in the crash rules.
 */
#include "game/modes/finish.h"

#include "game/flow/constants.h"
#include "game/modes/car_main.h"

namespace wd {

void Finish::OnStarted() {
  if (Mesh) Mesh->SetEnabled(false);
}

void Finish::OnZoneEntered(Collider& other) {
  if (other.Owner().Tag != Tags::Car) return;
  CarMain::Instance().Explosion();
  CanvasFinish->SetActive(false);
  FinishCallback();
}

}  // namespace wd
