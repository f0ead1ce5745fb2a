/*
 * Starts the game: reads the flags, opens the window and loads the first scene from within the
 * callback given to it. A failure thrown there as an exception ends in RunProgram.
 */
#include "app/command_line.h"
#include "content/adverts/adverts.h"
#include "content/content.h"
#include "engine/host/window_host.h"
#include "engine/scene/scene.h"
#include "providers/local/local_providers.h"

int main(int argc, char** argv) {
  std::string data, size = "1280x720", scene = wd::FirstScene;
  CLI::App flags("Drive, crash and dive.", "wreckdive");
  flags.add_option("--data", data, "The folder of the saved progress (default: the user's own)");
  flags.add_option("--size", size, "The window's size")->capture_default_str();
  flags.add_option("--scene", scene, "The scene to start in")->capture_default_str();

  return wd::RunProgram(flags, argc, argv, [&] {
    wd::RunInWindow({data, wd::ParseScreenSize(size)}, [&] {
      // The adverts are still being painted here: what is passed on is a future, so the start does
      // not wait.
      wd::LocalProviders::Install(wd::PaintHouseAdverts());
      wd::RegisterContent();
      // Checked only after RegisterContent, as the scenes are not known before.
      if (!wd::Scene::Exists(scene)) throw std::invalid_argument("There is no scene \"" + scene + '"');
      wd::Scene::Load(scene);
    });
  });
}
