/*
 * Keeps one on/off state and shows it in one of two ways: a plain lamp swaps its glass material, a
 * soft one keeps the lit material and fades its emission. Switch changes the state and ShowState
 * puts it on display. A soft lamp shows nothing until TryInitSoftSwitch has prepared its material.
 * A dead lamp cannot be switched on, and ShowState passes it over until it is restored.
 */
#include "vehicle/lights/light_object.h"

#include "engine/core/time.h"

namespace wd::Vantor {

void LightObject::InitDamageObject() {
  GlassDO::InitDamageObject();
  _lightsAnimator = Owner().Get<Animator>();
}

void LightObject::OnStarted() {
  // Starts from the opposite state, because Switch returns early when nothing changes and the
  // first look would never be shown.
  _lightIsOn = !EnableOnStart;
  Switch(EnableOnStart, true);
}

void LightObject::TryInitSoftSwitch() {
  if (!IsSoftSwitch) return;
  InitDamageObject();
  if (_renderer) _materialForSoftSwitch = OnLightMaterial;
  ShowState(true);
}

void LightObject::Switch(bool value, bool forceSwitch) {
  value = value && !IsDead();
  if (std::exchange(_lightIsOn, value) == value) return;
  ShowState(forceSwitch);
  if (!IsDead()) SetAnimatorFlag("LightIsOn", value);
}

void LightObject::ShowState(bool atOnce) {
  if (!_renderer || IsDead()) return;
  if (!IsSoftSwitch) {
    ShowMaterial(_lightIsOn ? OnLightMaterial : _defaultGlassMaterial);
    return ShowLight(_lightIsOn);
  }
  _fade.Stop();
  if (!_materialForSoftSwitch) return;
  ShowMaterial(_materialForSoftSwitch);
  // No routine runs on an inactive object: the lamp takes its look at once.
  if (atOnce || !Owner().IsActive()) return ShowGlow(_lightIsOn);
  _fade = StartRoutine(Fade(_lightIsOn));
}

Routine LightObject::Fade(bool on) {
  const Color from = on ? Color{0, 0, 0, Intensity} : Colors::White;
  const Color to = on ? Color{Intensity} : Colors::Black;
  // The light source goes out as a fade to dark begins, but is shown when a fade to bright ends,
  // by ShowGlow.
  if (!on) ShowLight(false);
  // At the default speeds this takes about 1/10 = 0.1 s to light and 1/2 = 0.5 s to go dark. The
  // loop ends without drawing t = 1, so ShowGlow sets the exact end value.
  for (float t = 0; t < 1; t += (on ? OnSwitchSpeed : OffSwitchSpeed) * Time::Delta()) {
    _renderer->Properties.Emission = Lerp(from, to, t);
    co_await NextFrame();
  }
  ShowGlow(on);
}

void LightObject::ShowGlow(bool lit) {
  _renderer->Properties.Emission = lit ? Color{Intensity} : Colors::Black;
  ShowLight(lit);
}

void LightObject::OnActivated() {
  GlassDO::OnActivated();
  if (!_fade.IsRunning()) ShowState(true);  // a fade that its deactivation cut short ends at once
}

void LightObject::DoDeath() {
  GlassDO::DoDeath();
  _fade.Stop();
  // Done here because ShowState does nothing for a dead lamp. The material is set only where a
  // renderer was found, so this test covers the renderer too. _lightIsOn is left as it is, for
  // RestoreObject to show again.
  if (_materialForSoftSwitch) _renderer->Properties.Emission = Colors::Black;
  SetAnimatorFlag("IsBroken", true);
  ShowLight(false);
}

void LightObject::RestoreObject() {
  GlassDO::RestoreObject();
  SetAnimatorFlag("IsBroken", false);
  ShowState(true);
  ShowLight(_lightIsOn);  // also where there is no glass
}

void LightObject::ShowLight(bool shown) {
  if (LightGO) LightGO->Owner().SetActive(shown);
}

void LightObject::SetAnimatorFlag(const std::string& flag, bool value) {
  if (_lightsAnimator) _lightsAnimator->SetFlag(flag, value);
}

}  // namespace wd::Vantor
