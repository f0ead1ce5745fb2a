#pragma once

#include "framework/base/mono_base.h"
#include "save/game_enum.h"

namespace wd {

/// A rule that holds in one mode only, so that one car serves all three.
class ModeRule : public Varnok::MonoBase {
 public:
  bool IsFinish = false;  // the car has reached the finish or the demolition target

  void OnStarted() override;

 protected:
  explicit ModeRule(GameEnum::LevelType mode) : _mode(mode) {}

  /// Whether its mode is played and the collider has that tag.
  bool Concerns(const Collider& other, std::string_view tag) const;

 private:
  void FinishGame() { IsFinish = true; }

  GameEnum::LevelType _mode;
};

}  // namespace wd
