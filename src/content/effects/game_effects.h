#pragma once

#include "engine/scene/template.h"

namespace wd {

/// A fireball with sparks, scrap and smoke. It plays on activation.
Template CarExplosionEffect();
/// A crown of spray, rings on the water and bubbles. It plays on activation, at the height of the sea.
Template WaterSplashEffect();
/// The flames and smoke that a wreck draws behind it.
Template WreckFireEffect();

}  // namespace wd
