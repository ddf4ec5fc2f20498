// The sound driver: one music source, one source of effect one-shots, the
// clips of the sound table loaded by name.  Effects stay loaded from start-up;
// a music clip is loaded when it is asked for and unloaded when it stops.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace game {

struct Host;
struct gameSystem;
struct GameLib;

// One entry of a sound table: the clip's resource name and its kind.
struct AudioTable {
  static constexpr int32_t AFLG_NULL = 0;  // empty
  static constexpr int32_t AFLG_SE = 1;    // effect
  static constexpr int32_t AFLG_BGM = 2;   // music
  static constexpr int32_t AFLG_VOI = 3;   // voice (never in the table)
  static constexpr int32_t CH_BGM = 0;     // music channel
  static constexpr int32_t CH_SE = 1;      // effect channel
  static constexpr int32_t CH_SE_MAX = 3;
  static constexpr int32_t CH_ZIN = 4;

  std::string name;
  int32_t flg = AFLG_NULL;
  bool operator==(const AudioTable&) const = default;
};

inline constexpr int kSoundFileMax = 29;  // entries of the sound table
inline constexpr int kSeMax = 29;         // slots snd_table_set fills
inline constexpr int kSndChMax = 4;       // channels of play_snd_no

// GTbl.sample_table: "vlt00".."vlt09" music, "vlt10".."vlt28" effects.
const std::array<AudioTable, kSoundFileMax>& sample_table();

struct SndDrv {
  std::array<AudioTable, kSoundFileMax> audio_name{};          // the driver's copy of the table
  std::array<platform::ClipId, kSoundFileMax> audio_data{};    // loaded clip of each number, 0 none
  std::array<int32_t, kSndChMax> play_snd_no{-1, -1, -1, -1};  // playing on each channel
  int32_t init_flg = 0;                                        // 1 once started
  float bgm_vol = 1.0f, se_vol = 1.0f;
  float voice_vol = 1.0f, bgm_vol_bk = 0.0f;  // not used
  int32_t req_wait = 0;                       // steps before music may start; no effects meanwhile
  int32_t pause_flg = 0;                      // set while the sound is suspended for a focus loss
  int32_t resume_no = -1;                     // music to start when the wait runs out
  int32_t old_bgm_no = -1;                    // music started last and not stopped since
  int32_t req_now_bgm = -1;                   // music playing now
  int32_t last_snd_no = -1;                   // music asked for last
  int32_t release_bgm_no = -1;                // music clip loaded at the release, to be reloaded
  std::string err_msg;                        // the last load failure
  int32_t ch_se_cnt = 0;                      // not used
};

// ------------------------------------------------------------ the driver

void snd_init(Host& h);
// Copies entries of `audio_tbl` from `st` into slots from `record_start`
// while st < ed; st = ed = 0 copies the whole table.
void snd_table_set(Host& h, std::span<const AudioTable> audio_tbl, int record_start, int st, int ed);
// The same from the sample table.
void snd_table_set(Host& h, int record_start, int st, int ed);
// Loads every effect, and the music noted by the last release.
void snd_table_trans(Host& h);
// Mode 1 notes the loaded music clip; mode 0 unloads every clip.
void snd_table_release(Host& h, int mode);
// The tick, once per game step.
void snd_drv_ctrl(Host& h);
void bgm_req(Host& h, int no);
void se_req(Host& h, int no, int ch);
// A negative `ch` stops channel -ch - 1 whatever the driver is doing.
void se_stop(Host& h, int ch);
void snd_resume(Host& h, int bgm_no, int wait);
// Volumes 0-1; a negative one is left as it is; vol3 is not used.
void vol_set(Host& h, float vol1, float vol2, float vol3);

// Offered to the game; nothing calls them.
void voi_table_set(Host& h, std::span<const AudioTable> audio_tbl, int idx, int num);
void snd_dat_release(Host& h, int idx);
void snd_drv_pause(Host& h, int mode);
int get_now_bgm(const Host& h);

// ------------------------------------------- through the player's settings

// Effect `no` when the channel's volume (music for CH_BGM, else effects) is
// up and the sound is not muted.
void snd_req_sub(gameSystem& gs, GameLib& app, int no, int ch);
// The effect clip of the sound table named `name` at volume `volume` (0-1),
// as a particle effect's own sound: nothing while muted, at volume 0, or
// for a name the table holds no loaded effect of.
void se_play_named(gameSystem& gs, GameLib& app, std::string_view name, float volume);
// Music `no` when the music volume is up and not muted; bgm_no takes it anyway.
void bgm_req(gameSystem& gs, GameLib& app, int no);
void bgm_stop(gameSystem& gs, GameLib& app);
void snd_stop(gameSystem& gs, GameLib& app, int ch);
// Applies the volume bytes of the system record.
void snd_vol_chg(gameSystem& gs, GameLib& app);

// There are no voices.
inline void btl_voi_data_set(gameSystem&, GameLib&, int) {}
inline void btl_voi_data_set2(gameSystem&, GameLib&, int) {}
inline void voice_req(gameSystem&, int) {}
inline void voi_stop(gameSystem&, GameLib&) {}
inline void btl_voi_all_release(gameSystem&) {}
inline void snd_on_off_chk(gameSystem&, GameLib&) {}

}  // namespace game
