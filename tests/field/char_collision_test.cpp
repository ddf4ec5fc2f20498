// Character collision: who stands at a point or in a box, the corner slide
// of a refused step, the same-level reach test and the search in front of a
// character, on small text maps.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "field/collision/collision.h"
#include "state/save_map.h"
#include "support/text_map.h"

namespace {

using Rows = std::vector<std::string>;

// A cell is 60 units wide and high, so these 11 rows of 18 cells make a field of 1080 x 660 units.
// Column 5 of row 1 covers x 300..359 and y 60..119, exactly the box base gives to character 5.
const Rows kOpen(11, std::string(18, '.'));

// A field of the given cells with one view over the screen and the player
// in slot 0, the second member in slot 1, nobody carried and no warp.
struct Field : test::HeadlessGame {
  explicit Field(const Rows& cells = kOpen, const Rows& heights = {}) {
    test::build_text_map(*this, {cells, heights, {}});
    auto& a = app();
    test::open_field(a);
  }
  // A character that shows an image (image 1 unless told).
  void put(int slot, int x, int y, int kind = 0, int image = 1, int w = 60, int h = 60) {
    // The image number is written after place_char, so the value given here is the one that
    // stands. Tests call put again on a slot to move a character or to change its kind, image or
    // size.
    test::place_char(*this, slot, x, y, w, h, kind);
    app().gchr_image_num[static_cast<size_t>(slot)] = static_cast<int8_t>(image);
  }
  game::GameLib& a() { return app(); }
  // Answers the slot found at the point or -1. The default not_chk of -1 matches no slot and so
  // leaves nobody out.
  int32_t at_point(int num, int x, int y, int mod = 0, int chk_mode = 0, int not_chk = -1) {
    return game::chr_hit_chk_sub(gs(), app(), num, x, y, mod, chk_mode, not_chk);
  }
};

Rows with_cell(int mx, int my, char c) {
  // The row is picked first and the column second, so with_cell(5, 1, c) changes r[1][5].
  // Coordinates outside the 18 x 11 cells would index past the strings, as nothing checks them
  // here.
  Rows r = kOpen;
  r[static_cast<size_t>(my)][static_cast<size_t>(mx)] = c;
  return r;
}

// ------------------------------------------------------- point search

// Player 0 at (60, 300), second member 1 at (300, 240), mover 2 at (60, 60),
// the character looked for, 5, at (300, 60).
void base(Field& f) {
  // The four boxes are 60 x 60 and do not touch, so a probe inside one of them can meet only that
  // character. Tests that need another layout call put again after base.
  f.put(0, 60, 300);
  f.put(1, 300, 240);
  f.put(2, 60, 60);
  f.put(5, 300, 60);
}

// The probes aim at one box each: (310, 70) lies in character 5, (310, 250) in the second member
// and (70, 310) in the player. A row expecting -1 therefore shows that a rule left that one
// character out.
TEST(CharCollision, PointSearchSkipsWhomTheRulesLeaveOut) {
  using Setup = void (*)(game::GameLib&);
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing. They
    // get the game as their argument and change it after the characters are placed.
    Setup setup;
    int num, x, y, mod, chk_mode, not_chk;
    int expect;
  };
  // A box holds its left end but not its right: character 5 covers 300..359, so the probe at x 360
  // = 300 + 60 already misses it.
  const Case cases[] = {
      {"found", [](game::GameLib&) {}, 2, 310, 70, 0, 0, -1, 5},
      {"box end is outside", [](game::GameLib&) {}, 2, 360, 70, 0, 0, -1, -1},
      {"not_chk", [](game::GameLib&) {}, 2, 310, 70, 0, 0, 5, -1},
      {"itself", [](game::GameLib&) {}, 5, 310, 70, 0, 0, -1, -1},
      {"carried", [](game::GameLib& a) { a.ply_act_num = 5; }, 2, 310, 70, 0, 0, -1, -1},
      {"flag 0x20", [](game::GameLib& a) { a.gchr_flg[5] |= 0x20; }, 2, 310, 70, 0, 0, -1, -1},
      {"not alive", [](game::GameLib& a) { a.gchr_flg[5] = 0; }, 2, 310, 70, 0, 0, -1, -1},
      {"target passes all", [](game::GameLib& a) { a.gchr_flg2[5] |= 0x80; }, 2, 310, 70, 0, 0, -1, -1},
      {"mover passes all", [](game::GameLib& a) { a.gchr_flg2[2] |= 0x80; }, 2, 310, 70, 0, 0, -1, -1},
      {"rule 9 in chk_mode 1", [](game::GameLib& a) { a.gchr_move_type[5] = 9; }, 2, 310, 70, 0, 1, -1, -1},
      {"rule 9 in chk_mode 0", [](game::GameLib& a) { a.gchr_move_type[5] = 9; }, 2, 310, 70, 0, 0, -1, 5},
      {"out of view", [](game::GameLib& a) { a.gchr_x[5] = 5000; }, 2, 5010, 70, 0, 0, -1, -1},
      {"own carrier",
       [](game::GameLib& a) {
         // The flag 0x20000 goes together with the slot number in gchr_bur_chr. With both set the
         // mover's search passes over slot 5, although the probe lies in its box.
         a.gchr_flg[2] |= 0x20000;
         a.gchr_bur_chr[2] = 5;
       },
       2, 310, 70, 0, 0, -1, -1},
      {"player on the airship", [](game::GameLib& a) { a.air_ship_ofy = 1; }, 0, 310, 70, 0, 0, -1, -1},
      {"player on foot", [](game::GameLib&) {}, 0, 310, 70, 0, 0, -1, 5},
      {"airship height is the player's only", [](game::GameLib& a) { a.air_ship_ofy = 1; }, 2, 310, 70, 0, 0,
       -1, 5},
      {"second member", [](game::GameLib&) {}, 2, 310, 250, 0, 0, -1, -1},
      {"second member in a throw",
       [](game::GameLib& a) { a.scr_hensu[game::save_var::kFieldPlayerBits] = 0x02; }, 2, 310, 250, 1, 0, -1,
       1},
      {"second member, own step",
       [](game::GameLib& a) { a.scr_hensu[game::save_var::kFieldPlayerBits] = 0x02; }, 2, 310, 250, 2, 0, -1,
       -1},
      {"second member met by rule 5", [](game::GameLib& a) { a.gchr_move_type[2] = 5; }, 2, 310, 250, 0, 0,
       -1, 1},
      {"second member meets no player", [](game::GameLib&) {}, 1, 70, 310, 0, 0, -1, -1},
      {"others meet the player", [](game::GameLib&) {}, 2, 70, 310, 0, 0, -1, 0},
      {"lowest slot first", [](game::GameLib& a) { a.gchr_x[3] = 300, a.gchr_y[3] = 60; }, 2, 310, 70, 0, 0,
       -1, 3},
      {"highest slot first in chk_mode 1", [](game::GameLib& a) { a.gchr_x[3] = 300, a.gchr_y[3] = 60; }, 2,
       310, 70, 0, 1, -1, 5},
  };
  for (const Case& c : cases) {
    // Each row gets a new field, since the setups change flags, positions and variables that would
    // otherwise carry over into the next row.
    Field f;
    base(f);
    // Slot 3 waits out of reach of the probes. The two scan order rows move it onto character 5 by
    // changing its coordinates alone, which works because it is already placed here.
    f.put(3, 600, 420);
    c.setup(f.a());
    EXPECT_EQ(f.at_point(c.num, c.x, c.y, c.mod, c.chk_mode, c.not_chk), c.expect) << c.what;
  }
}

