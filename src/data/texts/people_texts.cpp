#include "data/texts/text_tables.h"

namespace game {

// Speaker names by speaker number: the party 0-7, then the people of the
// story, townspeople by role, shopkeepers and crowds.
const std::array<std::string_view, kSpeakerCount> chr_name_tbl{
    "ソル",  // 0
    "ステラ",
    "リオン",
    "アリエス",
    "セレーネ",
    "レオ",  // 5
    "グリアン",
    "ナジュム",
    "シャリオ",
    "ルーナ",
    "エリス",  // 10
    "おばあさん",
    "おじいさん",
    "男の子",
    "女の子",
    "おじさん",  // 15
    "おばさん",
    "お兄さん",
    "お姉さん",
    "子供",
    "村人",  // 20
    "町人",
    "兵士",
    "門番",
    "衛兵",
    "近衛兵",  // 25
    "騎士",
    "神官",
    "シスター",
    "巫女",
    "船乗り",  // 30
    "漁師",
    "商人",
    "旅人",
    "冒険者",
    "踊り子",  // 35
    "侍女",
    "執事",
    "料理人",
    "吟遊詩人",
    "グロリア女王",  // 40
    "大臣",
    "領主",
    "町長",
    "村長",
    "ミラ",  // 45
    "オルバー",
    "オルテア",
    "セリア",
    "マスト",
    "ラダー",  // 50
    "アルカ",
    "マルル",
    "マックス",
    "グラーヴ兵",
    "グラーヴ隊長",  // 55
    "闇の精霊神",
    "創世の精霊神",
    "光の精霊神",
    "謎の声",
    "謎の少女",  // 60
    "謎の男",
    "？？？",
    "盗賊",
    "盗賊の親分",
    "海賊",  // 65
    "宿屋",
    "武器屋",
    "防具屋",
    "道具屋",
    "ジュエル屋",  // 70
    "ギルド受付",
    "受付嬢",
    "闘技場受付",
    "実況",
    "酒場のマスター",  // 75
    "温泉の番頭",
    "船長",
    "船員",
    "孤児院の子",
    "看守",  // 80
    "囚人",
    "研究者",
    "占い師",
    "鍛冶屋",
    "猫",  // 85
    "犬",
    "凶獣の子供",
    "メイド",
    "ようこそ侍",
    "学者",  // 90
    "村娘",
    "見張り",
    "伝令",
    "観客",
    "観客達",  // 95
    "一同",
    "アナウンス",
    "天の声",
};

// English speaker names, same numbering.
const std::array<std::string_view, kSpeakerCount> e_chr_name_tbl{
    "Zack",  // 0
    "Stella",
    "Felix",
    "Uriel",
    "Celine",
    "Lars",  // 5
    "Julius",
    "Vanessa",
    "Shannon",
    "Luna",
    "Elyse",  // 10
    "Old Woman",
    "Old Man",
    "Boy",
    "Girl",
    "Man",  // 15
    "Woman",
    "Young Man",
    "Young Woman",
    "Child",
    "Villager",  // 20
    "Townsperson",
    "Soldier",
    "Gatekeeper",
    "Guard",
    "Royal Guard",  // 25
    "Knight",
    "Priest",
    "Nun",
    "Priestess",
    "Sailor",  // 30
    "Fisherman",
    "Merchant",
    "Traveler",
    "Adventurer",
    "Dancer",  // 35
    "Lady-in-Waiting",
    "Butler",
    "Cook",
    "Bard",
    "Queen Gloria",  // 40
    "Minister",
    "Governor",
    "Mayor",
    "Village Chief",
    "Eva",  // 45
    "Oliver",
    "Olivia",
    "Lydia",
    "Mast",
    "Rudder",  // 50
    "Alice",
    "Tabitha",
    "Max",
    "Legion Soldier",
    "Legion Captain",  // 55
    "Shadow Deity",
    "Creation Deity",
    "Light Deity",
    "Mysterious Voice",
    "Mysterious Girl",  // 60
    "Mysterious Man",
    "???",
    "Bandit",
    "Bandit Boss",
    "Pirate",  // 65
    "Innkeeper",
    "Weapon Shop",
    "Armor Shop",
    "Item Shop",
    "Jewel Shop",  // 70
    "Guild Clerk",
    "Receptionist",
    "Arena Clerk",
    "Announcer",
    "Bartender",  // 75
    "Bathhouse Keeper",
    "Captain",
    "Deckhand",
    "Orphan",
    "Jailer",  // 80
    "Prisoner",
    "Researcher",
    "Fortune Teller",
    "Blacksmith",
    "Cat",  // 85
    "Dog",
    "Wildcat Cub",
    "Maid",
    "Welcome Samurai",
    "Scholar",  // 90
    "Village Girl",
    "Lookout",
    "Messenger",
    "Spectator",
    "Crowd",  // 95
    "Everyone",
    "Announcement",
    "Voice from Above",
};

// Default names of characters 0-4.
const std::array<std::string_view, 5> ply_sei_tbl{
    "ソル", "ステラ", "リオン", "アリエス", "セレーネ",  // 0-4
};

// English default names of characters 0-4.
const std::array<std::string_view, 5> e_ply_sei_tbl{
    "Zack", "Stella", "Felix", "Uriel", "Celine",  // 0-4
};

// Formation names by formation number.
const std::array<std::string_view, kFormationCount> jinkei_name_tbl{
    "隊列なし",         "クロスブースト",   "これでいくわよ！",   "もっふんチャージ",      // 0-3
    "シャドウメナス",   "前進攻落の陣",     "ファイターブースト", "ディフェンスフォース",  // 4-7
    "バイオレンスギア", "ブラッドプール",   "ビー・サイレント",   "ビートストラテジー",    // 8-11
    "絶対にパート１",   "メイドニック１３",                                                // 12-13
};

// English formation names.
const std::array<std::string_view, kFormationCount> e_jinkei_name_tbl{
    "Free Formation", "Cross Boost",   "Let's do this!", "Pumped Up",     "Shadow Menace",  // 0-4
    "Assail",         "Fighter Boost", "Defense Force",  "Violence Gear", "Blood Pool",     // 5-9
    "Silencer",       "Beat Strategy", "Absolute",       "Maidenator 13",                   // 10-13
};

// Formation effects: the merit line at 2 f, the drawback line at 2 f + 1.
const std::array<std::string_view, 2 * kFormationCount> jinkei_setumei_tbl{
    "",  // 0
    "",
    "◎前列メンバーのＤＥＦが２ランク、中列メンバーのＡＴＫが１ランクアップ。",
    "×前列メンバーに物理攻撃が集中しやすい。",
    "◎全員のＳＰＤが１ランクアップ。",
    "×特になし。",
    "◎全員のＩＮＴが１ランクアップ。",
    "×特になし。",
    "◎後列メンバーのＤＥＦが１ランクアップ。",
    "×特になし。",
    "◎全員のＳＰＤが１ランクアップ、通常攻撃時の与えるダメージが１．２倍。",  // 10
    "×全員の物理被ダメージが２０％アップ。",
    "◎前列メンバーが与えるダメージが１．２倍。全員のＳＰＤが１０％アップ。",
    "×ステータス異常を受ける確率が１０％アップ。",
    "◎全員のＤＥＦが２ランクアップ。",
    "×全員の魔法被ダメージが２０％アップ。",
    "◎通常攻撃に対し必ずカウンター、カウンター時に与えるダメージが１．５倍。",
    "×全員の被ダメージが２０％アップ。",
    "◎後列メンバーはターン毎に最大MPの２０％分、ＭＰを回復する。",
    "×後列メンバーはターン毎に最大HPの５％分、ＨＰにダメージを受ける。",
    "◎戦闘中、全員のＳＴＲ、ＳＰＤが２０％アップ。",  // 20
    "×戦闘開始時、後列に睡眠効果付与。",
    "◎ビートゲージの増加量が２５％アップ。",
    "×逃走成功率が０％になる。（スキル効果は除く）",
    "◎全員攻撃のダメージでは戦闘不能にならない。",
    "×全員各自分のターン時、３３％の確率で戦闘不能に陥ります。",
    "◎戦闘終了時に獲得出来る、総ＥＸＰが２倍になる。",
    "×戦闘終了時に獲得出来る、総ＧＯＬＤが１／２になる。",
};

// English formation effects, same layout.
const std::array<std::string_view, 2 * kFormationCount> e_jinkei_setumei_tbl{
    "",  // 0
    "",
    "◎ VA: DEF up 2 ranks./MA: ATK up 1 rank.",
    "× VA: Focus of enemy physical attacks.",
    "◎ AA: ＳＰＤ up 1 rank.",
    "× No negative effects.",
    "◎ AA: ＩＮＴ up 1 rank.",
    "× No negative effects.",
    "◎ RA: ＤＥＦ up 1 rank.",
    "× No negative effects.",
    "◎ AA: SPD up 1 rank./Normal attack damage x1.2.",  // 10
    "× AA: Physical damage received 20％ up.",
    "◎ VA: Damage inflicted x1.2/AA: SPD up 10％.",
    "× Chance of abnormal status up 10％.",
    "◎ AA: DEF up 2 ranks.",
    "× AA: Magical damage received up 20％.",
    "◎ Normal attacks always countered & counter damage x1.5.",
    "× AA: Damage received up 20％ .",
    "◎ RA: Max MP restored 20％ each turn.",
    "× RA: Max HP decreased 5％ each turn.",
    "◎ AA: STR & SPD 20％ up during battle.",  // 20
    "× RA: Sleep at start of battle.",
    "◎ Skill gauge fills 25％ faster.",
    "× Flee success rate 0％ (except skills).",
    "◎ AA: No swoon from attack damage.",
    "× AA: 33％ chance of instant swoon each turn.",
    "◎ EXP x2 at the end of battle.",
    "× Gold x1/2 at the end of battle.",
};

// Enemy leader effects by leader effect code.
const std::array<std::string_view, kLeaderEffectCount> emy_leader_setumei_tbl{
    "物理攻撃ダメージアップ",  // 0
    "物理で受けるダメージダウン",
    "魔法攻撃ダメージアップ",
    "魔法で受けるダメージダウン",
    "全ての攻撃ダメージアップ",
    "全ての受けるダメージダウン",  // 5
    "物理で受けるダメージが０に",
    "魔法で受けるダメージが０に",
    "ＳＰＤがアップ",
    "状態異常無効化",
    "通常攻撃回避率アップ",  // 10
    "クリティカル率アップ",
    "毎ターンＨＰが自動回復",
    "ときどき仲間がサボる",
    "仲間が眠くなる",
    "仲間を萎えさせる",  // 15
    "仲間を怒らせる",
    "仲間の逃走確率アップ",
    "隊長が倒れると全能力アップ",
};

// English enemy leader effects.
const std::array<std::string_view, kLeaderEffectCount> e_emy_leader_setumei_tbl{
    "Physical attack damage up",  // 0
    "Physical damage received down",
    "Magical attack damage up",
    "Magical damage received down",
    "All attack damage up",
    "All damage down",  // 5
    "Physical damage received 0",
    "Magical damage received 0",
    "SPD up",
    "No abnormal status",
    "Normal attack evasion rate up",  // 10
    "Critical rate up",
    "Auto-restore each turn",
    "Occasionally, companion plays hooky",
    "Companion becomes sleepy",
    "Weakens a companion",  // 15
    "Enrages a companion",
    "Companion flee rate up",
    "All parameters up if leader is defeated",
};

// Bestiary section headings: syllable rows, then the Trial Tower.
const std::array<std::string_view, 12> zukan_kasira_str{
    "英数", "あ", "か", "さ", "た", "な",        // 0-5
    "は",   "ま", "や", "ら", "わ", "試練の塔",  // 6-11
};

// English bestiary section headings: initial letters (no X, no Z), then the
// Trial Tower.
const std::array<std::string_view, 25> e_zukan_kasira_str{
    "A", "B", "C", "D", "E",            // 0-4
    "F", "G", "H", "I", "J",            // 5-9
    "K", "L", "M", "N", "O",            // 10-14
    "P", "Q", "R", "S", "T",            // 15-19
    "U", "V", "W", "Y", "Trial Tower",  // 20-24
};

// Monster kinds.
const std::array<std::string_view, 6> mon_zoku_name_tbl{
    "無", "獣", "水", "人", "植物", "竜",  // 0-5
};

// English monster kinds.
const std::array<std::string_view, 6> e_mon_zoku_name_tbl{
    "None", "Beast", "Marine", "Hominid", "Plant", "Dragon",  // 0-5
};

// Clear-data notice after the ending, one entry a line; 0 and 10 are the
// headings.
const std::array<std::string_view, kClearMsgLines> clear_msg_str{
    "◆　クリアデータのセーブ　◆",  // 0
    "次の画面でクリアデータをセーブします。",
    "クリアデータは、セーブ画面の場所名の前に「☆」が",
    "付いて表示されます。",
    "",
    "クリアデータをロードすると、最終決戦の直前から",  // 5
    "再開となります。そこで新たな選択肢を選ぶ事で、",
    "新たな章の物語が幕を開けます。",
    "更なるヴェルタリアタイズの世界を是非お楽しみ下さい。",
    "",
    "◆　お楽しみ追加要素が盛りだくさん！　◆",  // 10
    "新たな章では、次の要素が追加されます。",
    "",
    "①ある村での隠し闘技場の参加",
    "②新たな冒険の地「忘れられた村」「エリア・ガレーネ」",
    "③試練の塔への挑戦",  // 15
    "④強敵がひしめく未知の大地の探索",
    "",
    "他にも様々な要素が皆様をお待ちしております。",
};

// English clear-data notice, same line numbering.
const std::array<std::string_view, kClearMsgLines> e_clear_msg_str{
    "◆　Clear Data　◆",  // 0
    "The Clear Data can be saved on the next screen and",
    "will be marked with a \"☆\" before its place name.",
    "",
    "Loading the Clear Data resumes the game just before",
    "the final boss battle, where a new choice awaits you.",  // 5
    "Make that choice to open up a brand-new chapter!",
    "",
    "Please get set to enjoy the world of Veltaria Tides",
    "even further!",
    "◆　Extra Content　◆",  // 10
    "The new chapter is packed with extras, such as:",
    "",
    "① A secret battle arena in a certain village",
    "② New adventures in Forgotten Village and Chronostasia",
    "③ The challenge of the Trial Tower",  // 15
    "④ Mighty foes roaming untamed new lands",
    "",
    "And much, much more awaits you!",
};

}  // namespace game
