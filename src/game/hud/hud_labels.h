#pragma once

#include "engine/ui/graphic.h"
#include "framework/base/mono_base.h"
#include "game/modes/car_main.h"

namespace wd {

class UI_Speed : public Varnok::MonoBase {
 public:
  Ref<Label> TxtSpeed;

  void OnStarted() override { _car = CarMain::Instance().Car; }
  void OnFrame() override;

 private:
  Ref<Vantor::VehicleController> _car;
};

/// Keeps a sign in the world square to the follow camera.
class UI_Hud : public Varnok::MonoBase {
 public:
  void OnStarted() override { _carMain = CarMain::Instance(); }
  void OnFrame() override;

 private:
  Ref<CarMain> _carMain;
};

/// Keeps a sign in the world square to `Cam`.
class UI_HudIntroDummy : public Varnok::MonoBase {
 public:
  Ref<Object> Cam;

  void OnFrame() override { Owner().SetRotation(LookRotation(Cam->Forward())); }
};

}  // namespace wd
