/*
 * Each frame the time since activation sets the intensity of the owner's Light; with the defaults
 * it falls below the cutoff after about 0.51 s.
 */
#include "content/effects/flare.h"

#include "engine/core/time.h"

namespace wd {

void Flare::OnActivated() {
  _seconds = 0;
  Shine();
}

void Flare::OnFrame() {
  _seconds += Time::Delta();
  Shine();
}

void Flare::Shine() {
  const float share = std::exp2(-_seconds / HalfLife);
  const float waver = 1 + Flicker * (2 * PerlinNoise(_seconds * FlickerRate, 0.5f) - 1);
  Owner().Require<Light>().Intensity = share < Darkness ? 0 : Peak * share * waver;
}

}  // namespace wd
