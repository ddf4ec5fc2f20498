/*
 * Turns a line-based text description of models into glTF binaries and the PNG skins monsters
 * wear. `Parser` reads the text into a `ModelSet`, building node trees, triangle meshes and
 * animation clips as each statement arrives, so a name must be declared before it is used.
 * Pictures are only recorded while parsing; `make_model` draws and encodes them afterwards, in the
 * same order, because materials refer to them by index. Bad input is reported by throwing a
 * `Refusal`, which `parse_models` turns into an error with file and line. `build_models` ties it
 * together: it reads `models.txt`, checks that the models the monsters need exist, then writes the
 * models and finally the skins.
 */
#include "models_gen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>

#include "glb_write.h"
#include "monsters.h"
#include "png_out.h"
#include "source_text.h"

namespace fs = std::filesystem;
namespace gp = game::platform;

namespace worldbuild {

namespace {

using source::Refusal;
using source::refuse;
using source::str;

constexpr double kPi = 3.14159265358979;
// A define may name itself in a `use`, since its lines are not looked at until it is used; this
// limit is what ends such a recursion.
constexpr int kMaxUseDepth = 8;
// The depth limit alone does not bound the work: eight levels that each use the next one ten times
// would already ask for 10^8 statements.
constexpr int kMaxStatements = 200000;  // statements of one model, defines expanded
// Also what stops a file that includes itself.
constexpr int kMaxIncludeDepth = 8;
constexpr int kMaxSegments = 32;
// Applies to whatever goes through `number`, so angles, key times and texture coordinates are held
// to it as well as positions; a turn of 1080 degrees is refused.
constexpr double kMaxCoord = 1000;

// ------------------------------------------------------------ small maths

struct V {
  double x = 0, y = 0, z = 0;
};
V operator+(V a, V b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V operator*(V a, double k) {
  return {a.x * k, a.y * k, a.z * k};
}
double dot(V a, V b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
// A zero vector gives +z instead of a division by zero.
V unit(V a) {
  const double l = std::sqrt(dot(a, a));
  return l > 0 ? a * (1 / l) : V{0, 0, 1};
}

// A rotation as a quaternion; the default is no rotation.
struct Q {
  double x = 0, y = 0, z = 0, w = 1;
};
Q qmul(Q a, Q b) {  // a * b: b first, then a
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// The axis must have length 1. Dividing by 360 rather than 180 gives the half angle a quaternion
// needs: 90 degrees about y becomes (0, 0.707, 0, 0.707).
Q axis(double ax, double ay, double az, double deg) {
  const double h = deg * kPi / 360, s = std::sin(h);
  return {ax * s, ay * s, az * s, std::cos(h)};
}
// The scene's Euler convention: z about z, then x about x, then y about y.
Q euler(V deg) {
  return qmul(axis(0, 1, 0, deg.y), qmul(axis(1, 0, 0, deg.x), axis(0, 0, 1, deg.z)));
}
// Computes q * v * conjugate(q). The conjugate is the inverse only when q has length 1, so a
// scaled quaternion would also stretch the vector.
V rotate(Q q, V v) {
  const Q p{v.x, v.y, v.z, 0};
  const Q r = qmul(qmul(q, p), Q{-q.x, -q.y, -q.z, q.w});
  return {r.x, r.y, r.z};
}

// --------------------------------------------------------------- reading

double number(std::string_view s, int line, std::string_view what) {
  double v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole word has to be consumed, so `1.5x` is refused. `from_chars` also accepts `inf` and
  // `nan`, and a NaN would pass the size test because comparing it gives false; hence the separate
  // finite test.
  if (s.empty() || ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v) ||
      std::fabs(v) > kMaxCoord)
    refuse(line, "`" + str(what) + "` wants a number, not `" + str(s) + "`");
  return v;
}

// Both bounds are inclusive. A value too large for an int is refused through `ec`, with the same
// message as one out of range.
int whole(std::string_view s, int line, std::string_view what, int lo, int hi) {
  int v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi)
    refuse(line, "`" + str(what) + "` wants a whole number " + std::to_string(lo) + "-" + std::to_string(hi));
  return v;
}

std::vector<double> numbers(std::string_view s, size_t count, int line, std::string_view what) {
  std::vector<double> out;
  size_t i = 0;
  while (true) {
    const size_t j = s.find(',', i);
    // An empty piece reaches `number` and is refused there, so `1,,2` and a trailing comma both
    // fail before the count is checked.
    out.push_back(
        number(s.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i), line, what));
    if (j == std::string_view::npos) break;
    i = j + 1;
  }
  if (out.size() != count)
    refuse(line, "`" + str(what) + "` wants " + std::to_string(count) + " numbers separated by commas");
  return out;
}

V vec3(std::string_view s, int line, std::string_view what) {
  const auto n = numbers(s, 3, line, what);
  return {n[0], n[1], n[2]};
}

Rgba colour(std::string_view s, int line, std::string_view what) {
  auto hex = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (s.size() != 6 && s.size() != 8) refuse(line, "`" + str(what) + "` wants a colour RRGGBB or RRGGBBAA");
  // Alpha stays 1 when only six digits are given: `FF8000` becomes 1, 0.502, 0, 1.
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < s.size(); i += 2) {
    // Reading s[i + 1] relies on the length test above, which leaves only even lengths.
    const int hi = hex(s[i]), lo = hex(s[i + 1]);
    if (hi < 0 || lo < 0) refuse(line, "`" + str(what) + "` wants a colour RRGGBB or RRGGBBAA");
    ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {ch[0], ch[1], ch[2], ch[3]};
}

// The ranges are spelled out rather than left to `isalnum`, so the answer does not depend on the
// locale.
bool is_name(std::string_view s) {
  if (s.empty() || s.size() > 64) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// One or more names joined by single slashes, such as `cha/cha00`. Model names become output
// paths, and as a dot is not a name character no part can be `..`.
bool is_resource_name(std::string_view s) {
  if (s.empty() || s.front() == '/' || s.back() == '/') return false;
  size_t i = 0;
  while (i <= s.size()) {
    // Without a further slash j becomes the size, so i ends one past it and the loop stops. A
    // double slash gives an empty part, which `is_name` rejects.
    const size_t j = std::min(s.find('/', i), s.size());
    if (!is_name(s.substr(i, j - i))) return false;
    i = j + 1;
  }
  return true;
}

// The key=value words of a statement after its first `skip` words, each key
// one of `allowed`, each at most once.
struct Fields {
  std::map<std::string, std::string> v;
  std::set<std::string> flags;  // words without '='
  int line = 0;

  bool has(const std::string& k) const { return v.count(k) != 0; }
  // Throws `std::out_of_range` for an absent key, so call it only after `has` or `need` has shown
  // the key is there.
  const std::string& get(const std::string& k) const { return v.at(k); }
  const std::string& need(const std::string& k) const {
    auto it = v.find(k);
    if (it == v.end()) refuse(line, "`" + k + "=` is missing");
    return it->second;
  }
};

// Sorts the words into key=value pairs and bare flags and refuses what the statement does not
// list. Callers can therefore rely on a present key having a non-empty value, though not yet a
// valid one.
Fields fields(const std::vector<std::string>& t, size_t skip, int line,
              std::initializer_list<const char*> allowed, std::initializer_list<const char*> flags = {}) {
  Fields f;
  f.line = line;
  for (size_t i = skip; i < t.size(); ++i) {
    // The split is at the first `=`, so `k=a=b` gives the value `a=b`.
    const size_t eq = t[i].find('=');
    if (eq == std::string::npos) {
      if (std::find_if(flags.begin(), flags.end(), [&](const char* a) { return t[i] == a; }) == flags.end())
        refuse(line, "unexpected `" + t[i] + "`");
      if (!f.flags.insert(t[i]).second) refuse(line, "`" + t[i] + "` given twice");
      continue;
    }
    const std::string k = t[i].substr(0, eq), val = t[i].substr(eq + 1);
    if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; }) == allowed.end())
      refuse(line, "unknown field `" + k + "`");
    if (val.empty()) refuse(line, "`" + k + "=` wants a value");
    if (!f.v.emplace(k, val).second) refuse(line, "`" + k + "` given twice");
  }
  return f;
}

