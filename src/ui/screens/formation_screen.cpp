/*
 * Runs the screen that places party members on a 3 x 3 grid, with a formation list beside it once
 * the party and the story allow. menu_narabi_init sets up the shared state in GameLib and pushes
 * the ctrl, draw and ret handlers. selSys holds whether the list is shown, selGrp whether the list
 * (0) or the grid (1) takes input, and selCurPos the cell of a picked-up member, -1 for none.
 * Party helpers change the members' cells, after which narabi_work_pos_chg moves the 3D figures to
 * match.
 */
#include "ui/screens/formation_screen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/codes/key_masks.h"
#include "base/codes/screen.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/sound.h"
#include "battle/scene/battle_models.h"
#include "data/tables/battle_scene_tables.h"
#include "data/tables/formation_view_tables.h"
#include "data/tables/party_tables.h"
#include "data/texts/text_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "graphics/model3d.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/drag.h"
#include "input/vkeys.h"
#include "platform/scene3d.h"
#include "state/formation.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"
#include "ui/menu/menu_entries.h"
#include "ui/widgets/drag_list.h"
#include "ui/widgets/grid_cursor.h"
#include "ui/widgets/list_renderer.h"

namespace game {

namespace {

// The formation list shows once the party has five members and the story
// has reached its point.
constexpr int32_t kListMembers = 5, kListStory = 160;
constexpr int32_t kLines = 3, kRanks = 3;
// Model slots are numbered by character, not by party slot, so reordering the party needs no
// reload.
constexpr int32_t kFigureSlots = save_var::kCharacterCount;

// The list on drag list 0: one column of five rows.
constexpr int32_t kListX = 96, kListY = 82, kCellW = 376, kCellH = 86, kPitchY = 97, kRows = 5;
constexpr int32_t kDrawFormations = 7;
constexpr int32_t kBarX = 24, kBarY = 85, kBarLen = 468;
// The bar's travel leaves out 30 at each end: it starts at 85 + 30 = 115 and runs 468 - 60 = 408.
constexpr int32_t kBarStart = kBarY + 30, kBarTravel = kBarLen - 60;

// The grid: cells of 120 x 100 drawn at 90 %, each line a little further
// right, the whole moved left of centre (a) beside the list.
constexpr int32_t kShiftList = -15, kShiftAlone = -234;
constexpr int32_t kCellX = 531, kRankStep = 126, kLineSlant = 9, kCellY = 220;
constexpr float kLineStep = 93.6f;
constexpr int32_t kPtnCursor = 71, kPtnHeld = 72, kPtnCell = 73, kCellZoom = 90;
constexpr int32_t kKeyOfsX = 10, kKeySize = 90;
constexpr int32_t kOrderNumbers = 5;
constexpr int32_t kPtnOrder = 377, kOrderX = 606, kOrderY = 281, kOrderZoom = 50;
constexpr int64_t kCellButtons = 0x1FFLL * _KEY_DIR_0;  // screen buttons 0-8
constexpr int32_t kCursorPulseWait = 1;

// Frames and texts.
constexpr int32_t kPlateX = 209, kPlateW = 542, kPlateH = 51, kPlateStyle = 3, kTitleX = 243, kTitleY = 12;
constexpr int32_t kInfoY = 562, kInfoH = 78, kInfoMode = 8, kInfoX = 96, kInfoLine1 = 572, kInfoLine2 = 604;
constexpr int32_t kLineY = 70;
constexpr int32_t kTextSize = 26, kSmallText = 24, kWhite = 0xFFFFFF, kBlack = 0;
constexpr int32_t kOutlined = 4, kOutlinedCentred = 5;
constexpr uint32_t kSeparator = 0xFFE8DAABu, kDot = 0xFF000000u, kShade = 0x7F000000u;
constexpr int32_t kShadeY = 72, kShadeW = 478, kShadeH = 490, kShadeRightX = 482;

int32_t var(const GameLib& app, int32_t n) {
  return app.scr_hensu[at(n)];
}

// The formation in use; anything outside 0-13 is the free arrangement.
int32_t formation_in_use(const GameLib& app) {
  // Every reader of the saved formation goes through this check, so a bad value never becomes a
  // table index or a list search for a missing row.
  const int32_t f = var(app, save_var::kFormation);
  return f >= 0 && f < kFormationRows ? f : 0;
}

// Tests the live party size and story value. The screen's own branches read selSys through
// list_shown instead, which init sets once from this result.
bool list_allowed(const GameLib& app) {
  return app.player_max >= kListMembers && var(app, save_var::kBattleDisplayMode) >= kListStory;
}

bool list_shown(const GameLib& app) {
  return app.selSys == 1;
}

// Without the list the grid has the input whatever selGrp holds; beside the list it waits for
// selGrp 1.
bool grid_focus(const GameLib& app) {
  return !list_shown(app) || app.selGrp == 1;
}

// Clamped to the array's size, so loops and the span in list_draw stay inside have_item_list even
// if the stored count is off.
int32_t count(const GameLib& app) {
  return std::clamp<int32_t>(app.have_item_list_max, 0, static_cast<int32_t>(app.have_item_list.size()));
}

// The formation of list entry `i`, -1 when that is none.
int32_t entry(const GameLib& app, int32_t i) {
  // Callers may pass any index: one outside the list, or an entry holding no valid formation,
  // gives -1, which they must test before using it.
  if (i < 0 || i >= count(app)) return -1;
  const int32_t f = app.have_item_list[at(i)];
  return f >= 0 && f < kFormationRows ? f : -1;
}

// The entry listing formation `f`, -1 when it is not listed.
int32_t entry_of(const GameLib& app, int32_t f) {
  for (int32_t i = 0; i < count(app); ++i) {
    if (entry(app, i) == f) return i;
  }
  return -1;
}

// The first visible row that shows entry `e` from its top, the last page
// when that would run past the end.
int32_t page_of(const GameLib& app, int32_t e) {
  // With 8 entries, entry 2 gives row 2, while entry 6 gives 8 - 5 = 3, the last full page. Lists
  // of five or fewer stay at row 0.
  const int32_t n = count(app);
  if (e + kRows >= n) return std::max(n - kRows, 0);
  return e;
}

// The value picks the block of narabi_pos_tbl: 1 for the grid beside the list, 0 for the grid
// alone.
int32_t layout(const GameLib& app) {
  return list_allowed(app) ? 1 : 0;
}

// The party slot (0-5) whose member stands on `cell`, -1 for none.
int32_t slot_on(const GameLib& app, int32_t cell) {
  // Walks the six party slots and asks for each member's cell; slots without a valid character are
  // passed over.
  for (int32_t s = 0; s < save_var::kPartyOrderCount; ++s) {
    const int32_t c = var(app, save_var::kPartyOrder + s);
    if (c >= 0 && c < save_var::kCharacterCount && chr_party_cell(app, c) == cell) return s;
  }
  return -1;
}

// Entry 0 is the free arrangement and needs no flag, so the list is never empty once filled. The
// opened formations follow in rising order, and the rest of the array stays -1.
void list_fill(gameSystem&, GameLib& app) {
  app.have_item_list.fill(-1);
  int32_t n = 0;
  app.have_item_list[at(n++)] = 0;
  for (int32_t f = 1; f < kFormationRows; ++f) {
    if (sint_bit_get(app, app.scr_hensu, save_var::kFormationsOpen, 2, f + 1) != 0)
      app.have_item_list[at(n++)] = static_cast<int16_t>(f);
  }
  app.have_item_list_max = static_cast<int16_t>(n);
}

// Takes the entry count and the first visible row as they are now, so it has to run after
// list_fill and again when code moves the scroll position itself, as grid_leave does.
void drag_init(gameSystem& gs, GameLib& app) {
  drag_button_init(gs, 0, 1, kCellW, kCellH, count(app), kRows, 1, app.itemIdxSta);
}

// The formation under the list cursor on the members, for a look: the free
// arrangement is the one kept when the list got the focus.
void preview(gameSystem& gs, GameLib& app) {
  // Moves the members but leaves the saved formation alone; that is written when the entry is
  // chosen. Layout 1 is fixed here because previews happen only with the list shown.
  const int32_t f = entry(app, app.itemIdx);
  if (f < 0) return;
  if (f == 0) {
    reset_back_jinkei_pos(app);
  } else {
    now_jinkei_pos_chg(app, f);
  }
  narabi_work_pos_chg(gs, app, 1);
}

void camera_copy(GameLib& app) {
  // Row 0 holds the position in columns 0-2, the Euler angles in 3-5 and the field of view in 6.
  // The angles become the quaternion that models_draw hands to the camera.
  const auto& row = btl_cam_dat[0];
  app._cam = {row[0], row[1], row[2]};
  const platform::Rot r = platform::euler_rotation(row[3], row[4], row[5]);
  app._rot = {r.x, r.y, r.z, r.w};
  app.field_of_view = row[6];
}

void models_load(gameSystem& gs, GameLib& app) {
  // Loads each member into the slot of its character number, so character 3 reads "cha/cha03" into
  // slot 3. Empty party slots are skipped.
  for (int32_t s = 0; s < save_var::kPartyOrderCount; ++s) {
    const int32_t c = var(app, save_var::kPartyOrder + s);
    if (c < 0 || c >= kFigureSlots) continue;
    fbx_data_read(gs, c, "cha/cha0" + std::to_string(c));
    // The figure stands at rest: its attack picture, on the same spot, hidden.
    pose_materials_set(gs, c, 0);
  }
}

void models_release(gameSystem& gs) {
  // Clears every character's slot rather than the current party's, so it does not depend on who is
  // in the party when the screen closes.
  for (int32_t c = 0; c < kFigureSlots; ++c) deleteGameObjectRec(gs, c);
  deleteGameObject(gs, -1, -1);
}

void list_ctrl(gameSystem& gs, GameLib& app) {
  const int32_t n = count(app);
  const int32_t before = app.itemIdx;
  // The scroll bar comes first and ends the step when it took the input, so one drag cannot also
  // count as a tap on a row. The cursor may have moved with it, hence the preview.
  if (list_bar_step(gs, app, n, kBarStart, kBarTravel, kPitchY, kRows, 1)) {
    if (app.itemIdx != before) preview(gs, app);
    return;
  }
  // A tap can move the cursor and select in the same step, so the select test below already sees
  // the new row.
  app.itemIdx = item_list_ctrl(gs, app, app.itemIdx, app.itemIdxSta, 0, kRows, 0);
  if ((app.joyTrg & _KEY_DIR_SELECT) != 0 && n > 0) {
    const int32_t f = entry(app, app.itemIdx);
    if (f < 0) return;
    // The preview puts the members into the tapped formation before the focus moves on and the
    // choice is stored; without it the grid would open on the previous entry's arrangement.
    if (app.itemIdx != before) preview(gs, app);
    app.selGrp = 1;
    snd_req_sub(gs, app, se::kDecide, 1);
    app.scr_hensu[save_var::kFormation] = static_cast<int16_t>(f);
    party_pos_chg(app, -1, -1, 0);
    narabi_work_pos_chg(gs, app, 1);
    return;
  }
  item_csr_ctrl(gs, app, kRows, n, 1);
  // The cursor step above may scroll the list, so the drag list is given the first visible row
  // again afterwards.
  drag_button_idx_chk(gs, 0, app.itemIdxSta);
  if (app.itemIdx != before) preview(gs, app);
}

// Works in two steps. The first select on an occupied cell picks its member up, storing the party
// slot in selCurSubPos and the cell in selCurPos; the second sends that slot to the chosen cell.
// Picking an empty cell does nothing.
void grid_select(gameSystem& gs, GameLib& app) {
  const int32_t cell = app.selPos * kRanks + app.selSubPos;
  const int32_t there = slot_on(app, cell);
  if (app.selCurPos < 0) {
    if (there < 0) return;
    app.selCurSubPos = static_cast<int16_t>(there);
    // Setting selCurPos is what marks a member as held: the grid picture, the prompt and the
    // return key all go by it.
    app.selCurPos = static_cast<int16_t>(cell);
    snd_req_sub(gs, app, se::kDecide, 1);
    return;
  }
  // A formation's places are fixed: only the free arrangement uses the
  // empty ones.
  if (list_shown(app) && there < 0 && formation_in_use(app) != 0) return;
  // The held state is cleared after the move, which still needs selCurSubPos. On the refused drop
  // above it stays, so the player can choose another cell.
  party_pos_chg(app, app.selCurSubPos, cell, 0);
  app.selCurPos = -1;
  narabi_work_pos_chg(gs, app, layout(app));
  snd_req_sub(gs, app, se::kDecide, 1);
}

void grid_ctrl(gameSystem& gs, GameLib& app) {
  if ((app.joyCnt & keys::kHeld) == 0 && (app.joyTrg & kCellButtons) != 0) {
    const int32_t n = get_sc_key_idx(app.joyTrg & kCellButtons);
    if (n >= 0 && n < kPartyCells) {
      app.selPos = static_cast<int16_t>(n / kRanks);
      app.selSubPos = static_cast<int16_t>(n % kRanks);
      grid_select(gs, app);
      return;
    }
  }
  if ((app.joyTrg & _KEY_DIR_SELECT) != 0) {
    grid_select(gs, app);
    return;
  }
  const int64_t k = app.joyCnt;
  // Adding 3 first keeps the remainder from going negative: -1 becomes 2 and 3 becomes 0. The same
  // helper serves the ranks because there are three of each.
  const auto wrap = [](int32_t v) { return static_cast<int16_t>((v + kLines) % kLines); };
  // One direction is taken per step, vertical before horizontal, so a diagonal press moves the
  // cursor up or down only.
  if (k & _KEY_DIR_UP) {
    app.selPos = wrap(app.selPos - 1);
  } else if (k & _KEY_DIR_DOWN) {
    app.selPos = wrap(app.selPos + 1);
  } else if (k & _KEY_DIR_RIGHT) {
    app.selSubPos = wrap(app.selSubPos + 1);
  } else if (k & _KEY_DIR_LEFT) {
    app.selSubPos = wrap(app.selSubPos - 1);
  } else {
    return;
  }
  snd_req_sub(gs, app, se::kMove, 1);
}

// Backing out of the grid beside the list: a free arrangement that is one
// of the learned formations becomes that formation.
void grid_leave(gameSystem& gs, GameLib& app) {
  app.selGrp = 0;
  if (formation_in_use(app) == 0) {
    const int32_t b = now_pos_jinkei_chg(app);
    // A match counts only if it is in the list; a formation not yet opened leaves the party on the
    // free arrangement.
    const int32_t e = b != 0 ? entry_of(app, b) : -1;
    if (e >= 0) {
      app.itemIdx = e;
      // The first five entries show from the top. Further down, the list scrolls if the entry lies
      // below the visible rows: with 8 entries and first row 1, entry 6 is past row 5, so the
      // first row becomes 3.
      if (e < kRows) {
        app.itemIdxSta = 0;
      } else if (app.itemIdxSta + kRows - 1 < e) {
        app.itemIdxSta = page_of(app, e);
      }
      drag_init(gs, app);
      app.scr_hensu[save_var::kFormation] = static_cast<int16_t>(b);
    } else {
      app.scr_hensu[save_var::kFormation] = 0;
    }
  }
  // The list has the focus again, so the present arrangement is kept as the one that a preview of
  // the free entry, or leaving the screen, goes back to.
  back_jinkei_pos(app);
}

void legend_draw(gameSystem& gs, GameLib& app, int32_t a) {
  constexpr std::array<std::string_view, 3> kJa{
      "中列：物理ダメージが１５％ダウン。", "後列：物理ダメージが３０％ダウン。", "鞭は後列で１５％ダウン。"};
  constexpr std::array<std::string_view, 3> kEn{"Midguard: Physical damage 15% down.",
                                                "Rearguard: Physical damage 30% down.",
                                                "Whip damage 15% down in the rearguard."};
  // White, outlined in black.
  __setColor(gs, app, kWhite);
  // The outline colour goes with the outlined text modes used below. menu_narabi_draw sets its
  // plain white again after this call.
  setHutiColor(gs, app, kBlack);
  for (int32_t i = 0; i < 3; ++i)
    drawString_sub(gs, app, gs.japan ? kJa[at(i)] : kEn[at(i)], a + 522, 84 + 27 * i, kOutlined);
  constexpr std::array<std::string_view, 3> kRankJa{"前列", "中列", "後列"};
  constexpr std::array<std::string_view, 3> kRankEn{"Vanguard", "Midguard", "Rearguard"};
  for (int32_t i = 0; i < kRanks; ++i) {
    if (gs.japan) {
      drawString_sub(gs, app, kRankJa[at(i)], a + 560 + 120 * i, 176, kOutlined);
    } else {
      drawString_sub(gs, app, kRankEn[at(i)], a + 584 + 120 * i, 176, kOutlinedCentred);
    }
  }
  if (gs.japan) {
    drawString_sub(gs, app, "キャラをタップすると並び替えが出来ます。", a + 500, 500, kOutlined);
    drawString_sub(gs, app, "番号はキャラクターの並び順番です。", a + 500, 530, kOutlined);
  } else {
    // The longer English lines use the smaller font; the usual size is put back because the caller
    // goes on drawing with it.
    setFont(gs, app, kSmallText);
    drawString_sub(gs, app, "Character positions can be changed by tapping on", a + 500, 500, kOutlined);
    drawString_sub(gs, app, "them. The number indicates their position order.", a + 500, 530, kOutlined);
    setFont(gs, app, kTextSize);
  }
}

void list_draw(gameSystem& gs, GameLib& app) {
  const int32_t n = count(app);
  if (n == 0) return;
  setColor(gs, kWhite);
  const int32_t f = entry(app, app.itemIdx);
  const auto& text = gs.japan ? jinkei_setumei_tbl : e_jinkei_setumei_tbl;
  // Each formation has two lines of text, so formation 3 uses entries 6 and 7. The test on the
  // second index covers both.
  if (f >= 0 && 2 * at(f) + 1 < text.size()) {
    _drawString(gs, text[2 * at(f)], kInfoX, kInfoLine1);
    _drawString(gs, text[2 * at(f) + 1], kInfoX, kInfoLine2);
  }
  // The touch area spans the five rows: four pitches of 97 plus one cell of 86, 474 high. Its
  // position and pitch must match the list drawn below, or taps would hit the wrong row.
  drag_area_set(gs, 0, kListX, kListY, kCellW, kPitchY * (kRows - 1) + kCellH, 0, 0, kRows, 1, kCellW, kCellH,
                0, kPitchY);
  const auto& names = gs.japan ? jinkei_name_tbl : e_jinkei_name_tbl;
  item_list_draw(gs, app, kListX, kListY, kCellW, kCellH, 0, kPitchY,
                 std::span<const int16_t>(app.have_item_list.data(), at(n)), names, app.itemIdxSta, kRows, n,
                 1, app.itemIdx, app.selGrp == 0 ? -1 : -2, kDrawFormations, -1);
  draw_item_bar_analog(gs, app, kBarX, kBarY, kBarLen, std::max(0, kPitchY * n - kPitchY * 4), kPitchY,
                       kPitchY * app.itemIdxSta);
}

float cell_y(int32_t line, int32_t y0) {
  return static_cast<float>(y0) + kLineStep * static_cast<float>(line);
}

void grid_draw(gameSystem& gs, GameLib& app, int32_t a) {
  const bool pad = app.sys_save[at(sys_byte::kPadCursor)] != 0;
  const int32_t lit = icade_col_par_get_sub(gs, app, kCursorPulseWait);
  // Cell buttons are requested only while the grid has the focus, so a tap there does nothing
  // while the list is in use.
  const bool touch = grid_focus(app);
  for (int32_t r = 0; r < kRanks; ++r) {
    for (int32_t l = 0; l < kLines; ++l) {
      const int32_t cell = l * kRanks + r;
      const int32_t x = a + kCellX + kRankStep * r + kLineSlant * l;
      const auto y = static_cast<int32_t>(cell_y(l, kCellY));
      // The cursor frame appears only when the pad cursor is switched on, and on a held cell it
      // takes the place of the held picture.
      const bool cursor = pad && l == app.selPos && r == app.selSubPos;
      int32_t ptn = kPtnCell;
      if (cursor) {
        ptn = kPtnCursor;
      } else if (cell == app.selCurPos) {
        ptn = kPtnHeld;
      }
      draw_ptn_sub2(gs, app, ptn, x, y, kCellZoom, kCellZoom, 0, 100, cursor ? lit : 100, 0, 0, 0, 0, 0, 0);
      // Button KEY_DIR_0 + cell comes back to grid_ctrl as the same cell number, so this numbering
      // and the division there have to agree.
      if (touch)
        sys_key_req(gs, KEY_DIR_0 + cell, x + kKeyOfsX, y, kKeySize, kKeySize, KEY_DRAW_PROC, KEY_ON_PROC);
    }
  }
}

void models_draw(gameSystem& gs, GameLib& app) {
  req_flush(gs, 1);
  g3d_req_init(gs, 0, 0, screen::kWidth, screen::kHeight, 0.1f, 1000.0f);
  draw3d_camera2(gs, app._cam, app._rot, app._up, app.field_of_view);
  for (int32_t s = 0; s < save_var::kPartyOrderCount; ++s) {
    const int32_t c = var(app, save_var::kPartyOrder + s);
    // Members without a cell are not drawn, and a slot with no model object is passed over below.
    if (c < 0 || c >= kFigureSlots || chr_party_cell(app, c) < 0) continue;
    const platform::ObjectId o = model_object(gs, c);
    if (o != 0) g3d_req(gs, o);
  }
  draw3d_end(gs);
}

// The order numbers: the k-th occupied cell, rank by rank and line by line,
// is the member in party order k.  The numbers go to five: a sixth member
// stands without one.
void order_draw(gameSystem& gs, GameLib& app, int32_t a) {
  int32_t k = 0;
  for (int32_t r = 0; r < kRanks; ++r) {
    for (int32_t l = 0; l < kLines; ++l) {
      // Ranks are the outer loop, so with members on cells 1 and 3, cell 3 (rank 0) gets the first
      // number and cell 1 (rank 1) the second. k rises only on an occupied cell.
      if (slot_on(app, l * kRanks + r) < 0 || k >= kOrderNumbers) continue;
      const int32_t x = a + kOrderX + kRankStep * r + kLineSlant * l;
      const auto y = static_cast<int32_t>(cell_y(l, kOrderY));
      draw_ptn_sub2(gs, app, kPtnOrder + k, x, y, kOrderZoom, kOrderZoom, 0, 100, 100, 0, 0, 0, 0, 0, 0);
      ++k;
    }
  }
}

}  // namespace

// Puts each member's figure at the table position of its cell. Call it after the models are loaded
// and after each change of the members' cells; an unknown layout is ignored.
void narabi_work_pos_chg(gameSystem& gs, GameLib& app, int32_t layout) {
  if (layout < 0 || layout >= kFormationViewLayouts) return;
  for (int32_t s = 0; s < save_var::kPartyOrderCount; ++s) {
    const int32_t c = var(app, save_var::kPartyOrder + s);
    const int32_t cell = chr_party_cell(app, c);
    if (c < 0 || c >= kFigureSlots || cell < 0) continue;
    // The table runs by layout, then rank, then lane, unlike the cell number, which runs by line
    // first: layout 1, rank 2, lane 1 is 9 + 6 + 1 = 16.
    const auto& p = narabi_pos_tbl[at(layout * 9 + party_cell_rank(cell) * 3 + party_cell_lane(cell))];
    // Two of the figures stand a little off their picture's centre.
    const float nudge = c == 0 || c == 4 ? 0.04f : 0.0f;
    M_postTranslate2(gs, c, p[0] + nudge, p[1], p[2]);
  }
}

void menu_narabi_init(gameSystem& gs, GameLib& app) {
  app.selCurPos = -1;
  app.selCurSubPos = -1;
  app.selPos = app.selSubPos = 0;
  app.sftKeyChg = soft::kReturn;
  app.selGrp = app.selSys = 0;
  app.itemIdx = app.itemIdxSta = 0;
  app.have_item_list_max = 0;
  app.selMax = app.player_max;
  app.selNum = 0;
  const bool with_list = list_allowed(app);
  if (!with_list) {
    app.menu_title = gs.japan ? "隊列" : "Position";
  } else {
    app.selSys = 1;
    // The order matters: the arrangement is kept before the formation in use is applied over it,
    // and the list is filled before it is searched.
    back_jinkei_pos(app);
    list_fill(gs, app);
    // A saved formation that is not in the list puts the cursor on entry 0, the free arrangement.
    app.itemIdx = std::max(entry_of(app, formation_in_use(app)), 0);
    now_jinkei_pos_chg(app, formation_in_use(app));
    app.itemIdxSta = page_of(app, app.itemIdx);
    app.menu_title = gs.japan ? "陣形／隊列" : "Formation/Position";
    drag_init(gs, app);
  }
  app.sub_cock_draw_cancel_flg = 1;
  camera_copy(app);
  models_load(gs, app);
  // Comes after the loading, since it moves the figures by their model slots.
  narabi_work_pos_chg(gs, app, with_list ? 1 : 0);
  add_menu(gs, menu_narabi_ctrl, menu_narabi_draw, menu_narabi_ret);
}

// Passes the step to one side only, so list and grid never both react to the same input.
void menu_narabi_ctrl(gameSystem& gs, GameLib& app) {
  if (!grid_focus(app)) {
    list_ctrl(gs, app);
  } else {
    grid_ctrl(gs, app);
  }
}

void menu_narabi_draw(gameSystem& gs, GameLib& app) {
  const bool list = list_shown(app);
  const int32_t a = list ? kShiftList : kShiftAlone;
  name_window_draw_sub(gs, app, kPlateX, 0, kPlateW, kPlateH, kPlateStyle);
  setFont(gs, app, kTextSize);
  setColor(gs, kWhite);
  _drawString(gs, app.menu_title, kTitleX, kTitleY);
  window_draw(gs, app, -gs.screen_ofx, kInfoY, gs.screen_width, kInfoH, kInfoMode);
  menu_line_draw(gs, app, -gs.screen_ofx, kLineY, gs.screen_width);
  if (list) {
    fillRectRGB(gs, app, 480, 85, 2, 467, kSeparator, 0, 0);
    fillRectRGB(gs, app, 480, 550, 2, 2, kDot, 0, 0);
  }
  setFont(gs, app, kTextSize);
  legend_draw(gs, app, a);
  setColor(gs, kWhite);
  // The bottom window holds either the prompt for the next step or, with the list, the text of the
  // formation under the cursor.
  if (!list) {
    std::string_view s;
    if (app.selCurPos < 0) {
      s = gs.japan ? "移動したいキャラクターを選んでください" : "Please select a character to move.";
    } else {
      s = gs.japan ? "移動したい場所を選んでください" : "Please select a position to move to.";
    }
    _drawString(gs, s, kInfoX, kInfoLine1);
  } else {
    list_draw(gs, app);
  }
  // The order numbers follow the 3D pass, and the shade comes last so that it covers the whole
  // side.
  grid_draw(gs, app, a);
  models_draw(gs, app);
  order_draw(gs, app, a);
  if (list) {
    // Darkens the side without the focus. The left shade ends at x 478; the right one starts at
    // 482 and reaches 960 plus the screen offset, leaving the separator at 480 clear.
    const int32_t x = app.selGrp == 1 ? -gs.screen_ofx : kShadeRightX;
    fillRectRGB(gs, app, x, kShadeY, gs.screen_ofx + kShadeW, kShadeH, kShade, 0, 0);
  }
}

void menu_narabi_ret(gameSystem& gs, GameLib& app) {
  // Return undoes one step per press: first it lets go of a held member and puts the cursor back
  // on its cell, then it goes from the grid to the list, and only then does it close the screen.
  if (app.selCurPos >= 0) {
    const int32_t cell = app.selCurPos;
    app.selCurPos = -1;
    app.selPos = static_cast<int16_t>(party_cell_lane(cell) >= 0 ? party_cell_lane(cell) : 0);
    app.selSubPos = static_cast<int16_t>(party_cell_rank(cell) >= 0 ? party_cell_rank(cell) : 0);
    return;
  }
  if (list_shown(app) && app.selGrp == 1) {
    grid_leave(gs, app);
    return;
  }
  // Puts back the kept arrangement, so a formation that was merely looked at in the list does not
  // stay on the party.
  if (list_shown(app)) reset_back_jinkei_pos(app);
  const int32_t leader = var(app, save_var::kPartyOrder);
  // The first party slot may have changed here, so the leader's picture is set anew: character 3
  // gives 53.
  if (leader >= 0 && leader < save_var::kCharacterCount) app.image_ptn[1] = static_cast<int16_t>(leader + 50);
  menu_top_sel_init(gs, app, app.selMnu);
  // Cleared only now, because list_shown above still reads it.
  app.selSys = 0;
  app.menu_title = gs.japan ? "メニュー" : "Menu";
  app.sub_cock_draw_cancel_flg = 0;
  models_release(gs);
  kill_menu(gs);
}

}  // namespace game
