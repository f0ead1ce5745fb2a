#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/listed.h"

namespace wd {

/// A view that a CameraDirector may take. Without targets it is simply its object's pose, which may be animated.
class VirtualCamera : public Listed<VirtualCamera> {
 public:
  int Priority = 10;
  float FieldOfView = 55;  // degrees, vertical
  float BlendTime = 1;     // s that the director takes to come here; 0 cuts

  Ref<Object> Follow;
  std::optional<Vec3> FollowOffset;  // world axes; without one, the offset that it has when it first follows
  float FollowRate = 4;              // 1/s; how quickly it closes up
  float LowestHeight = -Infinity;    // it follows no deeper, so it can watch something sink
  Ref<Object> LookAt;
  Vec3 LookAtOffset;  // world axes
  float AimRate = 8;  // 1/s

  void OnActivated() override;

 private:
  friend class CameraDirector;

  /// On the first frame it is on its targets at once.
  void Track(float seconds);

  bool _isTracking = false;
};

/// Drives its object's Camera to the active virtual camera of the highest priority (of equals, the one activated
/// last). While none is active it switches its camera off, after blending back to `Home`.
class CameraDirector : public Component {
 public:
  static constexpr int TickOrder = 100;  // after whatever moves the targets

  Ref<Camera> Home;  // the camera of play, of a lesser Depth than the director's
  float HomeBlendTime = 0.8f;

  void OnLateFrame() override;

 private:
  struct Shot {
    Pose View;
    float FieldOfView = 60;
  };

  void BeginBlend(VirtualCamera* next);

  Ref<VirtualCamera> _live;
  bool _wasLive = false;
  bool _hasShown = false;
  Shot _blendFrom;
  float _blendTime = 0;
  float _blendElapsed = 0;
};

}  // namespace wd
