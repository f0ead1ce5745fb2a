/*
 * Declares a one-call MD5 digest of a span of bytes.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace wd {

std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> bytes);

}  // namespace wd
