// The sound driver on the headless recorder: the start-up wait, music that
// is not restarted, the player's volume and mute settings, the stop forms,
// the table copy, volumes, and the release and reload around a focus loss.
#include "base/sound.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/game_system.h"
#include "base/host.h"
#include "host/frame_host.h"
#include "host/runner.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "state/system_record.h"
#include "support/silent_audio.h"

namespace {

using game::AudioTable;
using game::platform::HeadlessAudio;
using game::platform::ResKind;
using Op = HeadlessAudio::Op;

// Numbers run from 0, so the default -1 matches none and world() yields a complete set. A missing
// number gets no resource at all, while a not_audio number gets one whose content cannot be read
// as a sound; the two failures are tested apart.
game::platform::HeadlessOptions world(int missing = -1, int not_audio = -1) {
  auto res = std::make_unique<game::platform::MemoryResources>();
  for (int no = 0; no < game::kSoundFileMax; ++no) {
    if (no == missing) continue;
    if (no == not_audio) {
      res->put_text(ResKind::Sound, test::sound_file_name(no), "not a sound");
    } else {
      res->put(ResKind::Sound, test::sound_file_name(no), test::silent_wave(no));
    }
  }
  game::platform::HeadlessOptions opt;
  opt.resources = std::move(res);
  return opt;
}

// A host with the recorder and its driver.
struct Rig {
  // hp must be declared before h and audio: members are built in declaration order, h takes its
  // platform from hp, and audio is a reference into it. Destruction runs the other way, so the
  // host goes before the platform it uses.
  explicit Rig(game::platform::HeadlessOptions opt = world()) : hp(std::move(opt)) {}
  game::platform::HeadlessPlatform hp;
  game::Host h{hp.platform()};
  HeadlessAudio& audio = hp.audio;

  // What the frame host does at its start.
  void start() {
    // The order matters: the table names what to load, so it is filled before snd_table_trans
    // loads clips from it. The three zeros ask for a copy of the whole table.
    game::snd_init(h);
    game::snd_table_set(h, 0, 0, 0);
    game::snd_table_trans(h);
  }
  // Started, and the start-up wait is over.
  void run_in() {
    start();
    // Five steps match the req_wait of 5 that the start leaves, so the next request is served at
    // once.
    ticks(5);
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) game::snd_drv_ctrl(h);
  }
  // Counts log entries of one kind from index from onwards. Passing a log size noted earlier
  // leaves out whatever the setup asked for.
  int count(Op op, size_t from = 0) const {
    int n = 0;
    for (size_t i = from; i < audio.log.size(); ++i) n += audio.log[i].op == op;
    return n;
  }
  // Counts the driver's own non-zero handles. It is kept apart from audio.live_clips(), the
  // recorder's count, because a test may need both sides to agree after an unload.
  int loaded() const {
    int n = 0;
    for (auto c : h.snd.audio_data) n += c != 0;
    return n;
  }
};

// Inheriting from Rig lets a test body use h, audio and the helpers directly. Tests that loop over
// cases build a local Rig t instead, so that no wait, log or music carries over from one case to
// the next.
struct SoundTest : ::testing::Test, Rig {};

TEST_F(SoundTest, StartLoadsEveryEffectAndNoMusicOnce) {
  start();
  EXPECT_EQ(h.snd.init_flg, 1);
  EXPECT_EQ(h.snd.req_wait, 5);
  for (int no = 0; no < game::kSoundFileMax; ++no) {
    EXPECT_EQ(h.snd.audio_name[static_cast<size_t>(no)], game::sample_table()[static_cast<size_t>(no)]);
    // Numbers 0-9 are music and get no clip at the start; 10-28 are effects and do. That makes 29
    // - 10 = 19 live clips, the base figure for the counts in the later tests.
    EXPECT_EQ(h.snd.audio_data[static_cast<size_t>(no)] != 0, no >= 10) << test::sound_file_name(no);
  }
  EXPECT_EQ(game::sample_table()[9], (AudioTable{"vlt09", AudioTable::AFLG_BGM}));
  EXPECT_EQ(game::sample_table()[10], (AudioTable{"vlt10", AudioTable::AFLG_SE}));
  EXPECT_EQ(audio.live_clips(), 19);

  // The 2 is a marker: a start that ran again would put the wait back to 5.
  h.snd.req_wait = 2;
  game::snd_init(h);  // a second start changes nothing
  EXPECT_EQ(h.snd.req_wait, 2);
  EXPECT_EQ(audio.live_clips(), 19);
}

