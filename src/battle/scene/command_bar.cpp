/*
 * Draws the battle screen's fixed controls afresh each step and registers a touch key with each
 * button it draws. btl_cock_draw puts the party gauge down first, then goes on to buttons and
 * plates only while the combatant at the head of the action queue is a member still choosing. The
 * charts work by parking the battle: btl_chart_draw_chk stores the current phase and switches to
 * the chart phase, and btl_chart_draw puts the stored phase back once the chart is closed. The two
 * therefore share the phase, its stored copy and the zoom countdown.
 */
#include "battle/scene/command_bar.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/gauges.h"
#include "battle/rules/rule_services.h"
#include "data/texts/option_texts.h"
#include "data/texts/text_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/numbers.h"
#include "graphics/pictures.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/vkeys.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/system_record.h"

namespace game {

namespace {

// Command buttons 0-5 in command order and their place on the bar.
constexpr std::array<int32_t, 6> kCmdPtn{27, 29, 22, 28, 31, 30};
// Buttons stand 166 apart, so at rest button 5 lies at 6 + 5 * 166 = 836, the same x the edge
// buttons use.
constexpr int32_t kCmdStep = 166;
constexpr int32_t kCmdX = 6, kCmdY = 459;             // a button at rest
constexpr int32_t kCmdLitY = 452, kCmdLitZoom = 105;  // the one under the cursor
constexpr int32_t kDimAlpha = 50;
// Cursor values for the edge buttons carry on from the commands' 0-5, as all of them are compared
// with selBtlBk.
constexpr int32_t kCursorEscape = 6, kCursorSpecial = 7;

constexpr int32_t kEscapePtn = 24, kSpecialPtn = 23;
constexpr int32_t kEdgeButtonX = 836, kSpecialY = 104;
constexpr int32_t kEscapePadButton = 29;

constexpr int32_t kFormationPlatePtn = 128, kLeaderPlatePtn = 129;
constexpr int32_t kPlateY = 68, kPlateTextY = 72, kPlateFont = 24;
constexpr int32_t kLeftOutlined = 4;
constexpr int32_t kNoLeaderEffect = -1;

// Arena fights that take a command away: 10 skills and Trust Charge, 7 magic.
constexpr int32_t kArenaNoSkills = 10, kArenaNoMagic = 7;

constexpr int32_t kTrustFromStory = 160;
constexpr int32_t kTrustPartySize = 5;

// The party gauge.
constexpr int32_t kGaugeY = 527, kGaugeSlide = 17;
constexpr uint32_t kGaugeBack = 0xBF322A97u;
constexpr uint32_t kGaugeLight = 0xFFE8DAABu;
constexpr uint32_t kGaugeDark = 0xFF000000u;
constexpr int32_t kBarX = 197, kBarH = 15, kBarPerPoint = 5;
constexpr int32_t kBarFrom = 0xFFCC00, kBarTo = 0xFF0000, kBarBlink = 0xFFFFFF;
constexpr int32_t kGaugeLabelPtn = 47, kGaugePercentPtn = 48;

// The charts: seen flag and picture of image set "set".
struct Chart {
  int32_t flag, picture;
};
// Indexed by the chart number, so the order has to match kChartBreak to kChartTreasure.
constexpr std::array<Chart, 4> kCharts{{{208, 39}, {209, 37}, {210, 40}, {215, 38}}};
constexpr int32_t kChartSteps = 5;
constexpr int32_t kChartW = 1024, kChartH = 512;
constexpr int32_t kChartCentreX = 480, kChartCentreY = 330;
constexpr int32_t kChartTapPtn = 249;
constexpr int64_t kKeyChart = int64_t{1} << kChartKey;  // screen button 0 is bit 12

int32_t var(const GameLib& app, int n) {
  return app.scr_hensu[at(n)];
}

// Governs both the gauge and the special button: a party of five and a display mode of at least
// 160 are needed together.
bool gauge_in_play(const GameLib& app) {
  return player_num_get(app) >= kTrustPartySize && var(app, save_var::kBattleDisplayMode) >= kTrustFromStory;
}

// The clamp keeps a stray saved value from drawing the bar past its frame, and lets callers test
// for a full gauge with a plain equality.
int32_t trust(const GameLib& app) {
  return std::clamp<int32_t>(var(app, save_var::kTrustGauge), 0, kTrustFull);
}

// The arena fight being fought, -1 outside the arena.
int32_t arena_fight(const GameLib& app) {
  // Three fights to a cup: cup 2, level 1 is fight 7 and cup 3, level 1 is fight 10, the two that
  // take a command away.
  if (app.scr_flg[at(save_flag::kArenaRunning)] == 0) return -1;
  return var(app, save_var::kArenaCup) * 3 + var(app, save_var::kArenaLevel);
}

bool pad_cursor(const GameLib& app) {
  return app.sys_save[sys_byte::kPadCursor] != 0;
}

void sprite(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t zoom, int32_t alpha) {
  draw_ptn_sub2(gs, app, ptn, x, y, zoom, zoom, 0, alpha, 100, 0, 0, 0, 0, 0, 0);
}

// The touch area is the picture's unzoomed size, so it doesn't grow with a button drawn enlarged.
void key_over(gameSystem& gs, GameLib& app, int32_t key, int32_t ptn, int32_t x, int32_t y) {
  sys_key_req(gs, key, x, y, get_ptn_width(gs, app, ptn), get_ptn_height(gs, app, ptn), 1, 2);
}

// An edge button: blinking under the pad cursor, its touch key over it.
void edge_button(gameSystem& gs, GameLib& app, int32_t ptn, int32_t y, int32_t cursor, int32_t key) {
  // The layout's x = 0 lies screen_ofx inside the screen's left edge: adding the offset pushes a
  // control out to the right edge, and -screen_ofx is the left one.
  const int32_t x = kEdgeButtonX + gs.screen_ofx;
  const bool lit = app.selBtlBk == cursor && pad_cursor(app);
  sprite(gs, app, ptn, x, y, 100, lit ? icade_col_par_get_sub(gs, app, 1) : 100);
  key_over(gs, app, key, ptn, x, y);
}

void plate_text(gameSystem& gs, GameLib& app, std::string_view head, std::string_view body, int32_t x) {
  setFont(gs, app, kPlateFont);
  __setColor(gs, app, 0xFFFFFF);
  setHutiColor(gs, app, 0x000000);
  // Builds the text in the shared str_buff, overwriting whatever it held.
  app.str_buff.assign(head);
  app.str_buff.append(body);
  drawString_sub(gs, app, app.str_buff, x, kPlateTextY, kLeftOutlined);
}

void command_buttons(gameSystem& gs, GameLib& app, bool shrunk, int32_t fight) {
  for (int32_t i = 0; i < static_cast<int32_t>(kCmdPtn.size()); ++i) {
    const int32_t ptn = kCmdPtn[at(i)];
    const int32_t x = kCmdStep * i;
    int32_t alpha = 100;
    // The dimmed alpha also serves as the mark of an unavailable command: the test below raises a
    // button only at alpha 100, so a dimmed one stays at rest even under the cursor.
    if ((i == btl_cmd::kSkills && (shrunk || fight == kArenaNoSkills)) ||
        (i == btl_cmd::kMagic && fight == kArenaNoMagic))
      alpha = kDimAlpha;
    // Button 2 rests at (338, 459) and is drawn at (332, 452) when lit; its touch key keeps the
    // resting place.
    if (app.selBtlBk == i && alpha == 100) {
      sprite(gs, app, ptn, x, kCmdLitY, kCmdLitZoom,
             pad_cursor(app) ? icade_col_par_get_sub(gs, app, 1) : 100);
    } else {
      sprite(gs, app, ptn, x + kCmdX, kCmdY, 100, alpha);
    }
    // A dimmed command still answers its key: the menu refuses it.
    key_over(gs, app, kCmdKeyFirst + i, ptn, x + kCmdX, kCmdY);
  }
}

}  // namespace

void btl_cock_draw(gameSystem& gs, GameLib& app) {
  if ((app.cptDrw & layer::kResult) != 0) return;
  // Drawn ahead of the phase test, so the gauge stays up while no command is being chosen. It
  // slides in from below: a wait of 5 puts it at 527 + 85 = 612, a wait of 0 at its resting 527.
  if (gauge_in_play(app)) tr_gauge_draw(gs, app, 0, kGaugeY + kGaugeSlide * app.btl_start_mov_wait);

  const int32_t actor = app.btl_act_que_tbl[0];
  if (app.btl_pha != bpha::kDecide || app.bcombo_ply_flg || app.btl_start_mov) return;
  // The queue head may be empty or an enemy, so it is checked before it indexes the combatant
  // tables below.
  if (actor < 0 || actor >= app.btl_ply_max || !btl_chr_idx_ok(actor)) return;
  if ((app.btl_chr_flg[at(actor)] & flg_chosen) != 0) return;

  const bool shrunk = (app.btl_chr_flg2[at(actor)] & flg2_shrunk) != 0;
  const int32_t fight = arena_fight(app);
  command_buttons(gs, app, shrunk, fight);
  if (app.btl_esc_flg) {
    edge_button(gs, app, kEscapePtn, 0, kCursorEscape, kEscapeKey);
    xplay_btn_act_req(gs, app, kEscapePadButton, 1);
  }
  // Shown under the same limits as the skills button, a fight without skills or a shrunk actor,
  // but left out altogether rather than dimmed.
  if (gauge_in_play(app) && trust(app) == kTrustFull && fight != kArenaNoSkills && !shrunk)
    edge_button(gs, app, kSpecialPtn, kSpecialY, kCursorSpecial, kSpecialKey);

  if (app.btl_jinkei_type > 0) {
    sprite(gs, app, kFormationPlatePtn, gs.screen_width - 421, kPlateY, 100, 100);
    const std::string_view name = text_of(gs.japan, jinkei_name_tbl, e_jinkei_name_tbl, app.btl_jinkei_type);
    if (gs.japan) {
      plate_text(gs, app, "陣形：", name, gs.screen_width - 341);
    } else {
      plate_text(gs, app, "Formation: ", name, gs.screen_width - gs.screen_ofx - 309);
    }
  }
  // Effect 0 is a real entry here, so absence is -1, whereas formation type 0 means none.
  if (app.leader_kouka != kNoLeaderEffect) {
    sprite(gs, app, kLeaderPlatePtn, -gs.screen_ofx, kPlateY, 100, 100);
    plate_text(gs, app, gs.japan ? "隊長効果：" : "Leader effects: ",
               text_of(gs.japan, emy_leader_setumei_tbl, e_emy_leader_setumei_tbl, app.leader_kouka),
               4 - gs.screen_ofx);
  }
}

void tr_gauge_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y) {
  // The frame spans the whole screen width, while the inner posts and the bar keep to x, so a
  // wider screen lengthens only the outer parts.
  const int32_t o = gs.screen_ofx, sw = gs.screen_width, sy = y + 4;
  const int32_t left = x - o, right = x - o + sw;
  fillRectRGB(gs, app, left + 4, sy, sw - 8, 15, kGaugeBack, 0, 0);

  fillRectRGB(gs, app, left, y, sw, 2, kGaugeLight, 0, 0);
  fillRectRGB(gs, app, left, y + 19, sw, 2, kGaugeLight, 0, 0);
  for (int32_t lx : {left, x + 193, x + 765, right - 2})
    fillRectRGB(gs, app, lx, y + 2, 2, 17, kGaugeLight, 0, 0);

  fillRectRGB(gs, app, left + 2, y + 2, sw - 4, 2, kGaugeDark, 0, 0);
  fillRectRGB(gs, app, left, y + 21, sw, 2, kGaugeDark, 0, 0);
  for (int32_t lx : {left + 2, x + 195, x + 763, right - 4})
    fillRectRGB(gs, app, lx, sy, 2, 15, kGaugeDark, 0, 0);

  // The bar's well lies between the dark posts, from x + 197 to x + 763. At five pixels a point,
  // 40 points fill 200 of them.
  const int32_t g = trust(app);
  // The full bar reaches the frame: one unit more than five a point.
  const int32_t w = kBarPerPoint * g + (g == kTrustFull ? 1 : 0);
  // A full gauge alternates six ticks of white with six of the usual gradient.
  const bool blink = g == kTrustFull && app.sysTim % 12 < 6;
  if (w > 0)
    fillRectGradationRGB(gs, app, x + kBarX, sy, w, kBarH, blink ? kBarBlink : kBarFrom,
                         blink ? kBarBlink : kBarTo, 100, 100, 1);

  sprite(gs, app, kGaugeLabelPtn, x - o / 2 + 22, y + 3, 100, 100);
  sprite(gs, app, kGaugePercentPtn, x + o / 2 + 868, y + 2, 100, 100);
  // The division rounds down, so 100 appears only at full; a single point is forced to 1 so that
  // it can't read as 0.
  const int32_t pct = g == 1 ? 1 : g * 100 / kTrustFull;
  draw_kazu_img_sub(gs, app, pct, 1, x + o / 2 + 854, y + 3, 50, 42, 0, 0, 11);
}

