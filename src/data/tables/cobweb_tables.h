// The cobweb areas the game knows: one list of areas, and the per-map table
// that would tie lists to maps, which names none.
#pragma once

#include <span>

#include "base/records.h"

namespace game {

// Four areas of kind 2 and the end entry (all values -1).
extern const std::span<const COBWEB_DAT> cobweb_tbl_m02fb_01;
// The maps that have webs: none.
extern const std::span<const COBWEB_TBL> cobweb_data_tbl;

}  // namespace game
