#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace wd {

enum class HashMethod { Simple, MD5 };

/// Makes a 32-bit hash of the values that it is fed, so that track pieces of equal shape can be recognised.
class IHasher {
 public:
  virtual ~IHasher() = default;

  virtual std::int32_t Hash() const = 0;
  virtual IHasher& Int(std::int32_t value) = 0;
  virtual IHasher& Float(float value) = 0;
  virtual IHasher& Bool(bool value) = 0;

  template <class T>
  IHasher& Object(const T* object) {
    return Int(object ? std::int32_t(std::hash<T>{}(*object)) : 0);
  }
  /// These three round to 1/8192 first, so that nearly equal values hash alike.
  IHasher& RoundedFloat(float value);
  IHasher& Vector3(Vec3 value);
  IHasher& RoundedMatrix4x4(const Mat4& value);
};

class SimpleHasher final : public IHasher {
 public:
  std::int32_t Hash() const override { return std::int32_t(_hash); }
  IHasher& Int(std::int32_t value) override;
  IHasher& Float(float value) override;
  IHasher& Bool(bool value) override { return Int(value); }

 private:
  std::uint32_t _hash = 17;
};

class MD5Hasher final : public IHasher {
 public:
  std::int32_t Hash() const override;
  IHasher& Int(std::int32_t value) override;
  IHasher& Float(float value) override;
  IHasher& Bool(bool value) override;

 private:
  std::vector<std::uint8_t> bytes;  // all that was fed, digested when the hash is read
};

namespace Trackloom {
std::unique_ptr<IHasher> CreateHasher(HashMethod method);
}

}  // namespace wd
