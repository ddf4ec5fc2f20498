/*
 * Draws the animated title and turns its buttons into phase changes. title_setup loads the
 * pictures and starts the logo and the fade; title_menu_setup picks the first cursor position and
 * enters the menu phase; title_menu then draws, reads the keys and hands a chosen button to
 * execute. A new game passes through title_difficulty, which sets up the game data and moves on to
 * the map. logo_cnt decides whether buttons exist yet (-1 once the logo stands), fade_cnt and
 * menu_act_time hold input back, and selNum carries the chosen button's idx.
 */
#include "ui/screens/title.h"

#include <array>
#include <string>
#include <string_view>

#include "base/binding.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/codes/screen.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/host.h"
#include "base/random_math.h"
#include "base/sound.h"
#include "battle/rules/effect_slots.h"
#include "battle/scene/battle_models.h"
#include "data/tables/host_tables.h"
#include "data/texts/option_texts.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/textures.h"
#include "graphics/windows.h"
#include "host/frame_host.h"
#include "host/image_sets.h"
#include "host/phase.h"
#include "input/cursor.h"
#include "input/keymask.h"
#include "input/onscreen_pad.h"
#include "input/pad.h"
#include "input/vkeys.h"
#include "script/busts.h"
#include "script/message_log.h"
#include "state/new_game.h"
#include "state/point_record.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "ui/menu.h"

