#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wd {

struct WebResponse {
  int Status = 0;  // the HTTP status; 0 when no server answered
  std::string Body;
  std::string Error;  // why the transfer broke off; empty when it did not

  bool Succeeded() const { return Error.empty() && Status >= 200 && Status < 300; }
};

/// A request that moves on each time it is polled, and never blocks. It speaks http and https only, also after a
/// redirect, and verifies certificates. Dropping it aborts it.
class WebRequest {
 public:
  /// A GET or, given a URL-encoded form, a POST.
  explicit WebRequest(const std::string& url, const std::optional<std::string>& form = {});
  ~WebRequest();

  /// True once it has finished, well or badly.
  bool Poll();
  const WebResponse& Response() const { return _response; }

 private:
  struct Transfer;

  WebResponse _response;
  std::unique_ptr<Transfer> _transfer;
};

/// For a key or a value of a query.
std::string PercentEncode(std::string_view text);

}  // namespace wd
