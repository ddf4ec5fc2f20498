/*
 * Plays one looping music clip and one-shot effects through the platform audio, each picked by its
 * number in a table of clip names. The functions taking Host keep the driver state in SndDrv; the
 * request functions taking gameSystem check the player's volume and mute bytes before passing a
 * request down. While the countdown req_wait runs, effect requests are dropped, but the latest
 * music number waits in resume_no until snd_drv_ctrl starts it. snd_init clears the table, so it
 * comes before snd_table_set, and snd_table_trans then loads the effects.
 */
#include "base/sound.h"

#include <algorithm>
#include <cstdio>

#include "base/codes/system_bytes.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "base/shared_data.h"

namespace game {

namespace {

std::array<AudioTable, kSoundFileMax> make_sample_table() {
  std::array<AudioTable, kSoundFileMax> t{};
  for (int i = 0; i < kSoundFileMax; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "vlt%02d", i);
    t[static_cast<size_t>(i)] = {name, i < 10 ? AudioTable::AFLG_BGM : AudioTable::AFLG_SE};
  }
  return t;
}

bool sound_no_ok(int no) {
  return no >= 0 && no < kSoundFileMax;
}

platform::Audio& audio(Host& h) {
  return h.pf.audio;
}

// Loads the clip of `no` into its slot; a missing or silent resource leaves
// the slot empty, a resource that is there but holds no sound is noted.
void load_clip(Host& h, int no, bool music) {
  SndDrv& d = h.snd;
  const AudioTable& e = d.audio_name[at(no)];
  d.audio_data[at(no)] = audio(h).load_clip(e.name, music);
  if (d.audio_data[at(no)] == 0 && h.pf.resources.size(platform::ResKind::Sound, e.name) >= 0)
    d.err_msg = "cannot load the sound " + e.name;
}

void unload_clip(Host& h, int no) {
  platform::ClipId& c = h.snd.audio_data[at(no)];
  if (c != 0) audio(h).unload_clip(c);
  c = 0;
}

int sys_byte_of(const GameLib& app, int byte) {
  // Read as unsigned, so a stored 200 comes out as 200 and not as -56.
  return static_cast<uint8_t>(app.sys_save[static_cast<size_t>(byte)]);
}

}  // namespace

const std::array<AudioTable, kSoundFileMax>& sample_table() {
  static const std::array<AudioTable, kSoundFileMax> table = make_sample_table();
  return table;
}

// ---------------------------------------------------------------- driver

void snd_init(Host& h) {
  SndDrv& d = h.snd;
  if (d.init_flg) return;
  d.init_flg = 1;
  d.ch_se_cnt = 0;
  d.play_snd_no.fill(-1);
  d.audio_data.fill(0);
  d.audio_name.fill({});
  d.req_wait = 5;
}

void snd_table_set(Host& h, std::span<const AudioTable> audio_tbl, int record_start, int st, int ed) {
  if (st == 0 && ed == 0) ed = static_cast<int>(audio_tbl.size());
  // Stops at whichever end comes first: the whole 29-entry table copied from slot 20 fills slots
  // 20 to 28 with its first nine entries. A negative start copies nothing.
  for (; st < ed && record_start < kSeMax; ++st, ++record_start) {
    if (st < 0 || record_start < 0 || at(st) >= audio_tbl.size()) break;
    h.snd.audio_name[at(record_start)] = audio_tbl[at(st)];
  }
}

void snd_table_set(Host& h, int record_start, int st, int ed) {
  snd_table_set(h, sample_table(), record_start, st, ed);
}

void snd_table_trans(Host& h) {
  SndDrv& d = h.snd;
  for (int no = 0; no < kSoundFileMax; ++no) {
    const AudioTable& e = d.audio_name[at(no)];
    if (e.name.empty() || e.flg == AudioTable::AFLG_NULL) continue;
    if (d.audio_data[at(no)] != 0) continue;  // still loaded: nothing to do
    if (e.flg == AudioTable::AFLG_SE) {
      load_clip(h, no, false);
    } else if (no == d.release_bgm_no) {
      load_clip(h, no, true);
      d.release_bgm_no = -1;
    }
  }
}