namespace game {

namespace {

constexpr int32_t kLogoPtn = 445;   // the title logo
constexpr int32_t kCloudPtn = 450;  // a title cloud
// Cloud x positions and speeds are kept in 1/65535 of a pixel, so a cloud can move less than a
// pixel a frame. Cloud y is in whole pixels.
constexpr int32_t kSubPixel = 65535;

// The 1 is widened before the shift, because key masks are 64 bits wide and an int would overflow
// from bit 31.
constexpr int64_t key_bit(int32_t key) {
  return int64_t{1} << key;
}

// The clouds draw their own numbers: the game's random sequence is put back
// as it was, so the title never changes what the game rolls later.
struct RandomKept {
  // Saves the four words of random state when built and restores them when destroyed, so it has to
  // live until the last roll is done. While it lives, other code that calls srnd also draws from
  // the borrowed sequence.
  GameLib& app;
  std::array<int64_t, 4> kept;
  explicit RandomKept(gameSystem& gs, GameLib& a) : app(a), kept{a.srnd_x, a.srnd_y, a.srnd_z, a.srnd_w} {
    // Throws away 0 to 99 numbers by the clock. As the state is put back each time, clouds started
    // from the same state would otherwise come out alike.
    const int64_t skip = currentTimeMillis(gs.host) % 1000 % 100;
    for (int64_t i = 0; i < skip; ++i) srnd(app);
  }
  ~RandomKept() {
    app.srnd_x = kept[0];
    app.srnd_y = kept[1];
    app.srnd_z = kept[2];
    app.srnd_w = kept[3];
  }
  int32_t roll(int32_t n) { return srnd(app) % n; }
};

// Puts a cloud into a slot at x, given in sub-pixels. The row is rolled before the speed, and the
// table sizes 4 and 3 must match the roll limits.
void cloud_start(GameLib& app, int slot, int32_t x, RandomKept& rnd) {
  const auto s = static_cast<size_t>(slot);
  app.title_bg_use[s] = 1;
  app.title_bg_x[s] = x;
  app.title_bg_y[s] = title_bg_y_tbl[static_cast<size_t>(rnd.roll(4))];
  app.title_bg_spd[s] = title_bg_spd_tbl[static_cast<size_t>(rnd.roll(3))];
}

void draw_clouds(gameSystem& gs, GameLib& app) {
  // Every 1000 frames one cloud enters at the right edge, in the first free slot; with no slot
  // free none is added. The counter is 0 after draw_title_init, so the first frame already tries.
  if (app.title_bg_cnt2 % 1000 == 0) {
    for (size_t s = 0; s < app.title_bg_use.size(); ++s) {
      if (app.title_bg_use[s] != 0) continue;
      RandomKept rnd(gs, app);
      cloud_start(app, static_cast<int>(s), gs.screen_width * kSubPixel, rnd);
      break;
    }
  }
  // Runs from 0 to 29999 and wraps, which fits 16 bits. 30000 is a multiple of 1000, so the wrap
  // keeps the spacing even.
  app.title_bg_cnt2 = static_cast<int16_t>(app.title_bg_cnt2 >= 29999 ? 0 : app.title_bg_cnt2 + 1);
  const PtnPicture cloud = ptn_picture(gs, app, kCloudPtn);
  for (size_t s = 0; s < app.title_bg_use.size(); ++s) {
    if (app.title_bg_use[s] == 0) continue;
    SprReqSubRGB(gs, cloud.tex, app.title_bg_x[s] / kSubPixel, app.title_bg_y[s], cloud.x, cloud.y, cloud.w,
                 cloud.h, 0, 0, 1.0f, 1.0f, 0, 0, 0, 100, 0xFFFFFF);
    app.title_bg_x[s] -= app.title_bg_spd[s];
    // The visible area begins at -screen_ofx, so a cloud is gone only when its whole width has
    // passed that. With an offset of 80 and a width of 200 the slot is freed once x is below -280.
    if (app.title_bg_x[s] / kSubPixel < -(gs.screen_ofx + cloud.w)) app.title_bg_use[s] = 0;
  }
}

// The logo waves in strip by strip, its swing dying away as it settles.
void draw_logo(gameSystem& gs, GameLib& app) {
  const PtnPicture logo = ptn_picture(gs, app, kLogoPtn);
  const int32_t H = logo.h;
  // A height of 0 or 1 would also divide by zero below, at H or at strips.
  if (app.logo_cnt != -1 && H < 2) app.logo_cnt = -1;  // no logo picture: it simply stands
  if (app.logo_cnt == -1) {
    draw_ptn_sub(gs, app, kLogoPtn, 480 - logo.w / 2, 30, 100, 100, 0);
    return;
  }
  // 13107000 is 200 * 65535, so the swing falls from 200 pixels to 0 while logo_cnt climbs to H.
  // For H = 100 each count takes off 2: at logo_cnt 50 the swing is 100.
  const int32_t amp = 200 - static_cast<int32_t>(int64_t{13107000 / H} * app.logo_cnt / 65535);
  app.title_bg_cnt = amp;
  // Opacity grows by about 1.39 a frame and is held at 100: logo_idx 72 gives 99, and from 73 on
  // the first branch applies.
  const int32_t alpha = int64_t{app.logo_idx} * 91020 >= 6619035
                            ? 100
                            : static_cast<int32_t>(int64_t{app.logo_idx} * 91020 / 65535);
  const int32_t strips = H / 2;
  // 23592600 is 360 * 65535, so one full wave spans the logo's height. For H = 100 there are 50
  // strips 7.2 degrees apart, and strip 10 stands at 72 degrees on the first frame.
  const int64_t step = 23592600 / strips;
  for (int32_t i = 0; i < strips; ++i) {
    const int32_t e = static_cast<int32_t>((int64_t{i} + app.logo_cnt) * step / 65535 % 360);
    // The angle passed runs from 90 down to -269, so sin_get has to take negative degrees.
    const int32_t shift = static_cast<int32_t>(int64_t{amp} * sin_get(gs, 90 - e) / 65536);
    SprReqSubF(gs, logo.tex, 480 - logo.w / 2 + shift, 30 + 2 * i, logo.x, logo.y + 2 * i, logo.w, 2, 0, 0,
               1.0f, 1.0f, 0, 0, 0, alpha, 100);
  }
  // Four counts a frame shift the wave by four strips and shrink the swing. Past H the logo is
  // settled, and title_menu starts to show its buttons.
  app.logo_cnt += 4;
  app.logo_idx += 1;
  if (app.logo_cnt > H) app.logo_cnt = -1;
}

// The title's logo, picture, bottom line and cloud, freed when the title is
// left for a game.
void title_images_free(gameSystem& gs, GameLib& app) {
  // These numbers must match the images title_setup loads. Screens that come back to the title do
  // not free them, since the title is drawn again from the same images.
  for (int32_t img : {1, 2, 3, 34}) image_delete(gs, app, img);
}

// CONTINUE is offered while the system record knows a continue slot and that
// slot holds a game that can be entered.
bool continue_offered(gameSystem& gs, GameLib& app) {
  // Slot 3 is the one execute loads for CONTINUE, so the two must stay the same. The record is
  // checked first, and the slot is not examined when it knows of none.
  return quick_save_chk(app) != 0 && save_slot_usable(gs, app, 3);
}

// The title's soft keys both go blank.
void soft_keys_blank(GameLib& app) {
  app.sftKeyChg = app.sftKeyChg2 = soft::kNone;
}

// A button was chosen with `key`: it runs when the cursor already rests on
// it or when it was touched; a pad's first press only moves the cursor.
bool choose(gameSystem& gs, GameLib& app, int32_t idx) {
  if (app.selNum == idx) return true;
  app.selNum = idx;
  gs.shared_data->_selNum = idx;
  if (gs.touch_mode != 0) return true;
  snd_req_sub(gs, app, se::kMove, 1);
  return false;
}

// A positive count fades in: 5 to 1 give black at 255, 204, 153, 102 and 51. A negative one fades
// out: -5 starts at 0 and -1 gives 204, after which the count parks at 9999, which draws nothing
// but keeps title_menu's input shut. Counts beyond 5 either way would push the opacity out of its
// byte.
void fade_step(gameSystem& gs, GameLib& app) {
  if (app.fade_cnt > 0 && app.fade_cnt != 9999) {
    fillRectRGB(gs, app, 0, 0, screen::kWidth, screen::kHeight,
                static_cast<uint32_t>(app.fade_cnt * 255 / 5) << 24, 0, 0);
    --app.fade_cnt;
  } else if (app.fade_cnt < 0) {
    fillRectRGB(gs, app, 0, 0, screen::kWidth, screen::kHeight,
                static_cast<uint32_t>((app.fade_cnt * 255 + 1275) / 5) << 24, 0, 0);
    ++app.fade_cnt;
    if (app.fade_cnt == 0) app.fade_cnt = 9999;
  }
}

// key is a bit number in joyTrg; idx is the value selNum takes and the case execute runs, so both
// must agree with the code that reads them.
struct MenuButton {
  std::string_view ja, en;
  int32_t x, y, x_alone;  // with the continue button, and without it
  int32_t key, idx;
};

// Without CONTINUE, New Game and Load Game move to 192 and 524 to stay centred in their row.
// CONTINUE's own -1 is not used, as the button is then skipped. title_menu acts on the first
// pressed button in this order.
constexpr std::array<MenuButton, 6> kMenu{{
    {"CONTINUE", "Continue", 26, 410, -1, 24, 6},
    {"NEW GAME", "New Game", 358, 410, 192, 12, 0},
    {"LOAD GAME", "Load Game", 690, 410, 524, 14, 1},
    {"HELP", "Help", 26, 514, 26, 13, 3},
    {"OPTION", "Option", 358, 514, 358, 15, 2},
    {"REVIEW", "Review", 690, 514, 690, 17, 9},
}};

// Draws a button along the top edge, with the cursor form only while the pad cursor is on. Both
// callers pass the button's middle as label_x: 776 + 180 / 2 is 866, and 4 + 230 / 2 is 119.
void window_button(gameSystem& gs, GameLib& app, int32_t x, int32_t w, int32_t key, int32_t idx,
                   std::string_view label, int32_t label_x) {
  const int32_t mode = (app.selNum == idx && app.sys_save[sys_byte::kPadCursor] != 0) ? 32800 : 32;
  gs.dim_key_flg = 1;
  gs.sys_key_req_tag = 1;
  gs.sys_key_req_num = idx;
  gs.tag_typ_flg |= 2;
  draw_win_cur_area(gs, app, x, 2, w, 64, mode, key);
  __setColor(gs, app, 0xFFFFFF);
  drawString_sub(gs, app, label, label_x, (64 - gs.font_size) / 2 + 2, 5);
}

// Opens one of the camp menu's screens from the title, at phase `phase` with
// the menu's entry `entry` chosen; it comes back to the title.
void open_menu_screen(GameLib& app, int32_t phase, int32_t entry) {
  // title_menu clears title_jump on each of its frames, so the value set here lasts only because
  // the phase leaves the title menu.
  app.selMnu = 9;
  app.title_jump = 1;
  set_phase(app.gamPha, phase);
  app.selGrp = app.selSys = entry;
}

// Runs the button in selNum. The soft labels and leftover flags are cleared first for every
// choice, so each case sets only what its own screen needs.
void execute(gameSystem& gs, GameLib& app) {
  _setSoftLabel(gs, app, 0, "");
  _setSoftLabel(gs, app, 1, "");
  app.joy_wait = 3;
  snd_req_sub(gs, app, se::kDecide, 1);
  app.worpFlg = 0;
  app.continue_flg = 0;
  app.efe_draw_flg = 0;
  gs.kakin_shop_flg = 0;
  menu_init(gs);
  switch (app.selNum) {
    case 0:
      set_phase(app.gamPha, pha::kDifficulty);
      app.selVec = 1;
      app.selLoopMode = 0;
      app.selXlen = 1;
      app.selMax = 2;
      // Difficulty buttons are numbered 0 to 3, so the cursor starts on NORMAL.
      app.selNum = 1;
      gs.shared_data->_selNum = -1;
      app.sftKeyChg = soft::kNone;
      break;
    case 1:
      open_menu_screen(app, pha::kLoadSetup, 1);  // load
      break;
    case 2:
      app.selOpt = app.selOptSta = 0;
      app.sftKeyChg = soft::kNone;
      open_menu_screen(app, pha::kOptionSetup, 4);  // options
      break;
    case 3:
      app.help_idx = 0;
      app.sftKeyChg = soft::kNone;
      open_menu_screen(app, pha::kHelpSetup, 3);  // help
      break;
    case 6:
      // A failed load stays on the title. The 0 stored below hides CONTINUE until a setup puts -1
      // back, so the cursor has to leave it: to Load Game when a save exists, otherwise to New
      // Game.
      if (!game_load(gs, app, 3)) {
        // The continue slot turned out unusable: it is an empty slot now.
        gs.game_q_save_data = 0;
        app.selNum = app.ttlDsp != 0 ? 1 : 0;
        break;
      }
      bgm_stop(gs, app);
      snd_stop(gs, app, 0);
      // Done only after the load has succeeded, because a failure goes on drawing the title.
      title_images_free(gs, app);
      app.not_flip_cnt = 2;
      break;
    case 9:
      app.title_jump = 1;
      set_phase(app.gamPha, pha::kPointMenuSetup);
      break;
    default:
      break;
  }
}

}  // namespace

void gctrl_game_init(gameSystem&, GameLib& app) {
  app.map_png_num = -1;
  app.mst_lok_fall = 0;
  app.worpMuki2 = 3;
  app.local_map_jmp = 0;
  app.chr_make_pos_typ = 0;
}

void draw_title_init(gameSystem& gs, GameLib& app) {
  app.title_bg_cnt2 = 0;
  app.title_bg_cnt = 0;
  app.title_bg_add = 0x7fff;
  // Slots are emptied first; the loop then fills 0 to 2 and leaves the rest for draw_clouds.
  app.title_bg_use.fill(0);
  // One guard spans all three clouds, so they take successive numbers from the sequence.
  RandomKept rnd(gs, app);
  constexpr std::array<int32_t, 4> kStartX{200, 400, 600, 800};
  for (int i = 0; i < 3; ++i) {
    // The start column is rolled before the row and speed.
    const int32_t x = (30 * i + kStartX[static_cast<size_t>(rnd.roll(4))]) * kSubPixel;
    cloud_start(app, i, x, rnd);
  }
}

void draw_title(gameSystem& gs, GameLib& app) {
  const int32_t pic = image_texture(gs, 2);
  const int32_t w = tex_getWidth(gs, pic), h = tex_getHeight(gs, pic);
  // The picture covers x -88 to 1048, beyond both sides of the 960 wide middle, so clipping is off
  // for it and goes back on right after.
  gs.clip_enable_flg = false;
  // A missing or empty picture is skipped, which also keeps the scales from dividing by zero.
  // Whatever its size, the picture is stretched to 1136 by 640.
  if (pic >= 0 && w > 0 && h > 0) {
    SprReqSubF(gs, pic, -88, 0, -1, 0, 0, 0, 0, 0, 1136.0f / static_cast<float>(w),
               640.0f / static_cast<float>(h), 0, 0, 0, 100, 100);
  }
  gs.clip_enable_flg = true;
  draw_clouds(gs, app);
  draw_logo(gs, app);
  const int32_t line = image_texture(gs, 3);
  if (line >= 0) {
    SprReq(gs, line, 480 - tex_getWidth(gs, line) / 2, 604, -1, 0, 0, 0, 0, 0, 100, 100, 0, 0, 0);
  }
}

// Moves menu_act_time one step towards 0 from either side. Only the step from -1 to 0, with
// title_jump set, brings up the Return soft key. The backdrop is drawn while the count runs, or as
// long as title_menu_end_flg is 0.
void title_menu_back(gameSystem& gs, GameLib& app) {
  const int32_t t = app.menu_act_time;
  if (t < 0) {
    app.menu_act_time = static_cast<int8_t>(t + 1);
    if (app.title_jump != 0 && app.menu_act_time == 0) app.sftKeyChg = soft::kReturn;
  } else if (t > 0) {
    app.menu_act_time = static_cast<int8_t>(t - 1);
  }
  if (app.menu_act_time != 0 || app.title_menu_end_flg == 0) {
    fillRectGradationRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, 0x00007f, 0x000000, 75,
                         75, 0);
  }
}

