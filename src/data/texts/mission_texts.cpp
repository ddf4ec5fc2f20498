/*
 * Supplies the wording of the guild missions, with one mission number selecting the same row in
 * all four tables. The names stand apart from the board texts, whose five lines are found by their
 * fixed position in the row. Every entry is a view of a string literal, which lives as long as the
 * program, so nothing has to be loaded or freed. The rewards are plain text, so changing an amount
 * means editing the normal line and the doubled line in both languages. The order of the rows is
 * the only link between the languages.
 */
#include "data/texts/mission_texts.h"

namespace game {

// The position is the mission number; the trailing numbers are only comments and the compiler does
// not check them. A lost comma is dangerous here, because C++ joins neighbouring string literals:
// without the comma after row 4, rows 4 and 5 would become one long name, row 6 would move to 5,
// and the last element would be left empty. That still compiles, since std::array accepts fewer
// values than its size. Too many values, on the other hand, are rejected.
const std::array<std::string_view, kMissionRows> mission_name_tbl{
    "空を舞う狂気",        // 0
    "甲殻の矜持",          // 1
    "風舞う青空",          // 2
    "草植物の意地",        // 3
    "紅色の凱旋",          // 4
    "蒼空の使者",          // 5
    "夏の虫にご用心",      // 6
    "漆黒のピュエラマギ",  // 7
    "緋色の黙示録",        // 8
    "あの甲羅の輝き",      // 9
    "紅い毛皮の猛襲劇",    // 10
    "ああ、蒼空の帝王",    // 11
    "天空の覇者",          // 12
    "暗黒の騎士",          // 13
    "未知なる食物",        // 14
    "危険なアイツ",        // 15
    "黄金色に輝く君",      // 16
    "鉛色の鎮魂歌",        // 17
    "その凶獣危険につき",  // 18
    "パラダイス進化",      // 19
};

// These are free renderings rather than literal translations, so a row has to be matched to its
// Japanese name by number and not by meaning. Row 10, for example, is "Wild Drama" here, while the
// Japanese name speaks of a fierce attack by red fur. When a mission is added or moved, the same
// change is needed in this table, in the Japanese names and in both board-text tables, or a
// mission will show the title of one row above the description of another.
const std::array<std::string_view, kMissionRows> e_mission_name_tbl{
    "Flying Fury",               // 0
    "Shelled Pride",             // 1
    "Wind Walkers",              // 2
    "Verdure Will",              // 3
    "Rouge Parade",              // 4
    "Azure Messenger",           // 5
    "Beware of Summer Bugs",     // 6
    "Black Magic",               // 7
    "Scarlet Revelations",       // 8
    "Sparkling Shells",          // 9
    "Wild Drama",                // 10
    "Emperor of the Sky",        // 11
    "Conqueror of the Heavens",  // 12
    "Shadow Knights",            // 13
    "Unknown Edibles",           // 14
    "Danger Man",                // 15
    "Golden Bliss",              // 16
    "Sullen Requiem",            // 17
    "Beware of Monsters",        // 18
    "Evolved Paradise",          // 19
};

// Place; two lines of description; the reward, and the doubled reward of the
// Guild Coin Orb.
const std::array<std::array<std::string_view, kMissionLines>, kMissionRows> mission_setumei_tbl{{
    {"サンロ村の近辺",  // 0
     "サンロ村の近辺に良く出没するアゲハは有毒なリンプンを辺りに",
     "撒き散らしているようだ。迷惑千万なので退治しよう！", "ギルドコイン２枚", "ギルドコイン４枚"},
    {"主にエイベルの町近辺",  // 1
     "エイベルの町の近辺で硬い甲殻を持つ凶獣が旅人を襲っている。", "自慢の甲殻を打ち砕いて退治しよう！",
     "ギルドコイン１０枚", "ギルドコイン２０枚"},
    {"主にローランの森",  // 2
     "ローランの森でいたずら好きの妖精が旅人を惑わせている。", "風に乗って逃げ回る前に退治しよう！",
     "ギルドコイン１６枚", "ギルドコイン３２枚"},
    {"ローランの森",  // 3
     "ローランの森の奥で花の凶獣が根を張り、辺りの草花を枯らして", "いるらしい。森を守る為に退治しよう！",
     "ギルドコイン２２枚", "ギルドコイン４４枚"},
    {"アーノルジエリア深層",  // 4
     "アーノルジエリアの深層を紅いムカデの群れが這い回っている。", "行列が外へ溢れ出す前に退治しよう！",
     "ギルドコイン３０枚", "ギルドコイン６０枚"},
    {"空",  // 5
     "空を渡る飛竜が我が物顔で大空を飛び回っているらしい。", "安心して空を旅できるように退治しよう！",
     "ギルドコイン４０枚", "ギルドコイン８０枚"},
    {"セイフォート神殿",  // 6
     "セイフォート神殿に光に群がる蛾の凶獣が住み着いてしまった。", "参拝者が怖がっているので退治しよう！",
     "ギルドコイン５０枚", "ギルドコイン１００枚"},
    {"ケントルム近辺",  // 7
     "ケントルムの近辺で漆黒の魔法を操る凶獣が目撃されている。", "強力な魔法を使われる前に退治しよう！",
     "ギルドコイン６０枚", "ギルドコイン１２０枚"},
    {"ケントルム深層",  // 8
     "滅多に人が立ち入らないこの領域の奥底で更なる狂気の凶獣が", "徘徊しているらしい。危険なので退治しよう！",
     "ギルドコイン７０枚", "ギルドコイン１４０枚"},
    {"主にあらぶる海",  // 9
     "あらぶる海で輝く甲羅を身に着けた凶獣が船を襲っている。", "航海の安全の為に退治しよう！",
     "ギルドコイン８０枚", "ギルドコイン１６０枚"},
    {"忘れられた村近辺",  // 10
     "忘れられた村の近辺で紅い毛皮の凶獣が暴れ回っている。", "村の跡を荒らされる前に退治しよう！",
     "ギルドコイン９０枚", "ギルドコイン１８０枚"},
    {"主にエリア・ガレーネ近辺",  // 11
     "エリア・ガレーネの近辺に飛竜の王が君臨しているらしい。", "空の帝王の座から引きずり降ろそう！",
     "ギルドコイン１００枚", "ギルドコイン２００枚"},
    {"あらぶる空",  // 12
     "あらぶる空を支配する竜が現れ、空の凶獣達を従えている。", "天空の覇者を打ち倒そう！",
     "ギルドコイン１１０枚", "ギルドコイン２２０枚"},
    {"エリア・ガレーネ",  // 13
     "エリア・ガレーネを朽ちた鎧の騎士達が彷徨っている。", "安らかに眠れるように退治しよう！",
     "ギルドコイン１２０枚", "ギルドコイン２４０枚"},
    {"あらぶる大地",  // 14
     "あらぶる大地に食べられそうで食べられないキノコの凶獣がいる。", "料理人が興味津々なので退治しよう！",
     "ギルドコイン１４０枚", "ギルドコイン２８０枚"},
    {"脅威の大地",  // 15
     "脅威の大地で死を操る凶獣が冒険者を待ち構えているらしい。", "命が惜しくないなら退治しよう！",
     "ギルドコイン１７０枚", "ギルドコイン３４０枚"},
    {"主にウケツケ列島",  // 16
     "ウケツケ列島の浜辺に黄金色に輝くロブスターが現れるらしい。", "その輝きを確かめに行こう！",
     "ギルドコイン２００枚", "ギルドコイン４００枚"},
    {"メタル地帯上級",  // 17
     "メタル地帯の奥で鉛色の巨獣が重い足音を響かせている。", "静かな鎮魂歌を奏でてあげよう！",
     "ギルドコイン４００枚", "ギルドコイン８００枚"},
    {"あらぶる空",  // 18
     "あらぶる空に天を覆う程の巨大な大蛇が現れた。", "非常に危険な凶獣なので覚悟して挑もう！",
     "ギルドコイン７００枚", "ギルドコイン１４００枚"},
    {"パラダイス",  // 19
     "パラダイスで進化を遂げた妖精の凶獣が大量に発生している。", "楽園を取り戻す為に退治しよう！",
     "ギルドコイン１０００枚", "ギルドコイン２０００枚"},
}};

// The empty strings in rows 8, 9 and 15 are needed: those descriptions fill one line, and "" keeps
// the rewards at indexes 3 and 4. Without it, row 8 would have "Guild Coin x70" at index 2, "Guild
// Coin x140" at index 3 and an empty index 4, and would still compile. Sentences are broken by
// hand and may run on, as in row 0 with "poisonous" and "scales!"; no space is stored at the
// break, so code joining the two lines must add one. Places repeat (rows 12 and 18 are both
// "Raging Sky") and cannot identify a mission.
const std::array<std::array<std::string_view, kMissionLines>, kMissionRows> e_mission_setumei_tbl{{
    {"Sanlo Village Vicinity",  // 0
     "These butterflies that appear near Sanlo Village are scattering their poisonous", "scales!",
     "Guild Coin x2", "Guild Coin x4"},
    {"Mainly Alvin City Vicinity",  // 1
     "These hard-shelled beasts near Alvin City have been attacking travelers.",
     "Crack their proud shells and put a stop to it!", "Guild Coin x10", "Guild Coin x20"},
    {"Mainly Laurent Forest",  // 2
     "Mischievous fairies riding the wind are leading travelers astray in", "Laurent Forest!",
     "Guild Coin x16", "Guild Coin x32"},
    {"Laurent Forest",  // 3
     "Flower monsters have taken root deep in Laurent Forest and are withering the",
     "plants around them. Save the forest!", "Guild Coin x22", "Guild Coin x44"},
    {"Phantasma - Depths",  // 4
     "Crimson centipedes are marching through the depths of Phantasma.",
     "Stop their parade before it spills outside!", "Guild Coin x30", "Guild Coin x60"},
    {"Sky",  // 5
     "These wyverns soar about the sky as if they owned it.",
     "Clear the skies so everyone can travel safely!", "Guild Coin x40", "Guild Coin x80"},
    {"Seyfert Temple",  // 6
     "Moths drawn to the light have made Seyfert Temple their home.",
     "The worshippers are frightened, so drive them out!", "Guild Coin x50", "Guild Coin x100"},
    {"Eternia Vicinity",  // 7
     "Sorcerers wielding pitch-black magic have been seen near Eternia.",
     "Defeat them before they unleash their strongest spells!", "Guild Coin x60", "Guild Coin x120"},
    {"Eternia - Depths",  // 8
     "These bringers of death aimlessly wander about searching for their next victim!", "", "Guild Coin x70",
     "Guild Coin x140"},
    {"Mainly Raging Ocean",  // 9
     "These seals in sparkling shells are attacking the ships on the Raging Ocean!", "", "Guild Coin x80",
     "Guild Coin x160"},
    {"Forgotten Village Vicinity",  // 10
     "Beasts with red fur are running wild near the Forgotten Village.", "Put an end to their rampage!",
     "Guild Coin x90", "Guild Coin x180"},
    {"Mainly Chronostasia Vicinity",  // 11
     "The king of the wyverns reigns over the skies around Chronostasia.",
     "Knock the emperor off his throne!", "Guild Coin x100", "Guild Coin x200"},
    {"Raging Sky",  // 12
     "Drakes have seized the Raging Sky and rule over its monsters.",
     "Bring down the conquerors of the heavens!", "Guild Coin x110", "Guild Coin x220"},
    {"Chronostasia",  // 13
     "Knights in rotting armor wander through Chronostasia.", "Lay them to rest once and for all!",
     "Guild Coin x120", "Guild Coin x240"},
    {"Raging Earth",  // 14
     "These mushroom logs on the Raging Earth look almost good enough to eat.",
     "The cooks are curious, so bring some down!", "Guild Coin x140", "Guild Coin x280"},
    {"Menacia Continent",  // 15
     "These liches command death itself and lie in wait for careless adventurers!", "", "Guild Coin x170",
     "Guild Coin x340"},
    {"Mainly Maid Archipelago",  // 16
     "Golden lobsters have been spotted on the shores of the Maid Archipelago.",
     "Go and see that golden shine for yourself!", "Guild Coin x200", "Guild Coin x400"},
    {"Metal Region - Expert",  // 17
     "Lead-gray behemoths stomp through the depths of the Metal Region.", "Play them a quiet requiem!",
     "Guild Coin x400", "Guild Coin x800"},
    {"Raging Sky",  // 18
     "A serpent big enough to blot out the sun has appeared in the Raging Sky.",
     "Extremely dangerous! Prepare yourself well!", "Guild Coin x700", "Guild Coin x1400"},
    {"Paradise",  // 19
     "Evolved pixies are swarming all over Paradise.", "Take paradise back from them!", "Guild Coin x1000",
     "Guild Coin x2000"},
}};

}  // namespace game
