#pragma once

#include "engine/core/bounds.h"
#include "engine/render/particle_system.h"

/// One texture with the pictures of all particles and trails.
namespace wd::EffectAtlas {

const TexturePtr& Picture();
Rect UvOf(ParticleLook look);
/// A band with soft edges at its least and greatest v.
Rect RibbonUv();

}  // namespace wd::EffectAtlas