// ------------------------------------------------------------------ meshes

struct Poly {
  // The corners must also outline a convex face, because `make_mesh` cuts it into a fan of
  // triangles from the first corner.
  std::vector<V> pts;  // counter-clockwise seen from outside
};

// The unit shapes, centred on the origin, 1 across each way.
std::vector<Poly> shape_polys(const std::string& shape, int segments) {
  // An unknown shape falls through to an empty list, so `shape_known` has to be asked first.
  // `segments` matters only to the round shapes: ground, ball, cylinder and cone.
  std::vector<Poly> out;
  const double h = 0.5;
  if (shape == "quad") {
    // A single face towards +z, with nothing on its back.
    out.push_back({{{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}}});
  } else if (shape == "ground") {
    Poly p;
    for (int i = 0; i < segments; ++i) {
      const double a = 2 * kPi * i / segments;
      // The minus on z makes the corners run counter-clockwise when seen from above, so the disc
      // faces up. The rings of the ball, cylinder and cone use the same sign for the same reason.
      p.pts.push_back({std::cos(a) * h, 0, -std::sin(a) * h});
    }
    out.push_back(p);
  } else if (shape == "box") {
    const V c[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                    {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    // Faces in the order +z, -z, +x, -x, +y, -y. Corners 0-3 are the back four and 4-7 the front
    // four; the order within a row sets which way the face looks.
    const int f[6][4] = {{4, 5, 6, 7}, {1, 0, 3, 2}, {5, 1, 2, 6}, {0, 4, 7, 3}, {7, 6, 2, 3}, {0, 1, 5, 4}};
    for (const auto& q : f) out.push_back({{c[q[0]], c[q[1]], c[q[2]], c[q[3]]}});
  } else if (shape == "wedge") {
    // Full height at the back, down to nothing at the front edge.
    const V a{-h, -h, -h}, b{h, -h, -h}, c{h, h, -h}, d{-h, h, -h}, e{-h, -h, h}, g{h, -h, h};
    out.push_back({{b, a, d, c}});  // back
    out.push_back({{a, b, g, e}});  // bottom
    out.push_back({{e, g, c, d}});  // slope
    out.push_back({{g, b, c}});     // right
    out.push_back({{a, e, d}});     // left
  } else if (shape == "ball") {
    // At least three rings, so there is a band between the two caps. The default 8 segments give 4
    // rings: 8 triangles at each pole and two bands of 8 quads.
    const int rings = std::max(3, segments / 2);
    auto pt = [&](int r, int s) {
      const double th = kPi * r / rings, ph = 2 * kPi * s / segments;
      return V{std::sin(th) * std::cos(ph) * h, std::cos(th) * h, -std::sin(th) * std::sin(ph) * h};
    };
    for (int r = 0; r < rings; ++r)
      for (int s = 0; s < segments; ++s) {
        // At the top pole a and d are the same point, and at the bottom pole b and c are, so the
        // caps drop one of the pair and become triangles instead of quads with an edge of no
        // length.
        const V a = pt(r, s), b = pt(r + 1, s), c = pt(r + 1, s + 1), d = pt(r, s + 1);
        if (r == 0)
          out.push_back({{a, b, c}});
        else if (r == rings - 1)
          out.push_back({{a, b, d}});
        else
          out.push_back({{a, b, c, d}});
      }
  } else if (shape == "cylinder" || shape == "cone") {
    const bool cone = shape == "cone";
    auto ring = [&](int s, double y, double r) {
      const double ph = 2 * kPi * s / segments;
      return V{std::cos(ph) * r, y, -std::sin(ph) * r};
    };
    Poly bottom, top;
    for (int s = 0; s < segments; ++s) {
      const V a = ring(s, -h, h), b = ring(s + 1, -h, h);
      if (cone) {
        out.push_back({{a, b, {0, h, 0}}});
      } else {
        out.push_back({{a, b, ring(s + 1, h, h), ring(s, h, h)}});
        top.pts.push_back(ring(s, h, h));
      }
      // Putting each corner at the front reverses the order, which turns the bottom face
      // downwards; the top keeps the order of the ring and faces up.
      bottom.pts.insert(bottom.pts.begin(), a);
    }
    out.push_back(bottom);
    if (!cone) out.push_back(top);
  }
  return out;
}

// Keep this list in step with `shape_polys`: a name found only here would be accepted and give a
// mesh without faces.
bool shape_known(const std::string& s) {
  return s == "quad" || s == "ground" || s == "box" || s == "wedge" || s == "ball" || s == "cylinder" ||
         s == "cone";
}

// The light the skins' shades are chosen by: from above, in front, from the
// screen's left (world +x, as the battle camera looks along -z).
const V kLight = unit({0.45, 0.75, 0.5});

// 0 is turned most towards the light and 3 away from it. With `kLight` about (0.45, 0.74, 0.50), a
// face looking up scores 0.74 and gets 0, the front scores 0.50 and gets 1, and a back, left or
// bottom face is negative enough for 3.
int shade_of(V n) {
  const double d = dot(unit(n), kLight);
  return d > 0.6 ? 0 : d > 0.2 ? 1 : d > -0.25 ? 2 : 3;
}

// The defaults stand for the fields a `mesh` statement leaves out. `uv` gives all faces the same
// texture rectangle, while `zone` picks one for each face by its shade.
struct MeshSpec {
  std::string shape;
  V size{1, 1, 1}, at{0, 0, 0}, turn{0, 0, 0};
  int segments = 8;
  bool has_uv = false;
  UvRect uv;
  bool has_zone = false;
  SkinZone zone = SkinZone::Skin;
};

// The primitive of a mesh in its node's space; `rest` turns the node's
// space into the model's, for choosing the shades.
gp::ModelPrimitive make_mesh(const MeshSpec& m, Q rest) {
  // Vertices are not shared between faces, since a corner needs different texture coordinates on
  // each. Only the mesh's own size, turn and place go into the positions; the node's transform
  // stays with the node.
  gp::ModelPrimitive prim;
  const Q turn = euler(m.turn);
  const std::vector<Poly> polys = shape_polys(m.shape, m.segments);
  for (const Poly& p : polys) {
    // Newell's normal of the unit face, then the face as placed.
    V n{0, 0, 0};
    for (size_t i = 0; i < p.pts.size(); ++i) {
      const V a = p.pts[i], b = p.pts[(i + 1) % p.pts.size()];
      // The sum over the edges points out of a counter-clockwise face and is twice its area long:
      // the front of the box gives (0, 0, 2). The length does no harm, as only the direction is
      // used later.
      n = n + V{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
    }
    // A face's normal goes through the inverse transpose of the scaling.
    V ns{n.x / m.size.x, n.y / m.size.y, n.z / m.size.z};
    // The mesh's turn comes first, then the node's. The division above needs sizes other than 0,
    // which `mesh` ensures. A wedge's slope shows why it divides: its normal runs along (0, 1, 1),
    // and with `size=1,4,1` along (0, 0.25, 1), as the steeper slope looks more to the front.
    const V placed_n = rotate(rest, rotate(turn, ns));
    // Texture coordinates: flat across the face's main plane, over the unit shape.
    const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    UvRect r = m.uv;
    // The shade is fixed here from the resting pose, so a clip that turns the node later does not
    // change it.
    if (m.has_zone) r = skin_cell(m.zone, shade_of(placed_n));
    const uint32_t base = static_cast<uint32_t>(prim.vertices.size());
    for (const V& q : p.pts) {
      double s, t;
      // The plane is chosen by the unshaped normal, so size and turn do not alter the mapping.
      // Ties go to z, then x: the wedge's slope has equal y and z and is mapped like a front face.
      if (az >= ax && az >= ay) {
        s = n.z >= 0 ? 0.5 - q.x : 0.5 + q.x;  // u grows toward -x, as the camera sees the front
        // v runs downwards, so t is 0 at the top edge, where y is 0.5.
        t = 0.5 - q.y;
      } else if (ax >= ay) {
        s = n.x >= 0 ? 0.5 + q.z : 0.5 - q.z;
        t = 0.5 - q.y;
      } else {
        s = 0.5 - q.x;
        t = n.y >= 0 ? 0.5 + q.z : 0.5 - q.z;
      }
      // Size, then turn, then place. Swapping the first two would stretch along the node's axes
      // instead of the shape's, and adding `at` earlier would swing the mesh round the node's
      // origin.
      const V pos = rotate(turn, V{q.x * m.size.x, q.y * m.size.y, q.z * m.size.z}) + m.at;
      gp::ModelVertex v;
      v.x = static_cast<float>(pos.x);
      v.y = static_cast<float>(pos.y);
      v.z = static_cast<float>(pos.z);
      // The clamp keeps a rounding error in s or t from reaching past the rectangle into whatever
      // lies beside it in the picture.
      v.u = static_cast<float>(r.u0 + (r.u1 - r.u0) * std::clamp(s, 0.0, 1.0));
      v.v = static_cast<float>(r.v0 + (r.v1 - r.v0) * std::clamp(t, 0.0, 1.0));
      prim.vertices.push_back(v);
    }
    // A fan round the first corner: four corners give 0,1,2 and 0,2,3, and n corners give n - 2
    // triangles with the winding kept. `base` shifts the indices past the vertices of earlier
    // faces.
    for (size_t i = 1; i + 1 < p.pts.size(); ++i) {
      prim.indices.push_back(base);
      prim.indices.push_back(base + static_cast<uint32_t>(i));
      prim.indices.push_back(base + static_cast<uint32_t>(i + 1));
    }
  }
  return prim;
}

// ------------------------------------------------------------------ parser

struct Line {
  // Counted from 1 within its own file. A line kept in a define holds on to its number and file,
  // so an error found while using the define points at the define's text.
  int number = 0;
  std::string file;
  std::vector<std::string> t;
};

// The lines as written, with `$` words still in place; nothing in them is checked until a `use`
// runs them.
struct Define {
  std::vector<Line> lines;
};

// Control goes from `run`, which splits text into lines, to `take`, which handles what stands
// outside a model, and on to `statement` for the lines within one. `include` calls `run` again and
// `use` calls `statement` again. One parser serves one parse, with `finish` called after the
// outermost `run`. After a refusal the set may be half filled and is to be dropped.
class Parser {
 public:
  Parser(ModelSet& out, const ModelLoader& loader) : out_(out), loader_(loader) {}

  // Every line of `text`, `file` naming it ("" for the first).
  void run(std::string_view text, const std::string& file, int depth) {
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      ++number;
      const auto words = source::tokens(text.substr(start, end - start));
      start = end + 1;
      if (!words.empty()) {
        Line l{number, file, {}};
        // The words are copied because a define's lines outlive the text of an included file,
        // which is gone once `take` returns.
        for (auto w : words) l.t.push_back(str(w));
        take(l, depth);
      }
      // Ends the loop after the last line whether or not the text closes with a newline.
      if (end == text.size()) break;
    }
  }

  // Only here can a block left open be noticed, as its lines simply run on to the end of the text.
  // The error points to where the block began.
  void finish() {
    if (define_) fail(define_line_, "'define' without 'end'");
    if (model_) fail(model_line_, "'model' without 'end'");
  }

  // A `Refusal` brings a line number but no file, so the file is kept here for `parse_models` to
  // read after the throw.
  std::string error_file;

 private:
  [[noreturn]] void fail(const Line& l, std::string what) {
    error_file = l.file;
    refuse(l.number, std::move(what));
  }
  // Called before each line is handled, because helpers such as `number` and `fields` refuse on
  // their own without passing through `fail`.
  void at_line(const Line& l) { error_file = l.file; }

  void take(const Line& l, int depth) {
    at_line(l);
    const std::string& kw = l.t[0];
    // An open define swallows lines before any keyword is looked at. The first bare `end` closes
    // it, so a define cannot hold the `end` of a model.
    if (define_) {
      if (kw == "end" && l.t.size() == 1) {
        define_ = nullptr;
        return;
      }
      if (kw == "define") fail(l, "'define' inside a 'define'");
      // Stored unchecked: an `include`, `figure` or `model` in here is refused as an unknown
      // statement only when the define is used.
      define_->lines.push_back(l);
      return;
    }
    if (kw == "include") {
      if (model_) fail(l, "'include' inside a model");
      if (l.t.size() != 2) fail(l, "'include' wants one FILE");
      if (!loader_) fail(l, "'include' has no files to read from here");
      // The first text has depth 0, so a chain may reach eight files below it.
      if (depth >= kMaxIncludeDepth) fail(l, "includes nested too deep");
      std::string text, why;
      if (!loader_(l.t[1], text, why)) fail(l, "cannot include '" + l.t[1] + "': " + why);
      // The included lines are handled at once, so their defines, figures and models are known to
      // the lines after the `include`.
      run(text, l.t[1], depth + 1);
      return;
    }
    if (kw == "define") {
      if (model_) fail(l, "'define' inside a model");
      if (l.t.size() != 2 || !is_name(l.t[1])) fail(l, "'define' wants a NAME");
      if (defines_.count(l.t[1])) fail(l, "'" + l.t[1] + "' defined twice");
      // Elements of a `std::map` stay where they are as others are added, so the pointer holds
      // while the define is open.
      define_ = &defines_[l.t[1]];
      define_line_ = l;
      return;
    }
    if (kw == "figure") {
      if (model_) fail(l, "'figure' inside a model");
      figure(l);
      return;
    }
    if (kw == "model") {
      if (model_) fail(l, "'model' inside a model");
      if (l.t.size() != 2 || !is_resource_name(l.t[1]))
        fail(l, "'model' wants a resource NAME like cha/cha00");
      // Names are compared across the included files too, since two models of one name would be
      // written to the same file.
      for (const auto& m : out_.models)
        if (m.name == l.t[1]) fail(l, "model '" + l.t[1] + "' described twice");
      out_.models.emplace_back();
      // Points into a vector that may move when it grows. That is sound because a second `model`
      // is refused until `end_model` clears the pointer.
      model_ = &out_.models.back();
      model_->name = l.t[1];
      model_->line = l.number;
      model_->file = l.file;
      model_line_ = l;
      clip_ = -1;
      // The statement limit counts for each model separately.
      statements_ = 0;
      return;
    }
    if (!model_) fail(l, "'" + kw + "' outside a model");
    statement(l, 0);
  }

  // Handles one line of the open model. `depth` is the number of `use` levels around it, 0 for a
  // line written in the model itself.
  void statement(const Line& l, int depth) {
    at_line(l);
    if (++statements_ > kMaxStatements) fail(l, "the model grows too large (its defines used too often)");
    const std::string& kw = l.t[0];
    // Only an `end` written in the model closes it. A define stores no bare `end`, but a word like
    // `$x` can expand to one, and it is then refused as unknown.
    if (kw == "end" && l.t.size() == 1 && depth == 0) return end_model(l);
    if (kw == "use") return use(l, depth);
    if (kw == "node") return node(l);
    if (kw == "material") return material(l);
    if (kw == "picture") return picture(l);
    if (kw == "mesh") return mesh(l);
    if (kw == "skin") return skin(l);
    if (kw == "variant") return variant(l);
    if (kw == "clip") return clip(l);
    if (kw == "key") return key(l);
    fail(l, "unknown statement '" + kw + "'");
  }

  // Runs the define's lines as if they stood here. A nested `use` sees only the values passed to
  // it, so an outer value must be handed on, as in `side=$side`.
  void use(const Line& l, int depth) {
    if (l.t.size() < 2) fail(l, "'use' wants a NAME");
    auto it = defines_.find(l.t[1]);
    if (it == defines_.end()) fail(l, "no 'define " + l.t[1] + "' before this");
    if (depth >= kMaxUseDepth) fail(l, "'use' nested too deep");
    std::map<std::string, std::string> vars;
    for (size_t i = 2; i < l.t.size(); ++i) {
      const size_t eq = l.t[i].find('=');
      if (eq == std::string::npos || eq == 0) fail(l, "'use' wants KEY=VALUE after the NAME");
      // Unlike in `fields`, an empty value is allowed and a key given twice keeps its last value.
      // Keys the define does not mention are ignored.
      vars[l.t[i].substr(0, eq)] = l.t[i].substr(eq + 1);
    }
    for (const Line& d : it->second.lines) {
      // Works on a copy, so the define keeps its `$` words for the next use.
      Line x = d;
      for (auto& w : x.t) w = substitute(w, vars, d);
      statement(x, depth + 1);
    }
  }

  // Replaces `$name` and `${name}` in one word. With s=l, `${s}eg` gives `leg`, while `$seg` looks
  // for a value named `seg`. Inserted text is not searched again, and the result stays one word.
  std::string substitute(const std::string& w, const std::map<std::string, std::string>& vars,
                         const Line& l) {
    std::string out;
    for (size_t i = 0; i < w.size();) {
      if (w[i] != '$') {
        out += w[i++];
        continue;
      }
      size_t j = i + 1;
      std::string key;
      if (j < w.size() && w[j] == '{') {
        const size_t close = w.find('}', j);
        if (close == std::string::npos) fail(l, "'${' without '}'");
        key = w.substr(j + 1, close - j - 1);
        j = close + 1;
      } else {
        while (j < w.size() && (std::isalnum(static_cast<unsigned char>(w[j])) || w[j] == '_')) ++j;
        key = w.substr(i + 1, j - i - 1);
      }
      auto it = vars.find(key);
      // A lone `$` ends here too: its key is empty, and `use` accepts no empty key.
      if (it == vars.end()) fail(l, "no value for $" + key);
      out += it->second;
      i = j;
    }
    return out;
  }

  void figure(const Line& l) {
    if (l.t.size() < 2 || !is_name(l.t[1])) fail(l, "'figure' wants a NAME");
    if (out_.figures.count(l.t[1])) fail(l, "figure '" + l.t[1] + "' described twice");
    const Fields f = fields(l.t, 2, l.number,
                            {"skin", "hair", "coat", "coat2", "trim", "shoe", "hatc", "hatb", "glow", "hs",
                             "low", "hat", "gear"});
    FigureLook look;
    look.line = l.number;
    struct C {
      const char* k;
      Rgba* c;
    } cols[] = {{"skin", &look.skin},   {"hair", &look.hair}, {"coat", &look.coat},
                {"coat2", &look.coat2}, {"trim", &look.trim}, {"shoe", &look.shoe},
                {"hatc", &look.hatc},   {"hatb", &look.hatb}, {"glow", &look.glow}};
    // Colours not given keep the defaults of `FigureLook`. The style names below are checked after
    // the merge, defaults included.
    for (auto& c : cols)
      if (f.has(c.k)) *c.c = colour(f.get(c.k), l.number, c.k);
    if (f.has("hs")) look.hs = f.get("hs");
    if (f.has("low")) look.low = f.get("low");
    if (f.has("hat")) look.hat = f.get("hat");
    if (f.has("gear")) look.gear = f.get("gear");
    if (!figure_hair_known(look.hs)) fail(l, "unknown hair style `" + look.hs + "`");
    if (!figure_low_known(look.low)) fail(l, "unknown `low=" + look.low + "` (legs or skirt)");
    if (!figure_hat_known(look.hat)) fail(l, "unknown hat `" + look.hat + "`");
    if (!figure_gear_known(look.gear)) fail(l, "unknown gear `" + look.gear + "`");
    out_.figures[l.t[1]] = look;
  }

  // Gives -1 for an unknown name. Like the other lookups it needs an open model.
  int node_index(const std::string& name) const {
    const auto& nodes = model_->data.nodes;
    for (size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i].name == name) return static_cast<int>(i);
    return -1;
  }

  // Climbs from the node to the top, putting each parent's rotation on the left so that the node's
  // own acts first. It ends because a parent's index is always lower than its child's. Scales and
  // positions are left out, as only directions are turned by it.
  Q rest_rotation(int n) const {
    Q q;
    for (int i = n; i >= 0; i = model_->data.nodes[static_cast<size_t>(i)].parent) {
      const gp::Rot& r = model_->data.nodes[static_cast<size_t>(i)].rotation;
      q = qmul(Q{r.x, r.y, r.z, r.w}, q);
    }
    return q;
  }

  void node(const Line& l) {
    if (l.t.size() < 2 || !is_name(l.t[1])) fail(l, "'node' wants a NAME");
    if (node_index(l.t[1]) >= 0) fail(l, "node '" + l.t[1] + "' given twice");
    if (static_cast<int>(model_->data.nodes.size()) >= gp::kModelMaxNodes) fail(l, "too many nodes");
    const Fields f = fields(l.t, 2, l.number, {"parent", "at", "turn", "scale"});
    gp::ModelNode n;
    n.name = l.t[1];
    if (f.has("parent")) {
      // Only nodes already listed are found, which rules out loops and a node being its own
      // parent.
      n.parent = node_index(f.get("parent"));
      if (n.parent < 0) fail(l, "no node '" + f.get("parent") + "' before this");
    }
    if (f.has("at")) {
      const V p = vec3(f.get("at"), l.number, "at");
      n.translation = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
    }
    if (f.has("turn")) {
      const Q q = euler(vec3(f.get("turn"), l.number, "turn"));
      n.rotation = {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
                    static_cast<float>(q.w)};
    }
    if (f.has("scale")) {
      const V s = vec3(f.get("scale"), l.number, "scale");
      // Negative factors pass here, unlike in a mesh's `size`.
      if (s.x == 0 || s.y == 0 || s.z == 0) fail(l, "`scale` must not be 0");
      n.scale = {static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.z)};
    }
    const int index = static_cast<int>(model_->data.nodes.size());
    // The index is that of the node about to be added, so no other node may be appended in
    // between.
    if (n.parent >= 0) model_->data.nodes[static_cast<size_t>(n.parent)].children.push_back(index);
    model_->data.nodes.push_back(n);
  }

  int material_index(const std::string& name) const {
    const auto& ms = model_->data.materials;
    for (size_t i = 0; i < ms.size(); ++i)
      if (ms[i].name == name) return static_cast<int>(i);
    return -1;
  }

  int picture_index(const std::string& name) const {
    const auto& ps = model_->pictures;
    for (size_t i = 0; i < ps.size(); ++i)
      if (ps[i].name == name) return static_cast<int>(i);
    return -1;
  }

  void material(const Line& l) {
    if (l.t.size() < 2 || !is_name(l.t[1])) fail(l, "'material' wants a NAME");
    if (material_index(l.t[1]) >= 0) fail(l, "material '" + l.t[1] + "' given twice");
    if (static_cast<int>(model_->data.materials.size()) >= gp::kModelMaxMaterials)
      fail(l, "too many materials");
    const Fields f = fields(l.t, 2, l.number, {"colour", "picture"});
    gp::ModelMaterial m;
    m.name = l.t[1];
    if (f.has("colour")) {
      const Rgba c = colour(f.get("colour"), l.number, "colour");
      m.colour = {c.r, c.g, c.b, c.a};
    }
    if (f.has("picture")) {
      // An index into the model's pictures. `make_model` encodes one texture for each picture in
      // the same order, so it serves as the texture index as well.
      m.texture = picture_index(f.get("picture"));
      if (m.texture < 0) fail(l, "no picture '" + f.get("picture") + "' before this");
    }
    model_->data.materials.push_back(m);
  }

  // Records what to draw and checks it now, while the line number is at hand; the drawing waits
  // for `make_model`.
  void picture(const Line& l) {
    if (l.t.size() < 3 || !is_name(l.t[1])) fail(l, "'picture' wants a NAME and a KIND");
    if (picture_index(l.t[1]) >= 0) fail(l, "picture '" + l.t[1] + "' given twice");
    if (static_cast<int>(model_->pictures.size()) >= gp::kModelMaxTextures) fail(l, "too many pictures");
    ModelPicture p;
    p.name = l.t[1];
    p.line = l.number;
    const std::string& kind = l.t[2];
    if (kind == "sheet" || kind == "strip") {
      const Fields f = fields(l.t, 3, l.number, {"figure", "cells"});
      p.kind = kind == "sheet" ? ModelPicture::Kind::Sheet : ModelPicture::Kind::Strip;
      p.figure = f.need("figure");
      // `make_model` looks the figure up with `at`, which would throw if an unknown name got
      // through here.
      if (!out_.figures.count(p.figure)) fail(l, "no figure '" + p.figure + "' before this");
      if (p.kind == ModelPicture::Kind::Strip)
        p.cells = whole(f.need("cells"), l.number, "cells", 3, 4);
      else if (f.has("cells"))
        fail(l, "a sheet always has 16 cells");
    } else if (kind == "shadow") {
      const Fields f = fields(l.t, 3, l.number, {"size"});
      p.kind = ModelPicture::Kind::Shadow;
      if (f.has("size")) p.size = whole(f.get("size"), l.number, "size", 8, 512);
    } else if (kind == "skin") {
      // The result is dropped; the call is there to refuse words after the kind.
      fields(l.t, 3, l.number, {});
      if (!model_->has_skin) fail(l, "a skin picture wants the model's 'skin' before it");
      p.kind = ModelPicture::Kind::Skin;
    } else {
      fail(l, "unknown picture kind '" + kind + "' (sheet, strip, shadow or skin)");
    }
    model_->pictures.push_back(p);
  }

  // Has to come before the model's variants, zones and skin pictures, which test `has_skin` when
  // they are read.
  void skin(const Line& l) {
    if (model_->has_skin) fail(l, "'skin' given twice");
    const Fields f = fields(l.t, 1, l.number, {"pattern", "colours"});
    model_->skin.line = l.number;
    if (f.has("pattern")) model_->skin.pattern = f.get("pattern");
    if (!skin_pattern_known(model_->skin.pattern)) fail(l, "unknown pattern `" + model_->skin.pattern + "`");
    model_->skin.colours = skin_colours(f.need("colours"), l.number);
    model_->has_skin = true;
  }

  SkinColours skin_colours(const std::string& s, int line) {
    SkinColours c;
    size_t i = 0;
    for (int k = 0; k < 4; ++k) {
      const size_t j = s.find(',', i);
      // The first three colours must be followed by a comma and the fourth must not, so three
      // colours and five are both refused.
      if ((k < 3) != (j != std::string::npos))
        refuse(line, "`colours` wants four colours: skin,belly,dark,eye");
      c.c[static_cast<size_t>(k)] =
          colour(s.substr(i, j == std::string::npos ? std::string::npos : j - i), line, "colours");
      i = j + 1;
    }
    return c;
  }

  void variant(const Line& l) {
    if (!model_->has_skin) fail(l, "'variant' wants the model's 'skin' before it");
    if (l.t.size() < 2) fail(l, "'variant' wants a NUMBER");
    // The range is one byte, matching the byte `monster_skins_used` takes the variant from.
    const int v = whole(l.t[1], l.number, "variant", 0, 255);
    const Fields f = fields(l.t, 2, l.number, {"colours"});
    if (model_->variant_colours.count(v)) fail(l, "variant " + l.t[1] + " given twice");
    // Variant 0 has a second use: its colours replace the skin's own in the picture inside the
    // model.
    model_->variant_colours[v] = skin_colours(f.need("colours"), l.number);
  }

  // Builds the triangles at once. The shades depend on the node's resting rotation, which is final
  // by now because a node and its parents cannot change once given.
  void mesh(const Line& l) {
    if (l.t.size() < 3) fail(l, "'mesh' wants a NODE and a SHAPE");
    const int n = node_index(l.t[1]);
    if (n < 0) fail(l, "no node '" + l.t[1] + "' before this");
    MeshSpec m;
    m.shape = l.t[2];
    if (!shape_known(m.shape))
      fail(l, "unknown shape '" + m.shape + "' (quad ground box wedge ball cylinder cone)");
    const Fields f = fields(l.t, 3, l.number, {"material", "size", "at", "turn", "segments", "uv", "zone"});
    const int mat = material_index(f.need("material"));
    if (mat < 0) fail(l, "no material '" + f.get("material") + "' before this");
    if (f.has("size")) {
      const bool flat = m.shape == "quad" || m.shape == "ground";
      const auto s = numbers(f.get("size"), flat ? 2 : 3, l.number, "size");
      // A flat shape takes two numbers, width and height for a quad, width and depth for the
      // ground. The missing one is 1, not 0, because `make_mesh` divides the normal by each size.
      m.size = m.shape == "quad"     ? V{s[0], s[1], 1}
               : m.shape == "ground" ? V{s[0], 1, s[1]}
                                     : V{s[0], s[1], s[2]};
      if (m.size.x <= 0 || m.size.y <= 0 || m.size.z <= 0) fail(l, "`size` must be above 0");
    }
    if (f.has("at")) m.at = vec3(f.get("at"), l.number, "at");
    if (f.has("turn")) m.turn = vec3(f.get("turn"), l.number, "turn");
    if (f.has("segments")) m.segments = whole(f.get("segments"), l.number, "segments", 3, kMaxSegments);
    if (f.has("uv") && f.has("zone")) fail(l, "`uv` and `zone` together");
    if (f.has("uv")) {
      const auto r = numbers(f.get("uv"), 4, l.number, "uv");
      m.has_uv = true;
      m.uv = {static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2]),
              static_cast<float>(r[3])};
    }
    if (f.has("zone")) {
      if (!model_->has_skin) fail(l, "`zone` wants the model's 'skin' before it");
      if (!skin_zone_from_name(f.get("zone"), m.zone)) fail(l, "unknown zone `" + f.get("zone") + "`");
      m.has_zone = true;
    }
    auto& d = model_->data;
    if (static_cast<int>(d.primitives.size()) >= gp::kModelMaxPrimitives) fail(l, "too many meshes");
    gp::ModelPrimitive prim = make_mesh(m, rest_rotation(n));
    prim.material = mat;
    // The node notes the index before the mesh is added. `end_model` renumbers these later.
    d.nodes[static_cast<size_t>(n)].primitives.push_back(static_cast<int>(d.primitives.size()));
    d.primitives.push_back(std::move(prim));
  }

  void clip(const Line& l) {
    if (l.t.size() < 2 || !is_name(l.t[1])) fail(l, "'clip' wants a NAME");
    auto& clips = model_->data.clips;
    for (const auto& c : clips)
      if (c.name == l.t[1]) fail(l, "clip '" + l.t[1] + "' given twice");
    if (static_cast<int>(clips.size()) >= gp::kModelMaxClips) fail(l, "too many clips");
    const Fields f = fields(l.t, 2, l.number, {}, {"loop"});
    // A clip has no `end` of its own: the next `clip` or the model's `end` closes it, and that is
    // when an empty one is found.
    close_clip();
    gp::ModelClip c;
    c.name = l.t[1];
    c.loop = f.flags.count("loop") != 0;
    clips.push_back(c);
    clip_ = static_cast<int>(clips.size()) - 1;
    clip_line_ = l;
  }

  // Adds one channel, a node's moves, turns or scales over time, to the clip opened last. The
  // times and values are collected first and join the clip only when the line has passed its
  // checks.
  void key(const Line& l) {
    if (clip_ < 0) fail(l, "'key' outside a clip");
    if (l.t.size() < 4) fail(l, "'key' wants a NODE, move/turn/scale and TIME:X,Y,Z keys");
    const int n = node_index(l.t[1]);
    if (n < 0) fail(l, "no node '" + l.t[1] + "' before this");
    const gp::ModelNode& node = model_->data.nodes[static_cast<size_t>(n)];
    if (node.parent < 0) fail(l, "a clip moves the nodes under the top, never '" + l.t[1] + "' itself");
    gp::ClipChannel ch;
    ch.node = n;
    const std::string& path = l.t[2];
    if (path == "move")
      ch.path = gp::ClipPath::Translation;
    else if (path == "turn")
      ch.path = gp::ClipPath::Rotation;
    else if (path == "scale")
      ch.path = gp::ClipPath::Scale;
    else
      fail(l, "unknown key kind '" + path + "' (move, turn or scale)");
    auto& clip = model_->data.clips[static_cast<size_t>(clip_)];
    for (const auto& other : clip.channels)
      if (other.node == n && other.path == ch.path)
        fail(l, "'" + l.t[1] + " " + path + "' keyed twice in the clip");
    for (size_t i = 3; i < l.t.size(); ++i) {
      const std::string& k = l.t[i];
      const size_t colon = k.find(':');
      if (colon == std::string::npos) fail(l, "a key is TIME:X,Y,Z, not `" + k + "`");
      const double t = number(std::string_view(k).substr(0, colon), l.number, "time");
      if (t < 0 || t > 60) fail(l, "key times run from 0 to 60 seconds");
      // Times must grow strictly within a channel, so two keys at the same moment are refused.
      if (!ch.times.empty() && t <= ch.times.back()) fail(l, "key times must grow");
      const V v = vec3(std::string_view(k).substr(colon + 1), l.number, path);
      ch.times.push_back(static_cast<float>(t));
      // Keys are given from the node's resting place.
      if (ch.path == gp::ClipPath::Translation) {
        // For a node at 0,1,0 the key `0.5:0,0.2,0` stores 0,1.2,0, and a key of 0,0,0 is the
        // resting place itself.
        const V r = V{node.translation.x, node.translation.y, node.translation.z} + v;
        for (double x : {r.x, r.y, r.z}) ch.values.push_back(static_cast<float>(x));
      } else if (ch.path == gp::ClipPath::Rotation) {
        // The key's turn is on the right, so it acts first, about the node's own resting axes;
        // 0,0,0 leaves the node as it rests.
        const Q q = qmul(Q{node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w}, euler(v));
        for (double x : {q.x, q.y, q.z, q.w}) ch.values.push_back(static_cast<float>(x));
      } else {
        if (v.x == 0 || v.y == 0 || v.z == 0) fail(l, "a scale key must not be 0");
        // Scale keys multiply the resting scale, so here 1,1,1, not 0,0,0, means no change.
        for (double x : {v.x * node.scale.x, v.y * node.scale.y, v.z * node.scale.z})
          ch.values.push_back(static_cast<float>(x));
      }
    }
    if (static_cast<int>(ch.times.size()) > gp::kModelMaxKeys) fail(l, "too many keys");
    if (static_cast<int>(clip.channels.size()) >= gp::kModelMaxChannels) fail(l, "too many keyed nodes");
    // The clip lasts until the latest key of its channels.
    clip.length = std::max(clip.length, ch.times.back());
    clip.channels.push_back(std::move(ch));
  }

  // Checks the clip being left and forgets it; does nothing if none is open. Keys that all sit at
  // time 0 are refused as lasting no time.
  void close_clip() {
    if (clip_ < 0) return;
    const auto& c = model_->data.clips[static_cast<size_t>(clip_)];
    if (c.channels.empty()) fail(clip_line_, "clip '" + c.name + "' has no keys");
    if (c.length <= 0) fail(clip_line_, "clip '" + c.name + "' lasts no time");
    clip_ = -1;
  }

  void end_model(const Line& l) {
    close_clip();
    const auto& d = model_->data;
    if (d.nodes.empty()) fail(l, "model '" + model_->name + "' has no nodes");
    for (const auto& p : d.primitives) {
      if (static_cast<int>(p.vertices.size()) > gp::kModelMaxVertices) fail(l, "a mesh has too many corners");
    }
    // The primitives node by node, in the order of the nodes, as the model
    // file lists them.
    auto& m = model_->data;
    // Moving is fine because each primitive belongs to exactly one node. With meshes given to
    // nodes A, B, A, the lists A{0,2} B{1} become A{0,1} B{2}.
    std::vector<gp::ModelPrimitive> prims;
    for (auto& n : m.nodes)
      for (int& i : n.primitives) {
        prims.push_back(std::move(m.primitives[static_cast<size_t>(i)]));
        i = static_cast<int>(prims.size()) - 1;
      }
    m.primitives = std::move(prims);
    model_ = nullptr;
  }

  ModelSet& out_;
  // Held by reference, so the loader must outlive the parser; it may be empty, and then `include`
  // is refused.
  const ModelLoader& loader_;
  std::map<std::string, Define> defines_;
  // The define being filled, or null outside one.
  Define* define_ = nullptr;
  Line define_line_;
  // The open model, or null. The handlers behind `statement` use it without a test, as `take` lets
  // no line through to them without one.
  ModelSource* model_ = nullptr;
  Line model_line_;
  // Index of the open clip in the model's clips, or -1.
  int clip_ = -1;
  Line clip_line_;
  int statements_ = 0;
};

