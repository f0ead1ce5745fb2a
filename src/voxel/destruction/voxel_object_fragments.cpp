/*
 * Prepares an object's fragments ahead of time and releases those near a hit. Their cells come
 * from a text file or, without one, from random spheres, and AddFragment makes each set an
 * inactive object listed in fragmentsT. ReleaseByJob and ReleaseByBudget choose from that list
 * alone, so it must be filled before a hit can free anything.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/assets.h"
#include "voxel/destruction/sphere_fragments.h"
#include "voxel/model/voxel_object.h"

namespace wd::Krumbel {
namespace {

constexpr int MostFramesToQueue = 10;

void PaintAtRandom(VoxelData& grid, const std::vector<int>& indices) {
  const std::uint32_t color = Random().Bits() & 0xffffff;
  for (int index : indices) grid.Set(index, {color, grid.Blocks()[index].active});
}

}  // namespace

void VoxelObject::PrecalculateFragments(int modelIndex) {
  const std::string file = FragmentFilePath(path, modelIndex);
  // An unchanged name means that path had no model extension. Reading it would parse the model
  // itself as fragment text, so it counts as no file.
  const std::optional<std::string> text = file == path ? std::nullopt : Assets::TryRead(file);
  if (!text) return LoadFragments();
  try {
    ProcessFragments(*text);
  } catch (const std::invalid_argument& refusal) {
    throw std::invalid_argument(fmt::format("{}: {}", file, refusal.what()));
  }
}

void VoxelObject::ProcessFragments(std::string_view text) { AddFragments(ParseFragments(text, data.Size())); }

void VoxelObject::LoadFragments() {
  Log::Warning("No Fragment File found, consider precaulculating Fragments in the Editor");
  auto spheres = CutSpheres(data, destructionPFS->fragSphereRadiusMin, destructionPFS->fragSphereRadiusMax, Random());
  // Each sphere takes at least its seed voxel, so the count gets this high only when a full grid
  // falls apart into single voxels: 8 spheres for 2 x 2 x 2 cells. No fragments are made then.
  if (std::ssize(spheres) >= CellCount(data.Size())) {
    return Log::Error("Calculating fragments caused Stackoverflow, make sure values are correct!");
  }
  AddFragments(std::move(spheres));
}

void VoxelObject::AddFragments(std::vector<FragmentCells> fragments) {
  // Fragments that were released have left this parent, so they outlive a second preparation.
  if (fragmentParent) fragmentParent->Destroy();
  fragmentParent = Owner().AddChild("FragmentParent");
  fragmentsT.clear();
  for (FragmentCells& cells : fragments) AddFragment(std::move(cells));
}

void VoxelObject::AddFragment(FragmentCells cells) {
  // Painting precedes Describe, so the piece's mesh gets the same random colour as its cells in
  // the grid.
  if (debug) PaintAtRandom(data, cells.Indices);
  std::vector<FileVoxel> voxels;
  for (int index : cells.Indices) voxels.push_back(data.Describe(index));

  Object& piece = CreatePiece(fmt::format("{} Fragment {}", Owner().Name, cells.Number), GetMinV3(voxels));
  piece.SetParent(fragmentParent.Get());
  // Replaces the scale that CreatePiece sets for pieces without a parent; this one now hangs below
  // the object.
  piece.SetLocalScale(Vec3{1});
  auto& fragment = piece.Add<VoxelFragment>();
  fragment.BuildObject(voxels, std::move(cells.Indices), material, *this);
  AddBody(piece, CellMass() * float(voxels.size()));
  fragmentsT.emplace_back(fragment);
}

Routine VoxelObject::ReleaseByJob(Hit hit) {
  const float meanRadius = (destructionPFS->fragSphereRadiusMax + destructionPFS->fragSphereRadiusMin) / 2;
  // The mean radius is the cost of a fragment: radii of 2 and 4 make it 3, so a product of
  // strength and collisionStrength of 12 allows 4 fragments.
  const int removalCount = std::min(RemovalCount(hit, meanRadius), int(fragmentsT.size()));
  if (removalCount < 1) co_return;
  for (int i = 0; i < MostFramesToQueue && !_work.fragmentBuilder.expired(); ++i) co_await NextFrame();
  // One builder runs at a time. A hit that still finds it busy after ten frames releases nothing.
  if (!_work.fragmentBuilder.expired()) co_return;

  // The builder answers with places in this list, and fragmentsT may change during the wait below,
  // so the places are looked up in a copy.
  const std::vector<Ref<VoxelFragment>> candidates = fragmentsT;
  const auto builder = std::make_shared<FragmentBuilder>(candidates, removalCount, hit.point);
  _work.fragmentBuilder = builder;
  if (delayRecalculation) co_await NextFrame();

  for (int number : builder->GetFragments()) {
    if (number < 0) break;
    VoxelFragment* fragment = candidates[number].Get();
    // Null when the fragment was destroyed since the ranking. The builder ignores reach, so it is
    // tested here.
    if (fragment && glm::distance(fragment->Owner().Position(), hit.point) <= hit.Reach) Release(*fragment, hit);
  }
}

void VoxelObject::ReleaseByBudget(const Hit& hit) {
  std::vector<std::pair<float, std::size_t>> waiting;
  for (std::size_t i = 0; i < fragmentsT.size(); ++i) {
    // An active fragment has already been released.
    if (!fragmentsT[i] || fragmentsT[i]->Owner().IsActiveSelf()) continue;
    const float squared = LengthSquared(fragmentsT[i]->Owner().Position() - hit.point);
    if (std::sqrt(squared) <= hit.Reach) waiting.emplace_back(squared, i);
  }
  std::ranges::sort(waiting);

  int budget = RemovalCount(hit);
  for (const auto& [squared, i] : waiting) {
    if (budget <= 0) break;
    Release(*fragmentsT[i], hit);
    // The last fragment may overdraw: a budget of 10 releases two fragments of 6 voxels, going 10,
    // 4, -2.
    budget -= int(fragmentsT[i]->fragment.size());
  }
}

void VoxelObject::Release(VoxelFragment& fragment, const Hit& hit) {
  // Only the active flag is dropped; the cell keeps its colour.
  for (int index : fragment.fragment) data.Set(index, {data.Blocks()[index].color, false});
  Object& piece = fragment.Owner();
  // Detached before it is activated, so the piece no longer follows the object that it broke from.
  piece.SetParent(nullptr);
  piece.SetActive(true);
  Push(piece.Require<RigidBody>(), hit);
}

}  // namespace wd::Krumbel