int32_t btl_chart_draw_chk(gameSystem& gs, GameLib& app, int32_t chk_no) {
  if (chk_no < 0 || at(chk_no) >= kCharts.size()) return 0;
  const Chart& c = kCharts[at(chk_no)];
  // A reference into the saved flags: setting it below is what keeps the chart from showing again,
  // and that happens on opening, not on closing.
  int8_t& seen = app.scr_flg[at(c.flag)];
  if (seen != 0) return 0;
  app.btl_chart_draw_cnt = kChartSteps;
  // The phase has to be stored before it is overwritten, since btl_chart_draw returns the battle
  // to this value.
  app.kepp_btl_pha = app.btl_pha;
  app.btl_pha = bpha::kChart;
  seen = 1;
  image_ptn_set_name_pngE(gs, app, "set", kChartImage, std::span<const int16_t>{}, -1, c.picture, 120);
  return 1;
}

void btl_chart_draw(gameSystem& gs, GameLib& app) {
  const int32_t cnt = std::clamp<int32_t>(app.btl_chart_draw_cnt, 0, kChartSteps);
  // The count runs 5 to 0, so the zoom goes 0, 20, 40, 60, 80, 100.
  const int32_t z = 100 - 20 * cnt;
  // Half the zoomed size, taken off the centre so the chart grows evenly: at zoom 40 a is 204 and
  // b is 102, which puts the corner at (276, 228).
  const int32_t a = kChartW * z / 200, b = kChartH * z / 200;
  // A missing picture has no texture and draws nothing.
  SprReqSub(gs, image_texture(gs, kChartImage), kChartCentreX - a, kChartCentreY - b, -1, -1, -1, -1, 0, 0, z,
            z, 0, 0, 0, 100, 100);
  // Leaving here while the chart still grows means no key is registered or read, so an early tap
  // can't close it.
  if (cnt > 0) {
    app.btl_chart_draw_cnt = static_cast<int8_t>(cnt - 1);
    return;
  }
  sys_key_req(gs, kChartKey, -gs.screen_ofx, 70, gs.screen_width, 570, 1, 2);
  // The tap prompt bobs through 0 to 4 pixels, moving one pixel every four ticks.
  sprite(gs, app, kChartTapPtn, a + 392, b + 260 + (app.sysTim / 4) % 5, 100, 100);
  if ((app.joyTrg & (_KEY_DIR_SELECT | kKeyChart)) != 0) {
    image_delete(gs, app, kChartImage);
    app.btl_pha = app.kepp_btl_pha;
    app.not_flip_cnt = 1;
  }
}

}  // namespace game
