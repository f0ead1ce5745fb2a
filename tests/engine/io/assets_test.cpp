/*
 * Checks which names may be read from the assets folder, and how DataNode reports mistakes and
 * layers one JSON file over another. A node remembers the file and the path of keys that led to
 * it, so an error raised deep inside can name both.
 */
#include "engine/io/assets.h"

#include "engine/io/data_node.h"
#include "support/engine_test.h"

namespace wd {
namespace {

TEST(Assets, ANameCannotLeaveTheFolder) {
  // Going up is allowed as long as the path ends inside the folder.
  EXPECT_TRUE(Assets::TryRead("fonts/../fonts/bold.otf"));
  EXPECT_FALSE(Assets::TryRead("fonts"));
  // The last name is a neighbouring folder that a plain comparison of the path's beginning could
  // take for the assets folder.
  for (const char* name : {"../build.ninja", "fonts/../../build.ninja", "/etc/passwd", "../assets-other/file"}) {
    EXPECT_FALSE(Assets::Locate(name)) << name;
  }
}

TEST(DataNode, ErrorsNameTheFileAndTheKey) {
  const auto file = DataNode::Parse(R"({"props": [{"size": [1, "2", 3], "paint": "#12"}], "lenght": 4})", "a.json");
  const DataNode prop = file["props"].Items()[0];
  // Asking the three-element list for a Vec2 complains of its length, not of the string inside it,
  // so the length is checked first.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { prop["size"].As<Vec3>(); }, "a.json: props[0].size[1]: expected a number"},
      {[&] { prop["size"].As<Vec2>(); }, "a.json: props[0].size: expected a list of 2 numbers"},
      {[&] { prop["paint"].As<Color>(); }, "a.json: props[0].paint: expected a colour"},
      {[&] { prop["kind"]; }, "a.json: props[0].kind: is missing"},
      {[&] {
         file.AllowOnly({"props", "length"});
       },
       "a.json: lenght: is not a known key"},
      {[&] { DataNode::Parse("{", "b.json"); }, "b.json: not JSON"},
      {[&] { DataNode::Load("c.json"); }, "c.json: the file is missing"},
  };
  for (const auto& [read, message] : cases) {
    EXPECT_THAT(read, testing::ThrowsMessage<DataError>(testing::StartsWith(message)));
  }
}

TEST(DataNode, AFileOverABaseReplacesOnlyWhatItNames) {
  const auto base = DataNode::Parse(R"({"engine": {"torque": 1, "rpm": 2}})", "base.json");
  // Layering goes into nested objects: this engine names torque alone and still gets its rpm from
  // the base.
  const auto car = DataNode::Parse(R"({"engine": {"torque": 5}})", "car.json").Over(base);
  EXPECT_EQ(car["engine"]["torque"].As<int>(), 5);
  EXPECT_EQ(car["engine"]["rpm"].As<int>(), 2);
}

}  // namespace
}  // namespace wd
