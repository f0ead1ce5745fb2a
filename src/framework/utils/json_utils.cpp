/*
 * Hands out the resource's own string by reference, without a copy, and turns a failed lookup into
 * a DataError.
 */
#include "framework/utils/json_utils.h"

#include <fmt/format.h>

#include "engine/scene/resources.h"

namespace wd::JsonUtils {

const std::string& ParserContentDataToText(std::string_view txtFile) {
  const auto* text = Resources::Find<std::string>(txtFile);
  if (!text) throw DataError(fmt::format("{}: no such text resource", txtFile));
  return *text;
}

}  // namespace wd::JsonUtils
