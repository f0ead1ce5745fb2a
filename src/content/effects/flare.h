#pragma once

#include "engine/render/lighting.h"

namespace wd {

/// The light of a blast on what is round it: at its brightest at once, then dying away within a fraction of a
/// second, with a flicker. It flares anew each time its object is activated.
class Flare : public Component {
 public:
  float Peak = 6;          // the light's intensity at the start
  float HalfLife = 0.09f;  // s in which it loses half its brightness
  float Flicker = 0.25f;   // share by which it wavers
  float FlickerRate = 23;  // wavers a second, about
  float Darkness = 0.02f;  // of the peak, below which it is put out

  void OnActivated() override;
  void OnFrame() override;

 private:
  void Shine();

  float _seconds = 0;
};

}  // namespace wd
