// The one place where the game reaches the phone's system and the maker's
// plug-ins.  On a desktop most of them have nothing to reach and give fixed answers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/build_settings.h"
#include "platform/platform.h"

namespace game {

struct GameLib;
struct gameSystem;

// What only the maker knows; settings of the build.
struct BindingSettings {
  int version_code = build::kVersionCode;
  std::string store_url = build::kStoreUrl;
  std::string maker_url_ja = build::kMakerUrlJa;
  std::string maker_url_en = build::kMakerUrlEn;
  std::string catalogue_code = build::kCatalogueCode;
};

struct Binding {
  Binding(platform::Bridge& bridge, BindingSettings settings);

  BindingSettings settings;
  bool quill_plugin = false;  // the developer plug-in object: never made
  int32_t no = 0;             // non-zero: every plug-in call answers its default
  bool news_open = false;     // the maker's news pop-up
  int32_t news_x = 0, news_y = 0;

  void quill_plugin_init();
  void quill_plugin_end();
  // External storage folder; "" (none) without the plug-in object.
  std::string get_sdcard_path();
  // Private files folder with a trailing '/', "" when it cannot be told.
  std::string get_mem_path();
  int32_t GetVersionCode();
  // The version code as a.b.c (hundreds, tens, units).
  std::string ver_str_get();
  std::string model_name_get() { return "Android"; }
  int32_t xplay_chk() { return 0; }
  int32_t xplay_key_chk() { return 0; }
  void otoiawase_req(std::string_view appId);
  int32_t jump_web_page2(std::string_view url, std::string_view err_url);
  void consent_view();
  // Opens the application's store page.
  void store_page_open();

  // Fixed answers nobody asks for yet.
  int32_t galaxy_chk() { return 0; }
  int32_t sdcard_read_chk() { return 0; }
  int64_t get_used_heap(std::span<int64_t> ret_data);
  void news_req(int32_t x, int32_t y);
  void news_release() { news_open = false; }
  void news_release2() { news_open = false; }
  void offline_bunner_view_on() {}
  void offline_bunner_view_off() {}
  void showPrivacyPolicy(int32_t) {}
  int32_t isEnglishMode() { return 0; }
  int32_t netWorkCheck() { return 1; }
  void analytics_create() {}
  void analytics_destroy() {}
  void analytics_send(std::string_view, std::string_view, std::string_view, int64_t) {}
  void preference_stat_set(std::string_view, int32_t) {}
  int32_t preference_stat_chk(std::string_view) { return 0; }
  void gcm_start() {}
  void gcm_add() {}
  void gcm_delete() {}
  void gcm_alarm() {}
  int32_t gcm_stat_get() { return 0; }

 private:
  platform::Bridge& bridge_;
};

// The version text of a version code: 123 gives "1.2.3", 1005 "10.0.5".
std::string version_text(int32_t code);

// The game's wrappers.
void otoiawase_req(gameSystem& gs);
int32_t jump_web_page2(gameSystem& gs, std::string_view url, std::string_view err_url);

}  // namespace game