// Mode 1 has to come before mode 0, since after the unloading no clip is left to note. With
// several non-effect clips loaded, the highest number is the one kept.
void snd_table_release(Host& h, int mode) {
  SndDrv& d = h.snd;
  for (int no = 0; no < kSoundFileMax; ++no) {
    if (d.audio_data[at(no)] == 0) continue;
    if (mode == 1) {
      if (d.audio_name[at(no)].flg != AudioTable::AFLG_SE) d.release_bgm_no = no;
    } else if (mode == 0) {
      unload_clip(h, no);
    }
  }
}

void snd_drv_ctrl(Host& h) {
  SndDrv& d = h.snd;
  if (d.pause_flg) return;
  if (d.req_wait > 0) --d.req_wait;
  if (d.req_wait == 0 && d.resume_no != -1) {
    const int no = d.resume_no;
    bgm_req(h, no);
    d.resume_no = -1;
  }
}

void bgm_req(Host& h, int no) {
  SndDrv& d = h.snd;
  if (d.pause_flg) return;
  if (d.req_wait >= 1) {
    d.resume_no = no;  // the latest request wins
    return;
  }
  if (!sound_no_ok(no)) return;
  platform::Audio& a = audio(h);
  // The same music keeps playing.
  if (a.music_clip() != 0 && a.music_clip() == d.audio_data[at(no)]) return;
  d.last_snd_no = no;
  // The stop resets old_bgm_no and the channel's number to -1, so both are written only after it.
  se_stop(h, AudioTable::CH_BGM);
  d.play_snd_no[AudioTable::CH_BGM] = no;
  d.old_bgm_no = no;
  // load_clip overwrites the stored id without unloading it, so a clip that snd_table_trans left
  // in this slot is released first.
  unload_clip(h, no);
  load_clip(h, no, true);
  const platform::ClipId c = d.audio_data[at(no)];
  if (c == 0) return;  // nothing to play; the old music is stopped all the same
  a.set_music_volume(d.bgm_vol);
  a.play_music(c, true);
  d.req_now_bgm = no;
}

void se_req(Host& h, int no, int /*ch*/) {
  SndDrv& d = h.snd;
  if (d.pause_flg || d.req_wait >= 1 || !sound_no_ok(no)) return;
  const platform::ClipId c = d.audio_data[at(no)];
  if (c == 0) return;
  audio(h).set_effect_volume(d.se_vol);
  audio(h).play_effect(c);
}

void se_stop(Host& h, int ch) {
  SndDrv& d = h.snd;
  if (ch >= 0) {
    if (d.pause_flg) return;
    if (d.req_wait >= 1) {
      if (ch == AudioTable::CH_BGM) d.resume_no = -1;  // only the pending music goes
      return;
    }
  }
  const int c = ch >= 0 ? ch : -ch - 1;
  if (c < 0 || c >= kSndChMax) return;
  platform::Audio& a = audio(h);
  const int n = d.play_snd_no[at(c)];
  if (n != -1) {
    d.play_snd_no[at(c)] = -1;
    d.old_bgm_no = -1;
    if (c == AudioTable::CH_BGM) {
      d.req_now_bgm = -1;
      if (a.music_playing()) a.stop_music();
      // Gives the source up to 200 ms, ten sleeps of 20, to fall silent before its clip is
      // unloaded; the caller is blocked meanwhile.
      for (int i = 0; i < 10 && a.music_playing(); ++i) h.pf.clock.sleep_ms(20);
      if (a.music_clip() != 0) a.stop_music();
      if (sound_no_ok(n) && d.audio_name[at(n)].flg != AudioTable::AFLG_SE) unload_clip(h, n);
    }
  }
  // se_req records no channel, so a stop on one effect channel cannot single out its own sounds
  // and goes to the effects as a whole.
  if (c != AudioTable::CH_BGM) a.stop_effects();
}

// Replaces both the pending music and the countdown. With wait 0 the music starts on the next
// unpaused tick; with bgm_no -1 no music follows the wait.
void snd_resume(Host& h, int bgm_no, int wait) {
  h.snd.resume_no = bgm_no;
  h.snd.req_wait = wait;
}

