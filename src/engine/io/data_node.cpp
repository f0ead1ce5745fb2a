/*
 * Wraps parsed JSON in light handles that check each access and report errors by file and key
 * path. Load and Parse build a shared Document; the nodes from operator[] and Items point into its
 * tree, share its ownership and extend the path. The As conversions check a value's type before
 * they return it, and stricter readers such as Within build on them. Failed checks on a node end
 * in Fail, which writes the message.
 */
#include "engine/io/data_node.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/io/assets.h"

namespace wd {

using Json = nlohmann::ordered_json;

// Nodes hold raw pointers into Root, so the tree must not change once a node has been handed out.
struct DataNode::Document {
  std::string FileName;
  Json Root;
};

namespace {

std::vector<float> Numbers(const DataNode& node, std::size_t count) {
  if (!node.IsList() || node.Items().size() != count) node.Fail(fmt::format("expected a list of {} numbers", count));
  return node.As<std::vector<float>>();
}

}  // namespace

DataNode::DataNode(std::shared_ptr<const Document> document, const Json& value, std::string path)
    : _document(std::move(document)), _value(&value), _path(std::move(path)) {}

DataNode DataNode::Load(std::string_view assetName) {
  const auto text = Assets::TryRead(assetName);
  if (!text) throw DataError(fmt::format("{}: the file is missing", assetName));
  return Parse(*text, std::string(assetName));
}

DataNode DataNode::Parse(std::string_view text, std::string fileName) {
  try {
    // The name is copied, not moved, because the handler below still needs it.
    const auto document = std::make_shared<const Document>(Document{fileName, Json::parse(text)});
    return {document, document->Root, ""};
  } catch (const Json::exception& error) {
    throw DataError(fmt::format("{}: not JSON: {}", fileName, error.what()));
  }
}

DataNode DataNode::Over(const DataNode& base) const {
  const auto merged = std::make_shared<Document>(Document{_document->FileName, *base._value});
  // A null in this object removes the key from the copy, and lists are replaced whole: {"a": 1,
  // "b": {"c": 2}} under {"b": {"c": null, "d": 3}} gives {"a": 1, "b": {"d": 3}}. The base itself
  // stays as it was.
  merged->Root.merge_patch(*_value);
  return {merged, merged->Root, _path};
}

// A key whose value is null counts as present, so Get then tries to convert the null and fails
// instead of giving the fallback.
bool DataNode::Has(std::string_view key) const {
  if (!_value->is_object()) Fail("expected an object");
  return _value->contains(key);
}

DataNode DataNode::operator[](std::string_view key) const {
  std::string path = _path.empty() ? std::string(key) : fmt::format("{}.{}", _path, key);
  // The temporary node carries the child's path, so the message names the missing key and not its
  // parent.
  if (!Has(key)) DataNode(_document, *_value, path).Fail("is missing");
  return {_document, *_value->find(key), std::move(path)};
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
  return Has(key) ? std::optional((*this)[key]) : std::nullopt;
}

std::vector<std::string> DataNode::Keys() const {
  if (!_value->is_object()) Fail("expected an object");
  std::vector<std::string> keys;
  for (const auto& member : _value->items()) keys.push_back(member.key());
  return keys;
}

std::vector<DataNode> DataNode::Items() const {
  if (!IsList()) Fail("expected a list");
  std::vector<DataNode> items;
  for (const Json& item : *_value) items.push_back({_document, item, fmt::format("{}[{}]", _path, items.size())});
  return items;
}

std::vector<DataNode> DataNode::Items(std::string_view key) const {
  return Has(key) ? (*this)[key].Items() : std::vector<DataNode>{};
}

bool DataNode::IsText() const { return _value->is_string(); }
bool DataNode::IsList() const { return _value->is_array(); }
bool DataNode::IsNumber() const { return _value->is_number(); }
bool DataNode::IsNull() const { return _value->is_null(); }

template <>
bool DataNode::As() const {
  if (!_value->is_boolean()) Fail("expected true or false");
  return _value->get<bool>();
}

template <>
int DataNode::As() const {
  // A number written as 3.0 is refused too. The range is checked as a double, before the
  // narrowing, so 3000000000 fails instead of wrapping.
  if (!_value->is_number_integer() || std::abs(_value->get<double>()) > INT_MAX) Fail("expected a whole number");
  return _value->get<int>();
}

template <>
float DataNode::As() const {
  // Tested after narrowing, so a number that fits a double but not a float, such as 1e39, is
  // refused.
  if (!IsNumber() || !std::isfinite(_value->get<float>())) Fail("expected a number");
  return _value->get<float>();
}

template <>
std::string DataNode::As() const {
  if (!IsText()) Fail("expected a text");
  return _value->get<std::string>();
}

template <>
std::vector<float> DataNode::As() const {
  std::vector<float> numbers;
  for (const DataNode& item : Items()) numbers.push_back(item.As<float>());
  return numbers;
}

template <>
Vec2 DataNode::As() const {
  const auto numbers = Numbers(*this, 2);
  return {numbers[0], numbers[1]};
}

template <>
Vec3 DataNode::As() const {
  const auto numbers = Numbers(*this, 3);
  return {numbers[0], numbers[1], numbers[2]};
}

template <>
Color DataNode::As() const {
  const std::string text = IsText() ? As<std::string>() : "";
  const char* end = text.data() + text.size();
  std::uint32_t hex = 0;
  // The parse has to reach the end of the text, or "#ff88zz" would pass as ff88.
  const bool isHex = text.starts_with('#') && std::from_chars(text.data() + 1, end, hex, 16).ptr == end;
  if (!isHex || (text.size() != 7 && text.size() != 9)) Fail("expected a colour such as \"#ff8800\"");
  // With eight digits the last two are alpha: "#ff880080" splits into ff8800 and 80, which is 128
  // / 255, about 0.5.
  return text.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, float(hex & 255) / 255);
}

template <>
Curve DataNode::As() const {
  std::vector<Vec2> points;
  for (const DataNode& item : Items()) {
    const auto point = item.As<Vec2>();
    // Times must rise strictly; [[0, 1], [0, 2]] fails at "[1]".
    if (!points.empty() && point.x <= points.back().x) item.Fail("expected to come after the point before it");
    points.push_back(point);
  }
  if (points.empty()) Fail("expected at least one point");
  return Curve::Smooth(points);
}

float DataNode::Within(float low, float high) const {
  const auto number = As<float>();
  if (number < low || number > high) Fail(fmt::format("expected a number from {} to {}", low, high));
  return number;
}

float DataNode::Positive() const {
  const auto number = As<float>();
  if (number <= 0) Fail("expected a number above 0");
  return number;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const std::string& key : Keys()) {
    if (std::ranges::find(keys, key) == keys.end()) (*this)[key].Fail("is not a known key");
  }
}

void DataNode::Fail(std::string_view reason) const {
  throw DataError(fmt::format("{}: {}{}{}", _document->FileName, _path, _path.empty() ? "" : ": ", reason));
}

}  // namespace wd
