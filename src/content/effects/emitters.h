#pragma once

#include "engine/render/particle_system.h"

namespace wd {

/// Emitters send particles along their forward axis; this turns one to the sky.
inline const Quat Skyward = Euler(-90, 0, 0);

inline ParticleSystem& AddEmitter(Object& parent, std::string name, ParticleSettings settings, const Pose& pose = {}) {
  return parent.AddChild(std::move(name), pose.Position, pose.Rotation).Add<ParticleSystem>(std::move(settings));
}

/// Keeps the colour, and fades from `alpha` to nothing over the life after `from`.
inline Gradient FadingOut(float alpha = 1, float from = 0.5f) {
  return {{{from, WithAlpha(Colors::White, alpha)}, {1, WithAlpha(Colors::White, 0)}}};
}

/// White heat that cools through orange to soot.
inline Gradient CoolingFlame() {
  return {{{0, Rgb(0xfff7c2)},
           {0.15f, Rgb(0xffc22e)},
           {0.4f, Rgb(0xff5a14, 0.95f)},
           {0.7f, Rgb(0x57302a, 0.6f)},
           {1, Rgb(0x2b2b30, 0)}}};
}

inline Curve Swelling(float from) { return Curve::Smooth({{0, from}, {0.25f, 0.8f}, {1, 1}}); }
inline Curve Dwindling() { return Curve::Smooth({{0, 0.5f}, {0.1f, 1}, {1, 0}}); }

}  // namespace wd
