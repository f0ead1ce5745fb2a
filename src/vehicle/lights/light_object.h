#pragma once

#include "engine/animation/animator.h"
#include "engine/render/lighting.h"
#include "vehicle/damage/glass_do.h"

namespace wd::Vantor {

enum class CarLightType { Main, Brake, TurnLeft, TurnRight, Reverse };

/// A lamp behind breakable glass. An animator on its object gets the flags "LightIsOn" and "IsBroken".
class LightObject : public GlassDO {
 public:
  Vantor::CarLightType CarLightType = Vantor::CarLightType::Main;
  Ref<Light> LightGO;  // optional, on an object of its own
  MaterialPtr OnLightMaterial;
  bool IsSoftSwitch = false;  // fades its emission, in place of swapping materials
  float OnSwitchSpeed = 10;   // 1/s
  float OffSwitchSpeed = 2;   // 1/s
  float Intensity = 2;
  bool EnableOnStart = false;

  bool LightIsOn() const { return _lightIsOn; }
  /// `forceSwitch` skips the fade.
  void Switch(bool value, bool forceSwitch = false);
  void Switch() { Switch(!_lightIsOn, true); }
  void TryInitSoftSwitch();

  void InitDamageObject() override;
  void RestoreObject() override;
  void OnStarted() override;
  void OnActivated() override;

 protected:
  void DoDeath() override;

 private:
  /// Makes the glass, the glow and the light source agree with `LightIsOn`; the one place that shows them.
  void ShowState(bool atOnce);
  Routine Fade(bool on);
  void ShowGlow(bool lit);
  void ShowLight(bool shown);
  void SetAnimatorFlag(const std::string& flag, bool value);

  Ref<Animator> _lightsAnimator;
  RoutineHandle _fade;
  MaterialPtr _materialForSoftSwitch;  // set once the soft switch is ready
  bool _lightIsOn = false;
};

}  // namespace wd::Vantor