TEST(CharCollision, ImageZeroOnHoleOrWaterDoesNotBlock) {
  struct Case {
    char cell;
    int image, kind;
    int expect;
  };
  // The cell matters only for image 0 with a kind other than 3. Of the six rows just the hole and
  // the water under an invisible kind 0 character let the mover through.
  const Case cases[] = {
      {'.', 0, 0, 5},  // elsewhere an invisible character blocks
      {'o', 0, 0, -1}, {'~', 0, 0, -1},
      {'s', 0, 0, 5},  {'o', 1, 0, 5},  // one that shows an image blocks anywhere
      {'~', 0, 3, 5},                   // and kind 3 always blocks
  };
  for (const Case& c : cases) {
    // The changed cell lies under the whole box of character 5 and under nobody else, so only the
    // ground of the target differs from row to row.
    Field f(with_cell(5, 1, c.cell));
    base(f);
    f.put(5, 300, 60, c.kind, c.image);
    EXPECT_EQ(f.at_point(2, 310, 70), c.expect) << c.cell << " image " << c.image << " kind " << c.kind;
  }
}

TEST(CharCollision, PersonsBlockOnlyAFieldMonstersOwnStep) {
  struct Case {
    int person_kind, mover_kind, mod;
    int expect;
  };
  // Kinds 2 and 9 are the persons and kind 1 is the monster. A hit needs both a kind 1 mover and
  // mod 2: the same persons are passed when the mover is of kind 0, or when mod is 0 or 1.
  const Case cases[] = {
      {2, 1, 2, 5}, {9, 1, 2, 5}, {2, 0, 2, -1}, {9, 0, 2, -1}, {2, 1, 0, -1}, {9, 1, 1, -1},
  };
  for (const Case& c : cases) {
    Field f;
    base(f);
    f.put(2, 60, 60, c.mover_kind);
    f.put(5, 300, 60, c.person_kind);
    EXPECT_EQ(f.at_point(2, 310, 70, c.mod), c.expect)
        << "person " << c.person_kind << " mover " << c.mover_kind << " mod " << c.mod;
  }
}

