/*
 * Defines the fixed wording of the option screens, soft keys, yes/no dialogs and map names, and
 * looks up option values and pad button names. Each option has its own small array of value texts;
 * two tables of spans gather these by option id, and opt_dat_text goes from language to option to
 * value. The spans point into arrays that live as long as the program, so a lookup copies no text.
 * The header's extern declarations must be seen first, as they give these const tables external
 * linkage.
 */
#include "data/texts/option_texts.h"

namespace game {

namespace {

// The number in each name is the option id, and the position inside the array is the option's
// value. The length sets which values opt_dat_text accepts, so a single entry admits value 0
// alone.
constexpr std::string_view ja_opt0[] = {""};
constexpr std::string_view ja_opt1[] = {""};
constexpr std::string_view ja_opt2[] = {"音量を初期値に戻す"};
constexpr std::string_view ja_opt3[] = {"タップ操作", "パッド操作", "パッド操作(大)"};
constexpr std::string_view ja_opt4[] = {"設定"};
// The switches, options 5-9, all keep off at 0 and on at 1.
constexpr std::string_view ja_opt5[] = {"OFF", "ON"};
constexpr std::string_view ja_opt6[] = {"OFF", "ON"};
constexpr std::string_view ja_opt7[] = {"OFF", "ON"};
constexpr std::string_view ja_opt8[] = {"OFF", "ON"};
constexpr std::string_view ja_opt9[] = {"OFF", "ON"};
constexpr std::string_view ja_opt10[] = {"習得が古い順", "習得が新しい順"};
constexpr std::string_view ja_opt11[] = {"設定を全て初期値に戻す"};
// Value 0 is Japanese, while the japan flag is true for Japanese, so the option's value and the
// flag run in opposite senses.
constexpr std::string_view ja_opt12[] = {"日本語", "ENGLISH"};
constexpr std::string_view ja_opt13[] = {"EASY", "NORMAL", "HARD", "HELL"};

constexpr std::string_view en_opt0[] = {""};
constexpr std::string_view en_opt1[] = {""};
constexpr std::string_view en_opt2[] = {"Reset volume settings"};
constexpr std::string_view en_opt3[] = {"Tap Controls", "Pad Controls", "Pad Controls (Large)"};
constexpr std::string_view en_opt4[] = {"Settings"};
constexpr std::string_view en_opt5[] = {"Off", "On"};
constexpr std::string_view en_opt6[] = {"Off", "On"};
constexpr std::string_view en_opt7[] = {"Off", "On"};
constexpr std::string_view en_opt8[] = {"Off", "On"};
constexpr std::string_view en_opt9[] = {"Off", "On"};
constexpr std::string_view en_opt10[] = {"Oldest skills first", "Newest skills first"};
constexpr std::string_view en_opt11[] = {"Reset all settings"};
constexpr std::string_view en_opt12[] = {"Japanese", "English"};
// Matches ja_opt13 by position, not wording: value 3 reads HELL there and Expert here.
constexpr std::string_view en_opt13[] = {"Easy", "Normal", "Hard", "Expert"};

}  // namespace

const std::array<std::string_view, kOptionCount> opt_idx_str{
    "BGMボリューム",
    "SEボリューム",
    "ボリュームリセット",
    "操作モード",
    "パッドの位置設定",
    "自動移動",
    "戦闘エフェクトの表示",
    "弱い敵との戦闘ショートカット",
    "バイブレーション",
    "タップエフェクトの表示",
    "戦闘中の技の並び順",
    "全て初期化",
    "言語設定",
    "難易度",
};

const std::array<std::string_view, kOptionCount> e_opt_idx_str{
    "Music Volume",
    "Sound Effect Volume",
    "Reset Volume",
    "Control Mode",
    "Gamepad Settings",
    "Auto-Move",
    "Battle Effects",
    "Battle Shortcut",
    "Vibration",
    "Tap Effects",
    "Skill Order (during battle)",
    "Default",
    "Language Settings",
    "Difficulty",
};

// A span holds only a pointer and a length, so it needs the static arrays above; a temporary list
// would leave it dangling. Spans let lists of one to four entries share one table.
const std::array<TextList, kOptionCount> opt_dat_str{
    TextList(ja_opt0),  TextList(ja_opt1),  TextList(ja_opt2),  TextList(ja_opt3),  TextList(ja_opt4),
    TextList(ja_opt5),  TextList(ja_opt6),  TextList(ja_opt7),  TextList(ja_opt8),  TextList(ja_opt9),
    TextList(ja_opt10), TextList(ja_opt11), TextList(ja_opt12), TextList(ja_opt13),
};

const std::array<TextList, kOptionCount> e_opt_dat_str{
    TextList(en_opt0),  TextList(en_opt1),  TextList(en_opt2),  TextList(en_opt3),  TextList(en_opt4),
    TextList(en_opt5),  TextList(en_opt6),  TextList(en_opt7),  TextList(en_opt8),  TextList(en_opt9),
    TextList(en_opt10), TextList(en_opt11), TextList(en_opt12), TextList(en_opt13),
};

const std::array<std::string_view, 3> icade_opt_str{
    "iCade 使用",
    "決定/攻撃",
    "戻る/メニュー",
};

const std::array<std::string_view, 3> e_icade_opt_str{
    "Use iCade",
    "Decide/Attack",
    "Return/Menu",
};

const std::array<std::string_view, 8> icade_opt_btn_str{
    "ボタンＡ", "ボタンＢ", "ボタンＣ", "ボタンＤ", "ボタンＥ", "ボタンＦ", "ボタンＧ", "ボタンＨ",
};

const std::array<std::string_view, 8> e_icade_opt_btn_str{
    "A button", "B button", "C button", "D button", "E button", "F button", "G button", "H button",
};

// Seven labels to a row, so the key number is row * 7 + column, counted from 0: the fourth label
// of the fourth row is 3 * 7 + 3 = 24, the main quest key. Labels repeat, as at 29 and 33, so a
// text does not identify its key.
const std::array<std::string_view, kSoftKeyCount> sftKeyTbl{
    "",       "終了",       "ﾒﾆｭｰ", "戻る",           "やめる", "ﾏｯﾌﾟ",       "ｵｰﾄ",
    "新着",   "接続",       "戻る", "決定",           "1P飛",   "最大限使用", "単独使用",
    "入替",   "整頓",       "解除", "スキップ",       "次へ",   "未解決",     "ｾｰﾌﾞ",
    "最強",   "消す",       "戦術", "メインクエスト", "全員",   "検索頭出し", "全回復",
    "ｽｷﾙ",    "一覧",       "購入", "下へ",           "売却",   "一覧",       "サブクエスト",
    "使用",   "履歴",       "編集", "初期値",         "入会",   "購入",       "自動選択",
    "技確認", "対象選択へ",
};

const std::array<std::string_view, kSoftKeyCount> e_sftKeyTbl{
    "",           "End",           "Menu",    "Return",     "Leave",     "Map",        "Auto",
    "Message",    "Connect",       "Title",   "Confirm",    "Page down", "Max use",    "Single use",
    "Formation",  "Organize",      "Unlock",  "Skip",       "Next",      "Unresolved", "Save",
    "Strongest",  "Erase",         "Tactics", "Main Quest", "All",       "Search cue", "Restore all",
    "Skill",      "List",          "Buy",     "Down",       "Sell",      "List",       "Subquest",
    "Use",        "History",       "Edit",    "Default",    "Join",      "Buy",        "Auto-Select",
    "Skill List", "Select target",
};

// The ideographic space makes both answers three full-width characters wide.
const std::array<std::string_view, 2> ask_str{
    "は　い",
    "いいえ",
};

const std::array<std::string_view, 2> e_ask_str{
    "Yes",
    "No",
};

// The blank rows 34-37 hold their places so that NO DATA stays at 38, where kMapNameNoData expects
// it. Removing one would shift it.
const std::array<std::string_view, kMapNameCount> map_str{
    "フィールド",
    "カルディア孤児院",
    "オルクス村",
    "グーテンベルクの都",
    "サンロ村",
    "エイベルの町",
    "古びた小屋",
    "カランカ村",
    "イザールの港町",
    "山奥の隠れ家",
    "グーテンベルクの町",
    "メドラー村",
    "忘れられた村",
    "ホルツの関所",
    "グーテンベルク城",
    "レーグルの森",
    "ブローセン洞穴",
    "アーノルト神殿",
    "メグレス海道",
    "カタリーナ神殿",
    "ローランの森",
    "セイフォート神殿",
    "アーノルジエリア",
    "ウォルドの祠",
    "ガオの双子塔",
    "ホバ山脈",
    "トラレスの祠",
    "ベンデゴの祠",
    "セフィロトタワー",
    "ケントルム",
    "ケントルム深層",
    "試練の塔",
    "エリア・ガレーネ",
    "フィールド（ロドゥジヴ）",
    "",
    "",
    "",
    "",
    "NO DATA",
    "",
};

const std::array<std::string_view, kMapNameCount> e_map_str{
    "Overworld",
    "Kaldia Orphanage",
    "Orcus Village",
    "Capital, Gutenberg City",
    "Sanlo Village",
    "Alvin City",
    "Old Lodge",
    "Karanka Village",
    "Izar Port",
    "Mountain Hideaway",
    "Gutenberg Town",
    "Madler Village",
    "Forgotten Village",
    "Holz Checkpoint",
    "Gutenberg Castle",
    "Laigle Woods",
    "Brorsen Cave",
    "Arnolt Temple",
    "Megrez Tunnel",
    "Katarina Temple",
    "Laurent Forest",
    "Seyfert Temple",
    "Phantasma",
    "Wolde Shrine",
    "Gemini Tower",
    "Mt. Hoba",
    "Tralles Shrine",
    "Bendigo Shrine",
    "Sephiroth Tower",
    "Eternia",
    "Eternia - Depths",
    "Trial Tower",
    "Chronostasia",
    "Overworld (Roduziv)",
    "",
    "",
    "",
    "",
    "No data",
    "",
};

// These points are numbered apart from map_str, so the two indexes must not be mixed. There is no
// overworld row, which puts the orphanage at 0 and not 1, and some places have several points: Mt.
// Hoba is map name 25 but points 27, 28 and 29.
const std::array<std::string_view, kWorldPointCount> mini_map_str{
    "カルディア孤児院", "オルクス村",       "グーテンベルクの都", "サンロ村",         "エイベルの町",
    "古びた小屋",       "カランカ村",       "イザールの港町",     "山奥の隠れ家",     "グーテンベルクの町",
    "メドラー村",       "忘れられた村",     "ホルツの関所",       "ホルツの関所B",    "グーテンベルク城",
    "レーグルの森西",   "レーグルの森東",   "ブローセン洞穴",     "アーノルト神殿",   "メグレス海道西",
    "メグレス海道東",   "カタリーナ神殿",   "ローランの森",       "セイフォート神殿", "アーノルジエリア",
    "ウォルドの祠",     "ガオの双子塔",     "ホバ山脈東",         "ホバ山脈北",       "ホバ山脈南",
    "トラレスの祠",     "ベンデゴの祠",     "セフィロトタワー",   "ケントルム",       "ケントルム深層",
    "試練の塔",         "エリア・ガレーネ", "受付け列島",
};

const std::array<std::string_view, kWorldPointCount> e_mini_map_str{
    "Kaldia Orphanage",
    "Orcus Village",
    "Gutenberg City",
    "Sanlo Village",
    "Alvin City",
    "Old Lodge",
    "Karanka Village",
    "Izar Port",
    "Mountain Hideaway",
    "Gutenberg Town",
    "Madler Village",
    "Forgotten Village",
    "Holz Checkpoint",
    "Holz Checkpoint - North",
    "Gutenberg Castle",
    "Laigle Woods - West",
    "Laigle Woods - East",
    "Brorsen Cave",
    "Arnolt Temple",
    "Megrez Tunnel - West",
    "Megrez Tunnel - East",
    "Katarina Temple",
    "Laurent Forest",
    "Seyfert Temple",
    "Phantasma",
    "Wolde Shrine",
    "Gemini Tower",
    "Mt. Hoba - East",
    "Mt. Hoba - North",
    "Mt. Hoba - South",
    "Tralles Shrine",
    "Bendigo Shrine",
    "Sephiroth Tower",
    "Eternia",
    "Eternia Depths",
    "Trial Tower",
    "Chronostasia",
    "Maid Archipelago",
};

// For example, option 3 with value 2 gives Pad Controls (Large), while option 5 with value 2 runs
// past its two entries and gives an empty view.
std::string_view opt_dat_text(bool japan, int id, int v) {
  // Must precede the indexing below: std::array's operator[] does no range check, and the cast
  // would turn a negative id into a huge index.
  if (id < 0 || id >= kOptionCount) return {};
  const TextList t = (japan ? opt_dat_str : e_opt_dat_str)[static_cast<std::size_t>(id)];
  // The limit comes from the list of the chosen language, so a value added to one language only
  // would show no text in the other.
  if (v < 0 || v >= static_cast<int>(t.size())) return {};
  return t[static_cast<std::size_t>(v)];
}

std::string_view icade_opt_btn_name(bool japan, int button) {
  // Button 4 becomes entry 0, the A button, and 11 becomes entry 7, the H button. Button 3 gives
  // -1 and 12 gives 8, which text_of answers with an empty view.
  return text_of(japan, icade_opt_btn_str, e_icade_opt_btn_str, button - 4);
}

}  // namespace game
