// A game object on a headless screen whose packaged resources are in memory,
// with the layers made, and small battle models written as the game reads
// them: party figures, the shadow and monsters.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "graphics/layers.h"
#include "graphics/model3d.h"
#include "platform/headless/headless.h"
#include "platform/model_fixtures.h"
#include "platform/scene3d.h"
#include "platform/stores.h"
#include "state/save_map.h"
#include "worldbuild/glb_write.h"

namespace test {

namespace models {

using game::platform::ModelData;
// The node, quad and shadow of the scene's own test models.
using game::test_models::add_node;
using game::test_models::add_quad;
using game::test_models::shadow;

// A party figure with a quad per material under "body" and an empty
// "shadow" node.
inline ModelData figure(const std::vector<std::string>& materials) {
  ModelData d;
  const int body = add_node(d, "body", -1);
  for (const std::string& m : materials) {
    d.materials.push_back({m, -1, {}});
    add_quad(d, body, static_cast<int>(d.materials.size()) - 1);
  }
  add_node(d, "shadow", body);
  return d;
}

// Character c's figure as the sample world makes it: "cha0c_a" and
// "cha0c_b", character 4 the single "cha04".
inline ModelData party_figure(int c) {
  const std::string base = "cha0" + std::to_string(c);
  return c == 4 ? figure({base}) : figure({base + "_a", base + "_b"});
}

// A monster: "body" with an "arm" and a "shadow" node; clips "wait"
// (looping, 1 s), "act00", "act01" and "ptn00" moving the arm.  `tag` names an extra node,
// so that two versions of one model can be told apart.
inline ModelData monster(const std::string& tag = "v1") {
  using game::platform::ClipPath;
  using game::test_models::channel;
  ModelData d;
  d.materials.push_back({"mon_skin", -1, {}});
  const int body = add_node(d, "body", -1);
  add_quad(d, body, 0);
  const int arm = add_node(d, "arm", body);
  add_node(d, "shadow", body);
  add_node(d, tag, body);
  auto clip = [&](const char* name, float len, bool loop, float to) {
    d.clips.push_back(
        {name, len, loop, {channel(arm, ClipPath::Translation, {0, len}, {0, 0, 0, 0, to, 0})}});
  };
  clip("wait", 1.0f, true, 0.1f);
  clip("act00", 0.5f, false, 0.3f);
  clip("act01", 1.0f, false, 0.5f);
  clip("ptn00", 0.5f, false, 0.2f);
  return d;
}

}  // namespace models

struct ModelRig {
  explicit ModelRig(int w = 960, int h = 640) {
    auto r = std::make_unique<game::platform::MemoryResources>();
    res = r.get();
    game::platform::HeadlessOptions o;
    o.resources = std::move(r);
    o.width = w;
    o.height = h;
    hp = std::make_unique<game::platform::HeadlessPlatform>(std::move(o));
    host = std::make_unique<game::Host>(hp->platform());
    host->gs = std::make_unique<game::gameSystem>(*host);
    game::set_screen_size(gs());
    game::g2d_init(gs(), gs().screen_width, gs().screen_height);
  }
  game::gameSystem& gs() { return *host->gs; }
  game::GameLib& app() { return gs().app(); }
  game::platform::Scene3D& scene() { return hp->platform().scene; }
  game::platform::HeadlessRenderer& renderer() { return hp->renderer; }

  void model(const std::string& name, const game::platform::ModelData& d) {
    res->put(game::platform::ResKind::Model, name, worldbuild::write_glb(d));
  }
  void picture(const std::string& name, uint32_t w = 16, uint32_t h = 16) {
    res->put(game::platform::ResKind::Image, name, game::platform::png_header_bytes(w, h));
  }
  // The sample party's models and the shadow.
  void party_models() {
    for (int c = 0; c < 8; ++c) model("cha/cha0" + std::to_string(c), models::party_figure(c));
    model("cha/shadow", models::shadow());
  }
  // Party slot i holds character c (-1 empty).
  void party(std::vector<int> chars) {
    for (size_t i = 0; i < 6; ++i) {
      app().scr_hensu[game::save_var::kPartyOrder + i] =
          static_cast<int16_t>(i < chars.size() ? chars[i] : -1);
    }
  }
  game::platform::ObjectId obj(int slot) { return game::model_object(gs(), slot); }
  game::platform::V3 pos(int slot) { return scene().position(obj(slot)); }
  // The material of the model in `slot` named `name` (with or without the
  // suffix of an instance's copy); -1 none.
  int material(int slot, std::string_view name) {
    const auto o = obj(slot);
    for (int i = 0; i < scene().material_count(o); ++i) {
      if (game::platform::material_name_is(scene().material(o, i).name, name)) return i;
    }
    return -1;
  }

  game::platform::MemoryResources* res = nullptr;
  std::unique_ptr<game::platform::HeadlessPlatform> hp;
  std::unique_ptr<game::Host> host;
};

}  // namespace test
