#pragma once

#include <vector>

class btCollisionObject;

namespace wd {

class Solid;

/// Moving bodies that sit out part of a step. The library neither moves them nor tests them against one another, but
/// what still moves meets them where they stand. Each keeps its velocity, and how long it has been nearly still.
class SittingOut {
 public:
  SittingOut() = default;
  SittingOut(const SittingOut&) = delete;
  SittingOut& operator=(const SittingOut&) = delete;
  ~SittingOut() { Release(); }

  static bool IsSittingOut(const btCollisionObject& native);

  void Hold(Solid& solid);
  /// Lets them all move again; they are still known as those that were held.
  void Release();
  bool IsEmpty() const { return _held.empty(); }
  bool WasHeld(const btCollisionObject& native) const;

 private:
  struct Held {
    Solid* Body;
    int ActivationState;
    float StillFor;  // s
  };
  static long SerialOf(const Held& held);

  std::vector<Held> _held;  // by serial
  bool _isReleased = false;
};

}  // namespace wd
