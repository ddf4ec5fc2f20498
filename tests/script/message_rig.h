// A game whose scripts hold one message behind label 1, with the ASCII
// characters in the table, the field phase running and a sound driver that
// has a clip for every sound and has run in, so that the effects played
// can be counted: the rig of the message-step tests.
#pragma once

#include <cstdio>
#include <string>

#include "base/codes/game_phase.h"
#include "base/codes/opcodes.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/sound.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "script/messages.h"
#include "script/script_rig.h"
#include "state/system_record.h"

namespace test {

struct MessageRig : ScriptRig {
  game::platform::HeadlessAudio& audio = hp->audio;

  MessageRig() {
    for (char16_t c = 0x20; c < 0x7F; ++c) gs().uni[c] = c;
    app().gamPha = game::pha::kField;
    app().scr_msg_cnt_add = 10;
    sounds_ready();
  }
  // Label 0 waits; the message text follows label 1 and starts at once.
  void start(const Bytes& text) {
    Bytes b;
    b.label(0).cmd(game::scr_cmd::kYield).cmd(game::scr_cmd::kGoto).ref(0).label(1);
    b.b.insert(b.b.end(), text.b.begin(), text.b.end());
    load(b);
    app().scr_msg_idx = app().scr_label[1];
    game::scr_msg_clr(gs(), app());
  }
  const std::string& line(int n) { return app().scr_msg[static_cast<size_t>(n)]; }
};

}  // namespace test
