/*
 * Gathers the recipes of the sound groups into one list; a song's file is loaded only when its
 * Make is called.
 */
#include "bake/sound/catalogue.h"

#include "engine/io/assets.h"

namespace wd {
namespace {

std::vector<SoundRecipe> Music() {
  std::vector<SoundRecipe> songs;
  for (const std::string& file : Assets::List("music")) {
    songs.push_back(
        {"mfx_" + std::filesystem::path(file).stem().string(), [file] { return PlaySong(DataNode::Load(file)); }});
  }
  return songs;
}

}  // namespace

std::vector<SoundRecipe> AllSounds() {
  std::vector<SoundRecipe> all;
  for (const auto& group : {Music(), InterfaceSounds(), EventSounds(), EngineSounds(), VehicleSounds()})
    all.insert(all.end(), group.begin(), group.end());
  return all;
}

SoundRecipe OneShot(std::string name, float peak, std::function<Signal()> make) {
  // Normalize has to follow the filter and the taper, as both can change the peak.
  return {std::move(name), [=] { return ToClip(make().Filter(Pass::High, 25).Taper().Normalize(peak)); }};
}

}  // namespace wd
