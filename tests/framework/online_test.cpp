/*
 * Runs the online code against a server on the loopback interface, so that requests and answers
 * are real but need no outside network. Await turns a call that answers through a callback into a
 * plain return value by running frames until the answer is there. The tests of the rival names and
 * of signing in need no server: they use a stored text resource and installed providers.
 */
#include "engine/scene/resources.h"
#include "framework/online/gps_manager.h"
#include "framework/online/http_client.h"
#include "framework/online/rival_names.h"
#include "providers/local/local_providers.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace wd::YarrelGame {
namespace {

using namespace testing;

class OnlineTest : public EngineTest {
 protected:
  /// Starts a request with a callback, and runs frames until that is called.
  template <class Result>
  std::decay_t<Result> Await(auto start) {
    // Result may be a reference that is valid only during the callback, so a decayed copy is kept.
    std::optional<std::decay_t<Result>> result;
    start(Callback<Result>{Client, [&](Result value) { result = value; }});
    // An answer must not arrive inside the call that starts the request, but in a later frame.
    EXPECT_FALSE(result);
    const auto isDone = [&] {
      // Frames can run faster than real time, so each check gives the transfer a real millisecond.
      std::this_thread::sleep_for(std::chrono::milliseconds{1});
      return result.has_value();
    };
    RunUntil(isDone, 300);
    // Throws if the limit ran out without an answer, which fails the test.
    return result.value();
  }

  HTTPClientMain& Client = HTTPClientMain::Instance();
};

TEST_F(OnlineTest, FieldsReachTheServerEncodedAndFailuresReachTheCallback) {
  const LoopbackServer server;
  // The repeated key z keeps its first place but takes its last value, so the fields read z=1, a&,
  // none. Lists of unequal length give no fields at all.
  const HTTPFields data = HTTPData::CreateData({"z", "a&", "none", "z"}, {"0", "x y", "", "1"});
  EXPECT_THAT(HTTPData::CreateData({"a", "b"}, {"1", "2", "3"}), IsEmpty());

  using Response = const HTTPResponseCallback&;
  using Send = void (HTTPClientMain::*)(const std::string&, const HTTPFields&, HTTPClientMain::ResponseCallback);
  // The server echoes the request as its answer. GET carries the fields in the query, POST in the
  // body after the blank line.
  const Matcher<std::string> asked = StartsWith("GET /q?z=1&a%26=x%20y&none= "),
                             posted = AllOf(StartsWith("POST /q "), EndsWith("\r\n\r\nz=1&a%26=x%20y&none="));
  // The type Send also picks the overload that takes fields, as GETFullUrl has one without them.
  const std::pair<Send, Matcher<std::string>> requests[]{
      {&HTTPClientMain::GET, asked},
      {&HTTPClientMain::GETFullUrl, asked},
      {&HTTPClientMain::POST, posted},
      {&HTTPClientMain::POSTFullUrl, posted},
  };
  const std::string url = server.Url("/q");
  for (int i = 0; const auto& [send, expected] : requests) {
    const auto start = [&client = Client, &url, &data, send](auto done) { (client.*send)(url, data, done); };
    EXPECT_THAT(Await<Response>(start).text(), expected) << "request " << i++;
  }
  // A scheme that is not supported must still reach the callback, or Await would find no result.
  EXPECT_FALSE(Await<Response>([&](auto done) { Client.GETFullUrl("gopher://127.0.0.1", done); }).data.Succeeded());
}

TEST_F(OnlineTest, ADownloadThatIsNoImageLeavesTheSmallTexture) {
  const std::string png = Texture::Paint({3, 2}, [](Vec2) { return Colors::Black; })->ToPng();
  const LoopbackServer server{{{"/image", {200, png}}, {"/missing", {404, png}}}};
  // The server has no entry for /text and answers with plain text. /missing sends a valid image
  // with status 404, so the status counts as well as the content. The painted 3 by 2 cannot be
  // mistaken for the 4 by 4 fallback.
  for (const auto& [path, size] : {std::pair{"/image", IVec2{3, 2}}, {"/text", {4, 4}}, {"/missing", {4, 4}}}) {
    const std::string url = server.Url(path);
    const auto download = [&](auto done) { Client.StartRoutine(DownloadTextureCustom::Download(url, done)); };
    EXPECT_EQ(Await<TexturePtr>(download)->Size, size) << path;
  }
}

TEST_F(OnlineTest, RivalNamesLoadOnceAndAreDrawnWithoutRepeats) {
  // Both kinds of line end separate names, and the empty line between Bo and Cy stays as an empty
  // name.
  Resources::Store<std::string>("names", "Ann\r\nBo\n\nCy\nDee\nEd\nFay");
  const auto& first = YarrelExecute::Instance();
  Scene::Register("Next", [] { Object::Create("Second").Add<YarrelExecute>(); });
  Scene::Load("Next");
  RunFrames(1);

  EXPECT_THAT(Scene::FindByName("Second")->Require<YarrelExecute>().NameList, IsEmpty());
  EXPECT_THAT(YarrelExecute::Instance().NameList, ElementsAre("Ann", "Bo", "", "Cy", "Dee", "Ed", "Fay"));
  EXPECT_THAT(first.GetRivalNames(0), IsEmpty());
  EXPECT_THAT(first.GetRivalNames(3), AllOf(SizeIs(3), IsSubsetOf(first.NameList)));
  // Asking for more names than there are gives all seven, in an order other than that of the list.
  EXPECT_THAT(first.GetRivalNames(20), AllOf(UnorderedElementsAreArray(first.NameList), Ne(first.NameList)));
}

TEST_F(OnlineTest, SigningInCallsBackOnSuccessOnly) {
  struct Account : SignIn {
    void Authenticate(Callback<bool> callback) override { callback(true); }
  };
  int calls = 0;
  const Callback<> count{Client, [&] { ++calls; }};
  LocalProviders::Install();
  Varnok::GPSManager::Instance().Authenticate(count);
  RunFrames(2);
  EXPECT_EQ(calls, 0);

  // Constructing the provider is enough for Authenticate to use it in place of the local one.
  const Account account;
  Varnok::GPSManager::Instance().Authenticate(count);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace wd::YarrelGame