void title_menu_back_end(gameSystem& gs, GameLib& app) {
  __setColor(gs, app, 0xFFFFFF);
  if (app.gamPha == pha::kLoad || app.gamPha == pha::kSave) return;
  // The opposite of title_menu_back's test, so the heading appears only along with the backdrop.
  if (app.menu_act_time == 0 && app.title_menu_end_flg != 0) return;
  name_window_draw_sub(gs, app, 209, 0, 542, 51, 3);
  _drawString(gs, app.menu_title, 243, 12);
  if (app.gamPha == pha::kOption && app.sub_menu_flg == 0) {
    // Six options make a page: a first row of 0 to 5 shows 1/2, and 6 shows 2/2.
    drawStringCenter(gs, std::to_string(app.selOptSta / 6 + 1) + "/2", 700, 12);
  }
}

void title_setup(gameSystem& gs, GameLib& app) {
  kakin_dat_read(gs, app);
  // -1 means not looked up yet; title_menu replaces it with 0 or 1.
  gs.game_q_save_data = -1;
  app.joy_wait = 6;
  app.joyTrg = 0;
  gs.shared_data->sys_window_flg = win::kTitle;
  app.selOpt = app.selOptSta = 0;
  snd_stop(gs, app, 0);
  ctl_img_free(gs, app);
  btl_chr_img_init(gs, app);
  map_chr_img_free(gs, app);
  app.cur_col = 0;
  app.fldNum = app.plaNum = -1;
  app.clr_save_flg = 0;
  gs.host.gsys.game_btl_flg = false;
  app.startGameTime = 0;
  app.suspendTime = 0;
  game_pad_setup(gs, app);
  app.keep_data_chk_start = 0;
  image_ptn_set_name_pngE(gs, app, "set", 1, title_new_ptn, kLogoPtn, 0, kNoPalette);
  image_ptn_set_name_png(gs, app, "set", 2, {}, -1, 3, kNoPalette);
  image_ptn_set_name_png(gs, app, "set", 3, {}, -1, 10, kNoPalette);
  image_ptn_set_name_png(gs, app, "set1", 34, kumo03_ptn, kCloudPtn, 29, kNoPalette);
  draw_title_init(gs, app);
  // Only this setup restarts the logo and the fade. title_menu_setup leaves them alone, so coming
  // back from the difficulty page does not replay them.
  app.logo_idx = 0;
  app.logo_cnt = 0;
  app.fade_cnt = 5;
  for (int i = 1; i <= 7; ++i) gs.layer_zoom[static_cast<size_t>(i)] = 1.0f;
  app.bk_layer_zoom = 0;
  gs.kakin_shop_flg = 0;
  gs.back_enable_flg = 1;
  gs.host.gsys.res_unload_req_flg = 1;
  app.pad_chg_wait = 0;
}