TEST(CharCollision, HeightFlagMakesContactNeedAMatchingCorner) {
  struct Case {
    int flag_mover, flag_target;
    // One height for each of the four corners. In the last row the mover has its 2 at index 2 and
    // the target has its 2 at index 3, and that is still a match, so corners are not compared
    // pairwise.
    std::array<int8_t, 4> mover, target;
    int expect;
  };
  const Case cases[] = {
      {0, 0, {1, 1, 1, 1}, {3, 3, 3, 3}, 5},  // without the flag heights do not count
      {0x200, 0, {1, 1, 1, 1}, {3, 3, 3, 3}, -1},
      {0, 0x200, {1, 1, 1, 1}, {3, 3, 3, 3}, -1},
      {0x200, 0x200, {1, 1, 1, 1}, {3, 3, 3, 3}, -1},
      {0, 0x200, {1, 1, 2, 1}, {3, 3, 3, 2}, 5},  // any corner against any corner
  };
  for (const Case& c : cases) {
    Field f;
    base(f);
    // The flag is looked for on both sides, and one of the two having it is enough to bring the
    // heights in. The whole word is assigned, which also clears the 0x80 that would make the
    // search pass the character.
    f.a().gchr_flg2[2] = c.flag_mover;
    f.a().gchr_flg2[5] = c.flag_target;
    f.a().gchr_height[2] = c.mover;
    f.a().gchr_height[5] = c.target;
    EXPECT_EQ(f.at_point(2, 310, 70), c.expect) << c.flag_mover << " " << c.flag_target;
  }
}

TEST(CharCollision, BigMoverTestsItsSecondCellAcrossItsWalk) {
  // A rule-9 mover at (170, 60) walking down is two cells wide: a probe at
  // x 190 also asks x 130.
  struct Case {
    int move_muki, x, y;
    int expect;
  };
  // None of the probes lies in the target, so a hit can only come from the second point, 60 units
  // to the left for a vertical walk. The probe at x 165 is the telling one: its second point (105,
  // 70) would hit, but it is left of the mover's own x of 170 and gets none.
  const Case cases[] = {
      {3, 190, 70, 5},    // walking down: (130, 70) holds the character
      {5, 190, 70, 5},    // any odd direction counts as vertical
      {0, 190, 70, -1},   // walking right: the second point is (190, 10)
      {3, 165, 70, -1},   // a probe left of the mover has no second point
      {3, 190, 130, -1},  // (130, 130) lies below the character
  };
  for (const Case& c : cases) {
    Field f;
    base(f);
    f.put(2, 170, 60);
    // Rule 9 is what makes the mover two cells wide here, and its walking direction, set next,
    // decides on which axis the second point lies.
    f.a().gchr_move_type[2] = 9;
    f.a().gchr_move_muki[2] = static_cast<int8_t>(c.move_muki);
    f.put(5, 100, 40, 0, 1, 40, 40);  // 100..139 x 40..79
    EXPECT_EQ(f.at_point(2, c.x, c.y), c.expect) << c.move_muki << " " << c.x << "," << c.y;
  }
}

