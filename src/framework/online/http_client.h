#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/event.h"
#include "framework/base/singleton_game.h"
#include "providers/web/web_request.h"

namespace wd::YarrelGame {

/// Keys with their values, in the order in which they are sent.
using HTTPFields = std::vector<std::pair<std::string, std::string>>;

namespace HTTPData {

/// Empty when the two lists differ in length. A key that repeats keeps its first place and its last value.
HTTPFields CreateData(const std::vector<std::string>& keys, const std::vector<std::string>& values);
/// The query text, from its "?" on.
std::string GenerateURL(const HTTPFields& data);

}  // namespace HTTPData

struct HTTPResponseCallback {
  WebResponse data;

  const std::string& text() const { return data.Body; }
};

/// Sends web requests, with no time limit. The callback hears of failed ones too: ask `data.Succeeded()`.
class HTTPClientMain : public Varnok::SingletonGame<HTTPClientMain> {
 public:
  using ResponseCallback = Callback<const HTTPResponseCallback&>;

  void POST(const std::string& urlPost, const HTTPFields& data, ResponseCallback callback);
  void POSTFullUrl(const std::string& urlPost, const HTTPFields& data, ResponseCallback callback);
  void GET(const std::string& urlPost, const HTTPFields& data, ResponseCallback callback);
  void GETFullUrl(const std::string& urlPost, const HTTPFields& data, ResponseCallback callback);
  void GETFullUrl(const std::string& urlPost, ResponseCallback callback);
};

namespace DownloadTextureCustom {

/// A download that fails, or is no image, gives a plain texture of 4 by 4.
Routine Download(std::string url, Callback<TexturePtr> callback);

}  // namespace DownloadTextureCustom
}  // namespace wd::YarrelGame
