/*
 * Turns a character's look and a numbered pose into pixels. A pose is a row of joint angles;
 * Painter works the joints out from the hip, queues flat shapes from the back of the body to the
 * front, and hands the list on to be drawn. Shapes are laid out in upright, right-facing cell
 * coordinates with y growing downward, and the shared helpers apply the lying-down turn and the
 * hurt or weak tint on the way into the list. The cell function draws one pose and clears its
 * edge; sheet and strip are built by calling it repeatedly.
 */
#include "figure_art.h"

#include <cmath>
#include <vector>

#include "op_build.h"

namespace worldbuild {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kGround = 94;  // the feet's row in a cell
constexpr int kMargin = 2;      // rows and columns kept clear round every cell

// These lists decide which names pass the checks, while Painter compares the same words again by
// itself. A name added here without a branch there is accepted but draws nothing of its own, as
// "none", "legs" and "short" do on purpose: they leave the basic figure as it is.
constexpr const char* kHair[] = {"short", "spiky", "long", "bun"};
constexpr const char* kLow[] = {"legs", "skirt"};
constexpr const char* kHats[] = {"none", "wizard", "helmet", "horned", "hood", "bandana"};
constexpr const char* kGear[] = {"none", "sword", "staff", "axe", "bow", "dagger", "spear"};

template <size_t N>
bool known(const char* const (&names)[N], const std::string& s) {
  // Comparing with a std::string compares the text, not the pointers, so the match is exact and
  // case matters.
  for (const char* n : names)
    if (s == n) return true;
  return false;
}

// Joint angles in degrees: 0 points straight down, positive turns toward
// the way the figure faces.  Knees bend back, elbows forward.
struct Pose {
  // Lean tilts the trunk, forward when positive; drop lowers the hip in pixels. Nothing pins the
  // feet to the ground, so drop and the leg angles have to be tuned together. The kneeling pose
  // drops the hip by 12 to y 77, and its front leg (hip 70, knee 70) reaches 4.4 + 13 further, to
  // about 94.
  double lean, drop;
  // The table below fills these fields by position, so a field added or moved here shifts the
  // meaning of every row.
  double back_sh, back_el, front_sh, front_el;
  double back_hip, back_knee, front_hip, front_knee;
  double gear;  // the held thing's direction from the forearm
  double glow;  // the light of a spell in the front hand, its radius
  int tint;     // 0 none, 1 hurt, 2 weak
  bool lying;
};

// The sixteen pictures of the battle, in cell order.
constexpr Pose kPoses[kFigureCells] = {
    {0, 0, -12, 15, 18, 40, -6, 4, 8, 6, 100, 0, 0, false},        // idle
    {0, 1, -10, 18, 16, 44, -6, 6, 8, 8, 104, 0, 0, false},        // idle, breathing in
    {2, 0, -14, 12, 22, 36, -8, 4, 10, 4, 96, 0, 0, false},        // idle, shifting
    {12, 6, 40, 70, 50, 80, -28, 30, 26, 36, 40, 0, 0, false},     // guarding
    {6, 3, -20, 30, 35, 50, -18, 18, 18, 20, 90, 0, 0, false},     // waiting
    {6, 5, -18, 34, 38, 55, -18, 22, 18, 24, 88, 0, 0, false},     // waiting, bobbing
    {4, 1, 95, 10, 105, 10, -8, 4, 10, 4, 0, 6, 0, false},         // casting
    {2, 0, 120, 10, 135, 5, -8, 4, 10, 4, 0, 10, 0, false},        // casting, the light grown
    {-4, 0, -30, 70, 170, 5, -14, 4, 14, 4, 10, 0, 0, false},      // victory
    {-18, 3, -50, 20, -40, 30, -20, 10, 20, 26, 60, 0, 1, false},  // hurt
    {0, 0, -10, 10, 10, 10, -4, 4, 6, 8, 90, 0, 0, true},          // knocked out
    {28, 12, 10, 20, 25, 30, -30, 60, 70, 70, 60, 0, 2, false},    // weak, on one knee
    {-8, 2, -30, 20, 160, 30, -20, 10, 14, 10, 20, 0, 0, false},   // attack: winding up
    {18, 6, -40, 10, 85, 5, -35, 5, 40, 40, 10, 0, 0, false},      // attack: the blow
    {25, 8, -45, 10, 30, 0, -38, 5, 45, 50, 10, 0, 0, false},      // attack: following through
    {14, 5, -30, 10, 95, 0, -30, 5, 35, 35, 0, 0, 0, false},       // attack: thrusting
};

struct Pt {
  double x, y;
};
Pt add(Pt a, Pt b) {
  return {a.x + b.x, a.y + b.y};
}
Pt mul(Pt a, double k) {
  return {a.x * k, a.y * k};
}
// Sine goes to x and cosine to y because 0 points down: 0 gives (0, 1), 90 gives (1, 0) and 180
// gives (0, -1).
Pt dir(double deg) {
  return {std::sin(deg * kPi / 180), std::cos(deg * kPi / 180)};
}

// Draws one pose into steps, facing right; the caller mirrors it.
class Painter {
 public:
  // Both arguments are kept as references, so they must outlive the Painter.
  Painter(const FigureLook& look, const Pose& pose) : look_(look), pose_(pose) {
    if (pose.lying) {
      // Fallen on the back, the head behind, a little smaller to fit the cell.
      scale_ = 0.82;
      turn_ = -90;
      // The pivot lands on place_, and the quarter turn sends up to the left and front to the top.
      // An upright head at (40, 30) is 36 above the pivot, which scales to 29.5, so it ends near
      // (18.5, 86), with the face upward.
      pivot_ = {40, 66};
      place_ = {48, kGround - 8};
    }
  }