void title_menu_setup(gameSystem& gs, GameLib& app) {
  gs.game_q_save_data = -1;
  gs.game_q_save_flg = 1;
  app.worpWalk = 0;
  app.mini_map_pos = 255;
  app.ttlDsp = 0;
  app.mini_map_wait = 0;
  save_item_make(gs, app);
  // ttlDsp becomes 1 when at least one slot starts with a non-zero value. It enables Load Game and
  // decides the cursor's first place.
  for (const auto& slot : app.sav_tmp_dat) {
    if (slot[0] != 0) app.ttlDsp = 1;
  }
  app.selXlen = 1;
  app.selLoopMode = 0;
  app.selVec = 0;
  app.selMax = 4;
  // The cursor prefers CONTINUE, then Load Game, then New Game.
  app.selNum = app.ttlDsp != 0 ? 1 : 0;
  if (continue_offered(gs, app)) app.selNum = 6;
  gs.icade_active = app.sys_save[sys_byte::kPadOptionsFirst] != 0;
  soft_keys_blank(app);
  app.genCnt = 0;
  app.genFlg = 0;
  app.endFlg = 0;
  gs.shared_data->_selNum = -1;
  app.efe_wait_worp_x = -1;
  app.efe_wait_pha = 0;
  gs.taiken_save_flg = 0;
  app.debComIdx = 0;
  app.bk_bgm = 0;
  app.keep_data_chk_start = 0;
  app.bk_gamPha = pha::kTitleMenuSetup;
  set_phase(app.gamPha, pha::kTitleMenu);
  gs.shared_data->sys_window_flg = win::kField;
  app.menu_act_time = 0;
  gs.shared_data->key_spr_not_draw = 1;
  gctrl_game_init(gs, app);
  app.review_flg = 0;
  gs.movie_loop_cnt = 0;
  app.efe_end_next_pha = pha::kNoNextPhase;
}

