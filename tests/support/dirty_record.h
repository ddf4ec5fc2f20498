// A part of the work record as nothing has reset it: every byte of it 1, so
// that every flag is set and every number is off its start.  The part must
// stay plain data for this, which the assertion keeps.
#pragma once

#include <cstring>
#include <type_traits>

namespace test {

template <class Part>
Part dirty_record() {
  static_assert(std::is_trivially_copyable_v<Part>, "a part reset whole holds plain data only");
  Part p;
  std::memset(static_cast<void*>(&p), 1, sizeof p);
  return p;
}

}  // namespace test
