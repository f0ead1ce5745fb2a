/*
 * Sends web requests as routines that poll once a frame and then call back. GET carries its fields
 * in the URL and POST in the body, both through the same encoding. The GET variants end in the
 * GETFullUrl without fields.
 */
#include "framework/online/http_client.h"

#include <algorithm>
#include <utility>

namespace wd::YarrelGame {
namespace {

// Fields a=1 and b=2 give "a=1&b=2". Keys and values are escaped first, so an "&" or "=" inside
// one cannot split a field.
std::string Encode(const HTTPFields& data) {
  std::string text;
  for (const auto& [key, value] : data) {
    if (!text.empty()) text += '&';
    text += PercentEncode(key) + '=' + PercentEncode(value);
  }
  return text;
}

// Waits a frame before the first poll, so a callback never runs in the frame of the request. The
// request must live in the awaiting routine, as it is held by reference.
Routine Finish(WebRequest& request) {
  do {
    co_await NextFrame();
  } while (!request.Poll());
}

// Takes its arguments by value because it runs on after the caller has returned. The response
// passed to the callback is a temporary, so copy what must last.
Routine Send(std::string url, std::optional<std::string> form, HTTPClientMain::ResponseCallback callback) {
  WebRequest request{url, form};
  co_await Finish(request);
  callback({request.Response()});
}

}  // namespace

HTTPFields HTTPData::CreateData(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
  HTTPFields data;
  if (keys.size() != values.size()) return data;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Keys a, b, a with values 1, 2, 3 give a=3, b=2.
    const auto earlier = std::ranges::find(data, keys[i], &HTTPFields::value_type::first);
    if (earlier == data.end()) {
      data.emplace_back(keys[i], values[i]);
    } else {
      earlier->second = values[i];
    }
  }
  return data;
}

std::string HTTPData::GenerateURL(const HTTPFields& data) { return '?' + Encode(data); }

void HTTPClientMain::POST(const std::string& urlPost, const HTTPFields& data, ResponseCallback callback) {
  StartRoutine(Send(urlPost, Encode(data), std::move(callback)));
}

void HTTPClientMain::POSTFullUrl(const std::string& urlPost, const HTTPFields& data, ResponseCallback callback) {
  POST(urlPost, data, std::move(callback));
}

// The URL must not have a query yet, as a "?" is added even when there are no fields.
void HTTPClientMain::GET(const std::string& urlPost, const HTTPFields& data, ResponseCallback callback) {
  GETFullUrl(urlPost + HTTPData::GenerateURL(data), std::move(callback));
}

void HTTPClientMain::GETFullUrl(const std::string& urlPost, const HTTPFields& data, ResponseCallback callback) {
  GET(urlPost, data, std::move(callback));
}

void HTTPClientMain::GETFullUrl(const std::string& urlPost, ResponseCallback callback) {
  StartRoutine(Send(urlPost, std::nullopt, std::move(callback)));
}

Routine DownloadTextureCustom::Download(std::string url, Callback<TexturePtr> callback) {
  WebRequest request{url};
  co_await Finish(request);
  // Made before the outcome is known, so the callback gets a texture in every case; a decoded
  // image then replaces its content.
  TexturePtr texture = Texture::Paint({4, 4}, [](Vec2) { return Colors::White; });
  if (request.Response().Succeeded()) {
    if (auto image = Texture::Decode(request.Response().Body)) *texture = std::move(*image);
  }
  callback(texture);
}

}  // namespace wd::YarrelGame
