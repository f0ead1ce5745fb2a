/*
 * Shows and hides a panel with its overlay, by tween, by switch or by an animator. Show first
 * cancels what is under way, then starts from the hidden state. Each tween goes through Track, so
 * that CancelTransitions can find it, and the hiding tweens switch their objects off only on
 * completion.
 */
#include "framework/popups/popup_base.h"

#include "engine/ui/graphic.h"
#include "framework/sound/ui_sounds.h"
#include "framework/utils/routine_utils.h"

namespace wd {
namespace {

constexpr float CloseSeconds = 0.5f;

}  // namespace

void PopupBase::Show() {
  CancelTransitions();
  if (!IsOffSound) SoundUtils::PopupShow();
  switch (TweenType) {
    case PopupTweenType::Scale:
      // Put back to the hidden state each time, as a cancelled Hide may have left the panel
      // halfway.
      PanelMain->SetLocalScale(Stats.From);
      MoveIn();
      break;
    case PopupTweenType::Position:
      PanelMain->SetLocalPosition(Stats.From);
      MoveIn();
      break;
    case PopupTweenType::Static:
      SwitchAll(true);
      break;
    case PopupTweenType::Fade:
      FadeIn(*PanelMain, CurveShow);
      if (Fade) FadeIn(*Fade, CurveShow);
      break;
  }
  _isShow = true;
}

void PopupBase::Hide() {
  _isShow = false;
  switch (TweenType) {
    case PopupTweenType::Scale:
    case PopupTweenType::Position:
      MoveOut();
      break;
    case PopupTweenType::Static:
      SwitchAll(false);
      break;
    case PopupTweenType::Fade:
      FadeOut(*PanelMain);
      if (Fade) FadeOut(*Fade);
      break;
  }
}

void PopupBase::Exit() {
  _isShow = false;
  SwitchAll(false);
}

// IsShow stays true until Exit runs. The delay is a routine, so a Show in the meantime stops it.
void PopupBase::Close() {
  if (Animator && Animator->CurrentState() == "Open") Animator->Play("Close");
  StartRoutine(RoutineUtils::Run(CloseSeconds, [this] { Exit(); }));
}

// Without this, a Hide or Close begun earlier would still end by switching off the popup that has
// just been shown.
void PopupBase::CancelTransitions() {
  for (Tween& tween : _tweens) tween.Kill();
  _tweens.clear();
  StopAllRoutines();
  // The panel is still on, so no activation will take the animator out of its closing state.
  if (Animator && Animator->CurrentState() == "Close") Animator->Play("Open");
}

void PopupBase::MoveIn() {
  PanelMain->SetActive(true);
  MovePanel(Stats.To).SetEase(CurveShow);
  if (Fade) FadeIn(*Fade, CurveHide);
}

// The overlay starts to fade only once the panel is gone, so with a Time of 0.3 s the whole takes
// 0.6 s.
void PopupBase::MoveOut() {
  MovePanel(Stats.From).SetEase(CurveHide).OnComplete([this] {
    if (Fade) FadeOut(*Fade);
    PanelMain->SetActive(false);
  });
}

void PopupBase::FadeIn(Object& target, Ease ease) {
  target.SetActive(true);
  auto& image = target.Require<Image>();
  image.Tint.a = 0;
  Track(image.FadeTo(*this, FadeValue, Time)).SetEase(ease);
}

void PopupBase::FadeOut(Object& target) {
  // Holds a Ref of its own, since the parameter is a reference that ends with this call while the
  // tween runs on.
  Track(target.Require<Image>().FadeTo(*this, 0, Time)).SetEase(CurveHide).OnComplete([faded = Ref(target)] {
    faded->SetActive(false);
  });
}

void PopupBase::SwitchAll(bool on) {
  if (Fade) Fade->SetActive(on);
  PanelMain->SetActive(on);
}

Tween PopupBase::MovePanel(Vec3 to) {
  // Only the Scale and Position types get here, so anything but Scale means Position.
  const auto start = TweenType == PopupTweenType::Scale ? Tween::LocalScale : Tween::LocalPosition;
  return Track(start(*this, *PanelMain, to, Time));
}

Tween PopupBase::Track(Tween tween) {
  // Drops finished tweens, so the list does not grow with every use.
  std::erase_if(_tweens, [](const Tween& earlier) { return !earlier.IsRunning(); });
  return _tweens.emplace_back(std::move(tween));
}

}  // namespace wd