// ---------------------------------------------------------- box searches

TEST(CharCollision, BoxOverlapAndShrunkBoxSearches) {
  struct Case {
    const char* what;
    int mover_x;  // mover 2 at (mover_x, 60), 60 x 60; target 5 at (300, 60)
    int target_kind, target_w;
    // The plain search needs one unit of overlap and the shrunk one needs two. A mover at x 241
    // covers 241..300 and shares only column 300 with the target, so just chr_hit_chk2 answers.
    // Persons are met by squ_hit_chk with mod 1 alone.
    int chk2, squ0, squ1;  // chr_hit_chk2, squ_hit_chk mod 0 and 1
  };
  // In the narrow rows the target's own box is 300..319 and a mover at x 330 misses it. Taken as
  // 60 wide, a person reaches to 359 and is hit, while the kind 0 character of the same width is
  // not.
  const Case cases[] = {
      {"touching", 240, 0, 60, -1, -1, -1},
      {"one unit in", 241, 0, 60, 5, -1, -1},
      {"two units in", 242, 0, 60, 5, 5, 5},
      {"from the right, two in", 358, 0, 60, 5, 5, 5},
      {"from the right, one in", 359, 0, 60, 5, -1, -1},
      {"person", 270, 2, 60, -1, -1, 5},
      {"person 9", 270, 9, 60, -1, -1, 5},
      // A person counts 60 wide in the shrunk search, whatever its box.
      {"narrow person", 330, 2, 20, -1, -1, 5},
      {"narrow character", 330, 0, 20, -1, -1, -1},
  };
  for (const Case& c : cases) {
    Field f;
    base(f);
    // The mover stands at the place that is asked about, and the same x is passed to the three
    // searches below, so they judge one and the same overlap.
    f.put(2, c.mover_x, 60);
    f.put(5, 300, 60, c.target_kind, 1, c.target_w, 60);
    EXPECT_EQ(game::chr_hit_chk2(f.gs(), f.a(), 2, c.mover_x, 60), c.chk2) << c.what;
    EXPECT_EQ(game::squ_hit_chk(f.gs(), f.a(), 2, c.mover_x, 60, 0), c.squ0) << c.what;
    EXPECT_EQ(game::squ_hit_chk(f.gs(), f.a(), 2, c.mover_x, 60, 1), c.squ1) << c.what;
  }
}

TEST(CharCollision, BoxSearchesSkipTheMembersAndCountAllHits) {
  Field f;
  base(f);
  // The second member and the carried character never count.
  f.a().ply_act_num = 5;
  // The box asked about lies exactly on character 5, so being carried is the only thing that keeps
  // it from being found.
  EXPECT_EQ(game::chr_hit_chk2(f.gs(), f.a(), 2, 300, 60), -1);
  EXPECT_EQ(game::squ_hit_chk(f.gs(), f.a(), 2, 300, 60, 1), -1);
  // The same question on the box of the second member, who is left out without being carried.
  EXPECT_EQ(game::chr_hit_chk2(f.gs(), f.a(), 2, 300, 240), -1);
  EXPECT_EQ(game::squ_hit_chk(f.gs(), f.a(), 2, 300, 240, 1), -1);
  // With nobody carried, character 5 counts again in the searches below.
  f.a().ply_act_num = -1;

  // mod 2 counts every hit and answers the highest slot.
  f.put(3, 310, 70);
  // Slot 4 is out of reach and shows that the count takes in the characters hit, not all those
  // placed: slots 3 and 5 make 2.
  f.put(4, 600, 420);
  EXPECT_EQ(game::squ_hit_chk(f.gs(), f.a(), 2, 300, 60, 2), 5);
  EXPECT_EQ(f.a().squ_hit_cnt, 2);
  EXPECT_EQ(game::squ_hit_chk(f.gs(), f.a(), 2, 300, 60, 1), 5);
  // The 2 of the call before is gone: a mod 1 search leaves the counter at 0, so the count must be
  // read right after a mod 2 search.
  EXPECT_EQ(f.a().squ_hit_cnt, 0);
  f.a().gchr_x[5] = 900;  // moves out of reach, still in view
  EXPECT_EQ(game::squ_hit_chk(f.gs(), f.a(), 2, 300, 60, 2), 3);
  // The count starts afresh with each mod 2 search and does not add to earlier ones. Only slot 3
  // is left in the box, which gives 1.
  EXPECT_EQ(f.a().squ_hit_cnt, 1);
}

