#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace wd {

/// One value of a JSON text in the making; null until it is set. Finish a member or item before adding the next.
class JsonWriter {
 public:
  /// The compact text of the value that `fill` sets.
  static std::string Compose(const std::function<void(JsonWriter)>& fill);

  void Set(bool value);
  void Set(int value);
  void Set(float value);
  void Set(const std::string& value);
  void BeginRecord();
  JsonWriter AddMember(std::string_view key);
  void BeginList();
  JsonWriter AddItem();

 private:
  explicit JsonWriter(nlohmann::ordered_json& value) : _value(value) {}

  nlohmann::ordered_json& _value;
};

}  // namespace wd
