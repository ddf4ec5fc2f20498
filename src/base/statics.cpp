/*
 * Pads numbers by adding a power of ten and cutting off its leading 1.
 */
#include "base/statics.h"

#include <cstdlib>

namespace game {

std::string NumKeta(int32_t n, int32_t k) {
  if (k <= 0 || k >= static_cast<int32_t>(GameStatics::num_keta_tbl.size()) + 1) return std::to_string(n);
  if (n >= 0) {
    if (k >= static_cast<int32_t>(GameStatics::num_keta_tbl.size())) return std::to_string(n);
    // For 7 in three places, 1007 becomes "007".
    return std::to_string(static_cast<int64_t>(n) + GameStatics::num_keta_tbl[k]).substr(1);
  }
  // Widened before negating, so the smallest int32_t does not overflow.
  int64_t mag = -static_cast<int64_t>(n);
  std::string out = "-";
  out += std::to_string(mag + GameStatics::num_keta_tbl[k - 1]).substr(1);
  return out;
}

}  // namespace game
