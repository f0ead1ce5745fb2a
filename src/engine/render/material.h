#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace wd {

enum class Blend { Opaque, Alpha, Additive };

/// A surface shows `Tint` times its texture times its vertex colours.
struct Material {
  std::string Name;
  Color Tint = Colors::White;
  TexturePtr Map;
  Color Emission = Colors::Black;
  float Gloss = 0;  // 0 matt; 1 has a sharp highlight and mirrors the sky
  Blend Blending = Blend::Opaque;
  bool IsLit = true;
  bool IsTwoSided = false;
  bool CastsShadow = true;  // false for what always lies within the shadow of the rest of its mesh
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material) { return std::make_shared<Material>(std::move(material)); }
/// Matt and white, so that vertex colours show as they are. Sharing it lets still meshes be drawn together.
inline const MaterialPtr& PlainMaterial() {
  static const MaterialPtr plain = MakeMaterial({.Name = "Plain"});
  return plain;
}

}  // namespace wd
