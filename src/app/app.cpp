/*
 * Turns the command line into one run of the game. run_program settles the options, folders, input
 * script and language first, so that a mistake there ends the program before any platform is made.
 * It then builds either the headless or the SDL platform and hands it to run_on, which makes the
 * Host, runs the steps and takes the state dump. A bad command line or a script that doesn't parse
 * gives exit code 2, the other failures 1.
 */
#include "app/app.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/options.h"
#include "base/host.h"
#include "host/runner.h"
#include "host/state_dump.h"
#include "platform/headless/headless.h"
#include "platform/sdl/ft_font.h"
#include "platform/sdl/sdl_platform.h"

namespace game::app {

namespace fs = std::filesystem;

namespace {

int fail(const std::string& why, int code = 1) {
  std::cerr << "game: " << why << "\n";
  return code;
}

// The sample world built beside the program.
fs::path default_resources() {
  char* base = SDL_GetBasePath();
  // SDL_GetBasePath can return null; the relative "res" is then looked up from the working
  // directory. The string belongs to the caller, and SDL_free accepts null.
  fs::path p = base ? fs::path(base) / "res" : fs::path("res");
  SDL_free(base);
  return p;
}

// The system language from the locale settings: Japanese or English.
std::string locale_language() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // The first variable that is set and not empty decides, even against a later one:
    // LC_ALL=en_US.UTF-8 with LANG=ja_JP.UTF-8 gives "en".
    if (v && *v) return std::string(v).rfind("ja", 0) == 0 ? "ja" : "en";
  }
  return "en";
}

bool read_text(const fs::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

bool write_text(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing before the test flushes the buffer, so a write that fails only then, as on a full
  // disk, is still reported.
  out.close();
  return static_cast<bool>(out);
}

// A debug build with GAME_KEY_LOG set tells on standard error each time the
// game's key masks change, numbering the step just run as input scripts do.
std::function<void(Host&)> key_log() {
#ifdef NDEBUG
  return {};
#else
  if (!std::getenv("GAME_KEY_LOG")) return {};
  // The closure keeps the last masks between frames. They start at zero, so nothing is printed
  // until a mask is first non-zero.
  return [last = std::array<int64_t, 3>{}](Host& h) mutable {
    if (!h.gs) return;
    const GameLib& app = h.gs->app();
    const std::array<int64_t, 3> masks{app.joy, app.joyTrg, app.joyNowTrg};
    if (masks == last) return;
    last = masks;
    std::ostringstream line;
    // The step number goes out before std::hex, so it is decimal and only the masks are
    // hexadecimal. With steps_run at 1 the line says step 0.
    line << "step " << h.gsys.steps_run - 1 << std::hex << " joy=0x" << static_cast<uint64_t>(masks[0])
         << " trg=0x" << static_cast<uint64_t>(masks[1]) << " now=0x" << static_cast<uint64_t>(masks[2])
         << "\n";
    std::cerr << line.str();
  };
#endif
}

struct Run {
  RunResult result;
  std::string dump;
};

Run run_on(platform::Platform& pf, platform::InputFrames& input, InputScript* script, const Options& opt) {
  Host host(pf);
  RunOptions ro;
  ro.steps = opt.steps;
  ro.script = script;
  ro.input = &input;
  ro.after_frame = key_log();
  Run run;
  run.result = run_game(host, ro);
  // The dump is made here because the host ends with this function; the caller gets plain text
  // that outlives both host and platform.
  run.dump = state_dump_json(host);
  return run;
}

}  // namespace

int run_program(const std::vector<std::string>& args) {
  Options opt;
  std::string why;
  if (!parse_options(args, opt, why)) {
    std::cerr << "game: " << why << "\n" << kUsage;
    return 2;
  }
  if (opt.help) {
    std::cout << kUsage;
    return 0;
  }

  fs::path res = opt.resources.empty() ? default_resources() : opt.resources;
  // With the error code, a path that can't be examined counts as no folder instead of throwing.
  std::error_code ec;
  if (!fs::is_directory(res, ec)) return fail("resource folder not found: " + res.string());

  fs::path save = opt.save_dir.empty() ? platform::default_save_dir() : opt.save_dir;
  if (save.empty()) return fail("no user data folder for the saves; give one with --save-dir");

  InputScript script;
  if (!opt.input.empty()) {
    std::string text;
    if (!read_text(opt.input, text)) return fail("cannot read the input script " + opt.input.string());
    if (!script.parse(text, why)) return fail(opt.input.string() + ": " + why, 2);
  }
  InputScript* sp = opt.input.empty() ? nullptr : &script;
  std::string lang = opt.lang.empty() ? locale_language() : opt.lang;

  Run run;
  if (opt.headless) {
    auto storage = std::make_unique<platform::FolderStorage>(save);
    // The folder is prepared while this branch still owns the storage; further down it is moved
    // into the platform's options.
    if (!storage->prepare(why)) return fail(why);
    platform::HeadlessOptions ho;
    ho.resources = std::make_unique<platform::FolderResources>(res);
    ho.storage = std::move(storage);
    ho.font = std::make_unique<platform::FtFont>();  // the real glyphs, as in the window
    ho.language = lang;
    ho.version_code = build::kVersionCode;
    ho.width = opt.window_w;
    ho.height = opt.window_h;
    platform::HeadlessPlatform hp(std::move(ho));
    run = run_on(hp.platform(), hp.input, sp, opt);
  } else {
    platform::SdlOptions so;
    so.resource_dir = res;
    so.save_dir = save;
    so.language = lang;
    so.window_w = opt.window_w;
    so.window_h = opt.window_h;
    so.version_code = build::kVersionCode;
    // Frames are kept only when a screenshot will be asked for after the run.
    so.keep_frames = !opt.screenshot.empty();
    auto sdl = platform::SdlPlatform::open(so, why);
    if (!sdl) return fail(why);
    if (!sdl->storage().prepare(why)) return fail(why);
    run = run_on(sdl->platform(), sdl->input(), sp, opt);
    // The capture has to happen inside this branch, since the renderer goes away with sdl at its
    // end.
    if (!opt.screenshot.empty()) {
      std::vector<uint8_t> rgba;
      int w = 0, h = 0;
      if (!sdl->platform().renderer.capture(rgba, w, h)) return fail("no frame was drawn to capture");
      if (!platform::write_png(opt.screenshot, rgba, w, h))
        return fail("cannot write the screenshot " + opt.screenshot.string());
    }
  }

  if (!opt.dump.empty() && !write_text(opt.dump, run.dump))
    return fail("cannot write the state dump " + opt.dump.string());
  return 0;
}

}  // namespace game::app
