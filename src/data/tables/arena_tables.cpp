/*
 * Holds the arena's names, levels, fees, prizes and special rules, and picks the prize text to
 * show. The course tables run in parallel, one row per course, and the Japanese and English lists
 * share the same row order, so a course must be changed at the same row in all of them.
 */
#include "data/tables/arena_tables.h"

namespace game {

const std::array<std::string_view, kArenaCups> tougijyou_cup_tbl{"BRONZE", "SILVER", "GOLD", "PLATINUM"};
const std::array<std::string_view, kArenaCups> e_tougijyou_cup_tbl{"Bronze", "Silver", "Gold", "Platinum"};
const std::array<std::string_view, kArenaLevels> tougijyou_level_tbl{"EASY", "NORMAL", "HARD"};
const std::array<std::string_view, kArenaLevels> e_tougijyou_level_tbl{"Easy", "Normal", "Hard"};

// Row 5, for example, is cup 1 and level 2 (1 x 3 + 2), the hard silver course: level 54, fee
// 8000.
const std::array<std::array<int32_t, 2>, kArenaCourses> tougijyou_info_tbl{{
    {26, 2500},
    {30, 3000},
    {34, 3500},
    {46, 5000},
    {50, 6500},
    {54, 8000},
    {66, 10000},
    {70, 15000},
    {74, 20000},
    {86, 30000},
    {90, 40000},
    {94, 50000},
}};

// Only rows 2 and 5 have a second prize, twice the coins of the first: 60 becomes 120 and 140
// becomes 280.
const std::array<std::array<std::string_view, 2>, kArenaCourses> tougijyou_syouhin_list{{
    {"パワータブレット１０個", ""},
    {"ガードタブレット１２個", ""},
    {"ギルドコイン６０枚", "ギルドコイン１２０枚"},
    {"スピードタブレット１６個", ""},
    {"インテリタブレット１８個", ""},
    {"ギルドコイン１４０枚", "ギルドコイン２８０枚"},
    {"陣形「ブラッドプール」／たらふくの実２０個", ""},
    {"レッド、イエロー、ブルー、グリーンジュエル１５個ずつ", ""},
    {"ＶＴＰ　２ポイント", ""},
    {"陣形「ビー・サイレント」／たらふくの種１５個", ""},
    {"レッド、イエロー、ブルー、グリーンジュエル４５個ずつ", ""},
    {"ＶＴＰ　４ポイント", ""},
}};

const std::array<std::array<std::string_view, 2>, kArenaCourses> e_tougijyou_syouhin_list{{
    {"Power Tablet x10", ""},
    {"Guard Tablet x12", ""},
    {"Guild Coin x60", "Guild Coin x120"},
    {"Speed Tablet x16", ""},
    {"Intelligence Tablet x18", ""},
    {"Guild Coin x140", "Guild Coin x280"},
    {"Formation: Blood Pool/Hearty Fruit x20", ""},
    {"Red, Yellow, Blue & Green Jewel x15 each", ""},
    {"Veltaria Tides Points x2", ""},
    {"Formation: Be Silent/Hearty Seed x15", ""},
    {"Red, Yellow, Blue & Green Jewel x45 each", ""},
    {"Veltaria Tides Points x4", ""},
}};

const std::array<int32_t, kArenaCourses> tougijyou_syouhin_icon_tbl{330, 330, 330, 330, 330, 330,
                                                                    330, 330, 330, 330, 330, 330};

const std::array<std::string_view, kArenaCourses> tougijyou_jyouken_list{
    "特に無し",
    "味方全員睡眠効果付与された状態から戦闘開始。",
    "味方全員全ステータスが２ランクダウンから戦闘開始。",
    "特に無し",
    "味方全員怠惰効果付与された状態から戦闘開始。",
    "敵全員憤怒効果付与された状態から戦闘開始。",
    "特に無し",
    "味方全員魔法使用禁止状態で戦闘。",
    "不意打ち状態から戦闘開始。",
    "特に無し",
    "味方全員ビートスキル・トラストチャージ使用禁止状態で戦闘。",
    "味方全員カウントダウン５付与状態から戦闘開始。",
};

// "AA" stands where the Japanese row speaks of all allies, "AE" where it speaks of all enemies.
// These rows are display text only; the easy course of every cup has no rule.
const std::array<std::string_view, kArenaCourses> e_tougijyou_jyouken_list{
    "None",
    "AA: Sleep at start of battle.",
    "AA: All parameters down 2 ranks at start of battle.",
    "None",
    "AA: Idle at start of battle.",
    "AE: Rage at start of battle.",
    "None",
    "AA: Magic cannot be used during battle.",
    "Caught off guard at start of battle.",
    "None",
    "AA: Cannot use skill/trust charge during battle.",
    "AA: Countdown from 5 at start of battle.",
};

std::string_view arena_prize_text(int32_t row, bool orb_held, bool japan) {
  // The check must come before the cast to size_t, which would turn a negative row into a huge
  // index.
  if (row < 0 || row >= kArenaCourses) return {};
  const auto& prizes = (japan ? tougijyou_syouhin_list : e_tougijyou_syouhin_list)[static_cast<size_t>(row)];
  // An empty second column falls through to the ordinary prize, so holding the orb changes nothing
  // there: row 0 still gives the Power Tablets. The views returned point at string literals and
  // stay valid.
  if (orb_held && !prizes[kArenaOrbPrize].empty()) return prizes[kArenaOrbPrize];
  return prizes[kArenaPrize];
}

}  // namespace game
