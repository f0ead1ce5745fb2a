#pragma once

#include <cstddef>
#include <vector>

namespace wd::Krumbel {

/// Asks the system to back the whole large pages within [begin, begin + bytes) with large pages when first touched,
/// so that filling a fresh array of many megabytes takes a few page faults rather than thousands.
void PreferLargePages(void* begin, std::size_t bytes);

/// Resizes an array, first taking the memory of a large one with large pages preferred where it is fresh.
template <class T>
void GrowOnLargePages(std::vector<T>& array, std::size_t size) {
  if (size > array.capacity()) {
    array.reserve(size);
    PreferLargePages(array.data() + array.size(), (size - array.size()) * sizeof(T));
  }
  array.resize(size);
}

}  // namespace wd::Krumbel
