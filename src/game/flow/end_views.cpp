/*
 * Switches on the panels that end a level, and moves the camera, hides the dummy's UI or opens the
 * win popup to match.
 */
#include "game/flow/end_views.h"

#include "game/flow/intros.h"
#include "game/modes/car_main.h"
#include "game/popups/popup_win.h"

namespace wd {

void KinoroWin::Show() {
  const CarMain& car = CarMain::Instance();
  Panel->SetActive(true);
  Cam->Follow = Cam->LookAt = car.Owner();
  Owner().SetPosition(car.MainCamera()->Position() + Vec3{0, 10, 0});
}

void KinoroDummy::Show() {
  Panel->SetActive(true);
  UI_Dummy::Instance().HideEnd();
}

Routine KinoroDemolition::DemolitionRoutine() {
  co_await WaitSeconds(1);
  Panel->SetActive(true);
  // The popup thus opens six seconds after Show.
  co_await WaitSeconds(5);
  PopupWin::Instance().Show();
}

}  // namespace wd
