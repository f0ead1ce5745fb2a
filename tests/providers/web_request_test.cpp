/*
 * Checks how web requests end, using servers on the loopback address so that no outside network is
 * needed. Fetch runs a request to its end and returns the status, the body and an error text. The
 * tests cover redirects, failures, refused protocols and an untrusted certificate.
 */
#include "providers/web/web_request.h"

#include <gmock/gmock.h>

#include <cstdio>

#include "engine/io/assets.h"
#include "engine/io/temporary_folder.h"
#include "support/loopback_server.h"

namespace wd {
namespace {

using namespace testing;

WebResponse Fetch(const std::string& url) {
  // The response is read only after Poll has returned true; until then the thread yields between
  // polls.
  WebRequest request{url};
  while (!request.Poll()) std::this_thread::yield();
  return request.Response();
}

TEST(WebRequest, FollowsRedirectsAndTellsFailureFromSuccess) {
  const LoopbackServer server{{{"/old", {302, "moved", "/new"}},
                               {"/new", {200, "here"}},
                               {"/gone", {404, "sorry"}},
                               {"/loop", {302, "", "/loop"}}}};
  EXPECT_THAT(Fetch(server.Url("/old")), AllOf(FieldsAre(200, "here", ""), Property(&WebResponse::Succeeded, true)));
  // A 404 is a completed exchange: status and body arrive and the error text stays empty, yet it
  // does not count as a success.
  EXPECT_THAT(Fetch(server.Url("/gone")), AllOf(FieldsAre(404, "sorry", ""), Property(&WebResponse::Succeeded, false)));

  // The temporary server is destroyed at the end of this statement, which leaves an address where
  // nobody listens any more.
  const std::string closedPort = LoopbackServer{}.Url("/");
  for (const std::string& url : {server.Url("/loop"), closedPort, std::string{"http://no spaces"}}) {
    const WebResponse response = Fetch(url);
    EXPECT_FALSE(response.Succeeded()) << url;
    EXPECT_NE(response.Error, "") << url;
  }
}

TEST(WebRequest, SpeaksOnlyHttpAlsoAfterARedirect) {
  const TemporaryFolder folder;
  WriteFile(folder.Path() / "secret", "secret");
  const std::string file = "file://" + (folder.Path() / "secret").string();
  const LoopbackServer server{{{"/file", {302, "", file}}, {"/ftp", {302, "", "ftp://127.0.0.1:1/"}}}};

  // The file really exists, so an empty body shows a refusal and not a missing file. The status is
  // left open, since two of the addresses are reached through a 302 answer.
  for (const std::string& url : {file, server.Url("/file"), server.Url("/ftp")}) {
    EXPECT_THAT(Fetch(url), FieldsAre(_, "", "Unsupported protocol")) << url;
  }
}

TEST(WebRequest, RefusesACertificateThatNobodyVouchesFor) {
  // Keeps a proxy configured on the machine from taking the request.
  setenv("no_proxy", "127.0.0.1", 1);
  const TemporaryFolder folder;
  // The certificate is signed by its own key, so no authority stands behind it. Port 0 lets the
  // system pick a free port, and `timeout` bounds the wait in pclose if no client ever connects.
  const std::string command =
      "cd '" + folder.Path().string() +
      "' && openssl req -x509 -newkey ed25519 -nodes -keyout key -out cert -subj /CN=127.0.0.1 2>/dev/null"
      " && timeout 20 openssl s_server -key key -cert cert -accept 127.0.0.1:0 -naccept 1 -www 2>/dev/null";
  const std::unique_ptr<FILE, int (*)(FILE*)> server{popen(command.c_str(), "r"), pclose};
  int port = 0;
  // Reads the server's output until the line that names the chosen port. If the output ends first,
  // `port` stays 0 and the assertion below stops the test.
  for (char line[200]; port == 0 && fgets(line, sizeof line, server.get());) sscanf(line, "ACCEPT 127.0.0.1:%d", &port);
  ASSERT_NE(port, 0) << "openssl did not start a server";

  EXPECT_THAT(Fetch(fmt::format("https://127.0.0.1:{}/", port)), FieldsAre(0, "", HasSubstr("cert")));
}

}  // namespace
}  // namespace wd
