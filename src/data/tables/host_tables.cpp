#include "data/tables/host_tables.h"

#include "base/codes/game_phase.h"

namespace game {

namespace {

constexpr std::array<int8_t, 6> kStartUpSteps{1, 2, 3, 7, 9, 4};
constexpr std::array<int8_t, 3> kMapLoadSteps{1, 8, 4};

}  // namespace

const std::array<std::span<const int8_t>, 2> get_res_mode_tbl{kStartUpSteps, kMapLoadSteps};

const std::array<int32_t, 1> logo_cnt_tim{60};
const std::array<int32_t, 1> logo_pha_chg{pha::kTitleSetup};

const std::array<int32_t, 5> str_col_tbl{0x000000, 0xFFFFFF, 0xFFFF00, 0x38F22F, 0xFF0000};
const std::array<int32_t, 15> col_tbl{0xFFFFFF, 0xFF88DD, 0xFF0000, 0x888888, 0x44FF44,
                                      0xFF8000, 0xFFFF00, 0xFF00FF, 0xA964FF, 0x0080FF,
                                      0xFFFFFF, 0xFFFF00, 0x00CC00, 0xEE66FF, 0x00FFFF};

const std::array<int16_t, 4> title_bg_y_tbl{0, 150, 300, 450};
const std::array<int32_t, 3> title_bg_spd_tbl{32767, 16383, 49150};

const std::array<std::array<int64_t, 4>, 11> icade_joy_tbl{{
    {0x1, 0, 0, 0},    // up
    {0x40, 0, 0, 0},   // right
    {0x8, 0, 0, 0},    // down
    {0x80, 0, 0, 0},   // left
    {0x400, 0, 0, 0},  // select
    {-2, 0, 0, 0},     // handled by the pad logic
    {-3, 0, 0, 0},     // handled by the pad logic
    {0x200, 0x80000, 0, 0},
    {0x4000, 0x200, 0, 0},
    // Rows 9 and 10 end with the field's buttons: the separate button of the
    // separate-button layout and the member switch; the lift button of each
    // layout.
    {0x1000, 0x100000, 0x4000000, 0x8000000},
    {0x2000, 0x1000000, 0x2000000, 0},
}};

const std::array<int16_t, 2> rendou_tbl_L{0, -1};
const std::array<int16_t, 6> rendou_tbl_R{5, 6, 7, 8, 4, -1};

// pos x, y; size; offset x, y; hit size; min x, y; max x, y; area L, R, U, D.
const std::array<KeyPos, 11> key_pos_tbl{
    KeyPos(-40, 380, 300, 300, -110, -104, 520, 520, 0, 0, 960, 640, 0, 0, 0, 0),
    KeyPos(4, 310, 88, 88, 1, 1, 86, 86, 0, 0, 960, 640, 0, 0, 0, 0),
    KeyPos(0, 280, 180, 60, 0, 0, 180, 60, 0, 0, 960, 640, 0, 0, 0, 0),
    KeyPos(60, 440, 180, 60, 0, 0, 180, 60, 0, 0, 960, 640, 0, 0, 0, 0),
    KeyPos(720, 442, 240, 240, 50, 50, 134, 134, 0, 0, 960, 640, 0, 0, 0, 0),
    KeyPos(852, 394, 108, 108, 22, 22, 63, 63, 0, 0, 960, 640, 0, 0, 0, 0),
    KeyPos(878, 250, 72, 72, 16, 16, 40, 40, 0, 0, 960, 640, 0, 0, 0, 0),
    // Starts above the screen.
    KeyPos(880, -485, 88, 88, 1, 1, 86, 86, 0, 0, 960, 640, 0, 0, 0, 0),
    KeyPos(878, 322, 74, 74, 16, 16, 42, 42, 0, 0, 960, 640, 0, 0, 0, 0),
    KeyPos(8, 310, 273, 320, 0, 0, 273, 320, 0, 190, 0, 640, 0, 300, 100, 648, rendou_tbl_L),
    KeyPos(688, 260, 273, 423, 0, 0, 273, 423, 688, 90, 688, 700, 660, 960, 100, 648, rendou_tbl_R),
};

// The lists themselves are the builder's (data/tables/pattern_rects.cpp); these
// rows say where each one is cut.
constinit const PtnSet sys00_set{sys00_ptn, "set", 16, true, 59, 130};
constinit const PtnSet sys01_set{sys01_ptn, "set", 17, false, 44, 0};
constinit const PtnSet e_sys01_set{e_sys01_ptn, "eset", 17, false, 44, 0};
constinit const PtnSet sys03_set{sys03_ptn, "set", 35, false, 48, 435};
constinit const PtnSet title_new_set{title_new_ptn, "set", 0, true, 1, 445};
constinit const PtnSet kumo00_set{kumo00_ptn, "set1", 24, false, 49, 446};
constinit const PtnSet kumo01_set{kumo01_ptn, "set1", 25, false, 49, 446};
constinit const PtnSet kumo02_set{kumo02_ptn, "set1", 28, false, 49, 449};
constinit const PtnSet kumo03_set{kumo03_ptn, "set1", 29, false, 34, 450};
// The speakers' busts share image slot 4; the sheet of the last bust set
// is the one loaded.
constinit const PtnSet bup00_set{bup00_ptn, "set1", 0, false, 4, 785};
constinit const PtnSet bup01_set{bup01_ptn, "set1", 1, false, 4, 818};
constinit const PtnSet bup02_set{bup02_ptn, "set1", 2, false, 4, 851};
constinit const PtnSet bup03_set{bup03_ptn, "set1", 3, false, 4, 885};
constinit const PtnSet bup04_set{bup04_ptn, "set1", 4, false, 4, 918};
constinit const PtnSet bup05_set{bup05_ptn, "set1", 5, false, 4, 950};
constinit const PtnSet bup06_set{bup06_ptn, "set1", 6, false, 4, 983};
constinit const PtnSet bup07_set{bup07_ptn, "set1", 7, false, 4, 1016};
constinit const PtnSet bup08_set{bup08_ptn, "set1", 8, false, 4, 1048};
constinit const PtnSet bup09_set{bup09_ptn, "set1", 9, false, 4, 1080};
constinit const PtnSet bup10_set{bup10_ptn, "set1", 18, false, 4, 1113};
constinit const PtnSet st_bup00_set{st_bup00_ptn, "set1", 13, false, 35, 451};
constinit const PtnSet st_bup01_set{st_bup01_ptn, "set1", 14, false, 36, 469};
constinit const PtnSet st_bup02_set{st_bup02_ptn, "set1", 15, false, 46, 487};
constinit const PtnSet st_bup03_set{st_bup03_ptn, "set1", 16, false, 47, 505};
constinit const PtnSet st_bup04_set{st_bup04_ptn, "set1", 17, false, 56, 523};

}  // namespace game