  // Call this once per Painter, because the list is moved out at the end. The order of the calls
  // is the layering: the far arm goes behind the trunk, the near arm and its weapon over it.
  std::vector<Op> run() {
    const Pose& p = pose_;
    const Pt hip{40, kGround - 29 + p.drop};
    const Pt up = {std::sin(p.lean * kPi / 180), -std::cos(p.lean * kPi / 180)};
    // With no lean, up is (0, -1) and side is (1, 0). Offsets built from these two tilt with the
    // trunk, while plain offsets such as {11, 0} stay level.
    const Pt side = {-up.y, up.x};  // to the front of the trunk
    const Pt shoulder = add(hip, mul(up, 22));
    const Pt head = add(shoulder, mul(up, 13));

    // The far limbs get a shade factor of about 0.8, which sets them apart from the near ones at
    // 1.0.
    arm(add(shoulder, {-2, 0}), p.back_sh, p.back_el, 0.78, false);
    leg(add(hip, {-1.5, 0}), p.back_hip, p.back_knee, 0.8);
    leg(add(hip, {1.5, 0}), p.front_hip, p.front_knee, 1.0);
    if (look_.low == "skirt") {
      // The waist follows the lean but the hem hangs straight down, 14 below the hip. Legs are 26
      // long and already drawn, so the skirt covers the thighs and leaves the shins showing.
      const Pt w = add(hip, mul(up, 3)), k = add(hip, {0, 14});
      poly({add(w, mul(side, -7.5)), add(w, mul(side, 7.5)), add(k, {11, 0}), add(k, {-11, 0})},
           col(look_.coat2));
      poly({add(k, {-11, -2.5}), add(k, {11, -2.5}), add(k, {11, 0}), add(k, {-11, 0})}, col(look_.trim));
    }
    // The trunk, its belt and collar.
    poly({add(shoulder, mul(side, -8)), add(shoulder, mul(side, 8)), add(hip, mul(side, 7)),
          add(hip, mul(side, -7))},
         col(look_.coat));
    disc(shoulder, 7.5, col(look_.coat));
    const Pt b0 = add(hip, mul(up, 3)), b1 = add(hip, mul(up, 6));
    poly({add(b0, mul(side, -7.5)), add(b0, mul(side, 7.5)), add(b1, mul(side, 7.5)),
          add(b1, mul(side, -7.5))},
         col(look_.trim));
    disc(add(shoulder, mul(side, 3)), 3, col(look_.trim));
    draw_head(head, up, side);
    arm(shoulder, p.front_sh, p.front_el, 1.0, true);
    if (p.tint == 2) disc(add(head, {11, -6}), 2.2, {0.6f, 0.8f, 1, 0.9f});  // a drop of sweat
    // The outline comes after the last shape so that it can take in the whole figure, and the
    // mirror comes last of all, turning the right-facing layout to the left.
    out_.push_back(ops::outline(1.5, {0.16f, 0.12f, 0.16f, 1}));
    out_.push_back(ops::mirror());
    return std::move(out_);
  }

