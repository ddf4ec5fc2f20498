// What the battle picture asks of the battle parts that come later: the
// damage numbers, the command bar, the battle texts, the tutorial charts,
// the 2D moves of the combatants, the delayed and hit sounds, and the
// battle events' control.  Until they exist these draw and do nothing, so
// that a battle can be built, shown and left.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// The damage and heal numbers over the combatants: nothing is drawn yet.
void dam_draw(gameSystem& gs, GameLib& app);
// The command bar and the party gauge: nothing is drawn yet.
void btl_cock_draw(gameSystem& gs, GameLib& app);
// The tutorial chart of battle phase 49: nothing is drawn yet.
void btl_chart_draw(gameSystem& gs, GameLib& app);
// Steps the combatants' pending 2D moves: there are none yet.
void chr_move_set(gameSystem& gs, GameLib& app);
// The delayed effect sound of an action: none is queued yet.
void snd_req_chk(gameSystem& gs, GameLib& app);
// The hit sounds of the damage numbers: none yet.
void dam_sound_set(gameSystem& gs, GameLib& app);

// One step of the combatants' scripted moves in a battle event: none yet.
void btl_eve_ctrl(gameSystem& gs, GameLib& app);
// After a battle event every combatant's scripted offsets go back to 0 and
// its pattern change to none (-1).
void btl_eve_reset(gameSystem& gs, GameLib& app);

}  // namespace game
