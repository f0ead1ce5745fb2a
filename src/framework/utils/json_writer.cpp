/*
 * Builds a JSON tree in nlohmann's ordered_json, which keeps members in insertion order, and dumps
 * it once it is filled. Each writer refers to one node of the tree that Compose holds as a local,
 * so none may outlive the `fill` call.
 */
#include "framework/utils/json_writer.h"

#include <nlohmann/json.hpp>

namespace wd {

std::string JsonWriter::Compose(const std::function<void(JsonWriter)>& fill) {
  nlohmann::ordered_json root;
  fill(JsonWriter{root});
  return root.dump();
}

void JsonWriter::Set(bool value) { _value = value; }
void JsonWriter::Set(int value) { _value = value; }
void JsonWriter::Set(float value) { _value = value; }
void JsonWriter::Set(const std::string& value) { _value = value; }
void JsonWriter::BeginRecord() { _value = nlohmann::ordered_json::object(); }
JsonWriter JsonWriter::AddMember(std::string_view key) { return JsonWriter{_value[std::string{key}]}; }
void JsonWriter::BeginList() { _value = nlohmann::ordered_json::array(); }
// Growing the list may move its earlier items, which leaves their writers dangling.
JsonWriter JsonWriter::AddItem() { return JsonWriter{_value.emplace_back()}; }

}  // namespace wd
