/*
 * Runs one HTTP transfer on libcurl's multi interface, moved along by the caller's polling. The
 * constructor configures the easy handle and adds it to the multi handle. The Poll that finds the
 * transfer over fills in the response and frees both handles; from then on the empty _transfer
 * marks the request as finished.
 */
#include "providers/web/web_request.h"

#include <curl/curl.h>

#include <stdexcept>

namespace wd {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 16;

// The deleter is part of the type, so no function pointer has to be stored or passed in.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

std::size_t AppendTo(const char* bytes, std::size_t, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(bytes, count);
  // Any other count would make curl break off the transfer as a write error.
  return count;
}

}  // namespace

struct WebRequest::Transfer {
  Owned<CURL, curl_easy_cleanup> Request{curl_easy_init()};
  Owned<CURLM, curl_multi_cleanup> Driver{curl_multi_init()};

  // The body runs before the members are destroyed, so the request leaves the driver before either
  // handle is cleaned up.
  ~Transfer() { curl_multi_remove_handle(Driver.get(), Request.get()); }

  // curl_easy_setopt is variadic and converts nothing, so numbers must be passed as long, as in
  // 1L.
  template <class Value>
  void Set(CURLoption option, Value value) {
    const CURLcode result = curl_easy_setopt(Request.get(), option, value);
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
  }
};

WebRequest::WebRequest(const std::string& url, const std::optional<std::string>& form)
    : _transfer(std::make_unique<Transfer>()) {
  _transfer->Set(CURLOPT_URL, url.c_str());
  _transfer->Set(CURLOPT_PROTOCOLS_STR, Protocols);
  _transfer->Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
  _transfer->Set(CURLOPT_FOLLOWLOCATION, 1L);
  _transfer->Set(CURLOPT_MAXREDIRS, MaxRedirects);
  _transfer->Set(CURLOPT_SSL_VERIFYPEER, 1L);
  _transfer->Set(CURLOPT_SSL_VERIFYHOST, 2L);
  _transfer->Set(CURLOPT_WRITEFUNCTION, AppendTo);
  // curl keeps this address until the transfer ends. The class can be neither copied nor moved, so
  // it holds.
  _transfer->Set(CURLOPT_WRITEDATA, &_response.Body);
  // Makes the request a POST, even with an empty form, and copies the text, so the form need not
  // outlive the constructor.
  if (form) _transfer->Set(CURLOPT_COPYPOSTFIELDS, form->c_str());
  curl_multi_add_handle(_transfer->Driver.get(), _transfer->Request.get());
}

// Defined here because unique_ptr needs the complete Transfer to delete it.
WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
  if (!_transfer) return true;
  int count = 0;
  if (const CURLMcode failure = curl_multi_perform(_transfer->Driver.get(), &count)) {
    _response.Error = curl_multi_strerror(failure);
  } else if (const CURLMsg* end = curl_multi_info_read(_transfer->Driver.get(), &count)) {
    // A status such as 404 is no transfer error: Error stays empty and Status tells.
    if (end->data.result != CURLE_OK) _response.Error = curl_easy_strerror(end->data.result);
  } else {
    return false;
  }
  long status = 0;
  curl_easy_getinfo(_transfer->Request.get(), CURLINFO_RESPONSE_CODE, &status);
  _response.Status = int(status);
  _transfer.reset();
  return true;
}

std::string PercentEncode(std::string_view text) {
  // curl takes length 0 to mean "measure with strlen", which a string_view without a terminator
  // cannot bear.
  if (text.empty()) return {};
  const Owned<char, curl_free> encoded{curl_easy_escape(nullptr, text.data(), int(text.size()))};
  if (!encoded) throw std::length_error("The text is too long for a URL");
  return encoded.get();
}

}  // namespace wd
