/*
 * Exposes a static array of four areas plus its end entry through a span, and an empty span for
 * the maps.
 */
#include "data/tables/cobweb_tables.h"

namespace game {

namespace {

constexpr COBWEB_DAT kM02fb01[] = {
    {2, 0, 1260, 1620, 360, 420, 12}, {2, 0, 1800, 1620, 360, 420, 12}, {2, 0, 1260, 2220, 360, 420, 12},
    {2, 0, 1800, 2220, 360, 420, 12}, {-1, -1, -1, -1, -1, -1, -1},
};

}  // namespace

const std::span<const COBWEB_DAT> cobweb_tbl_m02fb_01{kM02fb01};
const std::span<const COBWEB_TBL> cobweb_data_tbl{};

}  // namespace game
