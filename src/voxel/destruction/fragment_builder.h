#pragma once

#include "engine/core/jobs.h"
#include "voxel/destruction/voxel_fragment.h"

namespace wd::Krumbel {

/// Finds, on a worker, the fragments that are now nearest to a point. Destroyed ones are passed over.
class FragmentBuilder {
 public:
  FragmentBuilder(const std::vector<Ref<VoxelFragment>>& fragments, int getCount, Vec3 targetPoint);
  FragmentBuilder(const FragmentBuilder&) = delete;

  /// Waits, and hands over `getCount` places in the list: the nearest first, ties in order, padded with -1.
  std::vector<int> GetFragments();
  void Dispose() { GetFragments(); }

 private:
  std::vector<int> outputIndex;
  Job handle;  // last, so that it is waited for before its output goes
};

}  // namespace wd::Krumbel
