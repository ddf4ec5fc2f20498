// What the game hears from the phone's system and the maker's services.
#include "base/binding.h"

#include <gtest/gtest.h>

#include "base/host.h"
#include "host/game_step.h"
#include "platform/headless/headless.h"
#include "state/review.h"
#include "state/save_map.h"

namespace {

// The last two digits of the code are the tens and units, and everything above them forms the
// first number, which may have more than one digit: 1005 gives 10, 0 and 5. Codes below 100 still
// print all three parts, so 7 becomes 0.0.7.
TEST(Binding, VersionTextIsHundredsTensUnits) {
  struct Case {
    int code;
    const char* text;
  };
  const Case cases[] = {{100, "1.0.0"},   {99, "0.9.9"}, {123, "1.2.3"},
                        {1005, "10.0.5"}, {7, "0.0.7"},  {0, "0.0.0"}};
  for (const auto& c : cases) EXPECT_EQ(game::version_text(c.code), c.text) << c.code;

  game::platform::HeadlessPlatform hp;
  hp.bridge.version = 231;
  game::Host h(hp.platform());
  EXPECT_EQ(h.binding.ver_str_get(), "2.3.1");
}

// The folder is changed after the host is built and again between calls, so get_mem_path has to
// ask the bridge each time instead of keeping an earlier answer. A folder that already ends in a
// slash must not gain a second one.
TEST(Binding, FilesFolderEndsWithASlashOrIsEmpty) {
  game::platform::HeadlessPlatform hp;
  game::Host h(hp.platform());
  hp.bridge.folder = "/data/app/files";
  EXPECT_EQ(h.binding.get_mem_path(), "/data/app/files/");
  hp.bridge.folder = "/data/app/files/";
  EXPECT_EQ(h.binding.get_mem_path(), "/data/app/files/");
  hp.bridge.folder = "";
  EXPECT_EQ(h.binding.get_mem_path(), "");
}

// game_sys_init receives only the host, so the game system has to be hung on h.gs first; the paths
// are then read back from it.
TEST(Binding, StartUpReadsTheStoragePaths) {
  game::platform::HeadlessPlatform hp;
  hp.bridge.folder = "/saves/";
  game::Host h(hp.platform());
  h.gs = std::make_unique<game::gameSystem>(h);
  game::game_sys_init(h);
  EXPECT_EQ(h.gs->mem_path, "/saves/");
  EXPECT_EQ(h.gs->sdcard_path, "");
  EXPECT_FALSE(h.binding.quill_plugin);
}

TEST(Binding, StandInsAnswerTheirDefaults) {
  game::platform::HeadlessPlatform hp;
  game::Host h(hp.platform());
  game::Binding& b = h.binding;
  int64_t heap[4] = {5, 6, 7, 8};
  EXPECT_EQ(b.get_sdcard_path(), "");
  EXPECT_EQ(b.galaxy_chk(), 0);
  EXPECT_EQ(b.sdcard_read_chk(), 0);
  EXPECT_EQ(b.get_used_heap(heap), 0);
  EXPECT_EQ(b.xplay_chk(), 0);
  EXPECT_EQ(b.xplay_key_chk(), 0);
  EXPECT_EQ(b.isEnglishMode(), 0);
  EXPECT_EQ(b.netWorkCheck(), 1);
  EXPECT_EQ(b.preference_stat_chk("k"), 0);
  EXPECT_EQ(b.gcm_stat_get(), 0);
  EXPECT_EQ(b.model_name_get(), "Android");
  // Both addresses are dropped: the call answers 0 and the bridge's list of opened pages stays
  // empty.
  EXPECT_EQ(b.jump_web_page2("https://a", "https://b"), 0);
  EXPECT_TRUE(hp.bridge.urls_opened.empty()) << "the maker's page link opens nothing";

  // The news pop-up toggles and opens above the point asked for.
  b.news_req(10, 100);
  EXPECT_TRUE(b.news_open);
  // The pop-up sits 74 units above the requested y: 100 - 74 = 26.
  EXPECT_EQ(b.news_y, 26);
  b.news_req(10, 100);
  EXPECT_FALSE(b.news_open);
}

TEST(Binding, MakerServicesGoThroughTheBridge) {
  game::platform::HeadlessPlatform hp;
  game::BindingSettings s;
  s.catalogue_code = "TESTCODE01";
  s.store_url = "https://store.example.invalid/x";
  game::Host h(hp.platform(), s);
  h.gs = std::make_unique<game::gameSystem>(h);

  game::otoiawase_req(*h.gs);
  // Stops the test here if no mail arrived, since the next line indexes the list.
  ASSERT_EQ(hp.bridge.mails.size(), 1u);
  EXPECT_EQ(hp.bridge.mails[0], "TESTCODE01");

  h.binding.no = 1;  // the plug-ins switched off answer nothing
  game::otoiawase_req(*h.gs);
  EXPECT_EQ(hp.bridge.mails.size(), 1u);

  // The plug-ins are still switched off at this point, yet the store page and the consent view
  // must both reach the bridge.
  h.binding.store_page_open();
  ASSERT_EQ(hp.bridge.urls_opened.size(), 1u);
  EXPECT_EQ(hp.bridge.urls_opened[0], "https://store.example.invalid/x");

  h.binding.consent_view();
  EXPECT_EQ(hp.bridge.consent_shown, 1);
}

}  // namespace

