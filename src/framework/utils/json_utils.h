#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/data_node.h"
#include "framework/utils/json_writer.h"

/// Records to JSON text and back. A record lists its fields, in the order in which they are written:
///
///     static void Fields(auto& self, auto field) { field("Id", self.Id); field("Owners", self.Owners); }
///
/// A field is a bool, int, float, std::string or record, or a std::vector or std::optional of one of those.
namespace wd::JsonUtils {
namespace Detail {

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Plain = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

template <class T>
void Write(JsonWriter json, const T& value) {
  if constexpr (Plain<T>) {
    json.Set(value);
  } else if constexpr (Optional<T>) {
    if (value) Write(json, *value);
  } else if constexpr (List<T>) {
    json.BeginList();
    for (const auto& item : value) Write(json.AddItem(), item);
  } else {
    json.BeginRecord();
    T::Fields(value, [&](std::string_view key, const auto& field) { Write(json.AddMember(key), field); });
  }
}

template <class T>
void Read(const DataNode& json, T& value) {
  if constexpr (Plain<T>) {
    value = json.As<T>();
  } else if constexpr (Optional<T>) {
    value.reset();
    if (!json.IsNull()) Read(json, value.emplace());
  } else if constexpr (List<T>) {
    value.clear();
    if (json.IsNull()) return;
    for (const DataNode& item : json.Items()) Read(item, value.emplace_back());
  } else {
    T::Fields(value, [&](std::string_view key, auto& field) {
      if (const auto member = json.Find(key)) Read(*member, field);
    });
  }
}

}  // namespace Detail

template <class T>
std::string ExportDataString(const T& record) {
  return JsonWriter::Compose([&](JsonWriter json) { Detail::Write(json, record); });
}

/// Skips unknown keys, and leaves the fields of missing ones as constructed. Throws a DataError, which names `source`,
/// for a text that is no JSON or does not fit the record.
template <class T>
T ParserDataFromJsonString(std::string_view json, std::string source = "JSON text") {
  T record{};
  Detail::Read(DataNode::Parse(json, std::move(source)), record);
  return record;
}

/// The std::string in the resources at that path. Throws when there is none.
const std::string& ParserContentDataToText(std::string_view txtFile);

template <class T>
T ParserDataFromTxtFile(std::string_view txtFile) {
  return ParserDataFromJsonString<T>(ParserContentDataToText(txtFile), std::string{txtFile});
}

}  // namespace wd::JsonUtils
