#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace wd::Varnok::PrefapUtils {

/// Instantiates the Template in the resources at `path`, named after the path's last segment. Null when there is none.
Object* LoadPrefab(std::string_view path, bool setActive, Object* parent);
Object* LoadPrefab(std::string_view path, bool setActive, Object* parent, float scale, Vec3 position);

/// Throws when there is no such template.
template <class T>
T* LoadPrefab(std::string_view path, bool setActive, Object* parent) {
  return Ref<Object>(LoadPrefab(path, setActive, parent))->Get<T>();
}

}  // namespace wd::Varnok::PrefapUtils