 private:
  Pt at(Pt p) const {
    // This shortcut skips the scale too, which is fine only while every scaled pose is also
    // turned. A pose scaled without a turn would get smaller discs at unscaled places.
    if (turn_ == 0) return p;
    const double a = turn_ * kPi / 180, c = std::cos(a), s = std::sin(a);
    const Pt d{(p.x - pivot_.x) * scale_, (p.y - pivot_.y) * scale_};
    return {place_.x + d.x * c - d.y * s, place_.y + d.x * s + d.y * c};
  }
  Rgba col(Rgba c) const {
    // The tint borrows the alpha of c, so mixing changes the colour but not how opaque it is.
    if (pose_.tint == 1) return ops::mix(c, {1, 0.25f, 0.2f, c.a}, 0.35f);
    if (pose_.tint == 2) return ops::mix(c, {0.45f, 0.4f, 0.75f, c.a}, 0.25f);
    return c;
  }
  // Points come in figure coordinates and are placed here, so callers must not pass them through
  // at() first.
  void poly(std::vector<Pt> pts, Rgba c) {
    std::vector<double> n;
    for (Pt p : pts) {
      const Pt q = at(p);
      n.push_back(q.x);
      n.push_back(q.y);
    }
    out_.push_back(ops::poly(n, c));
  }
  void disc(Pt p, double r, Rgba c) {
    const Pt q = at(p);
    out_.push_back(ops::disc(q.x, q.y, r * scale_, c));
  }
  void ellipse(Pt p, double rx, double ry, Rgba c) {
    const Pt q = at(p);
    // Swapping the radii stands in for rotating the ellipse, which holds only because the one turn
    // in use is a quarter turn. Any other angle would need a real rotation.
    if (turn_ != 0) std::swap(rx, ry);
    out_.push_back(ops::ellipse(q.x, q.y, rx * scale_, ry * scale_, c));
  }
  // A rounded bar from a to b.
  void bar(Pt a, Pt b, double w, Rgba c) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // n is half the width, at right angles to the bar. When both ends coincide the length is 0, so
    // a fixed offset avoids the division and the two end discs leave a round dot.
    const Pt n = len > 0 ? Pt{-dy / len * w / 2, dx / len * w / 2} : Pt{w / 2, 0};
    poly({add(a, n), add(b, n), add(b, mul(n, -1)), add(a, mul(n, -1))}, c);
    disc(a, w / 2, c);
    disc(b, w / 2, c);
  }

  void leg(Pt hip, double a, double knee, float k) {
    const Pt kn = add(hip, mul(dir(a), 13));
    // The knee angle is subtracted, which swings the shin backward. In the kneeling pose the back
    // leg has hip -30 and knee 60, so its shin points to -90, flat along the ground.
    const Pt foot = add(kn, mul(dir(a - knee), 13));
    bar(hip, kn, 7, col(ops::shade(look_.coat2, k)));
    bar(kn, foot, 6, col(ops::shade(look_.coat2, k)));
    ellipse(add(foot, {2.5, 1.5}), 5, 3, col(ops::shade(look_.shoe, k)));
  }

