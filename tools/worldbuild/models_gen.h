// The battle's 3D models from the small text descriptions under
// content/sample/models (content/sample/README.md explains the format): the
// party's flat figures with their drawn picture sheets, the shadow, and the
// low-poly monsters with their clips and their colour-variant textures.
// Each model becomes a binary glTF resource NAME.glb; each monster model's
// texture variants that some monster of monsters.txt uses become
// NAMEpV.png.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "figure_art.h"
#include "platform/scene3d.h"
#include "skin_art.h"

namespace worldbuild {

struct MonsterSource;

// A picture a model embeds, drawn when the model is made.
struct ModelPicture {
  enum class Kind { Sheet, Strip, Shadow, Skin };
  std::string name;
  Kind kind = Kind::Sheet;
  std::string figure;  // Sheet, Strip: the figure drawn
  int cells = 3;       // Strip: the attack pictures side by side
  int size = 64;       // Shadow: width and height in pixels
  int line = 0;
};

// One model as described: its data without the pictures, and the pictures.
struct ModelSource {
  std::string name;  // the resource name, e.g. "cha/cha00"
  int line = 0;
  std::string file;
  game::platform::ModelData data;      // textures left empty
  std::vector<ModelPicture> pictures;  // by the index the materials use
  bool has_skin = false;
  SkinLook skin;
  std::map<int, SkinColours> variant_colours;  // given variants; the others are derived
};

struct ModelSet {
  std::map<std::string, FigureLook> figures;
  std::vector<ModelSource> models;
};

struct ModelError {
  int line = 0;
  std::string what;
  std::string file;  // the included file the mistake is in, "" for the text itself
};

// Reads the text of an included file by its name; false with the reason.
using ModelLoader = std::function<bool(const std::string& name, std::string& text, std::string& why)>;

// Reads a whole description; false with the first mistake.  `loader` reads
// included files (none may be included without it).
bool parse_models(std::string_view text, ModelSet& out, ModelError& err, const ModelLoader& loader = {});

// The model with its pictures drawn and embedded; false with the reason.
bool make_model(const ModelSet& set, const ModelSource& m, game::platform::ModelData& out, std::string& why);

// The resource name of monster model `model` (0-37): "mon/mon05", "mon/boss07".
std::string monster_model_name(int model);
// The monster model number a resource name names, -1 for none.
int monster_model_number(std::string_view name);

// Every (model, variant) pair some monster uses, in order, each once.
std::vector<std::array<int, 2>> monster_skins_used(const std::vector<MonsterSource>& monsters);

// Reads DIR/models.txt with the files it includes, writes every model as
// OUT/NAME.glb and the texture of every monster model and variant that
// `monsters` uses as OUT/NAMEpV.png.  A monster model missing from the
// description is a mistake.  Mistakes go to `log` as
// "worldbuild: models/FILE:LINE: what".
bool build_models(const std::filesystem::path& dir, const std::filesystem::path& out,
                  const std::vector<MonsterSource>& monsters, std::ostream& log);

}  // namespace worldbuild
