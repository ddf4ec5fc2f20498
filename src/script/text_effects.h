// What the control codes of a message do to the game, one entry a family of
// codes.  The text renderer reads each code's operands, keeps the page's
// once-only guards and calls these in the passes that allow effects.  A
// number from the text that names no flag, variable, item, character, lock
// or map makes its code do nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// %A(v,n) %H(v,n) %D(f) %U(f) %F(f,v) %f(f,v): a save variable or flag
// written (`code` the letter, `idx` the variable or flag, `value` the second
// operand, 0 for %D and %U), through the script gates.
void code_save_write(gameSystem& gs, GameLib& app, char code, int32_t idx, int32_t value);

// %I (take, `give` false) and %i (give): the short form %Idd names the item
// `num` itself (`kind` -1, `count` 1); the long form %I(k,n[,c]) item n of
// kind k, `count` of them; the result goes to flag 1.
void code_items(gameSystem& gs, GameLib& app, bool give, int32_t kind, int32_t num, int32_t count);

// %y(n): gold, kept within its cap.
void code_gold(gameSystem& gs, GameLib& app, int32_t n);
// %K(n): medals (0-9999), doubled by the medal item, losses counted.
void code_medals(gameSystem& gs, GameLib& app, int32_t n);

// %Mtdd: sound effect dd on track t, music dd when t is 0 (98 resumes and
// 99 remembers and stops the music).
void code_sound(gameSystem& gs, GameLib& app, int32_t track, int32_t num);
// %Vdd: vibration for dd.
void code_vibration(gameSystem& gs, GameLib& app, int32_t time);

// %Ndd: the speaker's name plate and highlighted bust (dd 99: nobody).
void code_speaker(gameSystem& gs, GameLib& app, int32_t num);
// %hpdd and %lpddffmm: bust dd at position p, with face and mouth for %l
// (`face`, `mouth` -1 for %h).
void code_bust(gameSystem& gs, GameLib& app, int32_t pos, int32_t num, int32_t face, int32_t mouth);

// %Ekttssbbww and %E(k,t,s,b,w): a screen transition, or a step of the one
// running.
void code_screen_transition(gameSystem& gs, GameLib& app, int32_t kind, int32_t time, int32_t spd, int32_t bg,
                            int32_t wait);
// %e(k,a,b,c,n): an effect lock taken (or released by k 9999).
void code_effect_lock(gameSystem& gs, GameLib& app, int32_t kind, int32_t num);
// %T(a,b,c,d,e,f,g): a top notice.  False when the notice table had no room,
// so that the code stays undone.
bool code_top_notice(gameSystem& gs, GameLib& app, std::span<const int32_t, 7> v);

// %J and %R (`code`): the jump after the message, to label `values`[0] of
// the current map or, with five values, map, x, y, facing, label;
// `offset` when the label is a script offset ("'" first).  The code sets
// msg_jmp_flg itself with its target; the map of a one-number jump is the
// map and place here (map_code_here).
void code_message_jump(gameSystem& gs, GameLib& app, char code, bool offset, std::span<const int32_t> values);
// %t(...): the warp after the message, `list` the text between the
// parentheses.  Sets mes_worp_flg itself with its target.
void code_warp(gameSystem& gs, GameLib& app, std::string_view list);

// %Xd, %X1(h), %X0(a,b): one field view (`two` false) or two, on the
// characters given; a view already on them is left alone.
void code_field_views(gameSystem& gs, GameLib& app, bool two, std::span<const int32_t> chars);
// %d: back to the title screen.
void code_return_to_title(gameSystem& gs, GameLib& app);

// %c(NAME=p,...): the named command msg_cmd_get left in msg_cmd_str and
// msg_num; an unknown name does nothing.  "YAD", "CLRSAV" and "KP_ADD" act
// once a page, the others in every pass that allows effects.
void code_named_command(gameSystem& gs, GameLib& app);
// %j(...): the conditional jump, `list` the text between the parentheses:
// alternatives "COND&COND:TARGET[:TARGET]" separated by '#'.  The first
// alternative whose conditions all hold and whose first target has a label
// takes that target; when the last alternative fails, its second target.
// The targets go to the msg_if_jmp_ table and the one chosen to
// msg_if_jyoken, which the message end turns into the jump; nothing when no
// target applies, and nothing once msg_if_jyoken is set.  A flag, variable,
// item or character the text names that does not exist reads as 0 / not
// held; a target naming no map, cell or facing is no jump.
void code_text_jump(gameSystem& gs, GameLib& app, std::string_view list);
// %m...: the scripted move, `code` the whole code from its '%' to its last
// list or suffix, copied into a scripted-move slot.  False when nothing was
// ordered (no such mover, a list not closed, or the slot claim refused).
bool code_scripted_move(gameSystem& gs, GameLib& app, std::string_view code);

}  // namespace game
