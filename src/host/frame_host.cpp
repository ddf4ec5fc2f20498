/*
 * Drives the game from the display's frames: gsys_frame either runs game steps and sleeps out the
 * frame budget, or shows a blank frame while a pause, a lost focus or a picture reload is under
 * way. The state between calls lives in the flags of GSYS and in map_img_set_flg, which goes from
 * -1 (release wanted) to -2 (released), then 1 (reloading) and 0 (ready). gsys_start has to run
 * first. The render hooks clear the wait flags gsys_frame raises and carry out requested pauses,
 * while gsys_focus handles the sound side of them.
 */
#include "host/frame_host.h"

#include "base/codes/screen.h"
#include "base/host.h"
#include "battle/scene/effect_place.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/model3d.h"
#include "graphics/shapes.h"
#include "graphics/textures.h"
#include "host/game_step.h"
#include "host/image_sets.h"
#include "host/map_load.h"
#include "ui/screens/splash.h"

namespace game {

namespace {

constexpr int64_t kMinSleep = 0x20000;  // 2 ms in 16.16

// Milliseconds in 16.16, the unit of all the timing fields in GSYS, so fractions of a millisecond
// can be carried from frame to frame.
int64_t now_fixed(Host& h) {
  return currentTimeMillis(h) << 16;
}

// Frees memory after a release; a collecting runtime would collect here.
void release_unreferenced(Host& h) {
  // Cleared here, so one request, such as the one made on the way back from a battle, leads to one
  // release.
  h.gsys.res_unload_req_flg = 0;
  h.pf.scene.release_unreferenced();
}

// One game step: the 3D sweep, the step's drawing opened on layer 1, the
// host mode, the release asked for, the unpresented-step count and the
// flush of what was drawn.
void game_step(Host& h) {
  gameSystem& gs = *h.gs;
  deleteGameObject(gs, 0, -1);
  req_init(gs);
  g2d_req_init(gs, cam_layer_zoom(gs));
  h.wk.GameMode = system_exec(h, h.wk.GameMode);
  // The time step is fixed, so changing the rate with set_fps changes how fast clips play along
  // with the game.
  h.pf.scene.step(1.0f / 30);  // the models' clips run on game steps
  not_flip_cnt_ctrl(gs);
  // Effects, too, run on game steps; a step followed by another before
  // the picture is shown is not presented.
  effects_step(gs, gs.not_render_flg == 0);
  if (h.gsys.res_unload_req_flg) release_unreferenced(h);
  req_flush(gs, 1);
  req_end(gs);
  ++h.gsys.steps_run;
  if (gs.step_watch) gs.step_watch(gs.app());
}

// Half-dark black over the whole display, twice over, and no game step.
void blank_frame(Host& h) {
  // Blank frames do not call pace, so newTime grows old during a run of them. The first real frame
  // afterwards finds its budget used up and sleeps the minimum.
  ++h.gsys.blank_frames;
  if (!h.gs) return;
  gameSystem& gs = *h.gs;
  for (int i = 0; i < 2; ++i) {
    deleteGameObject(gs, 0, -1);
    req_init(gs);
    g2d_req_init(gs, cam_layer_zoom(gs));
    fillRectRGB(gs, gs.app(), 0, 0, screen::kWidth, screen::kHeight, 0x80000000u, 0, 1);
    req_flush(gs, 1);
    req_end(gs);
  }
}

// Sleeps the rest of the frame budget, taking off the time since the last
// sleep ended and what the last sleep overslept; never less than 2 ms.
void pace(Host& h) {
  GSYS& g = h.gsys;
  int64_t now = now_fixed(h);
  // With a budget of 33.3 ms, a step that took 10 ms and 2 ms overslept last time, 21.3 ms remain.
  int64_t sleep = g.idealSleep + g.oldTime - now - g.error;
  g.oldTime = now;
  g.newTime = now;
  // Time lost in a step that ran too long is not made up later, because the error below is
  // measured against this raised value.
  if (sleep <= kMinSleep) sleep = kMinSleep;
  h.pf.clock.sleep_ms(sleep >> 16);
  int64_t after = now_fixed(h);
  g.newTime = after;
  // The clock sleeps whole milliseconds only, so the cut fraction shows up here as a negative
  // error and lengthens the next sleep.
  g.error = after - (now + sleep);
}

// Switches the layer cameras as the pause cycle asks.
void apply_camera_switch(Host& h) {
  GSYS& g = h.gsys;
  // The odd values 3 and 5 mark the switch as done, so each request switches the cameras once.
  if (g.pause_render_flg == 2) {
    g.pause_render_flg = 3;
    if (h.gs) g2d_camera_disable(*h.gs);
  } else if (g.pause_render_flg == 4) {
    g.pause_render_flg = 5;
    if (h.gs) g2d_camera_enable(*h.gs);
  }
}

}  // namespace

void chk_gsys_boot(Host& h, int width, int height) {
  CHK_GSYS& c = h.chk;
  c.defScreenWidth = width;
  c.defScreenHeight = height;
  c.setResolutionMode = 0;
  c.iphone_wide = width > 2299 || height > 2299;
  // A display with a side over 2299 is rendered at 70 %, rounded up: 2436 becomes 1706. Both sides
  // shrink together, even if only one is over the limit.
  c.res_width = c.iphone_wide ? (width * 7 + 9) / 10 : width;
  c.res_height = c.iphone_wide ? (height * 7 + 9) / 10 : height;
}

void set_fps(Host& h, int32_t wfps) {
  // A rate of 0 or less is ignored and the old one stays, which also avoids dividing by zero
  // below.
  if (wfps <= 0) return;
  h.gsys.fps = wfps;
  // 65536000 is 1000 ms in 16.16, so 30 steps a second give 2184533, about 33.3 ms.
  h.gsys.idealSleep = 65536000 / wfps;
}

void gsys_start(Host& h) {
  // The boot component looked at the display first.
  chk_gsys_boot(h, h.pf.renderer.width(), h.pf.renderer.height());
  h.wk.sys_error_flg = 0;
  h.gsys.fps = Def::FPS;
  h.wk.GameMode = En::GameModeinit;
  h.wk.app_dir.clear();
  snd_init(h);
  snd_table_set(h, 0, 0, 0);
  snd_table_trans(h);
  h.gs = std::make_unique<gameSystem>(h);
  // A plain pointer to the object h.gs owns; it is valid only as long as that object lives.
  h.wk.game_system = h.gs.get();
  game_sys_init(h);
  h.gsys.error = 0;
  h.gsys.idealSleep = 65536000 / h.gsys.fps;
  // Taken last, so the time spent starting up is not charged to the first frame.
  h.gsys.newTime = now_fixed(h);
}

void gsys_frame(Host& h) {
  GSYS& g = h.gsys;
  gameSystem* gs = h.gs.get();
  if (gs && gs->map_img_set_flg == -1) {
    btl_fbx_tex_release(*gs);
    map_img_free(*gs);
    gs->map_img_set_flg = -2;
  }
  // While the map pictures are released no game step may run, since it would draw from them.
  if ((gs && gs->map_img_set_flg < 0) || g.pause_render_flg != 0 || g.render_wait_exec_flg != 0) {
    if (g.pause_render_flg > 4) g.pause_render_flg = 0;
    g.render_wait_exec_flg = g.render_wait_flg = g.render_wait_flg_pre = 0;
    blank_frame(h);
    return;
  }
  if (g.focus_pause_snd_req == 1 || g.focus_pause != 0 || h.wk.mv_req_flg != 0) {
    blank_frame(h);
    return;
  }
  if (g.focus_pause_snd_req == 2) {
    // The countdown does not return, so the game may already run again while the sound is still
    // waiting to come back.
    if (g.focus_pause_bgm_wait >= 1) {
      --g.focus_pause_bgm_wait;
    } else {
      g.focus_pause_snd_req = 0;
      if (h.snd.init_flg == 0) return;
      // -1 marks the tables as being transferred; gsys_focus waits while it sees this value.
      g.focus_pause_snd_req = -1;
      snd_table_trans(h);
      h.snd.pause_flg = 0;
      h.pf.clock.sleep_ms(100);
      g.next_bgm_fukki = 1;
      g.focus_pause_snd_req = 0;
      h.wk.mv_req_flg = 0;
      return;
    }
  }
  if (g.next_bgm_fukki) {
    g.next_bgm_fukki = 0;
    // The tune was noted in gsys_focus before the tables were released; -1 means there is nothing
    // to resume.
    if (g.back_bgm != -1) snd_resume(h, g.back_bgm, 15);
  }
  if (g.pause_draw_cnt >= 1) {
    --g.pause_draw_cnt;
    blank_frame(h);
    return;
  }
  if (gs && gs->map_img_set_flg == 1) {
    if (gs->map_img_set_cnt == Def::IMG_MAP_SET_BTL) {
      btl_fbx_tex_reset(*gs);
      gs->map_img_set_cnt = 1;
    } else if (map_img_set(*gs, gs->map_img_set_cnt)) {
      // One picture set is handled per frame. If map_img_set returns false the count stays and the
      // same set is tried again in the next frame.
      if (++gs->map_img_set_cnt >= Def::IMG_MAP_SET_MAX) {
        gs->map_img_set_flg = 0;
        g.pause_draw_cnt += 2;
      }
    }
    release_unreferenced(h);
    blank_frame(h);
    return;
  }
  if (!gs) return;
  // The budget starts where the last sleep ended. Further steps run while not_render_flg is set
  // share that one budget, as pace is called once per frame.
  g.oldTime = g.newTime;
  game_step(h);
  while (gs->not_render_flg) game_step(h);
  g.render_wait_flg = g.render_wait_flg_pre = 1;
  if (gs->coroutine_make_flg != 0) {
    coroutine_make(h);
    gs->coroutine_make_flg = 0;
  }
  pace(h);
}

void gsys_before_render(Host& h) {
  GSYS& g = h.gsys;
  g.render_wait_flg = g.render_wait_flg_pre = 0;
  if (g.next_pause_wait > 0) {
    // Ends the pause begun by gsys_after_render once five frames have been counted.
    if (--g.next_pause_wait == 0 && g.next_pause_on == 2) gsys_pause(h, false);
  }
  apply_camera_switch(h);
  g.render_wait_exec_flg = 0;
}

void gsys_after_render(Host& h) {
  GSYS& g = h.gsys;
  if (g.next_pause_on == 1) {
    gsys_pause(h, true);
    g.next_pause_on = 2;
    g.next_pause_wait = 5;
  }
}

void drender_wait(Host& h) {
  GSYS& g = h.gsys;
  g.render_wait_exec_flg = 1;
  // Nothing else runs on this thread while we wait, so the wait runs to its
  // bound; it only gives the renderer time.
  for (int pass = 0; pass < 10 && g.render_wait_exec_flg; ++pass) {
    h.pf.clock.sleep_ms(10);
    if (!g.render_wait_flg_pre) h.pf.clock.sleep_ms(20);
  }
  g.render_wait_exec_flg = g.render_wait_flg = g.render_wait_flg_pre = 0;
  // gsys_before_render does not run during the wait, so a camera switch requested just before it
  // is carried out here.
  apply_camera_switch(h);
}

void gsys_pause(Host& h, bool paused) {
  GSYS& g = h.gsys;
  gameSystem* gs = h.gs.get();
  if (paused) {
    // The order matters: frames turn blank first, then sound stops, then value 2 lets the wait
    // switch the cameras off, and only after that are the textures freed.
    g.pause_render_flg = 1;
    if (gs) {
      gs->map_img_set_flg = -1;
      drender_wait(h);
      drender_wait(h);
      gsys_focus(h, false);
      g.pause_render_flg = 2;
      drender_wait(h);
    }
    h.pf.clock.sleep_ms(100);
    if (gs && gs->map_img_set_flg == -1) {
      btl_fbx_tex_release(*gs);
      map_img_free(*gs);
      gs->map_img_set_flg = -2;
    }
    g.render_wait_flg = g.render_wait_flg_pre = 0;
    // Only the first pause sets the time; a repeated one keeps the earlier moment.
    if (gs && gs->app().suspendTime == 0) gs->app().suspendTime = currentTimeMillis(h);
  } else {
    gsys_focus(h, true);
    g.pause_render_flg = 4;
    drender_wait(h);
    g.render_wait_flg = g.render_wait_flg_pre = 0;
    if (gs) {
      // Reloading starts from set 0 and is spread over the coming calls of gsys_frame.
      if (gs->map_img_set_flg < 0) {
        gs->map_img_set_flg = 1;
        gs->map_img_set_cnt = 0;
      }
      if (gs->app().startGameTime == 0) gs->app().suspendTime = 0;
    }
  }
  h.pf.clock.sleep_ms(1);
  release_unreferenced(h);
  h.pf.clock.sleep_ms(2);
  g.pause_draw_cnt = 3;
  // After a pause the flag stays non-zero, which keeps gsys_frame on blank frames until the
  // resume.
  if (!paused) g.pause_render_flg = 0;
}

void gsys_focus(Host& h, bool gained) {
  GSYS& g = h.gsys;
  for (int i = 0; i < 10 && g.focus_pause_snd_req == -1; ++i) h.pf.clock.sleep_ms(20);
  if (g.focus_pause_snd_req == -1) g.focus_pause_snd_req = 0;
  if (!gained) {
    if (g.focus_pause) return;
    g.focus_pause = 1;
    if (h.gs) {
      // If focus is lost again before the sound came back, the request is still 2: the tables are
      // already released and back_bgm must keep the tune noted the first time.
      if (g.focus_pause_snd_req == 0) {
        h.snd.pause_flg = 1;
        h.pf.clock.sleep_ms(100);
        g.back_bgm = h.snd.old_bgm_no;
        snd_table_release(h, 1);
        if (h.snd.init_flg) se_stop(h, -1);
        h.pf.clock.sleep_ms(10);
        snd_table_release(h, 0);
      }
      g.focus_pause_snd_req = 1;
    }
  } else if (g.focus_pause) {
    g.focus_pause_bgm_wait = 15;
    g.focus_pause = 0;
    if (g.focus_pause_snd_req == 1) g.focus_pause_snd_req = 2;
  }
}

int32_t system_exec(Host& h, int32_t mode) {
  switch (mode) {
    case En::GameModeStart:
      game_exec(h);
      return En::GameModeStart;
    case En::GameModeinit:
      h.gsys.game_init_wait = 32;
      image_set_tbl(*h.gs, 11);
      return En::GameModeInitStart;
    case En::GameModeInitStart:
      init_start_draw(*h.gs);
      // The start picture is drawn in 33 steps: 32 that count down and the one that hands over to
      // the game.
      if (h.gsys.game_init_wait > 0) {
        --h.gsys.game_init_wait;
        return En::GameModeInitStart;
      }
      return En::GameModeStart;
    default:
      return mode;
  }
}

void coroutine_make(Host& h) {
  gameSystem& gs = *h.gs;
  // The phase is set before the load starts; flag 2 differs from 1 only in starting with phase 2.
  gs.coroutine_pha = 1;
  switch (gs.coroutine_make_flg) {
    case 1:
      map_load_start(gs);
      break;
    case 2:
      gs.coroutine_pha = 2;
      map_load_start(gs);
      break;
    default:
      break;  // the data download and check tasks are never asked for
  }
}

void eulaView(Host& h) {
  h.binding.consent_view();
}

}  // namespace game
