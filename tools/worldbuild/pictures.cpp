// Reading pictures.txt: blocks of drawing steps, shared groups, and
// variants that turn one entry into several pictures.
#include "pictures.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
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

struct RawLine {
  int line = 0;
  std::vector<std::string> tokens;
};

// What each drawing step takes: a fixed run of numbers (n) and colours (c),
// then optionally a unit repeated at least `min_repeat` times.
struct Spec {
  const char* name;
  OpKind kind;
  const char* fixed;
  const char* repeat;
  int min_repeat;
  const char* usage;
};

constexpr Spec kSpecs[] = {
    {"fill", OpKind::Fill, "c", "", 0, "COLOUR"},
    {"vgradient", OpKind::VGradient, "", "nc", 2, "Y COLOUR Y COLOUR ..."},
    {"hgradient", OpKind::HGradient, "", "nc", 2, "X COLOUR X COLOUR ..."},
    {"rect", OpKind::Rect, "nnnnc", "", 0, "X Y W H COLOUR"},
    {"rrect", OpKind::RoundRect, "nnnnnc", "", 0, "X Y W H RADIUS COLOUR"},
    {"disc", OpKind::Disc, "nnnc", "", 0, "CX CY R COLOUR"},
    {"ring", OpKind::Ring, "nnnnc", "", 0, "CX CY R WIDTH COLOUR"},
    {"glow", OpKind::Glow, "nnnc", "", 0, "CX CY R COLOUR"},
    {"poly", OpKind::Poly, "c", "nn", 3, "COLOUR X Y X Y X Y ..."},
    {"hills", OpKind::Hills, "nnnnc", "", 0, "Y HEIGHT SPACING SEED COLOUR"},
    {"wedge", OpKind::Wedge, "nnnnnnc", "", 0, "CX CY R_IN R_OUT ANGLE SPAN COLOUR"},
    {"arrow", OpKind::Arrow, "nnnnnc", "", 0, "CX CY REACH SIZE ANGLE COLOUR"},
    {"stars", OpKind::Stars, "nnnnnnc", "", 0, "SEED COUNT X Y W H COLOUR"},
    {"noise", OpKind::Noise, "nn", "", 0, "SEED AMOUNT"},
};

constexpr int kMaxSize = 4096;
constexpr double kMaxNumber = 100000;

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

