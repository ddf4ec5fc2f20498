/*
 * Draws one party member's panel for one item: already worn, wearable with the changes it would
 * bring, not wearable, or a count for jewels. The changes come from really equipping the item in
 * the save values, reading the totals and putting everything back, so drawing writes to app for a
 * moment. soubi_para_draw picks the case, soubi_trial_values makes the trial and rows_draw shows
 * the differences.
 */
#include "ui/widgets/equip_compare.h"

#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/numbering.h"
#include "base/shared_data.h"
#include "data/tables/char_ptn_tables.h"
#include "data/tables/equipment_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/jewel_tables.h"
#include "data/tables/party_tables.h"
#include "field/characters/char_draw.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/numbers.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "state/equipment.h"
#include "state/jewel_board.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kTakeOff = 9999;
constexpr int32_t kEquipSlots = 3;  // weapon, armour, rubix
// Modes 0 to 2 double as slot numbers for soubi_idx_tbl and item_soubi, so their values must match
// the slots. Mode 3 has no slot and has to be handled before any slot lookup.
constexpr int32_t kModeWeapon = 0, kModeArmour = 1, kModeRubix = 2, kModeJewel = 3;

// The field sprite of characters 0-4 by their image row.
constexpr std::array<int32_t, 5> kSpriteRow{2, 3, 4, 5, 6};
constexpr int32_t kRestingRows = 10;
constexpr int32_t kFaceEquipped = 2, kFaceAble = 3, kFaceUnable = 1;
constexpr int32_t kSpriteZoom = 120;

// The rows: label patterns by value, the rise and fall arrows.
constexpr std::array<int32_t, kParaCount> kLabelPtn{225, 226, 228, 229, 231, 230};
constexpr int32_t kPtnRise = 173, kPtnFall = 159, kPtnCannot = 40;
constexpr int32_t kRowStep = 28;
constexpr int32_t kDigitRise = 2, kDigitFall = 1;
constexpr int32_t kWhite = 0xFFFFFF, kTextType = 4, kTextSize = 26, kSmallestText = 16;
constexpr int32_t kPanelWidth = 190;

int32_t var(const GameLib& app, int32_t n) {
  return app.scr_hensu[at(n)];
}

// Save values lie one per character from a base number, so a character outside this range would
// read some other value.
bool valid_chr(int32_t c) {
  return c >= 0 && c < save_var::kCharacterCount;
}

bool is_item(int32_t n) {
  return n >= 0 && n < kItemCount;
}

// A bad item or a short row reads as 0, which for the wearer mask in column 3 means nobody can
// wear it.
int32_t dat(int32_t item, size_t col) {
  if (!is_item(item)) return 0;
  const auto row = item_dat_tbl[at(item)];
  return col < row.size() ? row[col] : 0;
}

// The member's field sprite, facing `facing`, with its foot about
// (x + 38, y + 116); characters without a sprite row show none.
void sprite_draw(gameSystem& gs, GameLib& app, int32_t chr, int32_t x, int32_t y, int32_t facing) {
  if (chr < 0 || chr >= static_cast<int32_t>(kSpriteRow.size())) return;
  const auto r = at(kSpriteRow[at(chr)]);
  const int32_t img = chr_ptn_idx_tbl[r][1];
  // A missing image or pattern drops just the sprite; the rest of the panel is still drawn.
  if (img < 0 || at(img) >= gs.shared_data->all_img.size()) return;
  const int32_t tex = gs.shared_data->all_img[at(img)];
  if (tex < 0) return;
  const int32_t p = chr_pat_get_sub(gs, app, app.image_ptn[r] + kRestingRows, facing, 0);
  if (p < 0 || p >= kChrPtnCount) return;
  const int16_t* e = &chr_ptn[at(p) * 6];
  // The sizes are taken as unsigned bytes, so a stored -56 means 200.
  const int32_t w = static_cast<uint8_t>(e[2]), h = static_cast<uint8_t>(e[3]);
  SprReqSub(gs, tex, x + 38 - w / 2 - w / 10, y + 116 - h / 2 - h / 5, e[0], e[1], w, h, 0, 0, kSpriteZoom,
            kSpriteZoom, 0, 0, 0, 100, 100);
}

// With `room` > 0 the words shrink until they are no wider.
void white_text(gameSystem& gs, GameLib& app, std::string_view s, int32_t x, int32_t y, int32_t room = 0) {
  // Set on each call because an earlier call may have shrunk the font; it has to come before the
  // shrink, which would otherwise be lost.
  setFont(gs, app, kTextSize);
  if (room > 0) font_shrink_to_fit(gs, s, room, kSmallestText);
  __setColor(gs, app, kWhite);
  app.huti_col = 0;
  drawString_sub(gs, app, s, x, y, kTextType);
}

// The rows of what changes, from y down.
void rows_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t mode, const SoubiPara& now,
               const SoubiPara& then) {
  int32_t row = y;
  for (int32_t k = 0; k < kParaCount; ++k) {
    const int32_t from = now[at(k)], to = then[at(k)];
    // The main value of the slot, attack for a weapon or defence for armour, keeps its row even
    // when unchanged, shown as a rise of 0.
    const bool kept = (k == kParaAttack && mode == kModeWeapon) || (k == kParaDefence && mode == kModeArmour);
    // Skipped rows take no space: the first changed value has its arrow at y + 12 and the second
    // at y + 40, whichever values they are.
    if (from == to && !kept) continue;
    const bool rise = to >= from;
    draw_ptn_sub(gs, app, rise ? kPtnRise : kPtnFall, x + 118, row + 12, 50, 50, 0);
    // Widened before subtracting, so values far apart cannot overflow.
    draw_kazu_img_sub(gs, app, std::abs(int64_t{to} - from), 1, x + 162, row + 12, 0, 0,
                      rise ? kDigitRise : kDigitFall, 0, 0);
    draw_ptn_center(gs, app, kLabelPtn[at(k)], x + 90, row + 10);
    row += kRowStep;
  }
}

}  // namespace