// ------------------------------------------------------------- the slide

struct SlideField : Field {
  // The player's box fills column 2 of row 2 exactly, so walls in the neighbouring cells touch it
  // without overlapping. The other two are placed far off so that they cannot stop a slide.
  explicit SlideField(const Rows& cells = kOpen) : Field(cells) {
    put(0, 120, 120);  // the player slides
    put(1, 900, 540);  // the second member far away
    put(2, 840, 540);
    a().gchr_muki[0] = a().gchr_move_muki[0] = 0;
  }
  // Answers 1 when there is a place to slide to, with the place in nuru_xw and nuru_yw and the
  // direction in nuru_vec. The answer is 0 when there is none, and 2 when a monster within reach
  // stops the slide.
  int32_t slide(int vec, int speed) { return game::chr_nuru_move_chk(gs(), app(), 0, vec, speed); }
};

TEST(CharCollision, SlideTriesStraightThenTheSidesInOrder) {
  struct Case {
    const char* what;
    Rows cells;
    int y;  // the player at (120, y)
    // vec is the direction of the refused step, while move_muki is the direction the player is
    // walking in. They differ only in the last row, where an upward step belongs to a diagonal
    // walk.
    int vec, move_muki, speed;
    int expect, xw, yw, d;
  };
  Rows right_upper = kOpen, right_lower = kOpen, right_both = kOpen, above = kOpen;
  // This wall covers x 180..239 and y 120..179. From (120, 150) a box moved 15 down still covers y
  // 165..224 and meets it, while 30 down covers 180..239 and clears it, hence the answer (120,
  // 180).
  right_upper[2][3] = '#';
  // One row lower the wall covers y 180..239. Both places down meet it and so does 15 up with y
  // 135..194. Only 30 up, with y 120..179, is free, which shows that the downward tries come
  // before the upward ones.
  right_lower[3][3] = '#';
  // With the wall over y 120..239 even 30 units either way still touches it, so the slide is
  // refused.
  right_both[2][3] = right_both[3][3] = '#';
  // The wall lies right above the player, over x 60..239 and y 60..119. The place (135, 120)
  // itself is free, but asked 15 further up at (135, 105) it meets the wall. A straight walk is
  // therefore refused, and the diagonal walk, asking (135, 120) itself, gets through.
  above[1][1] = above[1][2] = above[1][3] = '#';
  // Speeds 15 and 16 lie on either side of the limit: on the same open ground 16 goes on to (135,
  // 120), while 15 turns to the side at once.
  const Case cases[] = {
      {"a fast mover first tries its grid place ahead", kOpen, 120, 0, 0, 16, 1, 135, 120, 0},
      {"a diagonal tries its place with the straight code", kOpen, 120, 4, 4, 16, 1, 135, 105, 4},
      {"a slow mover slides right away: rightward goes down first", kOpen, 120, 0, 0, 15, 1, 120, 135, 3},
      {"slow leftward goes down first", kOpen, 120, 2, 2, 15, 1, 120, 135, 3},
      {"slow upward goes right first", kOpen, 120, 1, 1, 15, 1, 135, 120, 0},
      {"slow downward goes right first", kOpen, 120, 3, 3, 15, 1, 135, 120, 0},
      {"slow up-left goes left first", kOpen, 120, 5, 5, 15, 1, 105, 120, 2},
      {"15 down is blocked, 30 down is free", right_upper, 150, 0, 0, 16, 1, 120, 180, 3},
      {"both down blocked, 15 up still touches, 30 up is free", right_lower, 150, 0, 0, 16, 1, 120, 120, 1},
      {"nothing free", right_both, 150, 0, 0, 16, 0, -1, -1, -1},
      {"each side candidate is asked a step further on", above, 120, 1, 1, 16, 0, -1, -1, -1},
      {"a diagonal walk asks the candidate itself", above, 120, 1, 4, 16, 1, 135, 120, 0},
  };
  for (const Case& c : cases) {
    SlideField f(c.cells);
    f.put(0, 120, c.y);
    f.a().gchr_muki[0] = f.a().gchr_move_muki[0] = static_cast<int8_t>(c.move_muki);
    EXPECT_EQ(f.slide(c.vec, c.speed), c.expect) << c.what;
    // The nuru values are compared only for a slide. The -1 entries in the refused rows just fill
    // the table.
    if (c.expect == 1) {
      EXPECT_EQ(f.a().nuru_xw, c.xw) << c.what;
      EXPECT_EQ(f.a().nuru_yw, c.yw) << c.what;
      EXPECT_EQ(f.a().nuru_vec, c.d) << c.what;
    }
  }
}