void title_menu(gameSystem& gs, GameLib& app) {
  // Looked up once and kept, so the save slot is not examined again on every frame.
  if (gs.game_q_save_data == -1) gs.game_q_save_data = continue_offered(gs, app) ? 1 : 0;
  app.title_jump = 0;
  gs.shared_data->enable_vol = 1;
  gs.kakin_jump_flg = 0;
  bgm_req(gs, app, bgm::kMain);
  app.selNum = icade_key_csr_get(gs, app.selNum);
  __setColor(gs, app, 0x0c0037);
  draw_title(gs, app);
  __setColor(gs, app, 0xffff00);
  app.huti_col = 0;
  const bool input = app.menu_act_time == 0 && app.fade_cnt == 0;
  if (app.logo_cnt != -1) {
    // While the logo moves the whole screen is one button, key 10. A tap or the select key settles
    // the logo, and the buttons come only on the next frame, so the same press cannot choose one.
    sys_key_req(gs, 10, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, 1, 2);
    if (app.joyTrg & (_KEY_DIR_SELECT | key_bit(10))) app.logo_cnt = -1;
  } else {
    const bool with_continue = gs.game_q_save_data == 1;
    for (const MenuButton& b : kMenu) {
      if (b.idx == 6 && !with_continue) continue;
      const int32_t x = with_continue ? b.x : b.x_alone;
      // Load Game is greyed without a save, and the key loop below ignores its press on the same
      // condition.
      const int32_t grey = (b.idx == 1 && app.ttlDsp == 0) ? 1 : 0;
      draw_ptn_key_sub(gs, app, gs.japan ? b.ja : b.en, x, b.y, 242, 72, b.key, b.idx, app.selNum, grey);
    }
    if (gs.otoiawase_wait != 0) {
      // Clearing joyTrg before the keys are read makes the buttons ignore presses until the wait
      // runs out. The Contact button is not drawn meanwhile.
      app.joyTrg = 0;
      --gs.otoiawase_wait;
    } else {
      window_button(gs, app, gs.screen_ofx + 776, 180, 22, 7, gs.japan ? "お問い合わせ" : "Contact",
                    gs.screen_ofx + 866);
    }
    if (app.sys_save[sys_byte::kTitlePrompt] == 99) {
      window_button(gs, app, 4 - gs.screen_ofx, 230, 23, 8,
                    gs.japan ? "規約等同意事項" : "Agreement & Consent", 119 - gs.screen_ofx);
    }
    if (input) {
      for (const MenuButton& b : kMenu) {
        if (!(app.joyTrg & key_bit(b.key))) continue;
        // A hidden CONTINUE must not react to its key.
        if (b.idx == 6 && !with_continue) continue;
        if (b.idx == 1 && app.ttlDsp == 0) break;
        // A pad press that only moved the cursor ends here for this frame; the next press on the
        // same button runs it.
        if (choose(gs, app, b.idx)) {
          execute(gs, app);
          // The loaded game has left the title and its images are freed, so the fade and backdrop
          // are skipped.
          if (b.idx == 6 && app.gamPha != pha::kTitleMenu) return;  // loaded
        }
        break;
      }
    }
    // The two window buttons wait only for the fade-in.
    if (app.fade_cnt == 0 && app.gamPha == pha::kTitleMenu) {
      if (app.joyTrg & key_bit(22)) {
        snd_req_sub(gs, app, se::kDecide, 1);
        set_phase(app.gamPha, pha::kInquirySetup);
      } else if ((app.joyTrg & key_bit(23)) && app.sys_save[sys_byte::kTitlePrompt] == 99) {
        snd_req_sub(gs, app, se::kDecide, 1);
        eulaView(gs.host);
      }
    }
  }
  fade_step(gs, app);
  if (app.menu_act_time != 0) {
    title_menu_back(gs, app);
    title_menu_back_end(gs, app);
  }
}