  void arm(Pt sh, double a, double el, float k, bool front) {
    const Pt elbow = add(sh, mul(dir(a), 11));
    // The elbow angle is added, so the forearm swings forward, and the weapon's angle is added on
    // top of that. For the blow, 85 + 5 sets the forearm level at 90 and a gear angle of 10 points
    // the weapon to 100, slightly above level.
    const double fa = a + el;
    const Pt hand = add(elbow, mul(dir(fa), 10));
    bar(sh, elbow, 6, col(ops::shade(look_.coat, k)));
    bar(elbow, hand, 5.5, col(ops::shade(look_.coat, k)));
    if (front) {
      // Weapon and spell light go in before the hand's disc, so the fist closes over the grip.
      gear(hand, fa + pose_.gear);
      if (pose_.glow > 0) {
        const Pt q = at(hand);
        out_.push_back(ops::glow(q.x, q.y, pose_.glow * 2.2, ops::alpha(look_.glow, 0.8f)));
        disc(hand, pose_.glow * 0.5, ops::alpha(look_.glow, 0.9f));
      }
    }
    disc(hand, 3, col(ops::shade(look_.skin, k)));
  }

  void gear(Pt h, double a) {
    // d runs along the weapon and n across it; each shape below is measured from the hand in these
    // two directions. Negative steps along d are the part sticking out behind the fist. A name
    // without a branch, "none" included, draws nothing.
    const Pt d = dir(a), n{-d.y, d.x};
    const Rgba steel{0.85f, 0.88f, 0.95f, 1}, wood{0.55f, 0.36f, 0.18f, 1}, gold{0.9f, 0.75f, 0.25f, 1};
    const std::string& g = look_.gear;
    if (g == "sword" || g == "dagger") {
      // The blade's point lies 4 past len, so a sword reaches 26 from the hand and a dagger 16.
      const double len = g == "sword" ? 22 : 12;
      bar(add(h, mul(d, -4)), h, 3, col(wood));
      bar(add(h, mul(n, -4)), add(h, mul(n, 4)), 2.5, col(gold));
      poly({add(h, mul(n, 1.8)), add(add(h, mul(d, len)), mul(n, 1.2)), add(h, mul(d, len + 4)),
            add(add(h, mul(d, len)), mul(n, -1.2)), add(h, mul(n, -1.8))},
           col(steel));
    } else if (g == "staff") {
      bar(add(h, mul(d, -12)), add(h, mul(d, 22)), 3, col(wood));
      disc(add(h, mul(d, 25)), 4.5, col(look_.glow));
      disc(add(h, mul(d, 25)), 2, {1, 1, 1, 0.8f});
    } else if (g == "spear") {
      bar(add(h, mul(d, -14)), add(h, mul(d, 24)), 2.6, col(wood));
      poly({add(add(h, mul(d, 23)), mul(n, 3)), add(h, mul(d, 33)), add(add(h, mul(d, 23)), mul(n, -3))},
           col(steel));
    } else if (g == "axe") {
      bar(add(h, mul(d, -4)), add(h, mul(d, 18)), 3, col(wood));
      const Pt c = add(h, mul(d, 15));
      poly({add(c, mul(d, 4)), add(add(c, mul(d, 7)), mul(n, 9)), add(add(c, mul(d, -5)), mul(n, 9)),
            add(c, mul(d, -2))},
           col(steel));
    } else if (g == "bow") {
      // Held upright across the arm, the string toward the body.
      const Pt tip1 = add(add(h, mul(n, 14)), mul(d, -3)), tip2 = add(add(h, mul(n, -14)), mul(d, -3));
      const Pt mid = add(h, mul(d, 4));
      bar(tip1, add(add(h, mul(n, 7)), mul(d, 3)), 2.6, col(wood));
      bar(add(add(h, mul(n, 7)), mul(d, 3)), mid, 2.6, col(wood));
      bar(mid, add(add(h, mul(n, -7)), mul(d, 3)), 2.6, col(wood));
      bar(add(add(h, mul(n, -7)), mul(d, 3)), tip2, 2.6, col(wood));
      bar(tip1, tip2, 0.8, {0.95f, 0.95f, 0.9f, 1});
    }
  }