// The asked box covers 135..194 both ways, so a character at (150, 180) is in it, and at 30 down
// as well. At 15 up the box ends at y 164 and is free, which is why the row with another image
// answers y 105 and direction 1.
TEST(CharCollision, SlideStopsAtCharactersAndForbiddingFlags) {
  using Setup = void (*)(SlideField&);
  struct Case {
    const char* what;
    Setup setup;
    int expect, yw, d;
  };
  // A slow rightward slide of the player at (120, 120) first asks the box at
  // (135, 135) (15 down, 15 ahead).
  const Case cases[] = {
      {"monster on the player's level within reach", [](SlideField& f) { f.put(5, 150, 180, 1); }, 2, 0, 0},
      {"monster beyond 8 units", [](SlideField& f) { f.put(5, 190, 190, 1); }, 0, 0, 0},
      {"monster on another level",
       [](SlideField& f) {
         // Same place and kind as in the first row, so only the heights differ. A monster on
         // another level still blocks the slide, but the answer is 0 instead of 2.
         f.put(5, 150, 180, 1);
         f.a().gchr_height[5] = {2, 2, 2, 2};
       },
       0, 0, 0},
      {"an image-1 character that is no monster", [](SlideField& f) { f.put(5, 150, 180, 0); }, 0, 0, 0},
      {"character of another image: the next candidates", [](SlideField& f) { f.put(5, 150, 180, 1, 2); }, 1,
       105, 1},
      {"kind 4 stops it", [](SlideField& f) { f.put(5, 150, 180, 4, 2); }, 0, 0, 0},
      {"flag 15 stops it at any character",
       [](SlideField& f) {
         f.put(5, 150, 180, 0, 2);
         // Image 2 let the slide go on to the next candidate in an earlier row. With this flag set
         // the first character met ends it.
         f.a().scr_flg[game::save_flag::kMapFloorDisplay] = 1;
       },
       0, 0, 0},
      {"persons are passed", [](SlideField& f) { f.put(5, 150, 180, 2); }, 1, 135, 3},
      {"the player only slides when of kind 0", [](SlideField& f) { f.a().gchr_char_type[0] = 1; }, 0, 0, 0},
      {"flag 0x400", [](SlideField& f) { f.a().gchr_flg[0] |= 0x400; }, 0, 0, 0},
      {"flag 0x40000", [](SlideField& f) { f.a().gchr_flg[0] |= 0x40000; }, 0, 0, 0},
      {"during a warp walk", [](SlideField& f) { f.a().worpWalkOld = 1; }, 0, 0, 0},
      {"no sliding bit", [](SlideField& f) { f.a().scr_hensu[game::save_var::kFieldPlayerBits] = 0x80; }, 0,
       0, 0},
  };
  for (const Case& c : cases) {
    SlideField f;
    c.setup(f);
    EXPECT_EQ(f.slide(0, 15), c.expect) << c.what;
    if (c.expect == 1) {
      // A rightward step slides only up or down, so x stays 120 in the rows that slide. The 15
      // units ahead belong to the question asked, not to the place answered.
      EXPECT_EQ(f.a().nuru_xw, 120) << c.what;
      EXPECT_EQ(f.a().nuru_yw, c.yw) << c.what;
      EXPECT_EQ(f.a().nuru_vec, c.d) << c.what;
    }
  }
}

// -------------------------------------------------------- level and reach

