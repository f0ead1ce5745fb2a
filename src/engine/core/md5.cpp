/*
 * Digests a whole span through a context that is initialised, fed and finished, in that order.
 */
#include "engine/core/md5.h"

#include <md5.h>

namespace wd {

std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> bytes) {
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, bytes.data(), bytes.size());
  std::array<std::uint8_t, 16> digest{};
  MD5Final(digest.data(), &context);
  return digest;
}

}  // namespace wd
