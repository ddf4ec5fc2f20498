/*
 * Joins each help topic's title to its page in both languages, with one topic number picking the
 * matching entry in all four arrays.
 */
#include "data/texts/help_texts.h"

namespace game {

const std::array<std::string_view, kHelpTopicCount> help_head{
    "基本操作",   "ステータス",        "タイズとジュエル", "魔法、ビートスキル", "陣形", "戦闘説明 1",
    "戦闘説明 2", "船/飛空艇について", "その他",
};

const std::array<std::string_view, kHelpTopicCount> e_help_head{
    "Controls", "Status",   "Rubix & Jewels", "Magic & Skills", "Formation",
    "Battle 1", "Battle 2", "Ship & Airship", "Other",
};

// Each span only points at its page array and takes its length from it, so pages of 59 and 191
// lines fit one element type without copying text.
const std::array<HelpPage, kHelpTopicCount> help{
    HelpPage(help_page0), HelpPage(help_page1), HelpPage(help_page2),
    HelpPage(help_page3), HelpPage(help_page4), HelpPage(help_page5),
    HelpPage(help_page6), HelpPage(help_page7), HelpPage(help_page8),
};

const std::array<HelpPage, kHelpTopicCount> e_help{
    HelpPage(e_help_page0), HelpPage(e_help_page1), HelpPage(e_help_page2),
    HelpPage(e_help_page3), HelpPage(e_help_page4), HelpPage(e_help_page5),
    HelpPage(e_help_page6), HelpPage(e_help_page7), HelpPage(e_help_page8),
};

}  // namespace game