// Effects and music differ during the wait: an effect request is lost, a music request is kept.
// With 4 steps before the requests, the first of the five later steps ends the wait and starts the
// music, and the remaining four must not start it again, hence exactly one PlayMusic. With 5 steps
// before, both requests are served at once.
TEST_F(SoundTest, StartUpWaitDropsEffectsAndDefersMusic) {
  struct Case {
    int ticks_before;
    bool effect_plays, music_starts_now;
  };
  const Case cases[] = {
      {0, false, false}, {1, false, false}, {4, false, false}, {5, true, true}, {9, true, true}};
  for (const Case& c : cases) {
    Rig t;
    t.start();
    t.ticks(c.ticks_before);
    game::se_req(t.h, 12, AudioTable::CH_SE);
    EXPECT_EQ(t.count(Op::PlayEffect), c.effect_plays ? 1 : 0) << c.ticks_before;
    game::bgm_req(t.h, 3);
    EXPECT_EQ(t.audio.music_name(), c.music_starts_now ? "vlt03" : "") << c.ticks_before;
    t.ticks(5);
    EXPECT_EQ(t.audio.music_name(), "vlt03") << "a deferred request starts when the wait ends";
    EXPECT_EQ(t.count(Op::PlayMusic), 1);
    EXPECT_EQ(t.count(Op::PlayEffect), c.effect_plays ? 1 : 0) << "a dropped effect is not deferred";
  }
}

// There is one place for a waiting music request, so 7 overwrites 2. Steps taken: 1 before the
// first request, 2 between them and 1 after make 4, and the fifth ends the wait. Afterwards
// resume_no is -1 again, which means nothing is pending.
TEST_F(SoundTest, LatestMusicRequestOfTheWaitWins) {
  start();
  game::snd_drv_ctrl(h);
  game::bgm_req(h, 2);
  ticks(2);
  game::bgm_req(h, 7);
  game::snd_drv_ctrl(h);  // the 4th step: still waiting
  EXPECT_EQ(count(Op::PlayMusic), 0);
  game::snd_drv_ctrl(h);  // the 5th
  EXPECT_EQ(count(Op::PlayMusic), 1);
  EXPECT_EQ(audio.music_name(), "vlt07");
  EXPECT_EQ(h.snd.resume_no, -1);
  EXPECT_EQ(h.snd.req_now_bgm, 7);
  EXPECT_EQ(audio.log.back(), (HeadlessAudio::Request{Op::PlayMusic, audio.music_clip(), "vlt07", 0, true}));
}

TEST_F(SoundTest, MusicOnTheSourceIsNotRestartedAndOtherMusicReplacesIt) {
  run_in();
  // Set before the request and different from the default of 1, so the check on the recorder shows
  // that starting music applies the driver's volume.
  h.snd.bgm_vol = 0.6f;
  game::bgm_req(h, 1);
  EXPECT_EQ(audio.music_name(), "vlt01");
  EXPECT_FLOAT_EQ(audio.music_volume, 0.6f);
  const size_t mark = audio.log.size();
  game::bgm_req(h, 1);
  EXPECT_EQ(audio.log.size(), mark) << "the same music asks nothing of the machine";

  game::bgm_req(h, 2);
  std::vector<Op> ops;
  for (size_t i = mark; i < audio.log.size(); ++i) ops.push_back(audio.log[i].op);
  // The old clip is stopped and unloaded before the new one is loaded, which keeps the total at 19
  // effects + 1 music = 20. The volume is set before the play request, so the new music never
  // starts at another level.
  EXPECT_EQ(ops, (std::vector<Op>{Op::StopMusic, Op::Unload, Op::Load, Op::MusicVolume, Op::PlayMusic}));
  EXPECT_EQ(audio.log[mark + 1].name, "vlt01");
  EXPECT_EQ(audio.music_name(), "vlt02");
  EXPECT_EQ(audio.live_clips(), 20) << "one music clip at a time";
  EXPECT_EQ(h.snd.old_bgm_no, 2);
  EXPECT_EQ(h.snd.last_snd_no, 2);
}

