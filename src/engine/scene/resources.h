#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/current.h"

namespace wd {

/// What the content stores by path for the game to load: templates, settings records, texts.
class Resources : public Current<Resources> {
 public:
  template <class T>
  static void Store(std::string path, T resource) {
    Get()._byPath[std::move(path)] = std::move(resource);
  }

  /// Null when the path holds nothing, or no `T`.
  template <class T>
  static T* Find(std::string_view path) {
    const auto found = Get()._byPath.find(path);
    return found == Get()._byPath.end() ? nullptr : std::any_cast<T>(&found->second);
  }

 private:
  std::map<std::string, std::any, std::less<>> _byPath;
};

}  // namespace wd
