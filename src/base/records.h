// Small records used as elements of the game's tables and work arrays.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace game {

// A drawing colour as four channels 0.0-1.0.
struct Color4 {
  float r = 0, g = 0, b = 0, a = 0;
};

// One step of a field character's pattern animation: `cnt` steps of the two
// patterns; a negative count ends the list.
struct PTN_DRAW {
  int16_t cnt = 0;
  std::array<int16_t, 2> ptn{};

  constexpr PTN_DRAW() = default;
  constexpr PTN_DRAW(int16_t count, int16_t first, int16_t second) : cnt(count), ptn{first, second} {}
};

// Pattern animation control of the field characters.  `tbl` and `cut` view
// constant tables that live as long as the game system.
struct GCHR_PTN_CTRL {
  std::span<const PTN_DRAW> tbl;
  std::span<const int16_t> cut;
  int16_t num = 0;
  int16_t img = 0;
  int16_t ptn_idx = 0;
  int16_t ptn_cnt = 0;
};

// One cobweb area of a map: kind, start state, rectangle in units and
// picture kind.  A list of areas ends with an entry of all -1.
struct COBWEB_DAT {
  int8_t typ = 0;
  int8_t ini = 0;
  int16_t posX = 0;
  int16_t posY = 0;
  int16_t sizX = 0;
  int16_t sizY = 0;
  int16_t ptntyp = 0;

  constexpr COBWEB_DAT() = default;
  constexpr COBWEB_DAT(int8_t typ_, int8_t ini_, int16_t posX_, int16_t posY_, int16_t sizX_, int16_t sizY_,
                       int16_t ptntyp_)
      : typ(typ_), ini(ini_), posX(posX_), posY(posY_), sizX(sizX_), sizY(sizY_), ptntyp(ptntyp_) {}
};

// The cobweb areas of one map; `adr` views a constant area list.
struct COBWEB_TBL {
  std::span<const COBWEB_DAT> adr;
  int16_t mapNum = 0;

  constexpr COBWEB_TBL() = default;
  constexpr COBWEB_TBL(std::span<const COBWEB_DAT> list, int16_t map) : adr(list), mapNum(map) {}
};

// Running state of one cobweb cell.
struct COBWEB_TCB {
  int8_t act = 0;      // 1 while the cell holds a web
  int8_t ptn = 0;      // current picture, -1 torn
  int8_t ptn_mem = 0;  // picture to restore when the web is spun again, -1 none
  int8_t par = 0;
  int16_t timer = 0;  // 1 once the player touches the web
};

// One active cobweb area.  `tcb` holds one cell per cell of the area, row
// after row, and is empty while the area has no cells made.
struct COBWEB_CTRL {
  std::vector<COBWEB_TCB> tcb;
  int8_t typ = 0;
  int8_t ini = 0;
  int16_t ptntyp = 0;
  int16_t posX = 0;
  int16_t posY = 0;
  int16_t sizX = 0;
  int16_t sizY = 0;
  int16_t mapX = 0;
  int16_t mapY = 0;
  int16_t cntX = 0;
  int16_t cntY = 0;
};

// Offset of one on-screen pad part.
struct KeyOfs {
  int16_t ofsX = 0;
  int16_t ofsY = 0;
};

// Layout of one on-screen pad part.  `rendou` lists the parts that move with
// this one and ends at -1; the longest list has five parts.
struct KeyPos {
  static constexpr int kRendouMax = 6;  // five parts and the end mark

  int16_t posX = 0, posY = 0;
  int16_t sizX = 0, sizY = 0;
  int16_t ofsX = 0, ofsY = 0;
  int16_t hitX = 0, hitY = 0;
  int16_t minX = 0, minY = 0;
  int16_t maxX = 0, maxY = 0;
  int16_t areaL = 0, areaR = 0, areaU = 0, areaD = 0;
  std::array<int16_t, kRendouMax> rendou{-1, -1, -1, -1, -1, -1};

  constexpr KeyPos() = default;
  // `list` may be empty or end at -1; it is copied up to its end mark.
  constexpr KeyPos(int16_t posX_, int16_t posY_, int16_t sizX_, int16_t sizY_, int16_t ofsX_, int16_t ofsY_,
                   int16_t hitX_, int16_t hitY_, int16_t minX_, int16_t minY_, int16_t maxX_, int16_t maxY_,
                   int16_t areaL_, int16_t areaR_, int16_t areaU_, int16_t areaD_,
                   std::span<const int16_t> list = {})
      : posX(posX_),
        posY(posY_),
        sizX(sizX_),
        sizY(sizY_),
        ofsX(ofsX_),
        ofsY(ofsY_),
        hitX(hitX_),
        hitY(hitY_),
        minX(minX_),
        minY(minY_),
        maxX(maxX_),
        maxY(maxY_),
        areaL(areaL_),
        areaR(areaR_),
        areaU(areaU_),
        areaD(areaD_) {
    for (size_t i = 0; i < list.size() && i + 1 < rendou.size() && list[i] != -1; ++i) rendou[i] = list[i];
  }
};

// One queued text request waiting for its glyphs.
struct FontStrReqPos {
  float x = 0, y = 0, r = 0, b = 0;  // quad edges in logical units
  Color4 col;
  int32_t flg = 0;
  std::string str;                         // the character
  int32_t cx = 0, cy = 0, cw = 0, ch = 0;  // clip rectangle
  int32_t font_idx = 0;
};

// One tilt reading; x = 9999.0 means no reading.
struct KATAMUKI {
  float x = 0, y = 0, z = 0;
  int32_t init_wait = 0;
};

// Tilt input turned into key bits.
struct KATAMUKI_KEY {
  KATAMUKI _katamuki_key_pos;
  KATAMUKI _katamuki_key_pos_old;
  KATAMUKI _katamuki_key_move_spd;
  int64_t _katamuki_key = 0;
  int32_t _key_asobix = 0;
  int32_t _key_asobiy = 0;
  int16_t base_degx = 0, base_degy = 0, base_degz = 0;
  int16_t nor_degx = 0, nor_degy = 0, nor_degz = 0;
  int16_t now_degx = 0, now_degy = 0, now_degz = 0;
  int16_t mv_degx = 0, mv_degy = 0, mv_degz = 0;
  int16_t spd_degx = 0, spd_degy = 0, spd_degz = 0;
  int16_t _katamuki_power_right_left = 0;
  int16_t _katamuki_power_up_down = 0;
};

// Analog stick and key state of the frame host, and the start-up mode word.
struct GameWork {
  int64_t analog_key_dir_flg = 0;
  int64_t analog_key_dir_flg_old = 0;
  int32_t analog_key_dir_idx = 0;
  int32_t analog_key_dir_idx_old = 0;
  int32_t key_deg = 0;
  int32_t key_dis = 0;
  int32_t analog_gage_x = 0;
  int32_t analog_gage_y = 0;
  int32_t analog_gage_x_w = 0;
  int32_t analog_gage_y_w = 0;
  std::string msg;
  int64_t key_buff = 0;
  int64_t key = 0;
  int64_t key_trg = 0;
  int64_t key_cnter = 0;
  int64_t key_cnt = 0;
  int32_t gameMode = 0;
  int64_t up_key = 0;
};

}  // namespace game
