#pragma once

#include "game/modes/mode_rule.h"

namespace wd {

/// On the car: what it means to fall into the water. Each level ends that way at most once.
class WaterRule : public ModeRule {
 public:
  void OnZoneEntered(Collider& other) override;

 protected:
  enum class Outcome { None, Win, Lose };

  using ModeRule::ModeRule;

  virtual Outcome Judge() const = 0;
  static Outcome LoseIfDead();

 private:
  Routine ShowResultRoutine(Outcome outcome);
  void FallingWater();

  bool _isCollideWater = false;
};

class CarCrashDeath : public WaterRule {
 public:
  CarCrashDeath() : WaterRule(GameEnum::LevelType::Crash) {}

 private:
  Outcome Judge() const override { return IsFinish ? Outcome::Win : LoseIfDead(); }
};

class CarDummyDeath : public WaterRule {
 public:
  CarDummyDeath() : WaterRule(GameEnum::LevelType::Dummy) {}

 private:
  Outcome Judge() const override;
};

class CarDemolitionDeath : public WaterRule {
 public:
  CarDemolitionDeath() : WaterRule(GameEnum::LevelType::Demolition) {}

 private:
  Outcome Judge() const override { return IsFinish ? Outcome::None : LoseIfDead(); }
};

}  // namespace wd