// The overloads taking gs and app check the system record's bytes before they reach the driver;
// the ones taking only the host do not. Music needs a non-zero music byte and no mute, effects a
// non-zero effect byte and no mute.
TEST_F(SoundTest, VolumeAndMuteBytesGateTheGameRequests) {
  struct Case {
    int music, effects, mute;
    bool music_plays, effect_plays;
  };
  const Case cases[] = {
      {80, 80, 0, true, true},   {0, 80, 0, false, true}, {80, 0, 0, true, false},
      {80, 80, 1, false, false}, {0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    Rig t;
    t.run_in();
    game::gameSystem gs(t.h);
    game::GameLib& app = gs.app();
    app.sys_save[game::sys_byte::kMusicVolume] = static_cast<int8_t>(c.music);
    app.sys_save[game::sys_byte::kEffectVolume] = static_cast<int8_t>(c.effects);
    app.sys_save[game::sys_byte::kMute] = static_cast<int8_t>(c.mute);
    // The bytes are written before the requests because each request reads them as it is made. The
    // rig has already run in, so a request that does not play was refused by the bytes and not by
    // the start-up wait.
    game::bgm_req(gs, app, 4);
    game::snd_req_sub(gs, app, 20, AudioTable::CH_SE);
    game::snd_req_sub(gs, app, 21, AudioTable::CH_SE_MAX);
    EXPECT_EQ(t.audio.music_name(), c.music_plays ? "vlt04" : "")
        << c.music << "/" << c.effects << "/" << c.mute;
    EXPECT_EQ(gs.shared_data->bgm_no, 4) << "the number is kept even when nothing plays";
    // Both ends of the effect channel range are asked for, so the count is 2 or 0. A 1 would mean
    // that the two channels are treated differently.
    EXPECT_EQ(t.count(Op::PlayEffect), c.effect_plays ? 2 : 0)
        << c.music << "/" << c.effects << "/" << c.mute;
    // An effect on the music channel follows the music byte.
    game::snd_req_sub(gs, app, 22, AudioTable::CH_BGM);
    // The count includes the two earlier requests. For 0/80/0 it stays 2 + 0 = 2, as the music
    // byte refuses this one; for 80/0/0 it is 0 + 1 = 1, although the effect byte is zero.
    EXPECT_EQ(t.count(Op::PlayEffect), (c.effect_plays ? 2 : 0) + (c.music != 0 && c.mute == 0 ? 1 : 0));

    // The stop is checked in the muted and zero-volume cases too: the kept number must go back to
    // -1 even when no music was playing.
    game::bgm_stop(gs, app);
    EXPECT_EQ(gs.shared_data->bgm_no, -1);
    EXPECT_FALSE(t.audio.music_playing());
  }
}

// Channel -1 stops the music in each of the three states. Channel 0 stops it only while running;
// during a wait it cancels the pending request and leaves the playing music alone. Channel 1 stops
// effects only while running, and -2 acts like 1 there.
TEST_F(SoundTest, StopFormsWhileRunningWaitingOrSuspended) {
  enum State { Running, Waiting, Suspended };
  struct Case {
    State state;
    int ch;
    bool music_stops, effects_stop, pending_cancelled;
  };
  const Case cases[] = {
      {Running, -1, true, false, false},   {Running, 0, true, false, false},
      {Running, 1, false, true, false},    {Waiting, -1, true, false, false},
      {Waiting, 0, false, false, true},    {Waiting, 1, false, false, false},
      {Suspended, -1, true, false, false}, {Suspended, 0, false, false, false},
      {Suspended, 1, false, false, false}, {Running, -2, false, true, false},
  };
  for (const Case& c : cases) {
    Rig t;
    t.run_in();
    // Music and an effect are both requested first, so each stop form has something to stop and
    // something it must leave alone.
    game::bgm_req(t.h, 5);
    game::se_req(t.h, 15, 1);
    if (c.state == Waiting) {
      // This creates a wait with music 6 pending while music 5 is still playing, so the checks can
      // tell stopping the one from cancelling the other.
      game::snd_resume(t.h, 6, 15);
    } else if (c.state == Suspended) {
      t.h.snd.pause_flg = 1;
    }
    // Taken after the setup, so the counts below cover only what se_stop itself asked for.
    const size_t mark = t.audio.log.size();
    game::se_stop(t.h, c.ch);
    const std::string what = std::to_string(c.state) + " ch " + std::to_string(c.ch);
    EXPECT_EQ(!t.audio.music_playing(), c.music_stops) << what;
    EXPECT_EQ(t.count(Op::StopEffects, mark), c.effects_stop ? 1 : 0) << what;
    EXPECT_EQ(t.count(Op::Unload, mark), c.music_stops ? 1 : 0)
        << what << ": a stopped music clip is unloaded";
    if (c.state == Waiting) {
      // Channel -1 stops music 5 here but leaves request 6 pending; only channel 0 clears it to
      // -1.
      EXPECT_EQ(t.h.snd.resume_no, c.pending_cancelled ? -1 : 6) << what;
    }
    if (c.music_stops) {
      EXPECT_EQ(t.h.snd.old_bgm_no, -1) << what;
      EXPECT_EQ(t.h.snd.req_now_bgm, -1) << what;
      EXPECT_EQ(t.h.snd.audio_data[5], 0) << what;
    }
    // 19 effects, plus music 5 if it was not stopped. Stopping effects silences them but frees no
    // clip.
    EXPECT_EQ(t.loaded(), 19 + (c.music_stops ? 0 : 1)) << what << ": effects stay loaded";
  }
}

// Entries st up to but not including ed go to the slots from record_start on. The copy ends at
// whichever comes first: ed, the end of the source table or the last slot, 28. For {40, 20, 0, 40}
// that is 29 - 20 = 9 entries; for {10, 0, 5, 20} it is entries 5-9, so 5.
TEST_F(SoundTest, TableCopyRules) {
  struct Case {
    int table_size, record_start, st, ed;
    int first_slot, first_entry, copied;
  };
  const Case cases[] = {
      {29, 0, 0, 0, 0, 0, 29},    // st = ed = 0: the whole table
      {40, 0, 0, 0, 0, 0, 29},    // a longer table stops at slot 28
      {29, 5, 2, 4, 5, 2, 2},     // entries 2 and 3 into slots 5 and 6
      {40, 20, 0, 40, 20, 0, 9},  // slots 20-28
      {29, 0, 3, 3, 0, 0, 0},     // st = ed, not 0: nothing
      {10, 0, 5, 20, 0, 5, 5},    // the table's end stops it
  };
  for (const Case& c : cases) {
    // A fresh host for each case, started with snd_init alone, so the slots are still empty. Any
    // slot outside the copied range must therefore equal a default entry.
    game::platform::HeadlessPlatform p;
    game::Host host{p.platform()};
    game::snd_init(host);
    std::vector<AudioTable> table;
    for (int i = 0; i < c.table_size; ++i) table.push_back({"t" + std::to_string(i), AudioTable::AFLG_SE});
    game::snd_table_set(host, table, c.record_start, c.st, c.ed);
    for (int slot = 0; slot < game::kSoundFileMax; ++slot) {
      const bool in = slot >= c.first_slot && slot < c.first_slot + c.copied;
      // Maps a slot back to its source entry: in the case {29, 5, 2, 4}, slot 6 must hold entry 2
      // + 6 - 5 = 3.
      const AudioTable want =
          in ? table[static_cast<size_t>(c.first_entry + slot - c.first_slot)] : AudioTable{};
      EXPECT_EQ(host.snd.audio_name[static_cast<size_t>(slot)], want)
          << c.table_size << " " << c.record_start << " " << c.st << " " << c.ed << " slot " << slot;
    }
  }
}

TEST_F(SoundTest, PauseHoldsEveryRequestAndTheStartUpWait) {
  start();
  game::snd_drv_pause(h, 1);
  // More steps than the wait is long, so a wait that ran on under the pause would have reached 0.
  ticks(9);
  EXPECT_EQ(h.snd.req_wait, 5) << "the start-up wait does not run down while paused";
  // Cleared by hand so that the refusals below come from the pause and not from the wait.
  h.snd.req_wait = 0;
  game::bgm_req(h, 3);
  game::se_req(h, 12, AudioTable::CH_SE);
  EXPECT_EQ(count(Op::PlayMusic) + count(Op::PlayEffect), 0);
  EXPECT_EQ(game::get_now_bgm(h), -1);

  game::snd_drv_pause(h, 0);
  game::bgm_req(h, 3);
  game::se_req(h, 12, AudioTable::CH_SE);
  EXPECT_EQ(audio.music_name(), "vlt03");
  // One, not two: the effect asked for during the pause was dropped and does not sound once the
  // pause ends.
  EXPECT_EQ(count(Op::PlayEffect), 1);
  EXPECT_EQ(game::get_now_bgm(h), 3);
  game::snd_drv_pause(h, 1);
  game::se_stop(h, AudioTable::CH_BGM);
  EXPECT_EQ(audio.music_name(), "vlt03") << "a paused driver stops nothing either";
  EXPECT_EQ(game::get_now_bgm(h), 3);
}

TEST_F(SoundTest, ReleasedNumbersPlayNothingAndTheVoiceTableFillsInRange) {
  run_in();
  const int live = audio.live_clips();
  // The release empties the table entry, which is enough to refuse later requests, but it does not
  // unload the clip. The count noted above shows that.
  game::snd_dat_release(h, 12);
  game::snd_dat_release(h, game::kSoundFileMax);  // past the table: nothing
  game::snd_dat_release(h, -1);
  game::se_req(h, 12, AudioTable::CH_SE);
  EXPECT_EQ(count(Op::PlayEffect), 0);
  EXPECT_EQ(h.snd.audio_name[12], AudioTable{});
  EXPECT_EQ(audio.live_clips(), live) << "the clip itself stays loaded";

  const std::vector<AudioTable> voices = {
      {"v0", AudioTable::AFLG_SE}, {"v1", AudioTable::AFLG_SE}, {"v2", AudioTable::AFLG_SE}};
  // The start is slot 27 and five entries are asked for, but only slots 27 and 28 exist, so v0 and
  // v1 are stored and the rest are skipped.
  game::voi_table_set(h, voices, game::kSoundFileMax - 2, 5);
  EXPECT_EQ(h.snd.audio_name[game::kSoundFileMax - 2], voices[0]);
  EXPECT_EQ(h.snd.audio_name[game::kSoundFileMax - 1], voices[1]) << "numbers past the table are skipped";
  game::voi_table_set(h, voices, 0, 9);  // more asked for than the table holds
  // The source limits this copy: its three entries fill slots 0-2, and slot 3 keeps what the start
  // put there, although nine were asked for.
  EXPECT_EQ(h.snd.audio_name[2], voices[2]);
  EXPECT_EQ(h.snd.audio_name[3], game::sample_table()[3]);
}

// A negative volume means leave the current one, which is 1 after the start. So {-1, 0.3} gives
// music 1 and effects 0.3.
TEST_F(SoundTest, VolumeSetLeavesNegativeOnesAndEffectsReapplyTheirs) {
  struct Case {
    float v1, v2;
    float bgm, se;
  };
  const Case cases[] = {
      {-1, 0.3f, 1.0f, 0.3f}, {0.5f, -1, 0.5f, 1.0f}, {0.2f, 0.4f, 0.2f, 0.4f}, {-1, -1, 1, 1}};
  for (const Case& c : cases) {
    Rig t;
    t.run_in();
    // Music has to be playing before vol_set, or the check that a change reaches it at once would
    // show nothing.
    game::bgm_req(t.h, 0);
    game::vol_set(t.h, c.v1, c.v2, -1);
    EXPECT_FLOAT_EQ(t.h.snd.bgm_vol, c.bgm);
    EXPECT_FLOAT_EQ(t.h.snd.se_vol, c.se);
    EXPECT_FLOAT_EQ(t.audio.music_volume, c.bgm) << "applied to the playing music at once";
    // A value no case expects, so a match below proves that se_req wrote the effect volume again.
    t.audio.effect_volume = 0.9f;
    game::se_req(t.h, 11, 1);
    EXPECT_FLOAT_EQ(t.audio.effect_volume, c.se) << "every effect applies the effect volume";
  }

  // From the system record's percents.
  run_in();
  game::gameSystem gs(h);
  gs.app().sys_save[game::sys_byte::kMusicVolume] = 40;
  gs.app().sys_save[game::sys_byte::kEffectVolume] = 70;
  // The bytes are percents: 40 becomes 0.4 and 70 becomes 0.7. The shared main volume follows the
  // music byte, not the effect byte.
  game::snd_vol_chg(gs, gs.app());
  EXPECT_FLOAT_EQ(gs.shared_data->sound_main_vol, 0.4f);
  EXPECT_FLOAT_EQ(h.snd.bgm_vol, 0.4f);
  EXPECT_FLOAT_EQ(h.snd.se_vol, 0.7f);
}

TEST_F(SoundTest, FocusReleaseAndReloadBringTheSameMusicBack) {
  run_in();
  game::bgm_req(h, 8);
  // The focus handler: suspend, note, stop and unload.
  h.snd.pause_flg = 1;
  // Read before the stop, because se_stop with -1 resets old_bgm_no to -1 and the number to resume
  // would be lost.
  const int back = h.snd.old_bgm_no;
  // With 1 the release notes the current music, and with 0, further down, it empties the table.
  // The noting has to come before se_stop, while music 8 is still the current one.
  game::snd_table_release(h, 1);
  EXPECT_EQ(h.snd.release_bgm_no, 8);
  game::se_stop(h, -1);
  EXPECT_FALSE(audio.music_playing());
  game::snd_table_release(h, 0);
  EXPECT_EQ(audio.live_clips(), 0);
  EXPECT_EQ(loaded(), 0);
  game::bgm_req(h, 3);  // ignored while suspended
  game::se_req(h, 10, 1);
  EXPECT_EQ(audio.live_clips(), 0);

  // The return: reload, resume 15 steps later.
  game::snd_table_trans(h);
  EXPECT_EQ(audio.live_clips(), 20) << "every effect and the noted music";
  EXPECT_NE(h.snd.audio_data[8], 0);
  // The noted number is used up by the reload, so a later reload does not bring back old music.
  EXPECT_EQ(h.snd.release_bgm_no, -1);
  h.snd.pause_flg = 0;
  // The pause is lifted first, as a suspended driver does not count its wait down. After 14 of the
  // 15 steps the effect is still dropped; the next step starts the music.
  game::snd_resume(h, back, 15);
  const size_t mark = audio.log.size();
  ticks(14);
  game::se_req(h, 10, 1);
  EXPECT_EQ(count(Op::PlayMusic, mark) + count(Op::PlayEffect, mark), 0);
  game::snd_drv_ctrl(h);
  EXPECT_EQ(audio.music_name(), "vlt08");
  // Still 19 + 1: starting the resumed music leaves no second music clip beside the one the reload
  // brought in.
  EXPECT_EQ(audio.live_clips(), 20);
}

TEST_F(SoundTest, FrameHostFocusCycleResumesTheMusic) {
  game::gsys_start(h);
  game::platform::HostEvents none, lost, gained;
  lost.focus_lost = true;
  gained.focus_gained = true;
  // Enough idle frames to get past the start-up wait, so that the music request takes effect at
  // once. The ASSERT below stops the test if it did not, since the frame count would then mean
  // nothing.
  for (int i = 0; i < 40; ++i) game::engine_frame(h, none);
  game::bgm_req(h, 6);
  ASSERT_EQ(audio.music_name(), "vlt06");
  game::engine_frame(h, lost);
  EXPECT_EQ(audio.live_clips(), 0);
  game::engine_frame(h, gained);
  int frames = 1;
  // Counting starts at 1 because the frame that regained focus is included. The limit of 100 ends
  // the loop if the music never returns, and the check on frames then fails.
  while (audio.music_name() != "vlt06" && frames < 100) {
    game::engine_frame(h, none);
    ++frames;
  }
  // 15 frames of counting (from the one the focus came back in), the reload
  // frame, then the 15th game step from the frame after it.
  EXPECT_EQ(frames, 31);
  EXPECT_EQ(audio.live_clips(), 20);
}

struct BrokenSoundTest : ::testing::Test, Rig {
  // One fault of each kind, and in different ranges: 2 is music and fails only when it is
  // requested, 13 is an effect and fails during the load at the start.
  BrokenSoundTest() : Rig(world(/*missing=*/2, /*not_audio=*/13)) {}
};

TEST_F(BrokenSoundTest, MissingOrSilentClipsLeaveEmptyEntries) {
  run_in();
  EXPECT_EQ(h.snd.audio_data[13], 0);
  EXPECT_EQ(h.snd.err_msg, "cannot load the sound vlt13");
  // 19 effects less number 13. The failure does not end the load, as the effects after 13 are
  // still there.
  EXPECT_EQ(loaded(), 18);
  game::se_req(h, 13, 1);
  EXPECT_EQ(count(Op::PlayEffect), 0);
  game::bgm_req(h, 1);
  game::bgm_req(h, 2);  // stops the old music and plays nothing
  EXPECT_FALSE(audio.music_playing());
  // The number is recorded although nothing plays. Music 1 was unloaded before the load of 2
  // failed, so only the 18 effects remain live.
  EXPECT_EQ(h.snd.old_bgm_no, 2);
  EXPECT_EQ(audio.live_clips(), 18);
}

}  // namespace
