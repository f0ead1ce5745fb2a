#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/sound/signal.h"
#include "engine/io/data_node.h"

namespace wd {

struct SoundRecipe {
  std::string Name;
  std::function<AudioClip()> Make;
};

std::vector<SoundRecipe> AllSounds();

/// A sound that plays once, brought to the given peak.
SoundRecipe OneShot(std::string name, float peak, std::function<Signal()> make);

std::vector<SoundRecipe> InterfaceSounds();
std::vector<SoundRecipe> EventSounds();
std::vector<SoundRecipe> EngineSounds();
std::vector<SoundRecipe> VehicleSounds();
/// A seamless loop from a file of "music".
AudioClip PlaySong(const DataNode& song);

}  // namespace wd
