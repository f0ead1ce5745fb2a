#pragma once

namespace wd::Vantor {

/// Whoever drives: the player's input or an AI driver.
class ICarControl {
 public:
  virtual float Acceleration() const = 0;  // 0 to 1
  virtual float BrakeReverse() const = 0;  // 0 to 1
  virtual float Horizontal() const = 0;    // -1 (left) to 1
  virtual float Pitch() const = 0;         // -1 to 1 (a rider leans forward)
  virtual bool HandBrake() const = 0;
  virtual bool Boost() const = 0;
  /// A driver on the car's own object that goes on driving while a player is bound to the car.
  virtual bool KeepsControl() const { return false; }

 protected:
  ~ICarControl() = default;
};

}  // namespace wd::Vantor
