// The combatants' models: monster models and textures by name and their
// caches, the party loaders and their retry, the release and reload around a
// pause, pose pictures by texture offset, the floating bob, the projection
// to the screen, the camera preset, the enemies' clips and the monster image
// slots.
#include "battle/scene/battle_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/random_math.h"
#include "graphics/draw.h"
#include "graphics/model3d.h"
#include "graphics/textures.h"
#include "host/image_sets.h"
#include "support/model_rig.h"

namespace {

using game::platform::ObjectId;
using game::platform::V3;
using test::ModelRig;

// Tolerance for positions, texture offsets, weights and quaternion parts. It is tight enough that
// 2/3 would not pass for an expected 0.67.
constexpr float kEps = 1e-4f;

// A rig with the sample-like party and shadow models and a battle of
// `ply` party members and `emy` enemies.
struct Battle : ModelRig {
  Battle() {
    party_models();
    game::srnd_seed(app());
    // Runs after the seeding and before a test asks for a monster image, so the image slot tests
    // start from a table filled with -1 and can count on 23 as the first slot given.
    app().mst_img_tbl.fill(-1);
  }
  // Party members take combatant numbers 0 to ply - 1 and the enemies follow, so with
  // combatants(2, 3) enemy 1 is combatant 3. Call it before enemy(), which works out its combatant
  // number from btl_ply_max. Scale, colour and alpha are set to 1 so that a test sees only the
  // changes made by the code it calls.
  void combatants(int ply, int emy) {
    app().btl_ply_max = static_cast<int16_t>(ply);
    app().btl_chr_max = static_cast<int16_t>(ply + emy);
    for (int i = 0; i < ply + emy; ++i) {
      app().btl_chr_scale[static_cast<size_t>(i)] = {1, 1, 1};
      app().btl_chr_col[static_cast<size_t>(i)] = {1, 1, 1};
      app().btl_chr_alpha_now[static_cast<size_t>(i)] = 1;
    }
  }
  // Enemy n of monster model `img`, colour `col`, in grid cell `cell`, with
  // its shadow unless its size class is 7.
  void enemy(int n, int img, int col, int cell, int size = 1) {
    // Two numberings meet here: the btl_chr_* tables go by combatant (btl_ply_max + n), while
    // monster_dat_tbl and the loader go by enemy number n. The loaded objects sit in a third,
    // fixed one: model 8 + n, shadow 44 + n and texture 108 + n.
    const auto e = static_cast<size_t>(app().btl_ply_max + n);
    app().btl_chr_img_no[e] = static_cast<int16_t>(img);
    app().btl_chr_col_no[e] = static_cast<int16_t>(col);
    app().btl_chr_size[e] = static_cast<int16_t>(size);
    app().monster_dat_tbl[static_cast<size_t>(n)][1] = size;  // its place follows its size class
    // The tables above must be filled before this call, because the loader places the model at
    // once from its size class and cell.
    game::btl_mon_fbx_road(gs(), app(), img, col, n, cell);
    if (size != 7) {
      game::fbx_data_read(gs(), 44 + n, "cha/shadow");
      // Hangs the shadow object under the node called "shadow" inside the monster model, so it
      // moves with the enemy. The model must already be in slot 8 + n.
      game::obj_parent_set(gs(), 8 + n, 44 + n, "shadow");
    }
  }
};

// Model numbers up to 22 give "mon" names, and from 23 on they give "boss" names counted from 0
// again: 30 becomes boss07 and 37 becomes boss14. The cases 22 and 23 sit on both sides of that
// step. The colour is appended as "p" and the number without padding, so colour 12 gives "p12".
TEST(MonsterModels, ModelAndTextureNamesByModelNumberAndColour) {
  const struct {
    int img, col;
    const char* model;
    const char* texture;
  } cases[] = {
      {5, 0, "mon/mon05", "mon/mon05p0"},    {5, 2, "mon/mon05", "mon/mon05p2"},
      {22, 1, "mon/mon22", "mon/mon22p1"},   {23, 0, "mon/boss00", "mon/boss00p0"},
      {30, 3, "mon/boss07", "mon/boss07p3"}, {37, 12, "mon/boss14", "mon/boss14p12"},
  };
  for (const auto& c : cases) {
    // A new rig for each case, since slot 8 and the noted names would otherwise still hold the
    // previous monster.
    Battle b;
    b.combatants(1, 1);
    b.model(c.model, test::models::monster());
    b.picture(c.texture);
    game::btl_mon_fbx_road(b.gs(), b.app(), c.img, c.col, 0, 4);
    ASSERT_NE(b.obj(8), 0) << c.model;
    EXPECT_EQ(b.gs().keep_read_fbx_name[8], c.model);
    EXPECT_EQ(b.gs().keep_read_tex_name[108], c.texture);
    ASSERT_NE(b.gs().tex_tbl[108], 0) << c.texture;
    // The texture must also reach the model's material; filling slot 108 alone would leave the
    // monster with its own picture.
    EXPECT_EQ(b.scene().material(b.obj(8), 0).texture, b.gs().tex_tbl[108]) << c.texture;
  }
}

TEST(MonsterModels, TwoEnemiesOfOneMonsterShareSlot8AndTextureSlot108) {
  Battle b;
  b.combatants(2, 2);
  // The same model name is registered twice with a different marker node. Enemy 1 is loaded after
  // the swap to "v2", so finding "v1" in its model shows that it came from the copy already loaded
  // for enemy 0.
  b.model("mon/mon05", test::models::monster("v1"));
  b.picture("mon/mon05p0");
  b.enemy(0, 5, 0, 0);
  b.model("mon/mon05", test::models::monster("v2"));
  b.enemy(1, 5, 0, 4);
  auto& gs = b.gs();
  ASSERT_NE(b.obj(9), 0);
  EXPECT_NE(b.scene().find(b.obj(9), "v1"), 0);  // instantiated, not read again
  // The empty entries at 9 and 109 show that the sharing enemy keeps no model asset or texture of
  // its own. Its material points at the texture in slot 108, so whatever frees that slot affects
  // both enemies.
  EXPECT_EQ(gs.gobj3d_tbl[9], 0);
  EXPECT_EQ(gs.tex_tbl[109], 0);
  EXPECT_EQ(gs.keep_read_tex_name[109], "");
  EXPECT_EQ(b.scene().material(b.obj(9), 0).texture, gs.tex_tbl[108]);
  // Each stands in its own cell, at its scale, noted as its standing place.
  EXPECT_NEAR(b.pos(8).x, -5.2f, kEps);
  EXPECT_NEAR(b.pos(9).x, -3.3f, kEps);
  // Entry 3 is enemy 1 behind two party members. The standing place is noted by combatant number,
  // not by model slot.
  EXPECT_NEAR(b.app().btl_chr_def_trans[3].z, 0.85f, kEps);
  // The shadow under each.
  EXPECT_EQ(b.scene().parent(b.obj(44)), b.scene().find(b.obj(8), "shadow"));
  EXPECT_EQ(b.scene().parent(b.obj(45)), b.scene().find(b.obj(9), "shadow"));
}

// No picture is registered here, so the texture read fails while the model still loads, and its
// material keeps texture 0.
TEST(MonsterModels, MissingTextureLeavesTheModelItsOwnAndBadEnemiesLoadNothing) {
  Battle b;
  b.combatants(1, 1);
  b.model("mon/mon05", test::models::monster());
  game::btl_mon_fbx_road(b.gs(), b.app(), 5, 0, 0, 1);
  ASSERT_NE(b.obj(8), 0);
  EXPECT_EQ(b.scene().material(b.obj(8), 0).texture, 0);
  // Enemy numbers run from 0 to 5, so these three have no slot of their own. The line after it
  // asks for model -1 on the valid enemy 1, whose slot 9 must stay empty.
  for (int no : {-1, 6, 40}) game::btl_mon_fbx_road(b.gs(), b.app(), 5, 0, no, 1);
  game::btl_mon_fbx_road(b.gs(), b.app(), -1, 0, 1, 1);
  EXPECT_EQ(b.obj(9), 0);
  // A cell outside the grid loads the model at the origin.
  game::btl_mon_fbx_road(b.gs(), b.app(), 5, 0, 2, 99);
  // Enemy 2 loads although this battle counts only one enemy: the loader limits the number by the
  // enemy slots, not by btl_chr_max.
  EXPECT_NE(b.obj(10), 0);
}

TEST(MonsterModels, RetryKeepsModelAndTextureAndPlacesItAgain) {
  Battle b;
  b.combatants(1, 1);
  b.model("mon/mon05", test::models::monster());
  b.picture("mon/mon05p0");
  b.enemy(0, 5, 0, 0);
  auto& gs = b.gs();
  const ObjectId first = b.obj(8);
  const auto tex = gs.tex_tbl[108];
  // Turns and moves the model away from its loaded state, so that the retry has something to undo.
  // Without these two calls the rotation check below would pass even if the retry left the model
  // alone.
  game::M_postRotate2(gs, 8, 0, 45, 0);
  game::M_postTranslate2(gs, 8, 0, 0, 0);
  b.app().btl_retry_flg = 1;
  const size_t objects = b.scene().object_count();
  // The retry asks for cell 4 instead of 0. The same object id and an unchanged object count show
  // that the model is reused, while x going from -5.2 to -3.3 shows that it is placed again.
  game::btl_mon_fbx_road(gs, b.app(), 5, 0, 0, 4);
  EXPECT_EQ(b.obj(8), first);
  EXPECT_EQ(b.scene().object_count(), objects);
  EXPECT_EQ(gs.tex_tbl[108], tex);
  EXPECT_NEAR(b.scene().rotation(first).w, 1, kEps);
  EXPECT_NEAR(b.pos(8).x, -3.3f, kEps);
  EXPECT_NEAR(b.app().btl_chr_def_trans[1].z, 0.85f, kEps);
}

// The party has a gap at position 1. The tables go by party position but the models by character
// number, so position 2 holding character 7 fills btl_chr_def_trans[2] and model slot 7.
TEST(PartyModels, LoadPlacesTurnsScalesAndWhitensEveryFilledSlot) {
  Battle b;
  b.party({2, -1, 7});
  b.combatants(3, 0);
  auto& app = b.app();
  app.btl_chr_pos_dat[0] = {-6.7f, 1.4f, 0.1f, 0, 30, 0};
  app.btl_chr_pos_dat[2] = {-7.0f, -0.8f, 0.3f, 0, 0, 0};
  // Cleared after combatants() set it to 1, so the 1 expected below can only come from the loader.
  app.btl_chr_alpha_now = {};
  game::btl_chr_fbx_road(b.gs(), app, 0);
  ASSERT_NE(b.obj(2), 0);
  ASSERT_NE(b.obj(7), 0);
  EXPECT_EQ(b.obj(1), 0);
  EXPECT_NEAR(b.pos(2).x, -6.7f, kEps);
  EXPECT_NEAR(app.btl_chr_def_trans[2].y, -0.8f, kEps);
  // combatants() left the battle scale at 1, so the 1.5 comes from the loader's own size for this
  // character.
  EXPECT_EQ(b.scene().local_scale(b.obj(7)).y, 1.5f);
  // A turn of 30 degrees about y gives a quaternion whose y part is sin(15 degrees), about 0.259.
  // The sign is dropped because a quaternion and its negative describe the same turn.
  EXPECT_NEAR(std::fabs(b.scene().rotation(b.obj(2)).y), std::sin(15 * 0.017453292f), kEps);
  // A party shadow sits at 36 plus the character number, so character 2 has slot 38.
  EXPECT_EQ(b.scene().parent(b.obj(38)), b.scene().find(b.obj(2), "shadow"));
  EXPECT_EQ(app.btl_chr_alpha_now[0], 1);
  EXPECT_EQ(b.scene().material(b.obj(7), 0).colour.a, 1);
}

TEST(PartyModels, TheBattlesEndSweepsTheModelsOfEveryCharacter) {
  // Characters 6 and 7 fight too: their models go with the others'.
  Battle b;
  b.party({6, 7, 0});
  b.combatants(3, 0);
  game::btl_chr_fbx_road(b.gs(), b.app(), 0);
  ASSERT_NE(b.obj(6), 0);
  ASSERT_NE(b.obj(7), 0);
  game::btl_chr_img_init(b.gs(), b.app());
  game::deleteGameObject(b.gs(), 0, -1);
  for (const int c : {0, 6, 7}) EXPECT_EQ(b.obj(c), 0) << c;
  // Counting the objects of the whole scene also catches shadows left behind, which the checks by
  // model slot above would miss.
  EXPECT_EQ(b.scene().object_count(), 0u);
}

TEST(PartyModels, RetryKeepsTheModelsAndTurnsThemOnceMore) {
  Battle b;
  b.party({0});
  b.combatants(1, 0);
  auto& app = b.app();
  // The table asks for a turn of 40 degrees, so the check below expects sin(20 degrees). If the
  // retry added this turn to the 70 degrees set later, the figure would stand at 110 and the check
  // would fail.
  app.btl_chr_pos_dat[0] = {-6.7f, 1.4f, 0.1f, 0, 40, 0};
  game::btl_chr_fbx_road_idx(b.gs(), app, 0, 0);
  const ObjectId first = b.obj(0);
  ASSERT_NE(first, 0);
  // Whatever the battle turned it to, a retry starts from the table's turn.
  game::M_postRotate2(b.gs(), 0, 0, 70, 0);
  game::M_postTranslate2(b.gs(), 0, 3, 3, 3);
  // Any value other than 0 will do; the retry must put the animation state back to 0 as well as
  // the place and the turn.
  b.gs().cobj_ani_type[0] = 4;
  app.btl_retry_flg = 1;
  b.model("cha/cha00", test::models::party_figure(1));  // would show if read again
  const size_t objects = b.scene().object_count();
  game::btl_chr_fbx_road(b.gs(), app, 0);
  EXPECT_EQ(b.obj(0), first);
  EXPECT_EQ(b.scene().object_count(), objects);
  EXPECT_NEAR(std::fabs(b.scene().rotation(first).y), std::sin(20 * 0.017453292f), kEps);
  EXPECT_NEAR(b.pos(0).x, -6.7f, kEps);
  EXPECT_EQ(b.gs().cobj_ani_type[0], 0);
}

// The last argument 1 asks the loader to recolour only. The model is moved beforehand, and its y
// staying at 0.5 shows that this mode does not place it again. The colour is read from party
// position 0 and lands on model slot 3, the character's number.
TEST(PartyModels, RecolourTakesTheStoredColourAndAlpha) {
  Battle b;
  b.party({3});
  b.combatants(1, 0);
  game::btl_chr_fbx_road_idx(b.gs(), b.app(), 0, 0);
  game::M_postTranslate2(b.gs(), 3, -7, 0.5f, 0);
  b.app().btl_chr_col[0] = {0.2f, 0.4f, 0.6f};
  b.app().btl_chr_alpha_now[0] = 0.5f;
  game::btl_chr_fbx_road(b.gs(), b.app(), 1);
  const auto c = b.scene().material(b.obj(3), 0).colour;
  EXPECT_NEAR(c.r, 0.2f, kEps);
  EXPECT_NEAR(c.b, 0.6f, kEps);
  EXPECT_NEAR(c.a, 0.5f, kEps);
  EXPECT_NEAR(b.pos(3).y, 0.5f, kEps);
}

// ---------------------------------------------------------------- pause

struct PausedBattle : Battle {
  // Two party members and three enemies, chosen so that the reload meets several cases: enemies 0
  // and 1 share a model but have different colours and so separate textures, and enemy 2 is a boss
  // model (25 - 23 = boss02) of size class 7 without a shadow.
  PausedBattle() {
    party({0, 1});
    combatants(2, 3);
    app().btl_chr_pos_dat[0] = {-6.7f, 1.4f, 0.1f, 0, 0, 0};
    app().btl_chr_pos_dat[1] = {-7.9f, 0.3f, 0.2f, 0, 0, 0};
    game::btl_chr_fbx_road_idx(gs(), app(), 0, 0);
    game::btl_chr_fbx_road_idx(gs(), app(), 0, 1);
    model("mon/mon05", test::models::monster());
    model("mon/boss02", test::models::monster());
    picture("mon/mon05p0");
    picture("mon/mon05p1");
    picture("mon/boss02p0");
    enemy(0, 5, 0, 0);
    enemy(1, 5, 1, 4);
    enemy(2, 25, 0, 8, 7);
    // The release does nothing while this flag is off, so the pause tests need it set.
    host->gsys.game_btl_flg = true;
  }
};

TEST(ModelPause, ReleaseOutsideABattleAndReloadWithoutReleaseChangeNothing) {
  PausedBattle b;
  auto& gs = b.gs();
  b.host->gsys.game_btl_flg = false;
  // A copy of the whole table, so the later comparisons catch a change to any texture slot,
  // including those the battle does not use.
  const auto tex = gs.tex_tbl;
  const ObjectId shadow = b.obj(44);
  game::btl_fbx_tex_release(gs);
  EXPECT_EQ(gs.tex_tbl, tex);
  EXPECT_EQ(b.obj(44), shadow);
  EXPECT_EQ(gs.keep_read_tex_name[108], "mon/mon05p0");
  EXPECT_FALSE(b.host->gsys.btl_release_tex_flg);
  b.host->gsys.game_btl_flg = true;
  const size_t objects = b.scene().object_count();
  // The battle flag is on again, but no release has been noted in btl_release_tex_flg, so the
  // reload has nothing to bring back and must not create second shadows or textures.
  game::btl_fbx_tex_reset(gs);
  EXPECT_EQ(gs.tex_tbl, tex);
  EXPECT_EQ(b.scene().object_count(), objects);
}

TEST(ModelPause, ReloadBringsTexturesAndShadowsBackWithTheEnemiesWhereTheyStood) {
  PausedBattle b;
  auto& gs = b.gs();
  // Moves enemy 1 to a point that is not its cell's place. The reload then has to keep where the
  // enemy stands now, not return it to cell 4.
  game::M_postTranslate2(gs, 9, -3.0f, -1.0f, 0.9f);  // moved by the battle
  const V3 at9 = b.pos(9);
  game::btl_fbx_tex_release(gs);
  EXPECT_TRUE(b.host->gsys.btl_release_tex_flg);
  // The release clears the texture and shadow slots of all six possible enemies, not only the
  // three in this battle. The models stay in the scene, so the reload has to put the textures back
  // on their materials.
  for (int t = 108; t <= 113; ++t) EXPECT_EQ(gs.tex_tbl[t], 0) << t;
  for (int s = 44; s <= 49; ++s) EXPECT_EQ(b.obj(s), 0) << s;
  // The noted name must go with the texture, so that slot 108 does not name a picture it no longer
  // holds.
  EXPECT_EQ(gs.keep_read_tex_name[108], "");
  EXPECT_NE(b.obj(8), 0);
  EXPECT_NE(b.obj(0), 0);
  EXPECT_NE(b.obj(36), 0);  // party shadows stay

  game::btl_fbx_tex_reset(gs);
  EXPECT_FALSE(b.host->gsys.btl_release_tex_flg);
  EXPECT_NE(gs.tex_tbl[108], 0);
  EXPECT_NE(gs.tex_tbl[109], 0);
  EXPECT_NE(gs.tex_tbl[110], 0);
  EXPECT_EQ(b.scene().material(b.obj(9), 0).texture, gs.tex_tbl[109]);
  EXPECT_EQ(b.scene().material(b.obj(10), 0).texture, gs.tex_tbl[110]);
  const V3 p = b.pos(9);
  EXPECT_NEAR(p.x, at9.x, kEps);
  EXPECT_NEAR(p.y, at9.y, kEps);
  EXPECT_NEAR(p.z, at9.z, kEps);
  EXPECT_NEAR(b.pos(8).x, -5.2f, kEps);
  EXPECT_EQ(b.scene().parent(b.obj(44)), b.scene().find(b.obj(8), "shadow"));
  EXPECT_EQ(b.scene().parent(b.obj(45)), b.scene().find(b.obj(9), "shadow"));
  EXPECT_EQ(b.obj(46), 0);  // size class 7 has no shadow
  // A second reload without a release changes nothing.
  const auto tex = gs.tex_tbl;
  game::btl_fbx_tex_reset(gs);
  EXPECT_EQ(gs.tex_tbl, tex);
}

TEST(ModelPause, HiddenEnemyStaysLiftedThroughTheReload) {
  PausedBattle b;
  auto& gs = b.gs();
  // Combatant 3 is enemy 1 in model slot 9. Setting its alpha to 0 hides it and also lifts it to y
  // 7, so the reload must restore neither its standing place nor its alpha.
  game::g3d_col_set_chr_sub(gs, b.app(), 3, 1, 1, 1, 0, 0, 0);
  EXPECT_NEAR(b.pos(9).y, 7, kEps);
  game::btl_fbx_tex_release(gs);
  game::btl_fbx_tex_reset(gs);
  EXPECT_NEAR(b.pos(9).y, 7, kEps);
  EXPECT_EQ(b.scene().material(b.obj(9), 0).colour.a, 0);
}

TEST(ModelPause, PortraitsOfPartySlot5AndSlot58AreReleased) {
  const struct {
    int chr;
    int slot;  // -1: only 58
  } cases[] = {{0, 35}, {2, 46}, {6, 58}, {7, -1}, {-1, -1}};
  for (const auto& c : cases) {
    Battle b;
    b.picture("p");
    for (int s : {35, 46, 47, 56, 58}) {
      // One picture fills all five slots, so a -1 found afterwards can only come from the release.
      game::image_set_png(b.gs(), b.app(), "p", s);
    }
    // Position 5 is the last of the six party positions. The character there decides which
    // portrait slot goes along with 58. Character 6 has 58 itself, and for 7 or an empty position
    // only 58 is released.
    b.app().scr_hensu[game::save_var::kPartyOrder + 5] = static_cast<int16_t>(c.chr);
    game::menu_bup_sub_img_del(b.gs(), b.app());
    const auto& img = b.gs().shared_data->all_img;
    EXPECT_EQ(img[58], -1) << c.chr;
    for (int s : {35, 46, 47, 56})
      EXPECT_EQ(img[static_cast<size_t>(s)] == -1, s == c.slot) << c.chr << " " << s;
  }
}

// ---------------------------------------------------------------- poses

struct Poses : Battle {
  explicit Poses(int chr) {
    party({chr});
    combatants(1, 0);
    game::btl_chr_fbx_road_idx(gs(), app(), 0, 0);
    // Cell 0 counts as already shown, as it does when a battle starts. Asking for it is then
    // skipped, while any other cell is a change.
    app().now_ani_ptn_idx.fill(0);
  }
  struct Uv {
    float ox, oy, sx, sy;
  };
  Uv uv(int chr, std::string_view material) {
    // The parameter has the same name as the rig's method, so "this->" is needed to reach the
    // method that turns a material name into its index.
    const auto m = scene().material(obj(chr), this->material(chr, material));
    return {m.uv_offset[0], m.uv_offset[1], m.uv_scale[0], m.uv_scale[1]};
  }
};

// Cells 0 to 11 come from the "_a" sheet in quarter steps: cell 9 is column 1 of row 2, giving
// 0.25 and -0.5. From cell 12 on the "_b" sheet is used, whose steps differ by character: cell 13
// is at 0.25 for character 2 but at 0.33 for character 5. Character 0 shows cell 15 at offset 0.
TEST(PoseCells, CellsShowOnOneMaterialAndHideTheOther) {
  const struct {
    int chr, ptn;
    const char* shown;
    const char* hidden;
    float ox, oy;
  } cases[] = {
      {2, 13, "cha02_b", "cha02_a", 0.25f, 0},     {0, 15, "cha00_b", "cha00_a", 0, 0},
      {1, 14, "cha01_b", "cha01_a", 0.67f, 0},     {2, 15, "cha02_b", "cha02_a", 0.75f, 0},
      {0, 5, "cha00_a", "cha00_b", 0.25f, -0.25f}, {1, 5, "cha01_a", "cha01_b", 0.25f, -0.25f},
      {2, 5, "cha02_a", "cha02_b", 0.25f, -0.25f}, {3, 5, "cha03_a", "cha03_b", 0.25f, -0.25f},
      {3, 10, "cha03_a", "cha03_b", 0.5f, -0.5f},  {5, 13, "cha05_b", "cha05_a", 0.33f, 0},
      {6, 9, "cha06_a", "cha06_b", 0.25f, -0.5f},  {7, 12, "cha07_b", "cha07_a", 0, 0},
  };
  for (const auto& c : cases) {
    Poses p(c.chr);
    game::chr_mat_tex_ofs_set(p.gs(), p.app(), 0, c.ptn);
    const auto s = p.uv(c.chr, c.shown);
    const auto h = p.uv(c.chr, c.hidden);
    EXPECT_NEAR(s.ox, c.ox, kEps) << c.chr << " " << c.ptn;
    EXPECT_NEAR(s.oy, c.oy, kEps) << c.chr << " " << c.ptn;
    EXPECT_EQ(s.sx, 1);
    EXPECT_EQ(s.sy, 1);
    EXPECT_EQ(h.ox, 0);
    EXPECT_EQ(h.oy, 0);
    // A texture scale of 0 is how the other sheet is hidden. Its offset goes back to 0 too, so
    // nothing of an earlier cell remains.
    EXPECT_EQ(h.sx, 0) << c.chr << " " << c.ptn;
    EXPECT_EQ(h.sy, 0);
    EXPECT_EQ(p.app().now_ani_ptn_idx[0], c.ptn);
    // The shadow keeps its picture.
    EXPECT_EQ(p.uv(c.chr, "shadow").sx, 1);
  }
}

// No pose is requested here, because cell 0 would be skipped as already shown. The loader itself
// must therefore leave the "_a" sheet at scale 1 and the "_b" sheet at scale 0.
TEST(PoseCells, AFreshFigureShowsItsRestingCellAlone) {
  // The battle counts cell 0 as shown from the start, so the figure must
  // not show its attack picture over it until the first pose change.
  for (const int chr : {0, 2, 6}) {
    Poses p(chr);
    const std::string base = "cha0" + std::to_string(chr);
    const auto a = p.uv(chr, base + "_a");
    const auto b = p.uv(chr, base + "_b");
    EXPECT_EQ(a.sx, 1) << chr;
    EXPECT_EQ(a.ox, 0) << chr;
    EXPECT_EQ(a.oy, 0) << chr;
    EXPECT_EQ(b.sx, 0) << chr;
    EXPECT_EQ(b.sy, 0) << chr;
  }
}

TEST(PoseCells, CharacterFourShowsEveryCellFromItsOneSheet) {
  for (int ptn : {1, 5, 12, 15}) {
    Poses p(4);
    game::chr_mat_tex_ofs_set(p.gs(), p.app(), 0, ptn);
    const auto u = p.uv(4, "cha04");
    // All sixteen cells lie on one 4 by 4 sheet: the remainder by 4 is the column and the whole
    // quotient the row. Cell 15 gives 0.75 and -0.75, cell 12 gives 0 and -0.75. Rows further down
    // have a smaller v, hence the minus.
    EXPECT_NEAR(u.ox, static_cast<float>(ptn % 4) * 0.25f, kEps) << ptn;
    EXPECT_NEAR(u.oy, -static_cast<float>(ptn / 4) * 0.25f, kEps) << ptn;
    EXPECT_EQ(u.sx, 1);
  }
}

TEST(PoseCells, TheCellShowingAlreadyAndCellsOrCharactersOutsideChangeNothing) {
  Poses p(1);
  auto& gs = p.gs();
  const ObjectId o = p.obj(1);
  const int a = p.material(1, "cha01_a");
  // Pattern 0 counts as shown after the battle's set-up.
  p.scene().set_uv(o, a, 0.5f, 0.5f, 0.5f, 0.5f);
  game::chr_mat_tex_ofs_set(gs, p.app(), 0, 0);
  EXPECT_EQ(p.uv(1, "cha01_a").ox, 0.5f);
  game::chr_mat_tex_ofs_set(gs, p.app(), 0, 7);
  p.scene().set_uv(o, a, 0.5f, 0.5f, 0.5f, 0.5f);
  game::chr_mat_tex_ofs_set(gs, p.app(), 0, 7);
  EXPECT_EQ(p.uv(1, "cha01_a").ox, 0.5f);
  for (int ptn : {-1, 16, 100}) game::chr_mat_tex_ofs_set(gs, p.app(), 0, ptn);
  // Pattern 3 is valid, so only the party position, outside 0 to 5, can make these calls do
  // nothing.
  for (int idx : {-1, 6, 11}) game::chr_mat_tex_ofs_set(gs, p.app(), idx, 3);
  EXPECT_EQ(p.uv(1, "cha01_a").ox, 0.5f);
  EXPECT_EQ(p.app().now_ani_ptn_idx[0], 7);
  // A party slot holding no character 0-7 shows nothing.
  p.app().scr_hensu[game::save_var::kPartyOrder] = 9;
  game::chr_mat_tex_ofs_set(gs, p.app(), 0, 3);
  // A refused request must not be recorded as shown; otherwise the same cell would be skipped
  // later, once the position holds a character again.
  EXPECT_EQ(p.app().now_ani_ptn_idx[0], 7);
}

// ---------------------------------------------------------- enemy frames

TEST(EnemyFrames, FloatingEnemyBobsBetween0_05And0_1WhileItsShadowStays) {
  Battle b;
  b.combatants(1, 1);
  b.model("mon/mon05", test::models::monster());
  b.enemy(0, 5, 0, 3);
  auto& app = b.app();
  // This bit makes the enemy float; clearing it below puts the enemy back on the ground.
  app.btl_chr_flg2[1] = 0x4;
  const float ground = app.btl_chr_def_trans[1].y;
  float lo = 1e9f, hi = -1e9f;
  // Twenty consecutive values of the clock cover the bob from its lowest to its highest point, so
  // lo and hi can be compared with both ends of the range.
  for (int t = 0; t < 20; ++t) {
    app.sysTim = 100 + t;
    app.trans_mode = 3;
    game::emy_draw_ptn_sub(b.gs(), app, 1, 0, 0, 0, 0, 0, 0);
    const float rise = b.pos(8).y - ground;
    lo = std::min(lo, rise);
    hi = std::max(hi, rise);
    // The shadow hangs under the model and would rise with it, so the draw has to move it against
    // the bob each frame. At a rise of 0.05 it sits 0.15 below the model, at 0.1 it sits 0.2
    // below, and so it stays 0.1 under the ground place.
    EXPECT_NEAR(b.pos(44).y, ground - 0.1f, kEps) << t;
    EXPECT_EQ(app.trans_mode, 0);
  }
  EXPECT_NEAR(lo, 0.05f, kEps);
  EXPECT_NEAR(hi, 0.1f, kEps);
  // On the ground again, the shadow back under the feet.
  app.btl_chr_flg2[1] = 0;
  game::emy_draw_ptn_sub(b.gs(), app, 1, 0, 0, 0, 0, 0, 0);
  EXPECT_NEAR(b.pos(8).y, ground, kEps);
  EXPECT_NEAR(b.pos(44).y, ground, kEps);
  // Not an enemy: nothing.
  game::emy_draw_ptn_sub(b.gs(), app, 0, 0, 0, 0, 0, 0, 0);
  // Combatant 0 is a party member and 11 is beyond the table of this battle. The calls must simply
  // return.
  game::emy_draw_ptn_sub(b.gs(), app, 11, 0, 0, 0, 0, 0, 0);
}

TEST(EnemyFrames, RequestPutsTheEnemyOnTheOpenLayer) {
  Battle b;
  b.combatants(1, 2);
  b.model("mon/mon05", test::models::monster());
  b.enemy(0, 5, 0, 3);
  b.enemy(1, 5, 0, 5);
  game::req_init(b.gs());
  // Opens the 3D layer that the requests below go to. It has to come before them, as the enemies
  // are put on the layer that is open at that moment.
  game::g3d_req_init(b.gs(), 0, 0, 960, 640, 0.1f, 1000);
  // The second enemy is asked for first, so its queue number is 0 and the first enemy's is 1. The
  // drawing order follows the requests, not the slots.
  game::emy_draw_ptn_sub(b.gs(), b.app(), 2, 0, 0, 0, 0, 0, 0);
  game::emy_draw_ptn_sub(b.gs(), b.app(), 1, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(b.scene().layer(b.obj(9)), b.gs().cam_layer);
  EXPECT_EQ(b.scene().material(b.obj(9), 0).queue, 0);
  EXPECT_EQ(b.scene().material(b.obj(8), 0).queue, 1);
  EXPECT_EQ(b.scene().layer(b.obj(45)), b.gs().cam_layer);  // its shadow with it
}

TEST(BattleView, ModelsProjectToTheScreenThroughTheBattleCamera) {
  Battle b;
  b.party({0});
  b.combatants(1, 1);
  auto& app = b.app();
  app.btl_gcam_type = -1;
  app._up = {0, 1, 0};
  // Fills _cam, _rot and the field of view, which draw3d_camera2 reads below, so it must run
  // first. The -1 set above marks that no preset is in use and makes this call take effect.
  game::set_3d_camera(b.gs(), app, 0, 0, 0, 0);
  game::req_init(b.gs());
  game::g3d_req_init(b.gs(), 0, 0, 960, 640, 0.1f, 1000);
  game::draw3d_camera2(b.gs(), app._cam, app._rot, app._up, app.field_of_view);
  game::fbx_data_read(b.gs(), 0, "cha/cha00");
  // An odd height on purpose: half of 101 is cut to 50, the distance expected between the foot
  // point and the centre.
  app.btl_chr_height[0] = 101;
  const struct {
    float x, y;
    // The view covers 9 by 6 units on 960 by 640, so 1.5 units are 160 pixels on both axes. The
    // last case goes the other way on both: 480 - 160 = 320 and 320 + 160 = 480, as screen y grows
    // downwards.
    int down_x, down_y;
  } cases[] = {
      {-5.2f, 0.4f, 480, 320},  // the camera's own line
      {-6.7f, 0.4f, 640, 320},  // world -x is to the right: 1.5 of 9 units
      {-5.2f, 1.9f, 480, 160},  // up 1.5 of 6 units
      {-3.7f, -1.1f, 320, 480},
  };
  for (const auto& c : cases) {
    game::M_postTranslate2(b.gs(), 0, c.x, c.y, 0.5f);
    game::btl_chr_2d_pos_set(b.gs(), app, 0, 0);
    EXPECT_NEAR(app.btl_chr_down_x[0], c.down_x, 1) << c.x << "," << c.y;
    EXPECT_NEAR(app.btl_chr_down_y[0], c.down_y, 1) << c.x << "," << c.y;
    EXPECT_EQ(app.btl_chr_cen_x[0], app.btl_chr_down_x[0]);
    EXPECT_EQ(app.btl_chr_cen_y[0], app.btl_chr_down_y[0] - 50);
  }
  // Far out of view it stays within the screen's number range.
  game::M_postTranslate2(b.gs(), 0, 1e30f, -1e30f, 0);
  game::btl_chr_2d_pos_set(b.gs(), app, 0, 0);
  EXPECT_EQ(app.btl_chr_down_x[0], -32768);
  // An empty slot changes nothing.
  game::btl_chr_2d_pos_set(b.gs(), app, 1, 20);
  EXPECT_EQ(app.btl_chr_down_x[1], 0);
}

TEST(BattleView, PresetInUseIsKeptUntilForced) {
  Battle b;
  auto& app = b.app();
  app.btl_gcam_type = -1;
  game::set_3d_camera(b.gs(), app, 0, 0, 0, 0);
  EXPECT_EQ(app.btl_gcam_type, 0);
  EXPECT_NEAR(app._cam.x, -5.2f, kEps);
  EXPECT_NEAR(app._cam.z, 12, kEps);
  EXPECT_NEAR(std::fabs(app._rot.y), 1, kEps);
  EXPECT_EQ(app.field_of_view, 20);
  // A mark no preset would write. It survives the next call because preset 0 is already in use,
  // which also means that a camera moved by the battle is not reset by asking for the same preset
  // again.
  app._cam = {1, 2, 3};
  game::set_3d_camera(b.gs(), app, 0, 0, 0, 0);
  EXPECT_EQ(app._cam.x, 1);
  // The presets run from 0 to 26. Numbers next to that range are refused and must not be stored as
  // the preset in use.
  for (int bad : {-2, 27}) game::set_3d_camera(b.gs(), app, bad, 0, 0, 0);
  EXPECT_EQ(app.btl_gcam_type, 0);
  app.btl_gcam_type = -1;
  game::set_3d_camera(b.gs(), app, 26, 0, 0, 0);
  EXPECT_NEAR(app._cam.x, -5.2f, kEps);
  EXPECT_EQ(app.btl_gcam_type, 26);
}

// ----------------------------------------------------------------- clips

TEST(EnemyClips, SetUpStopsThePoseAndPlaysWait) {
  Battle b;
  b.combatants(1, 1);
  b.model("mon/mon05", test::models::monster());
  b.enemy(0, 5, 0, 0);
  const ObjectId o = b.obj(8);
  // Starts a pose clip by hand, so the set-up has something to stop before it plays "wait".
  b.scene().play(o, "ptn00");
  game::btl_emy_anime_set(b.gs(), b.app(), 0, 0x100);
  EXPECT_FALSE(b.scene().clip_playing(o, "ptn00"));
  EXPECT_TRUE(b.scene().clip_playing(o, "wait"));
  game::btl_emy_anime_set(b.gs(), b.app(), 3, 0);  // no model there
  // Enemy 9 is past the six enemy slots, unlike enemy 3 above, whose slot exists but is empty.
  // Both must be skipped.
  game::btl_emy_anime_set(b.gs(), b.app(), 9, 0);
}

// The last argument is the mode and the one before it the fade time in seconds. Mode 0 replaces
// the playing clip, 4 rewinds it, 2 queues a clip behind it and 1 cross-fades. The steps build on
// one another, so their order matters.
TEST(EnemyClips, RequestModesPlayQueueBlendRewindAndCrossFade) {
  Battle b;
  b.combatants(1, 1);
  b.model("mon/mon05", test::models::monster());
  b.enemy(0, 5, 0, 0);
  auto& gs = b.gs();
  auto& sc = b.scene();
  const ObjectId o = b.obj(8);
  game::btl_obj_animation_req(gs, 8, "wait", 0, 0);
  game::btl_obj_animation_req(gs, 8, "act00", 0, 0);
  EXPECT_TRUE(sc.clip_playing(o, "act00"));
  EXPECT_FALSE(sc.clip_playing(o, "wait"));
  // Runs act00 for 0.2 seconds, so that its time is no longer 0 and the rewind can be seen.
  for (int i = 0; i < 6; ++i) sc.step(1.0f / 30);
  game::btl_obj_animation_req(gs, 8, "act00", 0, 4);
  EXPECT_NEAR(sc.clip_time(o, "act00"), 0, kEps);
  game::btl_obj_animation_req(gs, 8, "wait", 0, 2);
  EXPECT_FALSE(sc.clip_playing(o, "wait"));  // after act00 ends
  for (int i = 0; i < 20; ++i) sc.step(1.0f / 30);
  EXPECT_TRUE(sc.clip_playing(o, "wait"));
  game::btl_obj_animation_req(gs, 8, "act01", 1, 1);  // cross-fade over a second
  // Half a second of a one second fade, so both clips should weigh about a half. The wide
  // tolerance allows for one step more or less.
  for (int i = 0; i < 15; ++i) sc.step(1.0f / 30);
  EXPECT_NEAR(sc.clip_weight(o, "act01"), 0.5f, 0.05f);
  EXPECT_NEAR(sc.clip_weight(o, "wait"), 0.5f, 0.05f);
  game::obj_ani_end_set(gs, 8, "act01");
  EXPECT_FALSE(sc.clip_playing(o, "act01"));
  game::btl_obj_animation_req(gs, 30, "wait", 0, 0);  // an empty slot
}

// ------------------------------------------------------------ image slots

TEST(MonsterImages, EnemiesOfOneImageShareASlotAndATenthImageGetsNone) {
  Battle b;
  auto& app = b.app();
  // A leftover value in the pattern table. Taking slot 23 for a new image must clear it, so the
  // image does not start from what was there before.
  app.all_ptn[4 * 547 + 2] = 9;
  EXPECT_EQ(game::btl_chr_img_set(b.gs(), app, 40, 0, 0), 23);
  EXPECT_EQ(app.all_ptn[4 * 547 + 2], 0);
  EXPECT_EQ(game::btl_chr_img_set(b.gs(), app, 40, 0, 1), 23);
  EXPECT_EQ(game::btl_chr_img_set(b.gs(), app, -1, 0, 2), 17);
  EXPECT_EQ(game::btl_chr_img_set(b.gs(), app, 40, 1, 2), 24);  // a palette image takes its own
  // The image and the palette together decide the slot. With 40/0 in 23 and 40/1 in 24, these
  // seven images take 25 to 31 and fill the nine slots. The next new image gets -1, while image 52
  // still finds its slot 25.
  for (int k = 2; k < 9; ++k) EXPECT_EQ(game::btl_chr_img_set(b.gs(), app, 50 + k, 0, 0), 23 + k);
  EXPECT_EQ(game::btl_chr_img_set(b.gs(), app, 99, 0, 0), -1);
  EXPECT_EQ(game::btl_chr_img_set(b.gs(), app, 52, 0, 0), 25);
}

TEST(MonsterImages, DrawRateIsTheBaseScaleInPercent) {
  Battle b;
  auto& app = b.app();
  // Only the x scale differs from 1, so the answers 150 and 55 show that the rate is taken from x.
  app.btl_chr_scale[3] = {1.5f, 1, 1};
  app.btl_chr_scale[4] = {0.55f, 1, 1};
  EXPECT_EQ(game::chr_draw_rate_get(app, 3), 150);
  EXPECT_EQ(game::chr_draw_rate_get(app, 4), 55);
  // The numbers 11 and -1 answer 100, the unscaled size, so the caller still gets a usable rate.
  EXPECT_EQ(game::chr_draw_rate_get(app, 11), 100);
  EXPECT_EQ(game::chr_draw_rate_get(app, -1), 100);
}

}  // namespace
