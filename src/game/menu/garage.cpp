/*
 * Moves through the showroom by buttons or swipes. ShowSlot is the one path that changes _index,
 * and it brings the camera, the stats panel and the arrow along.
 */
#include "game/menu/garage.h"

#include "game/menu/car_stats.h"
#include "vehicle/base/extensions.h"

namespace wd {

using Vantor::TransformExtensions::SetLocalZ;

void CarSlot::Active() { UI_CarStats::Instance().Show(Id); }

void UI_Garage::OnStarted() { Swipe->SwipeCallback = {*this, &UI_Garage::OnSwiped}; }

void UI_Garage::OnSwiped(UI_Swipe::Direction direction) {
  if (direction == UI_Swipe::Direction::Right) OnClickPrev();
  if (direction == UI_Swipe::Direction::Left) OnClickNext();
}

void UI_Garage::Show(bool isPlay) {
  Panel->SetActive(true);
  // Set before Init, which leads to UI_CarStats::ShowOwned, and that reads IsPlay to choose
  // between equipping and offering.
  _isPlay = isPlay;
  Init();
}

void UI_Garage::Hide() {
  Effect->Owner().SetActive(false);
  Panel->SetActive(false);
}

// Passes a car id as a slot index, so the order of Slots must match the ids.
void UI_Garage::Init() { ShowSlot(CarModels::GetData().EquipId); }

void UI_Garage::ShowSlot(int index) {
  // The buttons may ask for -1 or for one past the last slot, and the index has to come back into
  // range.
  _index = Vantor::MathExtentions::Repeat(index, 0, int(Slots.size()) - 1);
  CarSlot& slot = *Slots.at(_index);
  SetCameraPosition(slot.Position);
  slot.Active();
  SetLocalZ(*Arrow, slot.Position);
}

void UI_Garage::SetCameraPosition(float pos) {
  const Vec3 from = CarCamera->LocalPosition();
  // Stops a slide that is still running, or two tweens would pull the camera to different cars.
  _cameraMove.Kill();
  _cameraMove = Tween::LocalPosition(*this, *CarCamera, {from.x, from.y, pos}, 0.5f);
}

void UI_Garage::SetEffect() {
  SetLocalZ(Effect->Owner(), GetCar().LocalPosition().z);
  Effect->Owner().SetActive(true);
  Effect->Play();
}

}  // namespace wd
