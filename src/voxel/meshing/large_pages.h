#pragma once

#include <cstddef>
#include <vector>

namespace wd::Krumbel {

/// Asks the system to back the whole large pages within [begin, begin + bytes) with large pages when first touched,
/// so that filling a fresh array of many megabytes takes a few page faults rather than thousands.
void PreferLargePages(void* begin, std::size_t bytes);

/// Resizes an array. Memory that it takes is fresh: large pages are preferred for it, and it has room to grow by an
/// eighth, as a mesh does after a hit, so that the next rebuild that recycles it need not take fresh memory again.
template <class T>
void GrowOnLargePages(std::vector<T>& array, std::size_t size) {
  if (size > array.capacity()) {
    array.reserve(size + size / 8);
    PreferLargePages(array.data() + array.size(), (size - array.size()) * sizeof(T));
  }
  array.resize(size);
}

}  // namespace wd::Krumbel
