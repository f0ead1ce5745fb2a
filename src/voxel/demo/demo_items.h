#pragma once

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/ui/graphic.h"

namespace wd::Krumbel {

class Demo_Bomb : public Component {
 public:
  float radius = 0;        // m
  float force = 0;         // the hit's strength, and the push in N s at 1 m
  float overrideMax = 0;   // the hit's reach
  float triggerDelay = 0;  // s
  Ref<ParticleSystem> particle;

  void Explode();

  void OnStarted() override { StartRoutine(CountDown()); }

 private:
  Routine CountDown();
};

/// Hits what is before the camera again and again, or throws something on a right click.
class Demo_Weapon : public Component {
 public:
  Ref<Camera> mainCamera;
  bool isHitable = false;
  float fireCycle = 0;  // s
  float hitStrength = 0;
  float hitOffset = 0;  // m before the camera
  float hitRadius = 0;  // m
  LayerMask hitLayer;
  bool isThrowable = false;
  Template throwingPrefab;
  float throwingForce = 0;   // m/s
  float throwingTorque = 0;  // rad/s at most

  void Hit();
  void Activate() { Show(true); }

  void OnStarted() override;
  void OnFrame() override;

 private:
  void Throw();
  void Show(bool isShown);

  float nextTimeToFire = 0;
};

struct Item {
  Ref<Image> overlay;
  std::vector<Ref<Object>> activateObj;
  std::vector<Ref<Object>> deactivateObj;
};

/// Goes through its items with the mouse wheel.
class Demo_SimpleInventory : public Component {
 public:
  std::vector<Item> items;
  int currentItem = 0;

  void SelectItem(int i);

  void OnStarted() override;
  void OnFrame() override;
};

}  // namespace wd::Krumbel