bool parse_number(const std::string& t, double& v) {
  const char* first = t.data();
  const char* last = t.data() + t.size();
  if (first != last && *first == '+') ++first;
  auto [p, ec] = std::from_chars(first, last, v);
  return ec == std::errc() && p == last && std::isfinite(v) && std::fabs(v) <= kMaxNumber;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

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

// Replaces every $name in `t` by its value.
bool substitute(const std::string& t, const Vars& vars, std::string& out, std::string& why) {
  out.clear();
  for (size_t i = 0; i < t.size();) {
    if (t[i] != '$') {
      out += t[i++];
      continue;
    }
    size_t j = i + 1;
    while (j < t.size() && is_ident_char(t[j])) ++j;
    std::string name = t.substr(i + 1, j - i - 1);
    if (!is_ident(name)) {
      why = "'$' must be followed by a variable name in '" + t + "'";
      return false;
    }
    auto it = vars.find(name);
    if (it == vars.end()) {
      why = "unknown variable '$" + name + "'";
      return false;
    }
    out += it->second;
    i = j;
  }
  return true;
}

bool is_whole(double v) {
  return v >= 0 && std::floor(v) == v;
}

// The checks beyond the shape of the line.
bool check_values(const Op& op, std::string& why) {
  const auto& n = op.n;
  switch (op.kind) {
    case OpKind::VGradient:
    case OpKind::HGradient:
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
    default:
      break;
  }
  return why.empty();
}

bool parse_op(const Spec& spec, const std::vector<std::string>& args, int line, Op& op, std::string& why) {
  const std::string fixed = spec.fixed, unit = spec.repeat;
  const size_t nf = fixed.size(), nu = unit.size();
  bool shape_ok = args.size() >= nf;
  if (shape_ok && nu == 0) shape_ok = args.size() == nf;
  if (shape_ok && nu > 0) {
    const size_t rest = args.size() - nf;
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
    const char want = i < nf ? fixed[i] : unit[(i - nf) % nu];
    if (want == 'n') {
      double v = 0;
      if (!parse_number(args[i], v)) {
        why = "bad number '" + args[i] + "'";
        return false;
      }
      op.n.push_back(v);
    } else {
      Rgba c;
      if (!parse_colour(args[i], c)) {
        why = "bad colour '" + args[i] + "' (want RRGGBB or RRGGBBAA)";
        return false;
      }
      op.c.push_back(c);
    }
  }
  return check_values(op, why);
}

class Parser {
 public:
  explicit Parser(std::vector<Picture>& out) : out_(out) {}

  bool run(std::string_view text, ParseError& err) {
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      ++number;
      std::string_view line = text.substr(start, end - start);
      start = end + 1;
      if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
      RawLine raw{number, split(line)};
      if (!raw.tokens.empty() && !take(raw)) {
        err = {err_line_, why_};
        return false;
      }
      if (end == text.size()) break;
    }
    if (block_ != Block::None) {
      err = {block_line_,
             std::string("'") + (block_ == Block::Group ? "group" : "picture") + "' without 'end'"};
      return false;
    }
    return true;
  }

 private:
  enum class Block { None, Group, Picture };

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

  bool fail(std::string why) {
    why_ = std::move(why);
    err_line_ = line_;
    return false;
  }

  bool take(const RawLine& raw) {
    line_ = raw.line;
    const auto& t = raw.tokens;
    const std::string& kw = t[0];
    if (kw == "group" || kw == "picture") {
      if (block_ != Block::None) return fail("'" + kw + "' inside another block (missing 'end'?)");
      block_line_ = raw.line;
      body_.clear();
      if (kw == "group") {
        if (t.size() != 2 || !is_ident(t[1])) return fail("'group' wants one NAME");
        if (groups_.count(t[1])) return fail("group '" + t[1] + "' defined twice");
        block_ = Block::Group;
        group_name_ = t[1];
        return true;
      }
      if (t.size() < 3) return fail("'picture' wants WIDTHxHEIGHT NAME...");
      if (!parse_size(t[1], width_, height_))
        return fail("bad size '" + t[1] + "' (want WIDTHxHEIGHT, each 1 to 4096)");
      names_.assign(t.begin() + 2, t.end());
      for (const auto& n : names_) {
        std::string plain;
        for (char c : n)
          if (c != '$') plain += c;
        if (!is_resource_name(plain)) return fail("bad resource name '" + n + "'");
      }
      variants_.clear();
      block_ = Block::Picture;
      return true;
    }
    if (kw == "end") {
      if (block_ == Block::None) return fail("'end' without 'group' or 'picture'");
      if (t.size() != 1) return fail("'end' takes nothing after it");
      const Block b = block_;
      block_ = Block::None;
      if (b == Block::Group) {
        groups_[group_name_] = body_;
        return true;
      }
      return expand();
    }
    if (kw == "variant") {
      if (block_ != Block::Picture) return fail("'variant' outside a picture");
      if (t.size() < 2) return fail("'variant' wants NAME=VALUE...");
      Vars vars;
      for (size_t i = 1; i < t.size(); ++i) {
        size_t eq = t[i].find('=');
        if (eq == std::string::npos) return fail("'" + t[i] + "' is not NAME=VALUE");
        std::string name = t[i].substr(0, eq), value = t[i].substr(eq + 1);
        if (!is_ident(name)) return fail("bad variable name '" + name + "'");
        if (value.empty() || value.find('$') != std::string::npos)
          return fail("bad value for '" + name + "'");
        if (!vars.emplace(name, value).second) return fail("variable '" + name + "' given twice");
      }
      variants_.push_back(std::move(vars));
      return true;
    }
    if (kw == "use") {
      if (block_ == Block::None) return fail("'use' outside a picture or group");
      if (t.size() != 2) return fail("'use' wants one group NAME");
      auto it = groups_.find(t[1]);
      if (it == groups_.end()) return fail("unknown group '" + t[1] + "'");
      body_.insert(body_.end(), it->second.begin(), it->second.end());
      return true;
    }
    if (!find_spec(kw)) return fail("unknown drawing step '" + kw + "'");
    if (block_ == Block::None) return fail("'" + kw + "' outside a picture or group");
    body_.push_back(raw);
    return true;
  }

  // Turns the finished picture block into one picture a variant.
  bool expand() {
    std::vector<Vars> variants = variants_;
    if (variants.empty()) variants.emplace_back();
    for (const auto& vars : variants) {
      Picture p;
      p.width = width_;
      p.height = height_;
      p.line = block_line_;
      for (const auto& raw : names_) {
        std::string name;
        if (!substitute(raw, vars, name, why_)) return at(block_line_);
        if (!is_resource_name(name)) {
          why_ = "bad resource name '" + name + "'";
          return at(block_line_);
        }
        if (!seen_.insert(name).second) {
          why_ = "resource '" + name + "' drawn twice";
          return at(block_line_);
        }
        p.names.push_back(name);
      }
      for (const auto& raw : body_) {
        std::vector<std::string> args;
        for (size_t i = 1; i < raw.tokens.size(); ++i) {
          std::string v;
          if (!substitute(raw.tokens[i], vars, v, why_)) return at(raw.line);
          args.push_back(std::move(v));
        }
        Op op;
        if (!parse_op(*find_spec(raw.tokens[0]), args, raw.line, op, why_)) return at(raw.line);
        p.ops.push_back(std::move(op));
      }
      out_.push_back(std::move(p));
    }
    return true;
  }

  // A mistake found while expanding a block names the line it came from.
  bool at(int line) {
    err_line_ = line;
    return false;
  }

  std::vector<Picture>& out_;
  int line_ = 0, err_line_ = 0;
  std::string why_;
  Block block_ = Block::None;
  int block_line_ = 0;
  std::string group_name_;
  std::vector<RawLine> body_;
  std::map<std::string, std::vector<RawLine>> groups_;
  std::vector<std::string> names_;
  int width_ = 0, height_ = 0;
  std::vector<Vars> variants_;
  std::set<std::string> seen_;
};

}  // namespace

