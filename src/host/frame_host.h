// The frame host: makes the game when it starts, then once per engine frame
// runs the game step (more when the game asks for unpresented steps), paces
// the frames to 30 game steps a second by sleeping the main thread, and
// carries the pause and focus cycles with their blank frames.
#pragma once

#include <cstdint>

#include "base/frame_records.h"
#include "base/host.h"

namespace game {

struct Host;

// The boot component's screen check: a display side of 2,300 pixels or more
// is run at 70 % resolution.
void chk_gsys_boot(Host& h, int width, int height);

// The frame host's start: sound, the game object and its start-up chain.
void gsys_start(Host& h);
// One engine frame.
void gsys_frame(Host& h);
// Around the rendering of the frame.
void gsys_before_render(Host& h);
void gsys_after_render(Host& h);
// The application went to the background (true) or came back (false).
void gsys_pause(Host& h, bool paused);
// The application lost (false) or regained (true) the focus.
void gsys_focus(Host& h, bool gained);

// One host-mode step; returns the next host mode.
int32_t system_exec(Host& h, int32_t mode);
// Starts the stepped task the game asked for.
void coroutine_make(Host& h);
// Waits, bounded, for the renderer between the pause cycle's stages.
void drender_wait(Host& h);
// Opens the maker's consent screen.
void eulaView(Host& h);
// Sets the step rate (nothing in the game calls it; the rate stays 30).
void set_fps(Host& h, int32_t wfps);

}  // namespace game
