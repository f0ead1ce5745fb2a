/*
 * Turns a compiler's type name into a readable one and strips or rewrites its namespace parts.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace wd {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at)) text.replace(at, from.size(), to);
}

}  // namespace

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence `free`; it gives null on failure, and the raw name
  // serves instead.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = readable ? readable.get() : type.name();
  // Must come before "::" turns into ".", or it would match nothing.
  ReplaceAll(name, "wd::", "");
  ReplaceAll(name, "(anonymous namespace)::", "");
  ReplaceAll(name, "::", ".");
  return name;
}

}  // namespace wd