TEST(CharCollision, SameLevelAndWithinReach) {
  struct Case {
    const char* what;
    int chk_y;  // the other at (120, chk_y); the mover at (120, 120) faces down
    // The corner is picked by the facing as an index. A mover facing 3 with {2, 2, 2, 1} is on
    // level 1, and the other facing 1 with {2, 1, 2, 2} is too, so they match. With {1, 2, 2, 2}
    // the other is on level 2 and they do not.
    std::array<int8_t, 4> mover, other;
    // mtk is a counter of the other and act one of the mover. muki is the direction asked about,
    // with 8 for all round and 9999 for no limit on the distance.
    int other_muki, mtk, act, muki;
    int expect;
  };
  // The mover covers y 120..179, so the distance is counted from 179: an other at 186 is 7 away
  // and within reach, and one at 187 is 8 away and is not.
  const Case cases[] = {
      {"touching below", 180, {1, 1, 1, 1}, {1, 1, 1, 1}, 0, 0, 0, 3, 1},
      {"7 units below", 186, {1, 1, 1, 1}, {1, 1, 1, 1}, 0, 0, 0, 3, 1},
      {"8 units below", 187, {1, 1, 1, 1}, {1, 1, 1, 1}, 0, 0, 0, 3, 0},
      {"below, asked upward", 180, {1, 1, 1, 1}, {1, 1, 1, 1}, 0, 0, 0, 1, 0},
      {"below, asked all round", 180, {1, 1, 1, 1}, {1, 1, 1, 1}, 0, 0, 0, 8, 1},
      {"below, asked down-left", 180, {1, 1, 1, 1}, {1, 1, 1, 1}, 0, 0, 0, 6, 1},
      {"any distance with 9999", 500, {1, 1, 1, 1}, {1, 1, 1, 1}, 0, 0, 0, 9999, 1},
      {"another level", 180, {1, 1, 1, 1}, {2, 2, 2, 2}, 0, 0, 0, 9999, 0},
      // Each side's level is the corner of its facing: the mover's 3, the other's 1.
      {"levels of the facing corners", 180, {2, 2, 2, 1}, {2, 1, 2, 2}, 1, 0, 0, 9999, 1},
      {"other's facing corner differs", 180, {2, 2, 2, 1}, {1, 2, 2, 2}, 1, 0, 0, 9999, 0},
      {"the other is counting", 180, {1, 1, 1, 1}, {1, 1, 1, 1}, 0, 1, 0, 9999, 0},
      {"the mover is counting", 180, {1, 1, 1, 1}, {1, 1, 1, 1}, 0, 0, 1, 9999, 0},
  };
  for (const Case& c : cases) {
    Field f;
    f.put(3, 120, 120);
    f.put(5, 120, c.chk_y);
    f.a().gchr_muki[3] = 3;
    f.a().gchr_muki[5] = static_cast<int8_t>(c.other_muki);
    f.a().gchr_height[3] = c.mover;
    f.a().gchr_height[5] = c.other;
    // A counter that is not 0 on either side refuses the contact, even with equal levels and the
    // distance left open by 9999.
    f.a().gchr_mtk_cnt[5] = static_cast<int8_t>(c.mtk);
    f.a().gchr_act_cnt[3] = static_cast<int8_t>(c.act);
    EXPECT_EQ(game::char_atr_chk(f.gs(), f.a(), 3, c.muki, 5), c.expect) << c.what;
  }
}

// ------------------------------------------------------ search in front

TEST(CharCollision, SearchInFrontByBoxPointAndScanDirection) {
  struct Case {
    const char* what;
    // Without 0x80 in mode a 60 x 60 box at (x, y) is searched, with it only the point itself. The
    // lowest bit makes the scan start at slot 0 instead of the last slot.
    int x, y, mode;
    int expect;
  };
  // Searcher 2 at (60, 60); 3 and 6 share (300, 60); 7 at (300, 300).
  const Case cases[] = {
      {"box overlaps, last slot first", 250, 50, 0, 6},
      {"box overlaps, mode 1 from slot 0", 250, 50, 1, 3},
      {"mode bits do not change the direction", 250, 50, 0x101, 3},
      {"box right end on the left end counts", 241, 50, 0, 6},
      {"box one short", 240, 50, 0, -1},
      {"point inside", 359, 119, 0x80, 6},
      {"point one past the end", 360, 100, 0x80, -1},
      {"point on the top-left", 300, 300, 0x81, 7},
  };
  for (const Case& c : cases) {
    Field f;
    // base puts character 5 on (300, 60) as well. Lying between slots 3 and 6 it comes first in
    // neither scan direction, so it does not disturb the expected answers.
    base(f);
    f.put(3, 300, 60);
    f.put(6, 300, 60);
    f.put(7, 300, 300);
    EXPECT_EQ(game::gctrl_chr_idx_search_sub(f.gs(), f.a(), 2, c.x, c.y, c.mode, 0), c.expect) << c.what;
  }
}

