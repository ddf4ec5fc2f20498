/*
 * Reads the arguments from left to right into Options and stops at the first bad one with a
 * one-line reason in why. Values are checked as they are met, while the clash between two options
 * is checked once all are read. On failure the options read so far stay filled in, so the caller
 * must not use them.
 */
#include "app/options.h"

#include <charconv>

namespace game::app {

const char* const kUsage =
    "usage: game [options]\n"
    "  --resources DIR    resource folder (default: the sample world beside the program, res/)\n"
    "  --save-dir DIR     folder of the save files (default: the user's data folder)\n"
    "  --headless         run without a window or sound\n"
    "  --steps N          stop after N game steps\n"
    "  --input FILE       scripted input (see README)\n"
    "  --screenshot FILE  after the run, write the last frame as a PNG (not with --headless)\n"
    "  --dump FILE        after the run, write the game's core state as JSON\n"
    "  --lang ja|en       the system language the game sees (default: from the locale)\n"
    "  --window WxH       initial window size in pixels (default 960x640)\n"
    "  --help             this text\n";

namespace {

bool to_int(const std::string& s, int64_t& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text must be a number: "12x" stops early at the x, and an empty text, a leading plus
  // or an overflow fails too.
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

bool parse_options(const std::vector<std::string>& args, Options& opt, std::string& why) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves the loop's index past it, so it isn't read again as an
    // option. Whatever follows is taken: "--input --headless" names a file called "--headless".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        why = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad argument later still fails.
      opt.help = true;
    } else if (a == "--headless") {
      opt.headless = true;
    } else if (a == "--resources") {
      if (!value(v)) return false;
      opt.resources = v;
    } else if (a == "--save-dir") {
      if (!value(v)) return false;
      opt.save_dir = v;
    } else if (a == "--steps") {
      if (!value(v)) return false;
      // Negative counts are refused; -1 stays the default that means no count was given.
      if (!to_int(v, opt.steps) || opt.steps < 0) {
        why = "--steps needs a whole number of 0 or more";
        return false;
      }
    } else if (a == "--input") {
      if (!value(v)) return false;
      opt.input = v;
    } else if (a == "--screenshot") {
      if (!value(v)) return false;
      opt.screenshot = v;
    } else if (a == "--dump") {
      if (!value(v)) return false;
      opt.dump = v;
    } else if (a == "--lang") {
      if (!value(v)) return false;
      if (v != "ja" && v != "en") {
        why = "--lang takes ja or en";
        return false;
      }
      opt.lang = v;
    } else if (a == "--window") {
      if (!value(v)) return false;
      size_t x = v.find('x');
      int64_t w = 0, h = 0;
      // "800x600" splits at index 3 into 800 and 600; "800x600x2" fails because "600x2" isn't a
      // whole number. The limits are tested on 64-bit values, so the casts to int below can't lose
      // anything.
      if (x == std::string::npos || !to_int(v.substr(0, x), w) || !to_int(v.substr(x + 1), h) || w < 64 ||
          h < 64 || w > 16384 || h > 16384) {
        why = "--window takes WxH, each from 64 to 16384";
        return false;
      }
      opt.window_w = static_cast<int>(w);
      opt.window_h = static_cast<int>(h);
    } else {
      why = "unknown option " + a;
      return false;
    }
  }
  // Tested after the loop so that the order of the two options doesn't matter.
  if (opt.headless && !opt.screenshot.empty()) {
    why = "--screenshot needs the real renderer; leave out --headless";
    return false;
  }
  return true;
}

}  // namespace game::app
