#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace wd {
class RectTransform;
}

namespace wd::Vantor {

namespace ActionExtentions {
template <class... Params, class... Args>
void SafeInvoke(const Event<Params...>& action, Args&&... args) {
  action(std::forward<Args>(args)...);
}
}  // namespace ActionExtentions

namespace MathExtentions {
/// Halves go to the even neighbour.
int ToInt(float value);
/// Wraps into [min, max]; `min` when the range is empty.
int Repeat(int value, int min, int max);
/// Wraps into [min, max); `min` when the range is empty.
float Repeat(float value, float min, float max);
inline float Abs(float value) { return std::abs(value); }
inline int Abs(int value) { return std::abs(value); }
inline float Clamp(float value, float min = 0, float max = 1) { return wd::Clamp(value, min, max); }
inline float AbsClamp(float value, float min = 0, float max = 1) { return wd::Clamp(std::abs(value), min, max); }
/// Between [-1, 1] and a byte.
inline std::uint8_t ToByte01(float value) { return std::uint8_t(wd::Clamp(value * 128 + 128, 0, 255)); }
inline float ToFloat01(std::uint8_t value) { return float(value - 128) / 128; }
}  // namespace MathExtentions

namespace MaskExtentions {
inline bool LayerInMask(LayerMask mask, int layer) { return mask.Contains(layer); }
}  // namespace MaskExtentions

namespace OtherExtentions {
inline void SetActive(const Component& component, bool active) { component.Owner().SetActive(active); }
void SetLayerRecursively(Object& object, int layer);
}  // namespace OtherExtentions

namespace TransformExtensions {
/// Whether `parent` is an ancestor; an object is not its own.
inline bool CheckParent(const Object& object, const Object& parent) {
  return &object != &parent && object.IsWithin(parent);
}

template <class T>
T* GetTopmostParentComponent(const Object& object) {
  T* topmost = nullptr;
  for (const Object* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
    if (T* found = ancestor->Get<T>()) topmost = found;
  }
  return topmost;
}

void SetGlobalX(Object& object, float x);
void SetGlobalY(Object& object, float y);
void SetGlobalZ(Object& object, float z);
void SetLocalX(Object& object, float x);
void SetLocalY(Object& object, float y);
void SetLocalZ(Object& object, float z);
void SetAnchoredX(RectTransform& rect, float x);
void SetAnchoredY(RectTransform& rect, float y);
void SetAnchoredZ(RectTransform& rect, float z);
}  // namespace TransformExtensions

namespace VectorExtentions {
inline Vec3 ZeroHeight(Vec3 v) { return Flattened(v); }
/// Follows a target that moved from `targetOld` to `targetNow` during `time`, alike at any frame rate.
Vec3 SuperSmoothLerp(Vec3 current, Vec3 targetOld, Vec3 targetNow, float time, float speed);
}  // namespace VectorExtentions

namespace ArrayExtentions {
template <class T>
std::vector<T> Add(std::vector<T> array, T item) {
  array.push_back(std::move(item));
  return array;
}
}  // namespace ArrayExtentions

}  // namespace wd::Vantor
