/*
 * Decides whether a field character or a place has an event to run now, and claims the shared
 * event state when it does. Scr_event_go_chk_sub filters the slot, puts the talk's context into
 * save variables and has the talk list walked; the kind byte of the entry found picks the
 * follow-up. For a place talk that is eve_msg_go_chk, which arms the event's message label. Save
 * variable 3 and flag 36 work as a lock, tested on entry and set on a start.
 */
#include "script/triggers.h"

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "field/events/field_events.h"
#include "script/conditions.h"
#include "script/messages.h"
#include "script/script_data.h"
#include "state/save_map.h"

namespace game {

namespace {
constexpr int kEventMessageBase = 306;  // where a map's event labels are searched from

constexpr int kTalkListAt = 2;         // where the event-kind walk stands
constexpr int kTalkList = 15;          // the map's talk-event list
constexpr int kTalkChar = 10;          // the slot of the character talked to
constexpr int kFieldEventRunning = 2;  // save variable 0 when an event starts
constexpr int8_t kNoTalkType = 1;      // a character type no talk starts
constexpr int32_t kKindTalk = 4;
constexpr int32_t kKindPlaceTalk = 22;
constexpr int16_t kFreeNotice = 9999;
constexpr size_t kEventKindList = 1;  // the event-kind list's row of tbl_make_base

int16_t& var(GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}
int8_t& flg(GameLib& app, int n) {
  return app.scr_flg[static_cast<size_t>(n)];
}

bool is_field_slot(const GameLib& app, int32_t slot) {
  return slot >= 0 && static_cast<size_t>(slot) < app.gchr_flg.size();
}

// The argument is already 32 bits wide, so a difference of -32768 becomes 32768 without overflow.
int32_t abs16(int32_t d) {
  return d < 0 ? -d : d;
}
}  // namespace

int32_t eve_msg_go_chk_sub(gameSystem& gs, GameLib& app, int32_t ev_num) {
  auto& request = app.scr_hensu[save_var::kEventMessage];
  // Event 12, for example, searches for label 10012 and leaves 10012 in the request; 9999 is
  // caught before the search.
  if (ev_num == 9999 || chk_scr_msg(app, app.scr_hensu[kEventMessageBase], ev_num + 10000) < 0) {
    request = 9999;
    return 0;
  }
  request = static_cast<int16_t>(ev_num + 10000);
  scr_msg_clr(gs, app);
  return 1;
}

int32_t eve_msg_go_chk(gameSystem& gs, GameLib& app) {
  const int32_t ev = chk_event(gs, app, 0, app.scr_hensu[save_var::kMapNumber]);
  // Both copies of the event number are stored before the label is checked, so they hold it even
  // when the result is 0.
  app.scr_hensu[save_var::kScriptMessageJump] = static_cast<int16_t>(ev);
  app.map_msg_eve = ev;
  return eve_msg_go_chk_sub(gs, app, ev);
}

int32_t get_top_msg_idx2(gameSystem&, GameLib& app) {
  for (size_t i = 0; i < app.top_msg.size(); ++i) {
    if (app.top_msg[i].empty()) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t get_top_msg_idx(gameSystem&, GameLib& app) {
  for (size_t i = 0; i < app.top_msg_tbl.size(); ++i) {
    if (app.top_msg_tbl[i][0] == kFreeNotice) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t Scr_event_go_chk_sub(gameSystem& gs, GameLib& app, int32_t ev, int32_t mode) {
  if (!is_field_slot(app, ev)) return 0;
  const auto slot = static_cast<size_t>(ev);
  if ((app.gchr_flg[slot] & gchr::kNoTrigger) != 0) return 0;
  if (flg(app, save_flag::kEventLock) != 0 || var(app, save_var::kEventTrigger) != 0) return 0;
  if (app.gchr_char_type[slot] == kNoTalkType) return 0;

  // These variables are written before the walk and in mode 1 too, so a mere test changes them
  // even when it returns 0.
  var(app, kTalkListAt) = var(app, kTalkList);
  var(app, kTalkChar) = static_cast<int16_t>(ev & 0xFF);
  // The player's position; a controlled slot that is no field slot leaves
  // the kept position as it was.
  if (is_field_slot(app, app.plyIdx)) {
    const auto p = static_cast<size_t>(app.plyIdx);
    var(app, save_var::kPlayerX) = app.gchr_object_x[p];
    var(app, save_var::kPlayerY) = app.gchr_object_y[p];
  }

  const int32_t at = scr_action_chk_sub(gs, app, var(app, kTalkList), tbl_make_base[kEventKindList],
                                        tbl_make_makFlg[kEventKindList], mode);
  if (at < 0) return 0;
  // The kind byte of the entry's header; outside the scripts it reads 0.
  const int32_t kind = get_byte_code(app, at + 1);
  if (kind == 0) return 0;
  if (kind == kKindTalk) {
    if (app.set_par_flg == 0) app.makParCnt = 0;
  } else if (kind == kKindPlaceTalk) {
    // The lookup has effects of its own: it sets the message request, also when mode is 1.
    if (eve_msg_go_chk(gs, app) == 0) return 0;
  }
  if (mode == 1) return 1;

  // No refusal can follow from here on, so a rejected event does not leave the lock set.
  app.eve_chr_num = ev;
  app.movKey = 0;
  var(app, save_var::kEventTrigger) = static_cast<int16_t>(kind);
  var(app, save_var::kFieldControl) = kFieldEventRunning;
  flg(app, save_flag::kEventLock) = 1;
  return 1;
}

// Lengths are compared on the 16-bit differences, while the side comes from the plain coordinates.
// From (0, 0) to (32, -32) both lengths are 32, the tie goes across and the result is 0; two equal
// points also give 0.
int32_t move_muki_get(int32_t srcX, int32_t srcY, int32_t dstX, int32_t dstY) {
  const int32_t dx = static_cast<int16_t>(static_cast<uint16_t>(dstX - srcX));
  const int32_t dy = static_cast<int16_t>(static_cast<uint16_t>(dstY - srcY));
  if (abs16(dx) >= abs16(dy)) return dstX < srcX ? 2 : 0;
  return dstY > srcY ? 3 : 1;
}

}  // namespace game