  void draw_head(Pt h, Pt up, Pt side) {
    const Rgba hair = col(look_.hair), skin = col(look_.skin), hatc = col(look_.hatc), hatb = col(look_.hatb);
    const std::string& hs = look_.hs;
    // A hood replaces the hair altogether: its disc goes behind the face, and each hair shape is
    // skipped.
    const bool hood = look_.hat == "hood";
    if (hood) disc(add(h, {-1, 0}), 13.5, hatc);
    if (!hood && hs == "long") bar(add(h, {-7, 0}), add(h, {-8, 20}), 11, hair);
    if (!hood && hs == "bun") disc(add(h, {-9, -8}), 5.5, hair);
    if (!hood) disc(h, 12, hair);
    if (!hood && hs == "spiky")
      for (int i = 0; i < 4; ++i) {
        // The angles 200, 240, 280 and 320 run from just behind the crown down to the nape. Each
        // tip is turned 12 degrees further than its base, so the spikes sweep backward.
        const double a = 200 + i * 40;  // round the back of the head
        const Pt base = add(h, mul(dir(a), 10)), tip = add(h, mul(dir(a + 12), 17));
        poly({add(base, mul(dir(a + 90), 4)), tip, add(base, mul(dir(a - 90), 4))}, hair);
      }
    // The face, turned to the front.
    ellipse(add(add(h, mul(side, 3.5)), mul(up, -1.5)), 8.5, 9, skin);
    if (!hood && hs != "spiky")
      poly({add(h, {-6, -11}), add(h, {9, -9}), add(h, {10, -4}), add(h, {-2, -6})}, hair);
    if (!hood && hs == "spiky")
      poly({add(h, {-4, -12}), add(h, {10, -8}), add(h, {6, -4}), add(h, {-2, -7})}, hair);
    disc(add(add(h, mul(side, 7.5)), mul(up, 0.5)), 1.8, {0.12f, 0.08f, 0.12f, 1});  // the eye
    disc(add(add(h, mul(side, 5.5)), mul(up, -3.5)), 1.6, ops::alpha({1, 0.45f, 0.45f, 1}, 0.45f));
    const std::string& hat = look_.hat;
    if (hat == "wizard") {
      ellipse(add(h, mul(up, 9)), 15, 3, hatc);
      poly({add(add(h, mul(up, 9)), mul(side, -9)), add(add(h, mul(up, 9)), mul(side, 8)),
            add(add(h, mul(up, 28)), mul(side, -9))},
           hatc);
      poly({add(add(h, mul(up, 9)), mul(side, -8.5)), add(add(h, mul(up, 9)), mul(side, 7.5)),
            add(add(h, mul(up, 12)), mul(side, 7)), add(add(h, mul(up, 12)), mul(side, -8))},
           hatb);
    } else if (hat == "helmet" || hat == "horned") {
      // The wedge goes straight into the list, so position, size and angle are converted by hand.
      // Its angle is 90 for an upright head, 62 at a lean of 28, and 180 when lying with a turn of
      // -90.
      const Pt q = at(h);
      out_.push_back(
          ops::wedge(q.x, q.y - 1.5 * scale_, 0, 12.8 * scale_, 90 - pose_.lean - turn_, 190, hatc));
      poly({add(add(h, mul(up, 2)), mul(side, -12.5)), add(add(h, mul(up, 2)), mul(side, 12)),
            add(add(h, mul(up, 5)), mul(side, 12)), add(add(h, mul(up, 5)), mul(side, -12.5))},
           hatb);
      if (hat == "horned")
        poly({add(add(h, mul(up, 6)), mul(side, -5)), add(add(h, mul(up, 18)), mul(side, -12)),
              add(add(h, mul(up, 8)), mul(side, 1))},
             ops::mix(hatb, {1, 1, 1, 1}, 0.3f));
    } else if (hat == "bandana") {
      poly({add(add(h, mul(up, 5)), mul(side, -12)), add(add(h, mul(up, 7)), mul(side, 11)),
            add(add(h, mul(up, 10)), mul(side, 10)), add(add(h, mul(up, 9)), mul(side, -12))},
           hatc);
      poly({add(add(h, mul(up, 7)), mul(side, -11)), add(add(h, mul(up, 2)), mul(side, -19)),
            add(add(h, mul(up, 0)), mul(side, -16))},
           hatb);
    } else if (hood) {
      out_.push_back(ops::ring(at(h).x, at(h).y, 13.5 * scale_, 2 * scale_, hatb));
    }
  }

