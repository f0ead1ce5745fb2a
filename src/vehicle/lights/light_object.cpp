#include "vehicle/lights/light_object.h"

#include "engine/core/time.h"

namespace wd::Vantor {

void LightObject::InitDamageObject() {
  GlassDO::InitDamageObject();
  _lightsAnimator = Owner().Get<Animator>();
}

void LightObject::OnStarted() {
  _lightIsOn = !EnableOnStart;
  Switch(EnableOnStart, true);
}

void LightObject::TryInitSoftSwitch() {
  if (!IsSoftSwitch) return;
  InitDamageObject();
  _isSoftSwitchReady = _renderer && OnLightMaterial;
  ShowGlass();
}

void LightObject::Switch(bool value, bool forceSwitch) {
  value = value && !IsDead();
  if (std::exchange(_lightIsOn, value) == value) return;
  if (IsSoftSwitch) {
    _fade.Stop();
    if (_isSoftSwitchReady && !IsDead() && Owner().IsActive()) _fade = StartRoutine(Fade(value, forceSwitch));
  } else if (_renderer && !IsDead()) {
    ShowGlass();
    ShowLight(value);
  }
  if (!IsDead()) SetAnimatorFlag("LightIsOn", value);
}

Routine LightObject::Fade(bool on, bool atOnce) {
  const Color from = on ? Color{0, 0, 0, Intensity} : Colors::White;
  const Color to = on ? Color{Intensity} : Colors::Black;
  if (!on) ShowLight(false);
  for (float t = atOnce ? 1 : 0; t < 1; t += (on ? OnSwitchSpeed : OffSwitchSpeed) * Time::Delta()) {
    _renderer->Properties.Emission = Lerp(from, to, t);
    co_await NextFrame();
  }
  if (on) ShowLight(true);
  _renderer->Properties.Emission = to;
}

void LightObject::DoDeath() {
  GlassDO::DoDeath();
  _fade.Stop();
  if (_isSoftSwitchReady) _renderer->Properties.Emission = Colors::Black;
  SetAnimatorFlag("IsBroken", true);
  ShowLight(false);
}

void LightObject::RestoreObject() {
  GlassDO::RestoreObject();
  ShowGlass();
  if (_isSoftSwitchReady && _lightIsOn) _renderer->Properties.Emission = Color{Intensity};
  SetAnimatorFlag("IsBroken", false);
  ShowLight(_lightIsOn);
}

void LightObject::ShowGlass() {
  ShowMaterial(_isSoftSwitchReady || _lightIsOn ? OnLightMaterial : _defaultGlassMaterial);
}

void LightObject::ShowLight(bool shown) {
  if (LightGO) LightGO->Owner().SetActive(shown);
}

void LightObject::SetAnimatorFlag(const std::string& flag, bool value) {
  if (_lightsAnimator) _lightsAnimator->SetFlag(flag, value);
}

}  // namespace wd::Vantor