namespace {

// Each pass builds its own platform and host, so the counts of opened pages and the stored files
// start fresh for both ways in.
TEST(Binding, ReviewLinkMarksTheReviewAndWritesBothRecords) {
  for (bool from_title : {false, true}) {
    game::platform::HeadlessPlatform hp;
    auto* mem = dynamic_cast<game::platform::MemoryStorage*>(&hp.storage());
    ASSERT_NE(mem, nullptr);
    game::Host h(hp.platform());
    h.gs = std::make_unique<game::gameSystem>(h);
    game::GameLib& app = h.gs->app();
    app.title_jump = from_title ? 1 : 0;
    app.review_flg = 1;
    app.scr_hensu[game::save_var::kFacilityState] = 3;
    app.scr_hensu[game::save_var::kFacilityKind] = 9;
    // Two bits are set, 0x4000000 and 1. Outside the title the jump must clear the high one and
    // keep the low one, leaving 1.
    app.cptDrw = 0x4000001;

    game::review_jump_set(*h.gs, app);

    EXPECT_EQ(hp.bridge.urls_opened.size(), 1u);
    EXPECT_EQ(h.gs->back_draw_cnt, 3);
    EXPECT_EQ(app.review_flg, 0);
    EXPECT_EQ(app.sys_save[32], 1);
    ASSERT_EQ(mem->files.count("savedata0"), 1u);
    // The mark sits at the same offset in the stored file as in sys_save, so both the record in
    // memory and the written copy are checked.
    EXPECT_EQ(mem->files.at("savedata0")[32], 1);
    EXPECT_EQ(mem->files.count("savedata6"), 1u);
    // From the title the script flag, the facility variables and cptDrw must stay as set above;
    // otherwise the state goes from 3 to 1 and the kind from 9 to 0.
    if (from_title) {
      EXPECT_EQ(app.scr_flg[game::save_flag::kReviewDone], 0);
      EXPECT_EQ(app.scr_hensu[game::save_var::kFacilityState], 3);
      EXPECT_EQ(app.cptDrw, 0x4000001);
    } else {
      EXPECT_EQ(app.scr_flg[game::save_flag::kReviewDone], 1);
      EXPECT_EQ(app.scr_hensu[game::save_var::kFacilityState], 1);
      EXPECT_EQ(app.scr_hensu[game::save_var::kFacilityKind], 0);
      EXPECT_EQ(app.cptDrw, 1);
    }
  }
}

}  // namespace