// Shows the four difficulties over the title and starts a new game with the chosen one. The button
// index is at once the cursor position, the key offset from 12 and the stored difficulty, so the
// order of the names matters.
void title_difficulty(gameSystem& gs, GameLib& app) {
  bgm_req(gs, app, bgm::kMain);
  app.selNum = icade_key_csr_get(gs, app.selNum);
  __setColor(gs, app, 0x0c0037);
  draw_title(gs, app);
  constexpr std::array<std::string_view, 4> kJa{"EASY", "NORMAL", "HARD", "HELL"};
  constexpr std::array<std::string_view, 4> kEn{"Easy", "Normal", "Hard", "Expert"};
  for (int i = 0; i < 4; ++i) {
    const auto s = static_cast<size_t>(i);
    draw_ptn_key_sub(gs, app, gs.japan ? kJa[s] : kEn[s], 30 + 225 * i, 395, 202, 72, 12 + i, i, app.selNum,
                     0);
  }
  fillRectRGB(gs, app, -gs.screen_ofx, 490, gs.screen_width, 150, 0xcc000000u, 72, 15);
  const bool ja = gs.japan;
  __setColor(gs, app, 0xfff726);
  drawStringCenter(gs, ja ? "難易度を選択してください。" : "Please select a difficulty.", 480, 490);
  __setColor(gs, app, 0xffffff);
  drawStringCenter(gs,
                   ja ? "EASY: 初心者向けで、敵が弱めに設定されています。"
                      : "Easy: This mode is for players new to the RPG genre.",
                   480, 520);
  drawStringCenter(gs,
                   ja ? "NORMAL: 敵の強さがバランス良く設定されています。"
                      : "Normal: This mode provides a good balance and challenge.",
                   480, 550);
  __setColor(gs, app, 0xff8899);
  drawStringCenter(gs,
                   ja ? "HARD: かなり敵が強く、獲得経験値なども少し高めに設定されています。"
                      : "Hard: This mode increases enemy strength, but also the rewards.",
                   480, 580);
  __setColor(gs, app, 0xff3344);
  drawStringCenter(gs,
                   ja ? "HELL: 上級者向けでとても敵が強く、獲得経験値なども高く設定されています。"
                      : "Expert: This mode is not for the faint of heart.",
                   480, 610);
  for (int i = 0; i < 4; ++i) {
    if (!(app.joyTrg & key_bit(12 + i))) continue;
    // A first pad press only moves the cursor, and nothing has been reset yet at this point.
    if (!choose(gs, app, i)) break;
    snd_req_sub(gs, app, se::kDecide, 1);
    snd_stop(gs, app, 0);
    title_images_free(gs, app);
    screen_fill(gs, app, 0);
    game_data_init(gs, app);
    efe_all_reset(gs, 0, 0);  // no effect of the title plays on
    // Stored after game_data_init, so setting up the new game cannot overwrite the choice. The
    // system record gets a copy and is written out at once.
    app.scr_flg[save_flag::kDifficulty] = static_cast<int8_t>(i);
    app.sys_save[sys_byte::kDifficulty] = app.scr_flg[save_flag::kDifficulty];
    sys_save_write(gs, app);
    app.battle_flg = false;
    app.map_name_cancel = 0;
    app.sftKeyChg = soft::kNone;
    app.genCnt = 0;
    app.genFlg = 0;
    set_phase(app.gamPha, pha::kMapLoad);
    // This and the next line read save variables, so they too must follow game_data_init.
    app.map_name_idx = app.scr_hensu[save_var::kMapNameIndex];
    app.image_ptn[1] = static_cast<int16_t>(app.scr_hensu[save_var::kPartyOrder] + 50);
    app.suspendTime = 0;
    app.startGameTime = currentTimeMillis(gs.host);
    msg_rireki_init(gs, app);
    break;
  }
  // The phase test stops soft key 1 from sending a game started in this same frame back to the
  // title.
  if (app.gamPha == pha::kDifficulty && (app.joyTrg & _KEY_DIR_SOFT1)) {
    snd_req_sub(gs, app, se::kDecide, 1);
    app.sftKeyChg = soft::kNone;
    set_phase(app.gamPha, pha::kTitleMenuSetup);
  }
  cock_waku_draw(gs, app, 0);
}

}  // namespace game