bool read_text(const fs::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

}  // namespace

// Fills a set of its own and moves it out at the end, so on an error `out` is left as it was and
// only `err` is written.
bool parse_models(std::string_view text, ModelSet& out, ModelError& err, const ModelLoader& loader) {
  ModelSet set;
  Parser parser(set, loader);
  try {
    parser.run(text, "", 0);
    parser.finish();
  } catch (const Refusal& r) {
    err = {r.line, r.what, parser.error_file};
    return false;
  }
  out = std::move(set);
  return true;
}

// Turns a parsed model into the data to be written by drawing its pictures. On failure `why` comes
// from the encoder and `out` holds only part of the textures.
bool make_model(const ModelSet& set, const ModelSource& m, gp::ModelData& out, std::string& why) {
  out = m.data;
  out.textures.clear();
  for (const ModelPicture& p : m.pictures) {
    Image im;
    switch (p.kind) {
      case ModelPicture::Kind::Sheet:
        im = draw_figure_sheet(set.figures.at(p.figure));
        break;
      case ModelPicture::Kind::Strip:
        im = draw_figure_strip(set.figures.at(p.figure), p.cells);
        break;
      case ModelPicture::Kind::Shadow:
        im = draw_shadow_picture(p.size);
        break;
      case ModelPicture::Kind::Skin: {
        // The model carries variant 0 if its colours are given, otherwise the colours of the
        // `skin` line.
        auto it = m.variant_colours.find(0);
        im = draw_skin(m.skin, it != m.variant_colours.end() ? it->second : m.skin.colours);
        break;
      }
    }
    std::vector<uint8_t> png;
    if (!encode_png(im, png, why)) return false;
    out.textures.push_back(std::move(png));
  }
  return true;
}