void vol_set(Host& h, float vol1, float vol2, float /*vol3*/) {
  SndDrv& d = h.snd;
  if (vol1 >= 0) {
    d.bgm_vol = vol1;
    audio(h).set_music_volume(vol1);
  }
  if (vol2 >= 0) {
    d.se_vol = vol2;
    audio(h).set_effect_volume(vol2);
  }
}

// Entries whose slot falls outside the table are skipped, not shifted: idx -2 with num 5 puts
// entries 2 to 4 into slots 0 to 2.
void voi_table_set(Host& h, std::span<const AudioTable> audio_tbl, int idx, int num) {
  for (int i = 0; i < num && at(i) < audio_tbl.size(); ++i)
    if (sound_no_ok(idx + i)) h.snd.audio_name[at(idx + i)] = audio_tbl[at(i)];
}

// Forgets the number without unloading its clip.
void snd_dat_release(Host& h, int idx) {
  if (!sound_no_ok(idx)) return;
  h.snd.audio_name[at(idx)] = {};
  h.snd.audio_data[at(idx)] = 0;
}

void snd_drv_pause(Host& h, int mode) {
  h.snd.pause_flg = mode;
}

int get_now_bgm(const Host& h) {
  return h.snd.req_now_bgm;
}

// ------------------------------------------- through the player's settings

void snd_req_sub(gameSystem& gs, GameLib& app, int no, int ch) {
  const int vol =
      sys_byte_of(app, ch == AudioTable::CH_BGM ? sys_byte::kMusicVolume : sys_byte::kEffectVolume);
  // The settings only decide whether the sound plays: its loudness is the driver's se_vol, and it
  // is a one-shot even for CH_BGM.
  if (vol != 0 && sys_byte_of(app, sys_byte::kMute) == 0) se_req(gs.host, no, ch);
}

void se_play_named(gameSystem& gs, GameLib& app, std::string_view name, float volume) {
  SndDrv& d = gs.host.snd;
  if (!(volume > 0) || sys_byte_of(app, sys_byte::kMute) != 0 || d.pause_flg || d.req_wait >= 1) return;
  for (int i = 0; i < kSoundFileMax; ++i) {
    const AudioTable& t = d.audio_name[at(i)];
    if (t.flg != AudioTable::AFLG_SE || t.name != name || d.audio_data[at(i)] == 0) continue;
    // se_req sets its own volume before each play, so this one does not carry over to the effects
    // it starts later.
    audio(gs.host).set_effect_volume(std::min(volume, 1.0f));
    audio(gs.host).play_effect(d.audio_data[at(i)]);
    return;
  }
}

void bgm_req(gameSystem& gs, GameLib& app, int no) {
  if (sys_byte_of(app, sys_byte::kMusicVolume) != 0 && sys_byte_of(app, sys_byte::kMute) == 0)
    bgm_req(gs.host, no);
  // Recorded even when the music is muted, waiting or refused, so bgm_no can differ from
  // get_now_bgm.
  gs.shared_data->bgm_no = no;
}

void bgm_stop(gameSystem& gs, GameLib&) {
  se_stop(gs.host, AudioTable::CH_BGM);
  gs.shared_data->bgm_no = -1;
}

void snd_stop(gameSystem& gs, GameLib&, int ch) {
  se_stop(gs.host, ch);
}

void snd_vol_chg(gameSystem& gs, GameLib& app) {
  // A byte of 80 gives 0.8. The bytes are unsigned, so vol_set gets no negative value here and
  // updates both volumes.
  const float music = static_cast<float>(sys_byte_of(app, sys_byte::kMusicVolume)) / 100.0f;
  const float effects = static_cast<float>(sys_byte_of(app, sys_byte::kEffectVolume)) / 100.0f;
  const float third = static_cast<float>(sys_byte_of(app, sys_byte::kThirdVolume)) / 100.0f;
  gs.shared_data->sound_main_vol = music;
  vol_set(gs.host, music, effects, third);
}

}  // namespace game
