// The field's member button: while two members lead the party on foot and
// the partner can be reached, a round button beside the lift button shows
// the partner's face; a tap, or the pad button of action 5 (the right
// shoulder button, right Shift), switches the controlled member.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Virtual key of the member button: screen button 15, the switch key.
inline constexpr int32_t kMemberSwitchKeyNumber = 27;

// Draws and registers the button for this step when it is offered.
void field_member_btn_draw(gameSystem& gs, GameLib& app, int32_t alpha);

}  // namespace game
