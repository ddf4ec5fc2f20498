/*
 * Answers the game's calls to the phone's system, passing a few on to the platform bridge and
 * giving fixed results for others. The free functions at the end reach the same Binding through
 * the game system's host.
 */
#include "base/binding.h"

#include "base/game_system.h"
#include "base/host.h"

namespace game {

Binding::Binding(platform::Bridge& bridge, BindingSettings s) : settings(std::move(s)), bridge_(bridge) {}

void Binding::quill_plugin_init() {
  if (no == 0) quill_plugin = false;
}

void Binding::quill_plugin_end() {
  quill_plugin = false;
}

std::string Binding::get_sdcard_path() {
  return {};
}

std::string Binding::get_mem_path() {
  std::string p = bridge_.files_folder();
  // The empty case must leave first, since back() on an empty string is undefined.
  if (p.empty()) return {};
  if (p.back() != '/') p += '/';
  return p;
}

int32_t Binding::GetVersionCode() {
  return bridge_.version_code();
}

std::string version_text(int32_t code) {
  return std::to_string(code / 100) + "." + std::to_string((code % 100) / 10) + "." +
         std::to_string(code % 10);
}

std::string Binding::ver_str_get() {
  return version_text(GetVersionCode());
}

void Binding::otoiawase_req(std::string_view appId) {
  // A non-zero no drops the request silently.
  if (no == 0) bridge_.inquiry_mail(appId);
}

int32_t Binding::jump_web_page2(std::string_view, std::string_view) {
  return 0;
}

void Binding::consent_view() {
  bridge_.consent_screen();
}

void Binding::store_page_open() {
  bridge_.open_url(settings.store_url);
}

int64_t Binding::get_used_heap(std::span<int64_t>) {
  return 0;
}

void Binding::news_req(int32_t x, int32_t y) {
  // A second request while the pop-up is open closes it and leaves the position as it was.
  if (news_open) {
    news_open = false;
    return;
  }
  news_open = true;
  news_x = x;
  // The position is kept 74 higher than asked: y 100 is stored as 26.
  news_y = y - 74;
}

void otoiawase_req(gameSystem& gs) {
  gs.host.binding.otoiawase_req(gs.host.binding.settings.catalogue_code);
}

int32_t jump_web_page2(gameSystem& gs, std::string_view url, std::string_view err_url) {
  return gs.host.binding.jump_web_page2(url, err_url);
}

}  // namespace game