  const FigureLook& look_;
  const Pose& pose_;
  double scale_ = 1, turn_ = 0;
  Pt pivot_{0, 0}, place_{0, 0};
  std::vector<Op> out_;
};

// Zeroes colour and alpha alike in the outer two rows and columns; an 80 x 100 cell keeps columns
// 2 to 77 and rows 2 to 97. The buffer must hold width x height x 4 bytes.
void clear_border(Image& im) {
  for (int y = 0; y < im.height; ++y)
    for (int x = 0; x < im.width; ++x)
      if (x < kMargin || y < kMargin || x >= im.width - kMargin || y >= im.height - kMargin)
        std::fill_n(&im.rgba[(static_cast<size_t>(y) * im.width + x) * 4], 4, uint8_t{0});
}

}  // namespace

bool figure_hair_known(const std::string& s) {
  return known(kHair, s);
}
bool figure_low_known(const std::string& s) {
  return known(kLow, s);
}
bool figure_hat_known(const std::string& s) {
  return known(kHats, s);
}
bool figure_gear_known(const std::string& s) {
  return known(kGear, s);
}

Image draw_figure_cell(const FigureLook& look, int cell) {
  // A cell outside the range takes the nearest pose: -3 becomes 0 and 20 becomes 15. The pose is a
  // copy, so the changes for the bow leave the table alone.
  Pose pose = kPoses[std::clamp(cell, 0, kFigureCells - 1)];
  if (look.gear == "bow" && cell >= 12) {
    // An archer draws the bow instead of swinging it.
    pose.front_sh = cell == 12 ? 70 : 90;
    pose.front_el = 0;
    pose.back_sh = 80;
    pose.back_el = cell == 13 ? 100 : 60;
    pose.gear = 0;
  }
  Picture p;
  p.width = kCellW;
  p.height = kCellH;
  p.ops = Painter(look, pose).run();
  Image im = draw_picture(p);
  clear_border(im);
  return im;
}

Image draw_figure_sheet(const FigureLook& look) {
  Image sheet = ops::blank(4 * kCellW, 4 * kCellH);
  // Cell 10, for example, goes to column 2, row 2, which is pixel (160, 200) of the 320 x 400
  // sheet.
  for (int c = 0; c < kFigureCells; ++c)
    ops::blit(sheet, draw_figure_cell(look, c), (c % 4) * kCellW, (c / 4) * kCellH);
  return sheet;
}

Image draw_figure_strip(const FigureLook& look, int cells) {
  Image strip = ops::blank(cells * kCellW, kCellH);
  // Past four cells the clamp in draw_figure_cell repeats picture 15.
  for (int i = 0; i < cells; ++i) ops::blit(strip, draw_figure_cell(look, 12 + i), i * kCellW, 0);
  return strip;
}

Image draw_shadow_picture(int size) {
  Picture p;
  p.width = p.height = size;
  // Radii follow the size: at 100 the disc has 39 and the glow 48 of the 50 to the edge, just
  // inside the cleared margin. Smaller pictures lose a little of the glow's rim to that margin.
  const double c = size / 2.0;
  p.ops.push_back(ops::disc(c, c, c * 0.78, {0, 0, 0, 0.35f}));
  p.ops.push_back(ops::glow(c, c, c * 0.96, {0, 0, 0, 0.5f}));
  Image im = draw_picture(p);
  clear_border(im);
  return im;
}

}  // namespace worldbuild
