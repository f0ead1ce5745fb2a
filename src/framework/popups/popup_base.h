#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "framework/base/mono_base.h"

namespace wd {

struct TweenStats {
  Vec3 From;  // hidden
  Vec3 To;    // shown
};

/// Opens and closes a panel and the overlay that dims what is behind it. Its own object stays active. The tweens run
/// on game time, so a popup that shows while time stands still must be `Static`.
class PopupBase : public Varnok::MonoBase {
 public:
  enum class PopupTweenType { Scale, Position, Static, Fade };

  Ref<Object> PanelMain;
  Ref<Object> Fade;            // the overlay, with an Image; optional
  float FadeValue = 0;         // the alpha of the overlay when shown, and of the image of a panel that fades
  Ref<wd::Animator> Animator;  // for Close; optional
  PopupTweenType TweenType = PopupTweenType::Scale;
  float Time = 0;  // s, of each tween
  TweenStats Stats;
  Ease CurveShow = Ease::OutQuad;
  Ease CurveHide = Ease::OutQuad;
  bool IsOffSound = false;

  /// Follows the calls, not the tweens.
  bool IsShow() const { return _isShow; }

  /// Cancels a Hide or Close that is under way.
  void Show();
  void Hide();
  /// Closes at once.
  void Exit();
  /// Plays the animator's "Close" when it is in "Open", and exits half a second later.
  void Close();

 private:
  void CancelTransitions();
  void MoveIn();
  void MoveOut();
  void FadeIn(Object& target, Ease ease);
  void FadeOut(Object& target);
  void SwitchAll(bool on);
  Tween MovePanel(Vec3 to);
  Tween Track(Tween tween);

  bool _isShow = false;
  Transient<std::vector<Tween>> _tweens;
};

}  // namespace wd
