// The battle's particle effect templates, written by the world builder from
// a compact description (the top of content/sample/effects.txt explains it):
// a few styles, each the body of an effect's root object with $KEY holes,
// and lines that give every effect number a style and the values of its
// holes.  Each template is read back with the game's own reader and checked
// for what would make it misbehave in a battle before it is saved as
// efe/NAME.efe.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/particles.h"

namespace worldbuild {

struct EffectStyle {
  std::string name;
  int line = 0;
  std::map<std::string, std::string, std::less<>> defaults;
  std::vector<std::pair<int, std::string>> body;  // source line, text
};

// One effect and the values it gives its style.
struct EffectUse {
  std::string name;  // ef000-ef314, eef186 or tap
  std::string style;
  std::map<std::string, std::string, std::less<>> values;
  int line = 0;
};

struct EffectSource {
  std::map<std::string, std::string, std::less<>> sets;  // named values
  std::map<std::string, EffectStyle, std::less<>> styles;
  std::vector<EffectUse> effects;  // in source order, each name once
};

struct EffectError {
  int line = 0;
  std::string what;
};

// Every effect the game loads: ef000-ef314, then eef186 (the English
// picture of effect 186) and the tap sparkle.
std::vector<std::string> effect_names();

bool parse_effects(std::string_view text, EffectSource& out, EffectError& err);

// The template text of one effect: its style's body with the holes filled,
// under the header and the root object of the effect's name.
bool effect_text(const EffectSource& src, const EffectUse& use, std::string& text, std::string& why);

// What the game's reader lets through but a battle would show wrong: a
// battle effect's root without star2 (the tap's without star), a held
// effect that the battle never keeps (its loops would be cut off), a root
// that holds no particle from the first step, runs dry between its
// particles (or the rounds of its loop) or keeps particles longer than the
// battle lets a still effect run (the effect would end there), an object
// that outlives the root (it would be cut off), and sounds that no delay of
// the root's SeWait times.
bool effect_fit(std::string_view name, const game::platform::EffectTemplate& t, std::string& why);

// Reads the description and writes every effect into `out`/efe.  Refuses,
// naming the effect and the reason, a description that leaves an effect
// out, a template the game would refuse or that effect_fit() refuses, and
// one that names a texture or sound missing from `out`.
bool build_effects(const std::filesystem::path& desc, const std::filesystem::path& out, std::ostream& log);

}  // namespace worldbuild