SoubiPara soubi_para_values(const GameLib& app, int32_t chr) {
  SoubiPara v{};
  if (!valid_chr(chr)) return v;
  const int32_t c = chr;
  // Base plus two stored bonuses, for example 40 + 5 + 4 = 49. The bonuses are read, not worked
  // out here, so they must have been re-totalled after an equipment change.
  const int32_t str = var(app, save_var::kStrBase + c) + var(app, save_var::kStrItemBonus + c) +
                      var(app, save_var::kStrPercentBonus + c);
  const int32_t vit = var(app, save_var::kVitBase + c) + var(app, save_var::kVitItemBonus + c) +
                      var(app, save_var::kVitPercentBonus + c);
  v[kParaAttack] = chr_attack_get(app, c);
  v[kParaDefence] = chr_defence_get(app, c);
  v[kParaStrength] = str;
  v[kParaVitality] = vit;
  v[kParaSpeed] = var(app, save_var::kSpdBase + c) + var(app, save_var::kSpdItemBonus + c) +
                  var(app, save_var::kSpdPercentBonus + c);
  v[kParaIntelligence] = var(app, save_var::kIntBase + c) + var(app, save_var::kIntItemBonus + c) +
                         var(app, save_var::kIntPercentBonus + c);
  return v;
}

SoubiPara soubi_trial_values(gameSystem& gs, GameLib& app, int32_t chr, int32_t slot, int32_t item) {
  // A bad slot gives the present values, so a comparison shows no change.
  if (!valid_chr(chr) || slot < 0 || slot >= kEquipSlots) return soubi_para_values(app, chr);
  // Must be read before the trial, which replaces the slot's content.
  const int32_t worn = var(app, soubi_idx_tbl[at(slot)] + chr);
  // Taking the trial item off again puts the slot back, but a bag count at
  // its cap, a worn number out of range or bonuses not re-totalled since
  // would not come back exactly: the save values are kept and put back too.
  const auto kept_hensu = app.scr_hensu;
  const auto kept_flg = app.scr_flg;
  item_soubi(gs, app, slot, item, chr, -1, 1);
  const SoubiPara v = soubi_para_values(app, chr);
  // A negative worn number means the slot was empty, so the trial item is taken off instead. This
  // call comes before the arrays are restored; after them it would alter the bag counts and
  // bonuses again.
  item_soubi(gs, app, slot, worn >= 0 ? worn : kTakeOff, chr, -1, 1);
  app.scr_hensu = kept_hensu;
  app.scr_flg = kept_flg;
  return v;
}

void soubi_para_draw(gameSystem& gs, GameLib& app, int32_t chr, int32_t i_idx, int32_t x, int32_t y,
                     int32_t mode) {
  if (!valid_chr(chr) || !is_item(i_idx) || mode < kModeWeapon || mode > kModeJewel) return;
  if (mode == kModeJewel) {
    sprite_draw(gs, app, chr, x, y, kFaceAble);
    // Characters without a jewel board count as 0 and show the sprite alone.
    const int32_t n = chr < kJewelBoards ? chk_jewel_set(app, chr, i_idx, 0) : 0;
    if (n <= 0) return;
    draw_kazu_img_sub(gs, app, n, 1, x + 162, y + 16, 0, 0, 0, 0, 0);
    setFont(gs, app, kTextSize);
    __setColor(gs, app, kWhite);
    drawStringCenter(gs, gs.japan ? "装着数" : "In use:", x + 90, y + 10);
    return;
  }
  // Tested before the wearer mask, so an item already worn shows as equipped whatever its mask
  // says.
  if (var(app, soubi_idx_tbl[at(mode)] + chr) == i_idx) {
    white_text(gs, app, gs.japan ? "装備中" : "Equipped", x + 78, y + 88);
    sprite_draw(gs, app, chr, x, y, kFaceEquipped);
    return;
  }
  // Column 3 holds one bit per character: a value of 5 lets characters 0 and 2 wear the item.
  if ((dat(i_idx, 3) >> chr & 1) != 0) {
    sprite_draw(gs, app, chr, x, y, kFaceAble);
    if (mode == kModeRubix) return;
    const SoubiPara now = soubi_para_values(app, chr);
    const SoubiPara then = soubi_trial_values(gs, app, chr, mode, i_idx);
    rows_draw(gs, app, x, y, mode, now, then);
    return;
  }
  // The words stay inside the member's panel, 190 wide.
  const int32_t left = 78 - (gs.japan ? 0 : 36);
  white_text(gs, app, gs.japan ? "装備不可" : "Cannot equip!", x + left, y + 34, kPanelWidth - 4 - left);
  draw_ptn_sub(gs, app, kPtnCannot, x + 78, y + 61, 100, 100, 0);
  sprite_draw(gs, app, chr, x, y, kFaceUnable);
}

}  // namespace game