// Numbers below 23 are `mon/mon00` to `mon/mon22`; from 23 on the count starts again, so 23 is
// `mon/boss00` and 37 is `mon/boss14`.
std::string monster_model_name(int model) {
  const bool boss = model >= 23;
  const int n = boss ? model - 23 : model;
  std::string num = std::to_string(n);
  if (num.size() < 2) num = "0" + num;
  return (boss ? "mon/boss" : "mon/mon") + num;
}

// The inverse of the function above, found by trying the 38 numbers. Comparing whole names means
// `mon/mon5` is not taken for `mon/mon05`. Other models, such as figures, give -1.
int monster_model_number(std::string_view name) {
  for (int m = 0; m < 38; ++m)
    if (name == monster_model_name(m)) return m;
  return -1;
}

std::vector<std::array<int, 2>> monster_skins_used(const std::vector<MonsterSource>& monsters) {
  std::set<std::array<int, 2>> seen;
  std::vector<std::array<int, 2>> out;
  for (const auto& m : monsters) {
    if (m.dat[0] < 0) continue;  // no model
    // The low byte is the model and the next one the variant: 517 is 2 * 256 + 5, so model 5,
    // variant 2.
    const std::array<int, 2> k{m.dat[0] & 255, (m.dat[0] >> 8) & 255};
    if (seen.insert(k).second) out.push_back(k);
  }
  // Sorted by model, then variant, so the order of the output does not depend on that of the
  // monsters.
  std::sort(out.begin(), out.end());
  return out;
}