TEST(CharCollision, SearchInFrontSkipsAndMeetsPersonsByTheirCentre) {
  struct Case {
    const char* what;
    int num;  // at (120, 120): the cell-centre point is (150, 150)
    // A person at (90, 120) ends at x 150, right on the point, and one at (150, 120) begins there.
    // The answer is then the person across the edge from the one scanned first: slot 5 when the
    // scan starts from the last slot, and slot 6 when it starts from slot 0.
    int kind5, x5, y5, kind6, x6, y6;
    int mode;
    int expect;
  };
  const Case cases[] = {
      // The members meet a person when the point lies strictly inside.
      {"member, inside", 0, 2, 100, 100, 0, 600, 420, 0, 5},
      {"member, on its edge alone", 0, 2, 90, 120, 0, 600, 420, 0, -1},
      // On the edge shared by two persons the search looks one unit out.
      {"member, shared edge, last slot first", 0, 2, 90, 120, 9, 150, 120, 0, 5},
      {"member, shared edge, from slot 0", 0, 9, 90, 120, 2, 150, 120, 1, 6},
      {"member, corner", 0, 2, 90, 90, 0, 600, 420, 0, -1},
      // Anyone else meets a person whose box holds the point, left end included.
      {"other, left end", 3, 2, 150, 150, 0, 600, 420, 0, 5},
      {"member, left end is its edge", 0, 2, 150, 150, 0, 600, 420, 0, -1},
  };
  for (const Case& c : cases) {
    Field f;
    f.put(0, 600, 300);
    f.put(1, 660, 300);
    f.put(3, 600, 300);
    // This comes after the three placements above because it moves one of them, slot 0 or 3, to
    // the place searched from.
    f.put(c.num, 120, 120);
    f.put(5, c.x5, c.y5, c.kind5);
    f.put(6, c.x6, c.y6, c.kind6);
    // The search box itself is far away: only the persons' centre rule answers.
    EXPECT_EQ(game::gctrl_chr_idx_search_sub(f.gs(), f.a(), c.num, 800, 500, c.mode, 0), c.expect) << c.what;
  }
}

TEST(CharCollision, SearchInFrontSkipsTheUntouchable) {
  using Setup = void (*)(game::GameLib&);
  struct Case {
    const char* what;
    Setup setup;
    int expect;
  };
  const Case cases[] = {
      {"found", [](game::GameLib&) {}, 5},
      {"carried", [](game::GameLib& a) { a.ply_act_num = 5; }, -1},
      {"the warp character", [](game::GameLib& a) { a.worp_chr_idx = 5; }, -1},
      {"flag 0x20", [](game::GameLib& a) { a.gchr_flg[5] |= 0x20; }, -1},
      {"not alive", [](game::GameLib& a) { a.gchr_flg[5] = 0; }, -1},
      // A rule-5 character is met only by the searcher's own centre.
      {"rule 5 away from the centre", [](game::GameLib& a) { a.gchr_move_type[5] = 5; }, -1},
      {"rule 5 on the centre",
       [](game::GameLib& a) {
         a.gchr_move_type[5] = 5;
         // The character now covers x 80..139 and y 60..119, which holds the searcher's centre
         // (90, 90). The search box at x 280 no longer reaches it, so the hit comes from the
         // centre alone.
         a.gchr_x[5] = 80;
       },
       5},
  };
  for (const Case& c : cases) {
    Field f;
    base(f);
    c.setup(f.a());
    // The box covers x 280..339 and overlaps character 5 at x 300, so it is found unless the setup
    // rules it out or moves it.
    EXPECT_EQ(game::gctrl_chr_idx_search_sub(f.gs(), f.a(), 2, 280, 60, 0, 0), c.expect) << c.what;
  }
}

}  // namespace
