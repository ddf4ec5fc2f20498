// Reading the picture description: blocks of drawing steps, shared groups,
// variants that turn one entry into several, and sheets cut into named
// parts that are placed by hand or flowed in rows.
#include "pictures.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

#include "png_out.h"

namespace worldbuild {

namespace {

namespace fs = std::filesystem;

// One line cut into words, with its number in its file. The words are kept with their $names until
// the block is drawn up, since each variant fills them differently.
struct RawLine {
  int line = 0;
  std::vector<std::string> tokens;
};

// What each drawing step takes: a fixed run of numbers (n), colours (c),
// paints (p: a colour or a TOP/BOTTOM ramp) and a text (s), then
// optionally a unit repeated at least `min_repeat` times.
struct Spec {
  const char* name;
  OpKind kind;
  const char* fixed;
  const char* repeat;
  int min_repeat;
  const char* usage;
};

// The letters steer parse_op, and the order of the n's fixes the indexes check_values uses: for
// `ring`, n[2] is R and n[3] is WIDTH. A change to a row's letters must be matched there. The s
// takes a single word, so a text cannot hold spaces.
constexpr Spec kSpecs[] = {
    {"fill", OpKind::Fill, "c", "", 0, "COLOUR"},
    {"vgradient", OpKind::VGradient, "", "nc", 2, "Y COLOUR Y COLOUR ..."},
    {"hgradient", OpKind::HGradient, "", "nc", 2, "X COLOUR X COLOUR ..."},
    {"rect", OpKind::Rect, "nnnnp", "", 0, "X Y W H COLOUR"},
    {"rrect", OpKind::RoundRect, "nnnnnp", "", 0, "X Y W H RADIUS COLOUR"},
    {"disc", OpKind::Disc, "nnnp", "", 0, "CX CY R COLOUR"},
    {"ellipse", OpKind::Ellipse, "nnnnp", "", 0, "CX CY RX RY COLOUR"},
    {"ring", OpKind::Ring, "nnnnp", "", 0, "CX CY R WIDTH COLOUR"},
    {"glow", OpKind::Glow, "nnnc", "", 0, "CX CY R COLOUR"},
    {"poly", OpKind::Poly, "p", "nn", 3, "COLOUR X Y X Y X Y ..."},
    {"hills", OpKind::Hills, "nnnnc", "", 0, "Y HEIGHT SPACING SEED COLOUR"},
    {"wedge", OpKind::Wedge, "nnnnnnp", "", 0, "CX CY R_IN R_OUT ANGLE SPAN COLOUR"},
    {"arrow", OpKind::Arrow, "nnnnnp", "", 0, "CX CY REACH SIZE ANGLE COLOUR"},
    {"stars", OpKind::Stars, "nnnnnnc", "", 0, "SEED COUNT X Y W H COLOUR"},
    {"noise", OpKind::Noise, "nn", "", 0, "SEED AMOUNT"},
    {"offset", OpKind::Offset, "nn", "", 0, "DX DY"},
    {"mirror", OpKind::Mirror, "", "", 0, ""},
    {"text", OpKind::Text, "nnnnps", "", 0, "X Y CELL_W CELL_H COLOUR TEXT"},
    {"textedge", OpKind::TextEdge, "nnnnncs", "", 0, "X Y CELL_W CELL_H WIDTH COLOUR TEXT"},
    {"outline", OpKind::Outline, "nc", "", 0, "WIDTH COLOUR"},
};

// The limit for picture sides and for the positions and sizes of parts alike.
constexpr int kMaxSize = 4096;
constexpr double kMaxNumber = 100000;

// Null for an unknown name; take tests for that before it stores a line.
const Spec* find_spec(const std::string& name) {
  for (const auto& s : kSpecs)
    if (name == s.name) return &s;
  return nullptr;
}

bool is_ident_start(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool is_ident_char(char c) {
  return is_ident_start(c) || (c >= '0' && c <= '9');
}

bool is_ident(const std::string& s) {
  if (s.empty() || !is_ident_start(s[0])) return false;
  for (char c : s)
    if (!is_ident_char(c)) return false;
  return true;
}

// A resource name: a path of letters, digits, '_' and '-' below the folder.
bool is_resource_name(const std::string& s) {
  if (s.empty() || s.front() == '/' || s.back() == '/' || s.find("//") != std::string::npos) return false;
  for (char c : s)
    if (!is_ident_char(c) && c != '-' && c != '/') return false;
  return true;
}

// from_chars takes no leading '+', so it is skipped first. It does accept "inf" and "nan", which
// the finite test turns away.
bool parse_number(const std::string& t, double& v) {
  const char* first = t.data();
  const char* last = t.data() + t.size();
  if (first != last && *first == '+') ++first;
  auto [p, ec] = std::from_chars(first, last, v);
  return ec == std::errc() && p == last && std::isfinite(v) && std::fabs(v) <= kMaxNumber;
}

// A whole number from 0 to the largest picture side.
bool parse_whole(const std::string& t, int& v) {
  // `v` may be changed even when the answer is false: "5000" writes 5000 and is then refused for
  // size. Callers must not use `v` after a refusal.
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return !t.empty() && ec == std::errc() && p == t.data() + t.size() && v >= 0 && v <= kMaxSize;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Two hex digits a channel, alpha 1 when only six are given: FF8000 becomes 1, 128/255 (about
// 0.502), 0, 1.
bool parse_colour(const std::string& t, Rgba& c) {
  if (t.size() != 6 && t.size() != 8) return false;
  float ch[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < t.size(); i += 2) {
    int hi = hex_digit(t[i]), lo = hex_digit(t[i + 1]);
    if (hi < 0 || lo < 0) return false;
    ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  c = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

// One colour fills top and bottom alike. "FF0000/0000FF@10:50" is a ramp with its ends fixed at y
// 10 and 50; without the '@' part `fixed` stays false. Y1 must lie below Y0 in the picture, that
// is, be the larger number. With `ramp_ok` false a ramp is refused.
bool parse_paint(const std::string& t, bool ramp_ok, Paint& p) {
  const size_t slash = t.find('/');
  p = Paint{};
  if (slash == std::string::npos) {
    if (!parse_colour(t, p.top)) return false;
    p.bottom = p.top;
    return true;
  }
  p.ramp = true;
  std::string bottom = t.substr(slash + 1);
  if (const size_t at = bottom.find('@'); at != std::string::npos) {
    const std::string range = bottom.substr(at + 1);
    bottom.resize(at);
    const size_t colon = range.find(':');
    if (colon == std::string::npos || !parse_number(range.substr(0, colon), p.y0) ||
        !parse_number(range.substr(colon + 1), p.y1) || p.y1 <= p.y0)
      return false;
    p.fixed = true;
  }
  return ramp_ok && parse_colour(t.substr(0, slash), p.top) && parse_colour(bottom, p.bottom);
}

// Splits at the first 'x'. Unlike parse_whole it refuses 0, as a picture needs at least one pixel
// each way.
bool parse_size(const std::string& t, int& w, int& h) {
  size_t x = t.find('x');
  if (x == std::string::npos) return false;
  auto whole = [](std::string_view s, int& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size() && v >= 1 && v <= kMaxSize;
  };
  return whole(std::string_view(t).substr(0, x), w) && whole(std::string_view(t).substr(x + 1), h);
}

using Vars = std::map<std::string, std::string>;

// Replaces every $name in `t` by its value; with `partial` a name without a
// value is left for later.
bool substitute(const std::string& t, const Vars& vars, std::string& out, std::string& why,
                bool partial = false) {
  out.clear();
  for (size_t i = 0; i < t.size();) {
    if (t[i] != '$') {
      out += t[i++];
      continue;
    }
    // $name, or ${name} when letters follow it.
    const bool braced = i + 1 < t.size() && t[i + 1] == '{';
    // `j` runs to the end of the name. In "$a-1" the name is a, as '-' cannot belong to one;
    // "${a}b" needs the braces, or the name would be ab.
    size_t j = i + (braced ? 2 : 1);
    while (j < t.size() && is_ident_char(t[j])) ++j;
    std::string name = t.substr(i + (braced ? 2 : 1), j - i - (braced ? 2 : 1));
    if (braced) {
      // A missing '}' empties the name, so the test below reports it like any other bad name.
      if (j >= t.size() || t[j] != '}') name.clear();
      ++j;
    }
    if (!is_ident(name)) {
      why = "'$' must be followed by a variable name in '" + t + "'";
      return false;
    }
    auto it = vars.find(name);
    if (it == vars.end()) {
      if (partial) {
        // Copies the reference as written, braces included, so that a later pass can read it
        // again.
        out += t.substr(i, j - i);
        i = j;
        continue;
      }
      why = "unknown variable '$" + name + "'";
      return false;
    }
    // The value goes out as it is and is not searched for further $names in this pass.
    out += it->second;
    i = j;
  }
  return true;
}

// NAME=VALUE pairs from tokens[from] on; with `refs` a value may name
// variables of its own, filled in later.
bool parse_vars(const std::vector<std::string>& t, size_t from, Vars& vars, std::string& why,
                bool refs = false) {
  for (size_t i = from; i < t.size(); ++i) {
    size_t eq = t[i].find('=');
    if (eq == std::string::npos) {
      why = "'" + t[i] + "' is not NAME=VALUE";
      return false;
    }
    std::string name = t[i].substr(0, eq), value = t[i].substr(eq + 1);
    if (!is_ident(name)) {
      why = "bad variable name '" + name + "'";
      return false;
    }
    // Without `refs` a value must be final. This keeps variant values free of '$', so one
    // substitution with them leaves no reference behind.
    if (value.empty() || (!refs && value.find('$') != std::string::npos)) {
      why = "bad value for '" + name + "'";
      return false;
    }
    if (!vars.emplace(name, value).second) {
      why = "variable '" + name + "' given twice";
      return false;
    }
  }
  return true;
}

bool is_whole(double v) {
  return v >= 0 && std::floor(v) == v;
}

// The checks beyond the shape of the line.
bool check_values(const Op& op, std::string& why) {
  // Success is read from `why` being empty at the end, so `why` must come in empty. The parser
  // meets this because it stops at the first mistake.
  const auto& n = op.n;
  switch (op.kind) {
    case OpKind::VGradient:
    case OpKind::HGradient:
      // Equal neighbours are allowed, which makes a hard edge between two colours.
      for (size_t i = 1; i < n.size(); ++i)
        if (n[i] < n[i - 1]) {
          why = "gradient stops must not go backwards";
          return false;
        }
      return true;
    case OpKind::Rect:
      if (n[2] < 0 || n[3] < 0) why = "width and height must not be negative";
      break;
    case OpKind::RoundRect:
      if (n[2] < 0 || n[3] < 0 || n[4] < 0) why = "width, height and radius must not be negative";
      break;
    case OpKind::Disc:
      if (n[2] < 0) why = "radius must not be negative";
      break;
    case OpKind::Ellipse:
      if (n[2] < 0 || n[3] < 0) why = "radii must not be negative";
      break;
    case OpKind::Ring:
      if (n[2] < 0 || n[3] < 0) why = "radius and width must not be negative";
      break;
    case OpKind::Glow:
      if (n[2] <= 0) why = "radius must be above 0";
      break;
    case OpKind::Hills:
      if (n[2] <= 0)
        why = "spacing must be above 0";
      else if (!is_whole(n[3]))
        why = "seed must be a whole number";
      break;
    case OpKind::Wedge:
      if (n[2] < 0 || n[3] < n[2])
        why = "radii must satisfy 0 <= R_IN <= R_OUT";
      else if (n[5] <= 0 || n[5] > 360)
        why = "span must be above 0 and at most 360";
      break;
    case OpKind::Arrow:
      if (n[3] <= 0) why = "size must be above 0";
      break;
    case OpKind::Stars:
      if (!is_whole(n[0]) || !is_whole(n[1]))
        why = "seed and count must be whole numbers";
      else if (n[1] > 20000)
        why = "at most 20000 stars";
      else if (n[4] < 0 || n[5] < 0)
        why = "width and height must not be negative";
      break;
    case OpKind::Noise:
      if (!is_whole(n[0]))
        why = "seed must be a whole number";
      else if (n[1] < 0 || n[1] > 255)
        why = "amount must be from 0 to 255";
      break;
    case OpKind::Outline:
      if (n[0] <= 0 || n[0] > 8) why = "outline width must be above 0 and at most 8";
      break;
    case OpKind::Text:
    case OpKind::TextEdge: {
      double w = 0;
      if (n[2] <= 0 || n[3] <= 0)
        why = "cells must be above 0 in size";
      else if (op.kind == OpKind::TextEdge && n[4] < 0)
        why = "edge width must not be negative";
      else
        text_width(op.s, n[2], w, why);
      break;
    }
    default:
      break;
  }
  return why.empty();
}

// Checks the number of arguments first, then reads each by its letter, then the values. `args`
// must have their variables filled in already.
bool parse_op(const Spec& spec, const std::vector<std::string>& args, int line, Op& op, std::string& why) {
  const std::string fixed = spec.fixed, unit = spec.repeat;
  const size_t nf = fixed.size(), nu = unit.size();
  bool shape_ok = args.size() >= nf;
  if (shape_ok && nu == 0) shape_ok = args.size() == nf;
  if (shape_ok && nu > 0) {
    const size_t rest = args.size() - nf;
    // The rest must be whole units: `poly` with a paint and six numbers has three pairs and
    // passes, with five numbers it is refused.
    shape_ok = rest % nu == 0 && rest / nu >= static_cast<size_t>(spec.min_repeat);
  }
  if (!shape_ok) {
    why = std::string("'") + spec.name + "' wants " + spec.usage;
    return false;
  }
  op = Op{};
  op.kind = spec.kind;
  op.line = line;
  for (size_t i = 0; i < args.size(); ++i) {
    // Past the fixed part the letters of the unit repeat: for "nc" they go n, c, n, c. Numbers and
    // colours land in separate lists, so stop i is n[i] with c[i].
    const char want = i < nf ? fixed[i] : unit[(i - nf) % nu];
    if (want == 'n') {
      double v = 0;
      if (!parse_number(args[i], v)) {
        why = "bad number '" + args[i] + "'";
        return false;
      }
      op.n.push_back(v);
    } else if (want == 's') {
      op.s = args[i];
    } else {
      Paint p;
      if (!parse_paint(args[i], want == 'p', p)) {
        why = "bad colour '" + args[i] + "' (want RRGGBB or RRGGBBAA" +
              (want == 'p' ? ", or TOP/BOTTOM[@Y0:Y1])" : ")");
        return false;
      }
      op.c.push_back(p);
    }
  }
  return check_values(op, why);
}

// The width a part of width "auto" takes: its widest text with the same
// margin on the right as on the left.
bool auto_width(const std::vector<Op>& ops, int& w, std::string& why) {
  // A text at x 6 that is 40 wide asks for 6 + 40 + 6 = 52. Other kinds of step are not measured.
  double widest = 0;
  for (const auto& op : ops) {
    if (op.kind != OpKind::Text) continue;
    double tw = 0;
    if (!text_width(op.s, op.n[2], tw, why)) return false;
    widest = std::max(widest, 2 * op.n[0] + tw);
  }
  if (widest <= 0) {
    why = "a part of width 'auto' needs a text step";
    return false;
  }
  // The small amount taken off keeps a rounding error such as 52.0000000001 from costing a whole
  // extra pixel.
  w = static_cast<int>(std::ceil(widest - 1e-9));
  return true;
}

// Edges that touch do not overlap: a part at x 0 of width 10 and one at x 10 are apart.
bool overlap(const Part& a, const Part& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Reads the text of an included file by its name; false with the reason.
using Loader = std::function<bool(const std::string& name, std::string& text, std::string& why)>;

// Reads the description line by line into a Content. Lines between an opening word and its `end`
// are collected raw, and the matching `end` expands them once per variant, so variables are filled
// late and a group must be defined before a picture names it. Groups, used resource names and list
// cuts are kept across included files. The first mistake stops everything; after one, the object
// is not meant to go on.
class Parser {
 public:
  Parser(Content& out, Loader loader) : out_(out), loader_(std::move(loader)) {}

  // The lines of one file, `file` naming it in mistakes ("" for the first).
  bool run(std::string_view text, const std::string& file, ParseError& err) {
    // Called again by include for a nested file. The line counter is local, so the outer file's
    // count goes on undisturbed, while file_ is shared and include puts it back.
    file_ = file;
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      ++number;
      std::string_view line = text.substr(start, end - start);
      start = end + 1;
      // A '#' starts a comment wherever it stands, so neither a colour nor a text can contain one.
      if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
      RawLine raw{number, split(line)};
      if (!raw.tokens.empty() && !take(raw)) {
        err = {err_line_, why_, err_file_};
        return false;
      }
      if (end == text.size()) break;
    }
    // Tested before the block, as an open part always lies in an open sheet and its own line is
    // the more useful one to name. A block cannot run on from one file into the next.
    if (in_part_) {
      err = {items_.back().line, "'part' without 'end'", file_};
      return false;
    }
    if (block_ != Block::None) {
      static constexpr const char* kNames[] = {"", "group", "picture", "sheet"};
      err = {block_line_, std::string("'") + kNames[static_cast<int>(block_)] + "' without 'end'", file_};
      return false;
    }
    return true;
  }

 private:
  enum class Block { None, Group, Picture, Sheet };

  // A flow, or a part with its steps and variants, in the order written.
  struct Item {
    // Where the item began; mistakes in its arguments are reported there.
    int line = 0;
    bool flow = false;
    bool view = false;              // a view: may lie over other rectangles
    std::vector<std::string> args;  // flow: X Y RIGHT GAP; part: NAME [X Y] W H
    std::vector<RawLine> body;
    // Copies of this part alone. Each is placed once for every variant of the sheet.
    std::vector<Vars> variants;
  };

  // Where the parts of a sheet go next.
  struct Flow {
    bool on = false;
    // x0 and right bound a row, x and y are the next free corner, and line_h is the height of the
    // tallest part in the row so far.
    int x0 = 0, right = 0, gap = 0, x = 0, y = 0, line_h = 0;
  };

  static std::vector<std::string> split(std::string_view s) {
    std::vector<std::string> t;
    size_t i = 0;
    while (i < s.size()) {
      while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
      size_t j = i;
      while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j]))) ++j;
      if (j > i) t.emplace_back(s.substr(i, j - i));
      i = j;
    }
    return t;
  }

  // For mistakes in the line being read. Those found while a block is expanded go through at,
  // which names a line further back.
  bool fail(std::string why) {
    why_ = std::move(why);
    err_line_ = line_;
    err_file_ = file_;
    return false;
  }

  // Reads the included file's lines as if they stood here.
  bool include(const RawLine& raw) {
    const auto& t = raw.tokens;
    // Also covers an open part, which can exist only inside a sheet.
    if (block_ != Block::None) return fail("'include' inside a block");
    if (t.size() != 2) return fail("'include' wants one FILE");
    if (!loader_) return fail("'include' has no files to read from here");
    // Ends a file that includes itself, directly or through others, which would otherwise recurse
    // without limit.
    if (depth_ >= 8) return fail("includes nested too deep");
    std::string text, why;
    if (!loader_(t[1], text, why)) return fail("cannot include '" + t[1] + "': " + why);
    // The nested run overwrites file_ and line_, so both are put back for the lines that follow
    // the include.
    const std::string outer = file_;
    ++depth_;
    ParseError inner;
    const bool ok = run(text, t[1], inner);
    --depth_;
    file_ = outer;
    line_ = raw.line;
    if (!ok) {
      // The mistake keeps the inner file and line, so through several levels it still names the
      // place where it was made.
      why_ = inner.what;
      err_line_ = inner.line;
      err_file_ = inner.file;
    }
    return ok;
  }

  // Steps belong to the open part if there is one, else to the block itself.
  std::vector<RawLine>& body() { return in_part_ ? items_.back().body : body_; }

  // Starts a group, picture or sheet and checks its head. Blocks do not nest, so a single set of
  // members holds the open one.
  bool open_block(const RawLine& raw) {
    const auto& t = raw.tokens;
    const std::string& kw = t[0];
    if (block_ != Block::None) return fail("'" + kw + "' inside another block (missing 'end'?)");
    block_line_ = raw.line;
    // Clears what the last block left behind; otherwise its steps, parts and variants would show
    // up in this one.
    body_.clear();
    items_.clear();
    variants_.clear();
    if (kw == "group") {
      if (t.size() != 2 || !is_ident(t[1])) return fail("'group' wants one NAME");
      if (groups_.count(t[1])) return fail("group '" + t[1] + "' defined twice");
      block_ = Block::Group;
      group_name_ = t[1];
      return true;
    }
    const bool sheet = kw == "sheet";
    const size_t first_name = sheet ? 3 : 2;
    if (t.size() <= first_name)
      return fail(sheet ? "'sheet' wants WIDTHxHEIGHT LIST NAME..." : "'picture' wants WIDTHxHEIGHT NAME...");
    if (!parse_size(t[1], width_, height_))
      return fail("bad size '" + t[1] + "' (want WIDTHxHEIGHT, each 1 to 4096)");
    if (sheet) list_ = t[2];
    names_.assign(t.begin() + static_cast<std::ptrdiff_t>(first_name), t.end());
    for (const auto& n : names_) {
      std::string plain;
      for (char c : n)
        if (c != '$') plain += c;
      if (!is_resource_name(plain)) return fail("bad resource name '" + n + "'");
    }
    block_ = sheet ? Block::Sheet : Block::Picture;
    return true;
  }

  // Sorts one line by its first word. Lines that depend on variables are stored for later, the
  // rest act at once. The order matters: a step is recognised last, after the words that shape
  // blocks.
  bool take(const RawLine& raw) {
    line_ = raw.line;
    const auto& t = raw.tokens;
    const std::string& kw = t[0];
    const bool part_kw = kw == "part" || kw == "cut" || kw == "view" || kw == "flow";
    if (in_part_ && (part_kw || kw == "group" || kw == "picture" || kw == "sheet"))
      return fail("'" + kw + "' inside a part (missing 'end'?)");
    if (kw == "group" || kw == "picture" || kw == "sheet") return open_block(raw);
    if (kw == "include") return include(raw);
    if (part_kw) {
      if (block_ != Block::Sheet) return fail("'" + kw + "' outside a sheet");
      Item item;
      item.line = raw.line;
      item.args.assign(t.begin() + 1, t.end());
      if (kw == "flow") {
        if (t.size() != 5) return fail("'flow' wants X Y RIGHT GAP");
        item.flow = true;
      } else if (kw == "cut" || kw == "view") {
        if (t.size() != 6) return fail("'" + kw + "' wants NAME X Y W H");
        item.view = kw == "view";
      } else {
        if (t.size() != 4 && t.size() != 6) return fail("'part' wants NAME X Y W H, or NAME W H in a flow");
        // Only `part` opens a body that needs its own `end`. A `cut`, `view` or `flow` is complete
        // on its line, and a `variant` after one belongs to the sheet.
        in_part_ = true;
      }
      items_.push_back(std::move(item));
      return true;
    }
    if (kw == "end") {
      if (t.size() != 1) return fail("'end' takes nothing after it");
      // An `end` closes the innermost thing first: the part, then at the next `end` the sheet.
      if (in_part_) {
        in_part_ = false;
        return true;
      }
      if (block_ == Block::None) return fail("'end' without 'group', 'picture' or 'sheet'");
      const Block b = block_;
      block_ = Block::None;
      if (b == Block::Group) {
        // Stored only now, so a group cannot yet be found by its plain name from inside its own
        // body.
        groups_[group_name_] = body_;
        return true;
      }
      return b == Block::Sheet ? expand_sheet() : expand_picture();
    }
    if (kw == "variant") {
      if (block_ != Block::Picture && block_ != Block::Sheet) return fail("'variant' outside a picture");
      if (t.size() < 2) return fail("'variant' wants NAME=VALUE...");
      Vars vars;
      if (!parse_vars(t, 1, vars, why_)) return fail(why_);
      (in_part_ ? items_.back().variants : variants_).push_back(std::move(vars));
      return true;
    }
    if (kw == "use") {
      if (block_ == Block::None) return fail("'use' outside a picture or group");
      if (t.size() < 2) return fail("'use' wants a group NAME and NAME=VALUE...");
      // A group named by a variable is found when the block is drawn.
      if (t[1].find('$') != std::string::npos) {
        body().push_back(raw);
        return true;
      }
      auto it = groups_.find(t[1]);
      if (it == groups_.end()) return fail("unknown group '" + t[1] + "'");
      Vars vars;
      if (!parse_vars(t, 2, vars, why_, true)) return fail(why_);
      // The values given here fill the group's own variables; the others,
      // and any these name, are the picture's.
      for (RawLine copy : it->second) {
        for (auto& tok : copy.tokens) {
          std::string v;
          // The partial mode leaves names not given here as they are. With `use box W=$SIZE`, a
          // line `rect 0 0 $W $H` becomes `rect 0 0 $SIZE $H`, and the picture's variables fill in
          // the rest.
          if (!substitute(tok, vars, v, why_, true)) return fail(why_);
          tok = std::move(v);
        }
        body().push_back(std::move(copy));
      }
      return true;
    }
    // Refusing unknown words here is what lets expand_ops look the step up again without a null
    // test.
    if (!find_spec(kw)) return fail("unknown drawing step '" + kw + "'");
    if (block_ == Block::None) return fail("'" + kw + "' outside a picture or group");
    body().push_back(raw);
    return true;
  }

  // The names of one copy of the block, each drawn once in the whole file.
  bool expand_names(const Vars& vars, std::vector<std::string>& names) {
    for (const auto& raw : names_) {
      std::string name;
      if (!substitute(raw, vars, name, why_)) return at(block_line_);
      // Checked again after filling in, as a value may hold characters that a resource name may
      // not.
      if (!is_resource_name(name)) {
        why_ = "bad resource name '" + name + "'";
        return at(block_line_);
      }
      // The set lasts for the whole parse, so two variants that yield the same name are refused,
      // as are two separate blocks.
      if (!seen_.insert(name).second) {
        why_ = "resource '" + name + "' drawn twice";
        return at(block_line_);
      }
      names.push_back(name);
    }
    return true;
  }

  // Appends the finished steps of `lines` to `ops`, with `vars` filled in. It calls itself for
  // each `use` that was kept for later, where `depth` counts the groups entered.
  bool expand_ops(const std::vector<RawLine>& lines, const Vars& vars, std::vector<Op>& ops, int depth = 0) {
    for (const auto& raw : lines) {
      std::vector<std::string> args;
      for (size_t i = 1; i < raw.tokens.size(); ++i) {
        std::string v;
        if (!substitute(raw.tokens[i], vars, v, why_)) return at(raw.line);
        args.push_back(std::move(v));
      }
      if (raw.tokens[0] == "use") {
        // args[0] exists because take refuses a `use` without a name.
        auto it = groups_.find(args[0]);
        if (it == groups_.end()) {
          why_ = "unknown group '" + args[0] + "'";
          return at(raw.line);
        }
        // A group reached through a variable may lead back to itself, and this stops it.
        if (depth >= 8) {
          why_ = "groups used inside each other too deep";
          return at(raw.line);
        }
        // The group sees the caller's variables, with those given on the `use` line taking their
        // place. The copy keeps them from reaching the steps after it.
        Vars own = vars;
        Vars given;
        if (!parse_vars(args, 1, given, why_)) return at(raw.line);
        for (auto& [k, v] : given) own[k] = v;
        if (!expand_ops(it->second, own, ops, depth + 1)) return false;
        continue;
      }
      Op op;
      // Never null: a stored line is either a `use`, handled above, or a step that take found in
      // the table.
      if (!parse_op(*find_spec(raw.tokens[0]), args, raw.line, op, why_)) return at(raw.line);
      ops.push_back(std::move(op));
    }
    return true;
  }

  // Turns the finished picture block into one picture a variant.
  bool expand_picture() {
    std::vector<Vars> variants = variants_;
    // Without variants the block is still drawn once, with no variables.
    if (variants.empty()) variants.emplace_back();
    for (const auto& vars : variants) {
      Picture p;
      p.width = width_;
      p.height = height_;
      p.line = block_line_;
      if (!expand_names(vars, p.names) || !expand_ops(body_, vars, p.ops)) return false;
      out_.pictures.push_back(std::move(p));
    }
    return true;
  }

  // The four arguments were counted by take, so the indexes hold.
  bool expand_flow(const Item& item, const Vars& vars, Flow& flow) {
    int v[4];
    for (int i = 0; i < 4; ++i) {
      std::string s;
      if (!substitute(item.args[i], vars, s, why_)) return at(item.line);
      if (!parse_whole(s, v[i])) {
        why_ = "bad flow value '" + s + "'";
        return at(item.line);
      }
    }
    // X and Y set the first corner, and X is also where later rows start. A new flow drops the old
    // one's row and height.
    flow = {true, v[0], v[2], v[3], v[0], v[1], 0};
    return true;
  }

  // Fills in one copy of a part, finds its rectangle and adds it to the sheet. A part without a
  // position takes the next place in `flow` and moves it on, so the order of the parts decides the
  // layout.
  bool expand_part(const Item& item, const Vars& vars, Flow& flow, Sheet& s) {
    Part part;
    part.line = item.line;
    std::vector<std::string> a;
    for (const auto& tok : item.args) {
      std::string v;
      if (!substitute(tok, vars, v, why_)) return at(item.line);
      a.push_back(std::move(v));
    }
    part.name = a[0];
    part.view = item.view;
    if (!is_ident(part.name)) {
      why_ = "bad part name '" + part.name + "'";
      return at(item.line);
    }
    // Done before the size is read, because width "auto" is measured from the finished text steps.
    if (!expand_ops(item.body, vars, part.ops)) return false;
    // Five arguments are NAME X Y W H, three are NAME W H. The width is then at index 3 or 1, with
    // the height after it.
    const bool placed = a.size() == 5;
    const size_t wi = placed ? 3 : 1;
    if (placed && (!parse_whole(a[1], part.x) || !parse_whole(a[2], part.y))) {
      why_ = "bad position of part '" + part.name + "'";
      return at(item.line);
    }
    if (a[wi] == "auto") {
      if (!auto_width(part.ops, part.w, why_)) return at(item.line);
    } else if (!parse_whole(a[wi], part.w)) {
      // A refused number may have been written all the same, such as 5000; the zero makes the size
      // test below catch it.
      part.w = 0;
    }
    if (!parse_whole(a[wi + 1], part.h) || part.w < 1 || part.h < 1) {
      why_ = "bad size of part '" + part.name + "'";
      return at(item.line);
    }
    if (!placed) {
      if (!flow.on) {
        why_ = "part '" + part.name + "' has no position and no flow to go in";
        return at(item.line);
      }
      // With `flow 0 0 100 2` and parts 40 by 10, the first two go to x 0 and 42. The third would
      // reach 84 + 40 = 124, so it starts a row at x 0, y 12. The first part of a row never wraps,
      // since a fresh row would give it no more room.
      if (flow.x > flow.x0 && flow.x + part.w > flow.right) {
        flow.x = flow.x0;
        flow.y += flow.line_h + flow.gap;
        flow.line_h = 0;
      }
      part.x = flow.x;
      part.y = flow.y;
      flow.x += part.w + flow.gap;
      flow.line_h = std::max(flow.line_h, part.h);
    }
    // Measured against the sheet, not the flow's right edge, which a single wide part may pass.
    if (part.x + part.w > s.width || part.y + part.h > s.height) {
      why_ = "part '" + part.name + "' runs off the sheet";
      return at(item.line);
    }
    for (const auto& other : s.parts) {
      if (other.name == part.name) {
        why_ = "part '" + part.name + "' named twice";
        return at(item.line);
      }
      // A view on either side lifts the ban on overlapping, but its name must still be unique.
      if (!item.view && !other.view && overlap(other, part)) {
        why_ = "part '" + part.name + "' overlaps part '" + other.name + "'";
        return at(item.line);
      }
    }
    s.parts.push_back(std::move(part));
    return true;
  }

  // Turns the finished sheet block into one sheet a variant; sheets of one
  // list must cut it alike.
  bool expand_sheet() {
    std::vector<Vars> variants = variants_;
    if (variants.empty()) variants.emplace_back();
    for (const auto& vars : variants) {
      Sheet s;
      s.width = width_;
      s.height = height_;
      s.line = block_line_;
      if (!substitute(list_, vars, s.list, why_)) return at(block_line_);
      if (!is_ident(s.list)) {
        why_ = "bad list name '" + s.list + "'";
        return at(block_line_);
      }
      if (!expand_names(vars, s.names) || !expand_ops(body_, vars, s.ops)) return false;
      // Each variant of the sheet lays its parts out from the start.
      Flow flow;
      for (const auto& item : items_) {
        if (item.flow) {
          if (!expand_flow(item, vars, flow)) return false;
          continue;
        }
        std::vector<Vars> copies = item.variants;
        if (copies.empty()) copies.emplace_back();
        for (const auto& own : copies) {
          // insert keeps a key that is already there, so a part's own value wins over the sheet's
          // value of the same name.
          Vars merged = own;
          merged.insert(vars.begin(), vars.end());
          if (!expand_part(item, merged, flow, s)) return false;
        }
      }
      if (s.parts.empty()) {
        why_ = "sheet without parts";
        return at(block_line_);
      }
      std::vector<std::array<int, 4>> rects;
      for (const auto& p : s.parts) rects.push_back({p.x, p.y, p.w, p.h});
      // The first sheet of a list sets the cut, and emplace leaves it alone for later ones. Only
      // rectangles and their order are compared, so part names may differ.
      auto [it, fresh] = lists_.emplace(s.list, std::make_pair(rects, s.line));
      if (!fresh && it->second.first != rects) {
        why_ =
            "sheet cuts list '" + s.list + "' unlike the sheet of line " + std::to_string(it->second.second);
        return at(block_line_);
      }
      out_.sheets.push_back(std::move(s));
    }
    return true;
  }

  // A mistake found while expanding a block names the line it came from.
  bool at(int line) {
    err_line_ = line;
    err_file_ = file_;
    return false;
  }

  Content& out_;
  Loader loader_;
  std::string file_, err_file_;
  int depth_ = 0;
  int line_ = 0, err_line_ = 0;
  std::string why_;
  Block block_ = Block::None;
  bool in_part_ = false;
  int block_line_ = 0;
  std::string group_name_, list_;
  // Steps of the open block that lie outside its parts.
  std::vector<RawLine> body_;
  std::vector<Item> items_;
  // Bodies by group name, with their $names still unfilled.
  std::map<std::string, std::vector<RawLine>> groups_;
  std::vector<std::string> names_;
  int width_ = 0, height_ = 0;
  std::vector<Vars> variants_;
  // Resource names taken so far, over every block and included file.
  std::set<std::string> seen_;
  // For each list, the rectangles of its first sheet and the line of that sheet.
  std::map<std::string, std::pair<std::vector<std::array<int, 4>>, int>> lists_;
};

// One drawing to make and the files it goes to.
struct Job {
  std::vector<std::string> names;
  int line = 0;
  std::function<Image()> draw;
};

bool read_text(const fs::path& file, std::string& text, std::ostream& log) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log << "worldbuild: cannot read " << file << "\n";
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

// Parses into a local Content and hands it over at the end, so `out` is unchanged after a mistake.
bool parse_with(std::string_view text, Content& out, ParseError& error, Loader loader) {
  Content content;
  Parser parser(content, std::move(loader));
  if (!parser.run(text, "", error)) return false;
  out = std::move(content);
  return true;
}

// Parses `file`, reading the files it includes from its folder.
bool read_content(const fs::path& file, Content& content, std::ostream& log) {
  std::string text;
  if (!read_text(file, text, log)) return false;
  const fs::path folder = file.parent_path();
  // Holds `folder` by reference, which is fine as the loader is used only during the parse below.
  // Nested includes also start from this folder.
  auto loader = [&folder](const std::string& name, std::string& out, std::string& why) {
    // No slash and no leading dot, so a name cannot lead out of the folder: "../a.txt" and
    // "sub/a.txt" are both refused.
    const bool plain = !name.empty() && name[0] != '.' && std::all_of(name.begin(), name.end(), [](char c) {
      return is_ident_char(c) || c == '-' || c == '.';
    });
    if (!plain) {
      why = "only a file beside this one can be included";
      return false;
    }
    std::ifstream in(folder / name, std::ios::binary);
    if (!in) {
      why = "no such file";
      return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
  };
  ParseError err;
  if (!parse_with(text, content, err, loader)) {
    // An empty file name means the mistake is in the first file, not in an included one.
    const std::string where = err.file.empty() ? file.filename().string() : err.file;
    log << "worldbuild: " << where << ":" << err.line << ": " << err.what << "\n";
    return false;
  }
  return true;
}

}  // namespace

// With an empty loader an `include` line is reported as a mistake.
bool parse_content(std::string_view text, Content& out, ParseError& error) {
  return parse_with(text, out, error, nullptr);
}

// Sheets in the text are still checked in full, then dropped.
bool parse_pictures(std::string_view text, std::vector<Picture>& out, ParseError& error) {
  Content content;
  if (!parse_content(text, content, error)) return false;
  out = std::move(content.pictures);
  return true;
}

// Draws each picture and sheet once, however many names it has, and saves it under each of them.
// Parsing comes first, so a mistake in the text leaves the output folder untouched.
bool build_pictures(const fs::path& file, const fs::path& out, std::ostream& log) {
  Content content;
  if (!read_content(file, content, log)) return false;
  std::vector<Job> jobs;
  // The jobs refer to entries of `content`, so it must stay alive and its lists unchanged until
  // the threads have joined.
  for (const auto& p : content.pictures) jobs.push_back({p.names, p.line, [&p] { return draw_picture(p); }});
  for (const auto& s : content.sheets) jobs.push_back({s.names, s.line, [&s] { return draw_sheet(s); }});
  // Drawn side by side, then saved in order.
  std::vector<std::vector<uint8_t>> pngs(jobs.size());
  std::vector<std::string> whys(jobs.size());
  // char rather than bool: vector<bool> packs its flags into shared bytes, and threads writing
  // neighbouring ones would race.
  std::vector<char> ok(jobs.size(), 0);
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The atomic counter gives each index to one thread, which alone writes the results at that
    // index, so no lock is needed.
    for (size_t i; (i = next++) < jobs.size();) ok[i] = encode_png(jobs[i].draw(), pngs[i], whys[i]);
  };
  // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
  const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
  std::vector<std::thread> threads;
  // Starts at 1 because this thread works too: 8 workers and 3 jobs make 2 extra threads.
  for (size_t t = 1; t < std::min(workers, jobs.size()); ++t) threads.emplace_back(work);
  work();
  // Must come before the results are read, and before the vectors the threads write to go away.
  for (auto& t : threads) t.join();
  // Going in order makes the reported mistake the first in the list, whichever thread finished
  // first. Files saved before it stay.
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (!ok[i]) {
      log << "worldbuild: " << file.filename().string() << ":" << jobs[i].line << ": " << whys[i] << "\n";
      return false;
    }
    for (const auto& name : jobs[i].names) {
      const fs::path dst = out / (name + ".png");
      std::error_code ec;
      // The error code is not looked at: if the folder could not be made, write_bytes fails and
      // reports it.
      fs::create_directories(dst.parent_path(), ec);
      std::string why;
      if (!write_bytes(dst, pngs[i], why)) {
        log << "worldbuild: cannot write " << dst << ": " << why << "\n";
        return false;
      }
    }
  }
  return true;
}

// Gathers the sheets of all `files` in the order given and writes the source made from them to
// `cpp`. The writing comes last, so a mistake in any file leaves `cpp` as it was.
bool build_pattern_rects(const std::vector<fs::path>& files, std::string_view source, const fs::path& cpp,
                         std::ostream& log) {
  std::vector<Sheet> sheets;
  for (const auto& file : files) {
    Content content;
    if (!read_content(file, content, log)) return false;
    for (auto& s : content.sheets) sheets.push_back(std::move(s));
  }
  const std::string text = pattern_rects_source(sheets, source);
  std::string why;
  if (!write_bytes(cpp, std::vector<uint8_t>(text.begin(), text.end()), why)) {
    log << "worldbuild: cannot write " << cpp << ": " << why << "\n";
    return false;
  }
  return true;
}

}  // namespace worldbuild
