#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/render/particle_system.h"
#include "framework/base/singleton_game.h"
#include "framework/widgets/swipe.h"

namespace wd {

/// A car in the showroom.
class CarSlot : public Varnok::MonoBase {
 public:
  int Id = 0;
  float Position = 0;  // the local z of the camera and the arrow for this car

  void Active();
};

/// The showroom: a row of cars along z, and a camera that slides past them.
class UI_Garage : public Varnok::SingletonGame<UI_Garage> {
 public:
  Ref<Object> CarCamera;
  Ref<Object> Panel;
  Ref<ParticleSystem> Effect;  // of a purchase
  Ref<UI_Swipe> Swipe;
  Ref<Object> Arrow;
  std::vector<Ref<CarSlot>> Slots;  // by car id

  /// It was opened from a level slot.
  bool IsPlay() const { return _isPlay; }
  Object& GetCar() const { return Slots.at(_index)->Owner(); }

  void Show(bool isPlay);
  void Hide();
  /// Shows the equipped car.
  void Init();
  void SetCameraPosition(float pos);
  void SetEffect();

  void OnClickNext() { ShowSlot(_index + 1); }
  void OnClickPrev() { ShowSlot(_index - 1); }

  void OnStarted() override;

 private:
  void OnSwiped(UI_Swipe::Direction direction);
  void ShowSlot(int index);

  bool _isPlay = false;
  int _index = 0;
  Tween _cameraMove;
};

}  // namespace wd
