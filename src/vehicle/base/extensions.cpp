/*
 * Small helpers for wrapping numbers, changing single coordinates, setting layers on a whole
 * object tree and smoothing motion. The coordinate setters share one pattern: read the position,
 * replace one axis in a copy and write it back.
 */
#include "vehicle/base/extensions.h"

#include "engine/ui/rect_transform.h"

namespace wd::Vantor {
namespace {

Vec3 With(Vec3 v, int axis, float value) {
  v[axis] = value;
  return v;
}

}  // namespace

namespace MathExtentions {

int ToInt(float value) { return int(std::nearbyint(value)); }

// The remainder can be negative in C++, hence the second addition and modulo: -1 in [0, 4] has a
// count of 5 and gives (-1 + 5) % 5 = 4. The 64-bit arithmetic keeps the count from overflowing
// when the range spans all of int.
int Repeat(int value, int min, int max) {
  if (max < min) return min;
  const std::int64_t count = std::int64_t{max} - min + 1;
  return int(min + ((std::int64_t{value} - min) % count + count) % count);
}

float Repeat(float value, float min, float max) { return max > min ? min + wd::Repeat(value - min, max - min) : min; }

}  // namespace MathExtentions

void OtherExtentions::SetLayerRecursively(Object& object, int layer) {
  object.Layer = layer;
  for (Object* child : object.Children()) SetLayerRecursively(*child, layer);
}

namespace TransformExtensions {

void SetGlobalX(Object& object, float x) { object.SetPosition(With(object.Position(), 0, x)); }
void SetGlobalY(Object& object, float y) { object.SetPosition(With(object.Position(), 1, y)); }
void SetGlobalZ(Object& object, float z) { object.SetPosition(With(object.Position(), 2, z)); }
void SetLocalX(Object& object, float x) { object.SetLocalPosition(With(object.LocalPosition(), 0, x)); }
void SetLocalY(Object& object, float y) { object.SetLocalPosition(With(object.LocalPosition(), 1, y)); }
void SetLocalZ(Object& object, float z) { object.SetLocalPosition(With(object.LocalPosition(), 2, z)); }
// The anchored setters write the owner's local position, so the values are relative to its parent.
void SetAnchoredX(RectTransform& rect, float x) { SetLocalX(rect.Owner(), x); }
void SetAnchoredY(RectTransform& rect, float y) { SetLocalY(rect.Owner(), y); }
void SetAnchoredZ(RectTransform& rect, float z) { SetLocalZ(rect.Owner(), z); }

}  // namespace TransformExtensions

// Exact result of exponential following while the target moves at constant speed; lag is the
// distance it would trail by in the long run. From 0, with the target going from 0 to 1 and t = 1,
// it gives 1 - 1 + 1 * exp(-1), about 0.37. With a resting target lag is zero and the gap simply
// shrinks by exp(-t).
Vec3 VectorExtentions::SuperSmoothLerp(Vec3 current, Vec3 targetOld, Vec3 targetNow, float time, float speed) {
  const float t = time * speed;
  // Avoids dividing by zero when no time has passed or the speed is zero.
  if (t == 0) return current;
  const Vec3 lag = (targetNow - targetOld) / t;
  return targetNow - lag + (current - targetOld + lag) * std::exp(-t);
}

}  // namespace wd::Vantor
