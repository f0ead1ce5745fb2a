#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"

namespace wd {

/// Reads like "levels/crash_01.json: tracks[0].length: expected a number".
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A value in a JSON content file. Whatever is missing or wrong throws a DataError that names the file and the key.
class DataNode {
 public:
  static DataNode Load(std::string_view assetName);
  static DataNode Parse(std::string_view text, std::string fileName);
  /// This object laid over `base`: objects merge key by key, anything else replaces.
  DataNode Over(const DataNode& base) const;

  bool Has(std::string_view key) const;
  DataNode operator[](std::string_view key) const;
  std::optional<DataNode> Find(std::string_view key) const;
  std::vector<std::string> Keys() const;
  std::vector<DataNode> Items() const;
  /// The items of a list that may be left out.
  std::vector<DataNode> Items(std::string_view key) const;
  bool IsText() const;
  bool IsList() const;
  bool IsNumber() const;
  bool IsNull() const;

  /// `T` is bool, int, float, std::string, Vec2, Vec3, Color ("#rrggbb" or "#rrggbbaa"), Curve (a smooth line through
  /// [[time, value], ...]) or std::vector<float>.
  template <class T>
  T As() const;
  template <class T>
  T Get(std::string_view key, T fallback) const {
    return Has(key) ? (*this)[key].template As<T>() : fallback;
  }
  /// Overwrites `field` when the key is there.
  template <class T>
  void Read(std::string_view key, T& field) const {
    field = Get(key, field);
  }
  float Within(float low, float high) const;
  float Positive() const;
  /// The value that this text names.
  template <class T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const;

  /// Catches misspelt keys.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  struct Document;
  DataNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value, std::string path);

  std::shared_ptr<const Document> _document;
  const nlohmann::ordered_json* _value;
  std::string _path;
};

template <>
bool DataNode::As() const;
template <>
int DataNode::As() const;
template <>
float DataNode::As() const;
template <>
std::string DataNode::As() const;
template <>
Vec2 DataNode::As() const;
template <>
Vec3 DataNode::As() const;
template <>
Color DataNode::As() const;
template <>
Curve DataNode::As() const;
template <>
std::vector<float> DataNode::As() const;

template <class T>
T DataNode::OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
  const auto text = As<std::string>();
  std::string names;
  for (const auto& [name, value] : choices) {
    if (name == text) return value;
    names.append(names.empty() ? "" : ", ").append(name);
  }
  Fail("expected one of: " + names);
}

}  // namespace wd
