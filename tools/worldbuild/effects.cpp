/*
 * Turns the text description into one template file per effect, in stages that build_effects runs
 * in order: parse_effects fills an EffectSource, effect_text fills a style's body for one
 * EffectUse, and effect_fit judges the objects the game's reader makes of that text. Parsing
 * errors leave through source::refuse and are caught as source::Refusal in parse_effects; the
 * later stages return false and explain themselves in `why`. Hole names are checked against the
 * style while parsing, but `set` names are resolved only when a text is filled. The parsed source
 * is not changed after parsing, so effects do not influence each other.
 */
#include "effects.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>
#include <system_error>

#include "data/tables/battle_scene_tables.h"
#include "source_text.h"

namespace worldbuild {

namespace fs = std::filesystem;
using game::platform::EffectObjectDef;
using game::platform::EffectTemplate;
using game::platform::EmitterDef;

namespace {

constexpr int kBattleEffects = 315;  // ef000-ef314
// Seconds in one step. effect_fit uses it to ask what the root has emitted after the first step,
// and the 75 steps below come to 2.5 s.
constexpr float kStep = 1.0f / 30.0f;
// The battle ends an effect whose root's playback time stood still this
// long: the root's particles left after its emission live no longer.
constexpr float kStillSeconds = 75 * kStep;

bool whole(std::string_view s, int& v) {
  // At most three digits keep v within 999, so the sum cannot overflow. On failure v may already
  // hold some digits, so look at the result first.
  if (s.empty() || s.size() > 3) return false;
  v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  return true;
}

std::string battle_name(int no) {
  char buf[16];  // room for any int, though the effects run 0-314
  std::snprintf(buf, sizeof buf, "ef%03d", no);
  return buf;
}

// The same characters serve is_key and the scan for holes in effect_text, so an accepted key can
// also be written as $KEY.
bool hole_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool is_key(std::string_view k) {
  if (k.empty()) return false;
  for (char c : k)
    if (!hole_char(c)) return false;
  return true;
}

// KEY=VALUE words from `from` on.
void read_values(const std::vector<std::string_view>& t, size_t from, int line,
                 std::map<std::string, std::string, std::less<>>& out) {
  for (size_t i = from; i < t.size(); ++i) {
    // Only the first '=' splits: a=b=c gives a the value b=c. An empty key or value is refused.
    const size_t eq = t[i].find('=');
    if (eq == std::string_view::npos || eq + 1 == t[i].size() || !is_key(t[i].substr(0, eq)))
      source::refuse(line, "'" + source::str(t[i]) + "' is no KEY=VALUE");
    const std::string key = source::str(t[i].substr(0, eq));
    if (out.count(key)) source::refuse(line, "a second value for " + key);
    out[key] = source::str(t[i].substr(eq + 1));
  }
}

// The effects a target word names: N, N-M, eef186 or tap.
std::vector<std::string> targets(std::string_view word, int line) {
  std::vector<std::string> out;
  size_t start = 0;
  // With <=, a trailing comma yields one last empty piece, which whole() refuses. "3-5,tap" gives
  // ef003, ef004, ef005 and tap.
  while (start <= word.size()) {
    size_t comma = word.find(',', start);
    if (comma == std::string_view::npos) comma = word.size();
    const std::string_view t = word.substr(start, comma - start);
    start = comma + 1;
    if (t == "tap" || t == "eef186") {
      out.push_back(source::str(t));
      continue;
    }
    const size_t dash = t.find('-');
    int a = 0, b = 0;
    // A single number is read twice: b = a yields b itself, so the second whole() writes there and
    // 7 becomes the range 7-7.
    const bool ok = dash == std::string_view::npos
                        ? whole(t, a) && whole(t, b = a)
                        : whole(t.substr(0, dash), a) && whole(t.substr(dash + 1), b);
    // Checking b alone against the limit is enough, since a is not above it and digits cannot give
    // a negative number.
    if (!ok || a > b || b >= kBattleEffects)
      source::refuse(line, "'" + source::str(t) + "' names no effect (0-314, N-M, eef186 or tap)");
    for (int n = a; n <= b; ++n) out.push_back(battle_name(n));
  }
  return out;
}

void parse(std::string_view text, EffectSource& src) {
  std::map<std::string, int, std::less<>> given;  // effect name -> line
  // Set from a style line to its endstyle, and while it is set each line with a token goes to that
  // style's body. It points into src.styles, whose nodes do not move.
  EffectStyle* open = nullptr;
  int line_no = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view raw = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    const std::vector<std::string_view> t = source::tokens(raw);
    if (t.empty()) continue;
    if (open) {
      if (t[0] == "endstyle") {
        if (t.size() != 1) source::refuse(line_no, "endstyle takes nothing");
        if (open->body.empty()) source::refuse(line_no, "style " + open->name + " is empty");
        open = nullptr;
      } else if (t[0] == "style") {
        source::refuse(line_no, "style " + open->name + " has no endstyle");
      } else {
        // Kept indented as written, so that the templates read like the source.
        std::string_view l = raw.substr(0, raw.find('#'));
        while (!l.empty() && source::blank(l.back())) l.remove_suffix(1);
        // The line number is kept so that effect_text can name the line whose hole has no value.
        open->body.emplace_back(line_no, source::str(l));
      }
      continue;
    }
    if (t[0] == "set") {
      if (t.size() != 3 || !is_key(t[1])) source::refuse(line_no, "set wants NAME VALUE");
      // A later set of the same name replaces the earlier one. Names are looked up in effect_text,
      // so a set may stand below the lines that use it.
      src.sets[source::str(t[1])] = source::str(t[2]);
    } else if (t[0] == "style") {
      if (t.size() < 2 || !is_key(t[1])) source::refuse(line_no, "style wants a NAME");
      if (src.styles.count(t[1])) source::refuse(line_no, "a second style " + source::str(t[1]));
      EffectStyle& s = src.styles[source::str(t[1])];
      s.name = source::str(t[1]);
      s.line = line_no;
      read_values(t, 2, line_no, s.defaults);
      open = &s;
    } else if (t[0] == "effect") {
      if (t.size() < 3) source::refuse(line_no, "effect wants TARGETS STYLE [KEY=VALUE...]");
      // The style must come first because its defaults are needed for the key check below.
      const auto style = src.styles.find(t[2]);
      if (style == src.styles.end()) source::refuse(line_no, "no style " + source::str(t[2]) + " above");
      EffectUse use;
      use.style = source::str(t[2]);
      use.line = line_no;
      read_values(t, 3, line_no, use.values);
      // The keys on the style line are the full list of its holes, so a misspelt key is refused
      // here instead of being ignored.
      for (const auto& [key, value] : use.values)
        if (!style->second.defaults.count(key))
          source::refuse(line_no, "style " + use.style + " has no hole " + key);
      for (std::string& name : targets(t[1], line_no)) {
        if (const auto it = given.find(name); it != given.end())
          source::refuse(line_no, name + " has a style already (line " + std::to_string(it->second) + ")");
        // Recorded inside the loop, so that "1-5,4" is caught within one statement, and before the
        // move below takes the name away.
        given[name] = line_no;
        use.name = std::move(name);
        src.effects.push_back(use);
      }
    } else {
      source::refuse(line_no, "unknown statement " + source::str(t[0]));
    }
  }
  if (open) source::refuse(line_no, "style " + open->name + " has no endstyle");
}

// When an object's particles are all gone: the last one made lives out its
// lifetime after the emission; a loop's emission ends only with its effect.
float end_time(const EmitterDef& e) {
  if (e.loop) return std::numeric_limits<float>::infinity();
  // Without a rate only the burst counts, so the duration adds nothing: lifetime 2 and duration 1
  // end at 2 s, but at 3 s with a rate.
  return e.lifetime + (e.rate > 0 ? e.duration : 0.0f);
}

// How long the root's particles outlive its emission.
float tail_time(const EmitterDef& e) {
  // A loop is handled apart because its end_time is infinite. A lone burst with lifetime 2 and
  // duration 3 gives -1, which means no tail.
  return e.loop ? e.lifetime : end_time(e) - e.duration;
}

// The effects the battle keeps and ends itself.
bool held_by_battle(std::string_view name) {
  // Names are compared, not numbers, so eef186 and tap do not match any entry here.
  for (int32_t n : game::kHeldEffects)
    if (name == battle_name(n)) return true;
  return false;
}

// The sounds of the tree under object `i`, itself first.
int sounds_under(const EffectTemplate& t, size_t i) {
  int n = t.objects[i].sound ? 1 : 0;
  for (int c : t.objects[i].children)
    if (c > 0 && static_cast<size_t>(c) < t.objects.size()) n += sounds_under(t, static_cast<size_t>(c));
  return n;
}

std::string seconds(float s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f s", static_cast<double>(s));
  return buf;
}

bool read_file(const fs::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  // An empty file still counts as read and leaves `out` empty; build_effects then refuses it for
  // the effects it leaves out.
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

bool exists_with(const fs::path& out, const std::string& name, std::initializer_list<const char*> endings) {
  // Taking an error code makes a path that cannot be examined count as absent instead of throwing.
  std::error_code ec;
  for (const char* e : endings)
    if (fs::is_regular_file(out / (name + e), ec)) return true;
  return false;
}

}  // namespace

std::vector<std::string> effect_names() {
  std::vector<std::string> out;
  for (int n = 0; n < kBattleEffects; ++n) out.push_back(battle_name(n));
  out.push_back("eef186");
  out.push_back("tap");
  return out;
}

bool parse_effects(std::string_view text, EffectSource& out, EffectError& err) {
  out = {};
  try {
    parse(text, out);
  } catch (const source::Refusal& r) {
    err = {r.line, r.what};
    // Drops what was parsed before the refusal, so a caller does not see half a description.
    out = {};
    return false;
  }
  return true;
}

bool effect_text(const EffectSource& src, const EffectUse& use, std::string& text, std::string& why) {
  const auto style = src.styles.find(use.style);
  if (style == src.styles.end()) {
    why = "no style " + use.style;
    return false;
  }
  // The effect's own value wins over the style's default. The result is looked up once among the
  // sets, and what a set yields is not looked up again. Commas turn into blanks last, so 0,1,2
  // fills a hole as "0 1 2", whether written directly or in a set.
  auto value = [&](std::string_view key, std::string& v) {
    auto it = use.values.find(key);
    if (it == use.values.end()) {
      it = style->second.defaults.find(key);
      if (it == style->second.defaults.end()) return false;
    }
    v = it->second;
    if (const auto s = src.sets.find(v); s != src.sets.end()) v = s->second;
    for (char& c : v)
      if (c == ',') c = ' ';
    return true;
  };
  text = "particles 1\n# style " + use.style + "\nobject " + use.name + "\n";
  for (const auto& [line, body] : style->second.body) {
    std::string_view l = body;
    size_t lead = 0;
    while (lead < l.size() && source::blank(l[lead])) ++lead;
    std::string filled = source::str(l.substr(0, lead));
    l.remove_prefix(lead);
    if (l.front() == '?') {
      // "?KEY ..." is left out when KEY is "none".
      const size_t sp = l.find(' ');
      std::string v;
      if (sp == std::string_view::npos || !value(l.substr(1, sp - 1), v)) {
        why = "style " + use.style + " line " + std::to_string(line) + ": no hole " +
              source::str(l.substr(1, sp == std::string_view::npos ? l.npos : sp - 1));
        return false;
      }
      // Tested after the sets are applied, so a set whose value is none drops the line too. With
      // snd=boom, "  ?snd sound $snd" becomes "  sound boom".
      if (v == "none") continue;
      l = source::trim(l.substr(sp));
    }
    for (size_t i = 0; i < l.size(); ++i) {
      if (l[i] != '$') {
        filled += l[i];
        continue;
      }
      // Takes the longest run of hole characters, so $size_x is the hole size_x and not size. A
      // lone $ gives an empty key, which has no value and is refused.
      size_t j = i + 1;
      while (j < l.size() && hole_char(l[j])) ++j;
      const std::string_view key = l.substr(i + 1, j - i - 1);
      std::string v;
      if (!value(key, v)) {
        why = "style " + use.style + " line " + std::to_string(line) + ": no hole $" + source::str(key);
        return false;
      }
      filled += v;
      // The loop's ++i then lands on the first character after the hole. The filled value is not
      // scanned again, so a $ inside it stays as it is.
      i = j - 1;
    }
    text += filled + "\n";
  }
  text += "end\n";
  return true;
}

bool effect_fit(std::string_view name, const EffectTemplate& t, std::string& why) {
  if (t.objects.empty()) {
    why = "no objects";
    return false;
  }
  const EffectObjectDef& root = t.objects[0];
  if (name == "tap") {
    if (!root.behaviours.star || root.behaviours.star2) {
      why = "the tap sparkle's root carries star, not star2";
      return false;
    }
  } else if (!root.behaviours.star2) {
    why = "the root carries no star2, so the battle never sees the effect end";
    return false;
  }
  if (t.held && !held_by_battle(name)) {
    why = "it is held, but the battle never keeps this effect to end it, so its loops are cut off after " +
          seconds(game::platform::kEmitterMaxSeconds);
    return false;
  }
  const EmitterDef& e = root.emitter;
  // A rate below one particle per step needs a burst to start with: 20 a second gives only 0.67 in
  // the first step, 60 gives 2.
  if (e.burst < 1 && e.rate * kStep < 1) {
    why = "the root holds no particle in the first step, so the effect ends at once";
    return false;
  }
  if (e.loop) {
    // A round's particles must last until the next round's come.
    const bool streamed = e.rate > 0 && 1 / e.rate < e.lifetime;
    const bool bursts = e.burst > 0 && e.lifetime > e.duration + kStep;
    if (!streamed && !bursts) {
      why = "the root runs dry between the rounds of its loop (one every " + seconds(e.duration) +
            ", its particles living " + seconds(e.lifetime) + "), and the effect ends there";
      return false;
    }
  } else if (e.rate > 0 && e.duration > e.lifetime && 1 / e.rate >= e.lifetime) {
    // Rate 2 and lifetime 0.4 leave 0.1 s empty between particles. An emission no longer than one
    // lifetime is let through, as the particles of the first step span it.
    why = "the root runs dry between its particles (one every " + seconds(1 / e.rate) + ", each living " +
          seconds(e.lifetime) + "), and the effect ends there";
    return false;
  }
  const float root_end = end_time(e);
  // The small margin absorbs float rounding, so a tail of exactly 2.5 s passes.
  if (tail_time(e) > kStillSeconds + 1e-4f) {
    why = "the root's particles outlive its emission by " + seconds(tail_time(e)) +
          ", but the battle ends an effect whose root stood still for " + seconds(kStillSeconds);
    return false;
  }
  for (size_t i = 1; i < t.objects.size(); ++i) {
    const float end = end_time(t.objects[i].emitter);
    // Infinity is not greater than infinity, so a looping object passes under a looping root and
    // is refused under one that ends.
    if (end > root_end + 1e-4f) {
      why = "object " + t.objects[i].name + (std::isinf(end) ? " loops" : " lasts " + seconds(end)) +
            " but the root only " + seconds(root_end) + ", so it is cut off";
      return false;
    }
  }
  for (size_t i = 0; i < t.objects.size(); ++i) {
    const auto& sw = t.objects[i].behaviours.se_wait;
    if (!sw) continue;
    const int n = sounds_under(t, i);
    // Each sound in the object's tree, its own included, needs its own entry in wait; spare
    // entries do no harm to this check.
    if (static_cast<size_t>(n) > sw->wait.size()) {
      why = "the SeWait of " + t.objects[i].name + " times " + std::to_string(sw->wait.size()) + " of its " +
            std::to_string(n) + " sounds; the others never play";
      return false;
    }
  }
  return true;
}

bool build_effects(const fs::path& desc, const fs::path& out, std::ostream& log) {
  const std::string file = desc.filename().string();
  std::string text;
  if (!read_file(desc, text)) {
    log << "worldbuild: cannot read " << desc << "\n";
    return false;
  }
  EffectSource src;
  EffectError err;
  if (!parse_effects(text, src, err)) {
    log << "worldbuild: " << file << ":" << err.line << ": " << err.what << "\n";
    return false;
  }
  // The pointers stay valid because src.effects no longer grows. Parsing has already refused
  // repeated names, so no entry overwrites another.
  std::map<std::string, const EffectUse*, std::less<>> by_name;
  for (const EffectUse& u : src.effects) by_name[u.name] = &u;
  std::vector<std::string> missing;
  for (const std::string& n : effect_names())
    if (!by_name.count(n)) missing.push_back(n);
  if (!missing.empty()) {
    log << "worldbuild: " << file << ": no style for " << missing.front();
    if (missing.size() > 1) log << " and " << missing.size() - 1 << " more effects";
    log << "\n";
    return false;
  }
  std::error_code ec;
  // The error code is not looked at here; without the directory, opening the first file fails and
  // is reported below.
  fs::create_directories(out / "efe", ec);
  for (const EffectUse& u : src.effects) {
    // Reports the line of the effect statement, not of the style, and returns false so that
    // callers can return it directly.
    auto refuse = [&](const std::string& why) {
      log << "worldbuild: " << file << ":" << u.line << ": effect " << u.name << ": " << why << "\n";
      return false;
    };
    std::string tpl_text, why;
    if (!effect_text(src, u, tpl_text, why)) return refuse(why);
    EffectTemplate tpl;
    if (!game::platform::read_effect_template(tpl_text, tpl, why))
      return refuse("the game refuses it: " + why);
    if (!effect_fit(u.name, tpl, why)) return refuse(why);
    for (const EffectObjectDef& o : tpl.objects) {
      // Pictures and sounds are looked for directly in `out`, so they must be there before this
      // runs. A material with an empty texture name is not checked.
      if (o.has_material && !o.material.texture.empty() && !exists_with(out, o.material.texture, {".png"}))
        return refuse("texture " + o.material.texture + " is no picture of this world");
      if (o.sound && !exists_with(out, o.sound->name, {".wav", ".ogg"}))
        return refuse("sound " + o.sound->name + " is no sound of this world");
    }
    // Each effect is written as soon as it passes, so a refusal further on leaves the earlier
    // files in place.
    const fs::path dst = out / "efe" / (u.name + ".efe");
    std::ofstream f(dst, std::ios::binary);
    f << tpl_text;
    if (!f) {
      log << "worldbuild: cannot write " << dst << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace worldbuild
