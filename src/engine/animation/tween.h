#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/current.h"
#include "engine/scene/object.h"

namespace wd {

struct TweenState;

enum class LoopMode { Restart, Yoyo };

/// A handle to a running animation of a value; dropping it lets the tween run on. A tween ends with its owner or its
/// target, goes on while they are inactive, and eases with OutQuad unless told otherwise.
class Tween {
 public:
  static constexpr int Forever = -1;
  /// Takes eased progress; false when the target is gone.
  using Apply = std::function<bool(float)>;

  Tween() = default;
  /// `begin` runs when the delay is over, so it sees the value from which the tween starts.
  Tween(Component& owner, float seconds, std::function<Apply()> begin);

  /// Animates what `get(target)` reads and `set(target, value)` writes.
  template <class Target, class Getter, class Setter, class Value>
  static Tween Of(Component& owner, Target& target, Getter get, Setter set, Value to, float seconds) {
    return {owner, seconds, [=, weak = Ref<Target>(target)]() -> Apply {
              const Value from = weak ? Value(std::invoke(get, *weak)) : to;
              return [=](float progress) {
                if (weak) std::invoke(set, *weak, progress == 1 ? to : LerpUnclamped(from, to, progress));
                return bool(weak);
              };
            }};
  }
  /// Animates a field of a component: Tween::Field(*this, *group, &CanvasGroup::Alpha, 1, 0.5f).
  template <class Target, class Declarer, class Value>
  static Tween Field(Component& owner, Target& target, Value Declarer::*field, std::type_identity_t<Value> to,
                     float seconds) {
    return Of(
        owner, target, field, [field](Target& self, Value value) { self.*field = value; }, to, seconds);
  }
  static Tween LocalPosition(Component& owner, Object& target, Vec3 to, float seconds);
  static Tween LocalScale(Component& owner, Object& target, Vec3 to, float seconds);

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int count, LoopMode mode = LoopMode::Restart);
  /// Runs whatever the time scale.
  Tween& UseRealTime();
  Tween& OnComplete(std::function<void()> action);

  bool IsRunning() const;
  /// Leaves the value where it is, and does not complete.
  void Kill();

 private:
  std::shared_ptr<TweenState> _state;
};

class TweenSystem : public Current<TweenSystem> {
 public:
  void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
  void Advance();

 private:
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace wd