// The text and the monsters' needs are checked before the first file is written, so a mistake
// there leaves the output untouched. A failure while drawing or writing stops the run and leaves
// the files already written.
bool build_models(const fs::path& dir, const fs::path& out, const std::vector<MonsterSource>& monsters,
                  std::ostream& log) {
  const fs::path main = dir / "models.txt";
  std::string text;
  if (!read_text(main, text)) {
    log << "worldbuild: cannot read " << main.string() << "\n";
    return false;
  }
  ModelLoader loader = [&dir](const std::string& name, std::string& t, std::string& why) {
    // Slashes are not allowed and neither is a leading dot, so a name can only mean an entry of
    // `dir` itself.
    const bool plain = !name.empty() && name[0] != '.' && std::all_of(name.begin(), name.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
    if (!plain) {
      why = "only a file beside this one can be included";
      return false;
    }
    if (!read_text(dir / name, t)) {
      why = "no such file";
      return false;
    }
    return true;
  };
  ModelSet set;
  ModelError err;
  if (!parse_models(text, set, err, loader)) {
    log << "worldbuild: models/" << (err.file.empty() ? "models.txt" : err.file) << ":" << err.line << ": "
        << err.what << "\n";
    return false;
  }
  // The pointers lead into `set.models`, which must not change from here on.
  std::map<int, const ModelSource*> by_monster;
  for (const auto& m : set.models)
    if (const int n = monster_model_number(m.name); n >= 0) by_monster[n] = &m;
  // The skins loop at the end relies on this check when it calls `by_monster.at` and uses the
  // model's skin.
  for (const auto& [model, variant] : monster_skins_used(monsters)) {
    auto it = by_monster.find(model);
    if (it == by_monster.end()) {
      log << "worldbuild: models: no model " << monster_model_name(model) << ", which monsters.txt uses\n";
      return false;
    }
    if (!it->second->has_skin) {
      log << "worldbuild: models/" << it->second->file << ":" << it->second->line << ": " << it->second->name
          << " has no 'skin', which monsters.txt's variants need\n";
      return false;
    }
  }
  auto save = [&log](const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    // The error code is not looked at: if the directory is missing after all, the write below
    // fails and reports it.
    fs::create_directories(file.parent_path(), ec);
    std::string why;
    if (!write_bytes(file, bytes, why)) {
      log << "worldbuild: cannot write " << file.string() << ": " << why << "\n";
      return false;
    }
    return true;
  };
  for (const auto& m : set.models) {
    gp::ModelData data;
    std::string why;
    if (!make_model(set, m, data, why)) {
      log << "worldbuild: models/" << m.file << ":" << m.line << ": " << why << "\n";
      return false;
    }
    if (!save(out / (m.name + ".glb"), write_glb(data))) return false;
  }
  for (const auto& [model, variant] : monster_skins_used(monsters)) {
    const ModelSource& m = *by_monster.at(model);
    auto given = m.variant_colours.find(variant);
    // Colours given by a `variant` line win; for other variants they are worked out from the
    // skin's own and the number.
    const SkinColours c =
        given != m.variant_colours.end() ? given->second : skin_variant_colours(m.skin.colours, variant);
    std::vector<uint8_t> png;
    std::string why;
    if (!encode_png(draw_skin(m.skin, c), png, why)) {
      log << "worldbuild: " << m.name << "p" << variant << ": " << why << "\n";
      return false;
    }
    // The skin lies beside its model: model 5, variant 2 becomes `mon/mon05p2.png`.
    if (!save(out / (m.name + "p" + std::to_string(variant) + ".png"), png)) return false;
  }
  return true;
}

}  // namespace worldbuild
