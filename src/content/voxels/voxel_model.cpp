/*
 * Turns a .vox file into a destructible object of a wanted width, and supplies the sounds and dust
 * that go with breaking it. The file is parsed here for its size alone; the voxel object is given
 * the path. The sounds share one mixer group, which a small component keeps in step with the
 * player's sound setting.
 */
#include "content/voxels/voxel_model.h"

#include "content/effects/emitters.h"
#include "engine/io/assets.h"
#include "engine/scene/scene.h"
#include "framework/sound/sound_manager.h"
#include "voxel/destruction/sound_manager.h"

namespace wd {
namespace {

class SoundSwitch : public Component {
 public:
  std::shared_ptr<MixerGroup> Group = std::make_shared<MixerGroup>("Voxels");

  // Read anew on each frame, so a change of the setting is heard without anyone having to report
  // it.
  void OnLateFrame() override { Group->Volume = Varnok::SoundManager::IsSoundOn() ? 1 : 0; }
};

}  // namespace

PlacedModel AddVoxelModel(const std::string& name, float width, const Pose& pose, Object* parent) {
  const std::string path = "models/" + name + ".vox";
  const auto file = Krumbel::VoxFile::Parse(Assets::Read(path));
  if (!file) throw std::runtime_error(path + " is not a voxel model");
  const Vec3 cells{file->Models.front().Size};
  // One scale for all three axes: a width of 6 m over 30 cells makes cells of 0.2 m.
  const float scale = width / cells.x;

  Object& object = Object::Create(name, parent);
  // Shifts the object so that the middle of its base lands on the pose. For 30 by 20 cells of 0.2
  // m the shift is -2.8 in x and 1.8 in z. It goes through the pose, so it turns with the model.
  object.SetWorldPose({pose.TransformPoint(Vec3{1 - cells.x / 2, 0, cells.y / 2 - 1} * scale), pose.Rotation});
  auto& voxels = object.Add<Krumbel::VoxelObject>();
  voxels.path = path;
  voxels.objectScale = scale;
  voxels.destructible = true;
  // The file has z upwards, so its y and z change places here.
  return {voxels, Vec3{cells.x, cells.z, cells.y} * scale};
}

void AddVoxelSounds() {
  // Callers may ask for the sounds repeatedly; a second player would be a duplicate.
  if (Scene::Find<Krumbel::SoundManager>()) return;
  Object& object = Object::Create("VoxelSounds");
  const auto group = object.Add<SoundSwitch>().Group;
  // The names double as clip names. "Bomb" is also what the walker's bombs ask for, so the two
  // must match.
  for (auto& sounds = object.Add<Krumbel::SoundManager>().sounds; const char* name : {"Destruction1", "Bomb"}) {
    sounds.push_back(
        {.name = name, .clip = AudioClip::Load(name), .use3Daudio = true, .pitchRandomize = 0.15f, .group = group});
  }
}

Template VoxelDustEffect() {
  return {"VoxelDust", [](Object& root) {
            AddEmitter(root, "Chips",
                       {.Look = ParticleLook::Square,
                        .Loop = false,
                        .Burst = 40,
                        .Radius = 0.4f,
                        .ConeAngle = 65,
                        .Lifetime = {0.5f, 0.95f},
                        .Speed = {2, 7},
                        .Size = {0.08f, 0.22f},
                        .Spin = {-400, 400},
                        .ColorOverLife = FadingOut(1, 0.8f),
                        .Gravity = 1},
                       {.Rotation = Skyward});
          }};
}

}  // namespace wd
