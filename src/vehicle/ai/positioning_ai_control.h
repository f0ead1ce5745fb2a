#pragma once

#include "vehicle/ai/ai_path.h"
#include "vehicle/ai/base_ai_control.h"

namespace wd::Vantor {

/// A driver that follows a path, and parks at the end of an open one.
class PositioningAIControl : public BaseAIControl {
 public:
  using RoutePoint = Vantor::AIPath::RoutePoint;

  Ref<Vantor::AIPath> AIPath;  // without one, the scene's first

  /// Metres along the path; on a loop it keeps growing.
  float ProgressDistance() const { return _progressDistance; }
  const RoutePoint& ProgressPoint() const { return _progressPoint; }
  float SpeedLimit() const { return _progressPoint.SpeedLimit; }
  bool Finished() const { return AIPath && !AIPath->LoopedPath && _progressDistance >= AIPath->Length(); }

  bool KeepsControl() const override { return true; }

  void OnStarted() override;
  void OnPhysicsStep() override;

 protected:
  virtual void ForwardMove() = 0;
  virtual void UpdateHits() = 0;

  RoutePoint TargetPoint() const;
  RoutePoint TurnPredictionPoint() const;

 private:
  void FindNearestPoint();
  void LosePath();
  void UpdateProgress();
  void SetProgress(float distance);

  float _progressDistance = 0;
  RoutePoint _progressPoint;
};

}  // namespace wd::Vantor
