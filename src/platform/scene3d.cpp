// A placeholder scene that holds nothing, until the scene graph lands.
#include "platform/scene3d.h"

namespace game::platform {

struct Scene3D::Impl {
  Renderer* renderer = nullptr;
};

Rot euler_rotation(float, float, float) {
  return {};
}
Rot rot_multiply(const Rot& a, const Rot&) {
  return a;
}
Rot rot_nlerp(const Rot& a, const Rot&, float) {
  return a;
}
bool read_glb(std::span<const uint8_t>, ModelData& out) {
  out = {};
  return false;
}
bool material_name_is(std::string_view name, std::string_view base) {
  return name == base;
}

Scene3D::Scene3D(Renderer* renderer) : impl_(std::make_unique<Impl>()) {
  impl_->renderer = renderer;
}
Scene3D::~Scene3D() = default;
void Scene3D::set_renderer(Renderer* renderer) {
  impl_->renderer = renderer;
}
ModelId Scene3D::load_model(std::span<const uint8_t>) {
  return 0;
}
ModelId Scene3D::add_model(ModelData) {
  return 0;
}
void Scene3D::release_model(ModelId) {}
bool Scene3D::model_loaded(ModelId) const {
  return false;
}
void Scene3D::release_unreferenced() {}
ObjectId Scene3D::instantiate(ModelId) {
  return 0;
}
void Scene3D::destroy(ObjectId) {}
bool Scene3D::exists(ObjectId) const {
  return false;
}
size_t Scene3D::object_count() const {
  return 0;
}
ObjectId Scene3D::find(ObjectId, std::string_view) const {
  return 0;
}
void Scene3D::attach(ObjectId, ObjectId) {}
ObjectId Scene3D::parent(ObjectId) const {
  return 0;
}
void Scene3D::set_position(ObjectId, V3) {}
V3 Scene3D::position(ObjectId) const {
  return {};
}
void Scene3D::set_local_position(ObjectId, V3) {}
V3 Scene3D::local_position(ObjectId) const {
  return {};
}
void Scene3D::set_rotation(ObjectId, Rot) {}
Rot Scene3D::rotation(ObjectId) const {
  return {};
}
void Scene3D::set_local_rotation(ObjectId, Rot) {}
Rot Scene3D::local_rotation(ObjectId) const {
  return {};
}
void Scene3D::set_local_scale(ObjectId, V3) {}
V3 Scene3D::local_scale(ObjectId) const {
  return {1, 1, 1};
}
int Scene3D::material_count(ObjectId) const {
  return 0;
}
MaterialState Scene3D::material(ObjectId, int) const {
  return {};
}
void Scene3D::set_texture(ObjectId, int, TextureId) {}
void Scene3D::set_colour(ObjectId, int, Rgba) {}
void Scene3D::set_uv(ObjectId, int, float, float, float, float) {}
void Scene3D::set_queue(ObjectId, int, int) {}
void Scene3D::set_layer(ObjectId, int) {}
int Scene3D::layer(ObjectId) const {
  return 0;
}
bool Scene3D::has_clip(ObjectId, std::string_view) const {
  return false;
}
void Scene3D::play(ObjectId, std::string_view) {}
void Scene3D::queue(ObjectId, std::string_view) {}
void Scene3D::blend(ObjectId, std::string_view, float) {}
void Scene3D::cross_fade(ObjectId, std::string_view, float) {}
void Scene3D::rewind(ObjectId, std::string_view) {}
void Scene3D::stop(ObjectId, std::string_view) {}
void Scene3D::set_clip_layer(ObjectId, std::string_view, int) {}
void Scene3D::set_clip_loop(ObjectId, std::string_view, bool) {}
void Scene3D::set_clip_time(ObjectId, std::string_view, float) {}
float Scene3D::clip_time(ObjectId, std::string_view) const {
  return 0;
}
float Scene3D::clip_length(ObjectId, std::string_view) const {
  return 0;
}
float Scene3D::clip_weight(ObjectId, std::string_view) const {
  return 0;
}
bool Scene3D::clip_playing(ObjectId, std::string_view) const {
  return false;
}
void Scene3D::step(float) {}
std::span<const SceneDraw> Scene3D::draw_list() {
  return {};
}

}  // namespace game::platform
