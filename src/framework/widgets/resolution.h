#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/base/mono_base.h"

namespace wd {

/// A place and a scale for an element. A zero vector leaves that one as it is.
struct Resolution {
  Ref<RectTransform> Rect;
  Vec3 Position;
  Vec3 Scale;
};

/// Lays an element out by the screen's width over its height.
class UI_Resolution : public Varnok::MonoBase {
 public:
  Resolution Ui15;  // from 1 to 1.5
  Resolution Ui2;   // up to 2; its scale grows with the aspect
  Resolution Ui3;   // up to 3

  void OnActivated() override { Init(); }

  void Init();
};

/// Holds a canvas at one reference resolution.
class UI_CanvasResolution : public Varnok::MonoBase {
 public:
  Ref<CanvasScaler> Scaler;

  void OnFrame() override { Scaler->ReferenceResolution = {1280, 1022.0751f}; }
};

/// Gives its object a scale when it starts.
class TweenInitScale : public Varnok::MonoBase {
 public:
  Vec3 Scale;

  void OnStarted() override { trans->SetLocalScale(Scale); }
};

}  // namespace wd
