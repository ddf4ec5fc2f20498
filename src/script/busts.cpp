#include "script/busts.h"

#include <array>
#include <cstddef>

#include "base/codes/flags.h"
#include "base/codes/screen.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/bust_tables.h"
#include "data/tables/host_tables.h"
#include "graphics/pictures.h"
#include "graphics/sprites.h"

namespace game {

namespace {

constexpr int32_t kSheetX = 522, kSheetY = 11;  // where a bust sheet's body stands
constexpr int32_t kBlushRow = 2;                // the face row whose blushing eyes sit elsewhere
constexpr int32_t kBlushX = 196, kBlushY = 191;
constexpr int32_t kPartsOverWindow = 2;  // the face row whose parts the window's layer draws

// Per bust row (bust number - 1, bust numbers 1-14): the "set1" file of
// its sheet and the set whose rectangle list cuts it.  Busts 11-13 are
// other pictures cut like busts 2, 4 and 5.
constexpr std::array<int16_t, kBustRows - 1> kSheetFile{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18};
constexpr std::array<const PtnSet*, kBustRows - 1> kSheetCut{
    &bup00_set, &bup01_set, &bup02_set, &bup03_set, &bup04_set, &bup05_set, &bup06_set,
    &bup07_set, &bup08_set, &bup09_set, &bup01_set, &bup03_set, &bup04_set, &bup10_set,
};

// Whole pictures with writing in them come in an English version.
bool whole_has_english(int32_t file) {
  return (file >= 34 && file <= 40) || file == 47;
}

void load_whole(gameSystem& gs, GameLib& app, int32_t num) {
  const int32_t file = num + kBupWhole;
  if (whole_has_english(file)) {
    image_ptn_set_name_pngE(gs, app, "set1", kBupImage, {}, -1, file, kNoPalette);
  } else {
    image_ptn_set_name_png(gs, app, "set1", kBupImage, {}, -1, file, kNoPalette);
  }
}

void load_sheet(gameSystem& gs, GameLib& app, size_t row) {
  image_delete(gs, app, kBupImage);
  image_ptn_set_name_png(gs, app, "set1", kBupImage, kSheetCut[row]->ptn, bup_num_tbl[row][0],
                         kSheetFile[row], kNoPalette);
}

bool position_ok(int32_t pos) {
  return pos >= 0 && pos < kBupPositions;
}

// What bup_set accepts: a bust at 0-2, or nobody at 0-3.
bool setting_ok(int32_t num, int32_t pos) {
  if (num < 0 || num > kBupMax) return false;
  return num == 0 ? pos >= 0 && pos <= kBupAll : position_ok(pos);
}

// Pattern base + ofs at (x, y), unless it is below 0.
void part(gameSystem& gs, GameLib& app, int32_t base, int32_t ofs, int32_t x, int32_t y) {
  if (base + ofs >= 0) draw_ptn_sub(gs, app, base + ofs, x, y, 100, 100, 0);
}

}  // namespace

void bup_set(gameSystem& gs, GameLib& app, int32_t num, int32_t pos) {
  if (!setting_ok(num, pos)) return;
  app.map_rewrite_flg = 1;
  if (num == 0) {
    if (pos == kBupAll) {
      for (int32_t p = 0; p < kBupPositions; ++p) bup_clr(gs, app, p);
    } else {
      bup_clr(gs, app, pos);
    }
    return;
  }
  const auto p = static_cast<size_t>(pos);
  const size_t row = num < kBupWhole ? static_cast<size_t>(num - 1) : kBustRows - 1;
  const int16_t old = app.bupNum[p];
  app.bupNum[p] = bup_num_tbl[row][0];
  app.bupChr[p] = bup_num_tbl[row][2];
  if (num != app.bupImg[p]) {
    if (num >= kBupWhole) {
      load_whole(gs, app, num);
    } else if (app.bupNum[p] != old) {
      // Busts of one cutting (2 and 11, 4 and 12, 5 and 13) keep the picture.
      load_sheet(gs, app, row);
    }
    app.bupImg[p] = static_cast<int8_t>(num);
    app.bupCnt[p] = 0;
  }
  app.bupOldNum[p] = static_cast<int8_t>(num);
  if (num < kBupWhole) {
    app.bupPosX[p] = kSheetX;
    app.bupPosY[p] = kSheetY;
  } else {
    app.bupPosX[p] = static_cast<int16_t>(screen::kCentreX - get_image_size(gs, app, kBupImage, 0) / 2);
    app.bupPosY[p] = 0;
  }
  app.cptDrw |= layer::kBusts;
}

void bup_clr(gameSystem&, GameLib& app, int32_t pos) {
  if (!position_ok(pos)) return;
  const auto p = static_cast<size_t>(pos);
  app.bupNum[p] = 0;
  app.bupChr[p] = kBupNoSpeaker;
  app.bupOldNum[p] = 0;
  bool any = false;
  for (const int16_t n : app.bupNum) any = any || n != 0;
  if (!any) app.cptDrw &= ~layer::kBusts;
}

void bup_init(gameSystem&, GameLib& app) {
  app.bupNum.fill(0);
  app.bupImg.fill(0);
  app.bupOldNum.fill(0);
  app.bupChr.fill(kBupNoSpeaker);
  app.face_type = 0;
  app.mouth_type = 0;
  app.tere_type = 0;
  app.bup_active_num = 99;
}

void msg_bup_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t chr, int32_t base, int32_t face,
                  int32_t mouth, int32_t tere) {
  if (chr < 0 || chr >= kFaceRows) return;
  const auto& pos = face_pos_tbl[static_cast<size_t>(chr)];
  part(gs, app, base, 0, x, y);
  if (tere != 0) {
    if (face >= 0 && face <= 10) {
      const int32_t ex = chr == kBlushRow ? kBlushX : pos[0];
      const int32_t ey = chr == kBlushRow ? kBlushY : pos[1];
      part(gs, app, base, face_ptn_ofs_tbl[static_cast<size_t>(face + 10)], x + ex, y + ey);
    }
  } else if (face >= 1 && face <= 10) {
    part(gs, app, base, face_ptn_ofs_tbl[static_cast<size_t>(face - 1)], x + pos[0], y + pos[1]);
  }
  if (mouth >= 1 && mouth <= 10) {
    part(gs, app, base, face_ptn_ofs_tbl[static_cast<size_t>(mouth + 20)], x + pos[2], y + pos[3]);
  }
  // Face row 2's parts lie over the message window; its layer draws them.
  if (chr == kPartsOverWindow) return;
  const auto& ofs = bup_add_parts_ofs_tbl[static_cast<size_t>(chr)];
  if (ofs[0] >= 0) part(gs, app, base, ofs[0], x + pos[4], y + pos[5]);
  if (ofs[1] >= 0) part(gs, app, base, ofs[1], x + pos[6], y + pos[7]);
}

void bup_code_set(gameSystem& gs, GameLib& app, int32_t pos, int32_t num, int32_t face, int32_t mouth) {
  const bool blush = pos > kBupAll;
  const int32_t p = blush ? pos - 4 : pos;
  if (!setting_ok(num, p)) return;
  app.tere_type = blush ? 1 : 0;
  app.face_type = static_cast<int8_t>(face >= 0 && face <= kBupMax ? face : 0);
  app.mouth_type = static_cast<int8_t>(mouth >= 0 && mouth <= kBupMax ? mouth : 0);
  if (p == kBupAll || app.bupOldNum[static_cast<size_t>(p)] != num) {
    bup_set(gs, app, num, p);
  } else {
    app.cptDrw |= layer::kBusts | layer::kMapRedraw;  // and the map drawn again
  }
}

// The bust portraits and slots 4 and 3.
void ctl_img_free(gameSystem& gs, GameLib& app) {
  bup_init(gs, app);
  Iimage_free(gs, 4);
  Iimage_free(gs, 3);
}

}  // namespace game
