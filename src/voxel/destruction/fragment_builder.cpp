/*
 * Ranks fragments by their distance to a point on a worker. The constructor copies the positions
 * out of the scene, so the job reads no live object, and GetFragments waits before it moves the
 * result out.
 */
#include "voxel/destruction/fragment_builder.h"

#include <algorithm>

namespace wd::Krumbel {
namespace {

struct FragmentJob {
  std::vector<std::pair<Vec3, int>> positions;  // each with its fragment's place in the list
  std::span<int> outputIndex;
  Vec3 targetPoint;

  void operator()() const {
    std::vector<std::pair<float, int>> ranked;
    for (const auto& [position, index] : positions) ranked.emplace_back(LengthSquared(position - targetPoint), index);
    const std::size_t count = std::min(ranked.size(), outputIndex.size());
    // Pairs compare by squared distance and then by index, which settles ties.
    std::ranges::partial_sort(ranked, ranked.begin() + std::ptrdiff_t(count));
    // Slots beyond count keep their initial -1: three live fragments for five slots leave two of
    // them.
    for (std::size_t slot = 0; slot < count; ++slot) outputIndex[slot] = ranked[slot].second;
  }
};

}  // namespace

FragmentBuilder::FragmentBuilder(const std::vector<Ref<VoxelFragment>>& fragments, int getCount, Vec3 targetPoint)
    : outputIndex(std::max(getCount, 0), -1) {
  // The job writes into outputIndex through a span, so that vector must not be resized or moved
  // from before the handle completes.
  FragmentJob job{{}, outputIndex, targetPoint};
  for (int i = 0; i < std::ssize(fragments); ++i) {
    if (fragments[i]) job.positions.emplace_back(fragments[i]->Owner().Position(), i);
  }
  handle = Job(std::move(job));
}

std::vector<int> FragmentBuilder::GetFragments() {
  handle.Complete();
  return std::exchange(outputIndex, {});
}

}  // namespace wd::Krumbel