bool parse_pictures(std::string_view text, std::vector<Picture>& out, ParseError& error) {
  std::vector<Picture> pictures;
  Parser parser(pictures);
  if (!parser.run(text, error)) return false;
  out = std::move(pictures);
  return true;
}

bool build_pictures(const fs::path& file, const fs::path& out, std::ostream& log) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log << "worldbuild: cannot read " << file << "\n";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<Picture> pictures;
  ParseError err;
  if (!parse_pictures(text.str(), pictures, err)) {
    log << "worldbuild: " << file.filename().string() << ":" << err.line << ": " << err.what << "\n";
    return false;
  }
  // Pictures are drawn side by side, then saved in order.
  std::vector<std::vector<uint8_t>> pngs(pictures.size());
  std::vector<std::string> whys(pictures.size());
  std::vector<char> ok(pictures.size(), 0);
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next++) < pictures.size();)
      ok[i] = encode_png(draw_picture(pictures[i]), pngs[i], whys[i]);
  };
  const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
  std::vector<std::thread> threads;
  for (size_t t = 1; t < std::min(workers, pictures.size()); ++t) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    if (!ok[i]) {
      log << "worldbuild: " << file.filename().string() << ":" << p.line << ": " << whys[i] << "\n";
      return false;
    }
    for (const auto& name : p.names) {
      const fs::path dst = out / (name + ".png");
      std::error_code ec;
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

}  // namespace worldbuild
