/*
 * Pairs Japanese and English wording for gift answers, shut treasure boxes, magic families,
 * habitats and character profiles, and turns game numbers into three of those kinds of name. A
 * lookup takes the language flag and a raw number, settles the cases the tables cannot express,
 * works out an index and hands both tables to text_of, which checks the index and picks the
 * language. The two tables of a pair are tied by position alone. Nothing here changes at run time,
 * so calls may come in any order, and the returned views point at string literals that last as
 * long as the program.
 */
#include "data/texts/option_texts.h"
#include "data/texts/text_tables.h"

namespace game {

// Gift answers by receiving character 1-4 (row c - 1), two lines per gift
// in the gift order: spice, sardines, bromide, bible, cookies.  Each answer
// matches how much that character's trust moves for the gift.
const std::array<std::array<std::string_view, kPreResponseLines>, kPreResponseChars> pre_response_tbl{{
    {
        // Stella: the cook
        "あっ！　この調味料が前から欲しいと思ってたの。ありがとう！",  // 0
        "次はこれを使ってとっておきの料理を作るわね♪",
        "イワシの缶詰････？　うーん、料理に使えなくはないけど",
        "贈り物にしてはちょっと不思議なチョイスね。",
        "これって誰かのブロマイド？　ふふっ、珍しい物をありがとう。",
        "",  // 5
        "古い聖書ね。難しそうだけど、少しずつ読んでみるわ。",
        "ありがとう。",
        "わぁ、手作りクッキー！　とっても美味しそう！",
        "今度は私もお返しに何か作ってあげるわね♪",
    },
    {
        // Felix: anything edible goes down well
        "スパイス？　いい匂いがするけど、このままじゃ食べられないよ。",  // 0
        "誰かに料理してもらおうっと！",
        "わーい、イワシの缶詰だ！　これ大好物なんだ！",
        "今すぐ開けて食べてもいい？",
        "････？　これ、食べられないよね？",
        "何に使えばいいのか全然わかんないよ。",  // 5
        "分厚い本だね。読むのは苦手だけど、",
        "枕にしたらよく眠れそう！",
        "クッキーだー！　甘くていい匂い！",
        "ありがとう、大事に････やっぱり全部食べちゃう！",
    },
    {
        // Uriel: quiet and polite; the bromide is what she wanted most
        "スパイス･･ですか？　遠い国の香りがします。",  // 0
        "どこで採れる物か、地図で調べてみますね。",
        "イワシの缶詰･･ですか。ありがとうございます。",
        "海沿いの町の物でしょうか･･",
        "こ、これは･･%P0さんの･･！？",
        "あ、ありがとうございます･･大切にします･･",  // 5
        "えっ･･あの、ごめんなさい。この本を読む事は出来そうにないです･･",
        "",
        "手作りのクッキー･･ですか？　%P0さんから････",
        "嬉しいです。少しずつ、大切にいただきますね。",
    },
    {
        // Celine: stern, learned, and fond of anything animal-shaped
        "････？　これだけ渡されても困るな。贈り物をする事は良い事だが",  // 0
        "何でも贈れば良いという訳では無いぞ。",
        "イワシの缶詰か。保存食としては悪くない選択だな。",
        "旅の備えにさせてもらおう。",
        "ブロマイドか････。私には良さが分からんが、",
        "気持ちだけはありがたく受け取っておこう。",  // 5
        "これは古代の聖書か！　現存する物は極めて少ないと聞く。",
        "貴重な品をありがとう。じっくり読ませてもらうぞ。",
        "動物の形をしたクッキーか。････ふむ、なかなか可愛らしいな。",
        "ありがとう。食べるのが惜しいくらいだ。",
    },
}};

// English gift answers, same layout.
const std::array<std::array<std::string_view, kPreResponseLines>, kPreResponseChars> e_pre_response_tbl{{
    {
        "I had been wanting to try this spice for a while now!",  // 0
        "Thanks! I hope you're excited for what I make with it!",
        "Canned sardines...? I could cook with them, I guess,",
        "but it's a rather odd choice for a present.",
        "A bromide of someone? Hehe, that's a rare find. Thanks!",
        "",  // 5
        "An old Bible? It looks hard, but I'll read a bit at a",
        "time. Thank you.",
        "Wow, homemade cookies! They look delicious!",
        "Next time I'll bake something for you in return!",
    },
    {
        "Spice? It smells nice, but I can't eat it like this.",  // 0
        "I'll get someone to cook with it!",
        "Yay, canned sardines! These are my favorite!",
        "Can I open them and eat them right now?",
        "...? I can't eat this, can I?",
        "I have no idea what I'm supposed to do with it.",  // 5
        "What a thick book. I'm no good at reading, but",
        "it'll make a great pillow for naps!",
        "Cookies! They smell so sweet!",
        "Thanks! I'll save them... no, I'll eat them all now!",
    },
    {
        "Spice...? It smells of a faraway land.",  // 0
        "I'll look up where it comes from on my maps.",
        "Canned sardines? Thank you very much.",
        "I wonder which port town they came from...",
        "Th-this is...! Where did you ever find it...?",
        "Th-thank you... I'll treasure it always...",  // 5
        "I'm sorry, but this particular book is beyond my level",
        "of understanding.",
        "Homemade cookies... for me? From you...?",
        "I'm so happy. I'll savor every single one.",
    },
    {
        "What do you expect me to do with this gift? While I am",  // 0
        "grateful, you should have asked my preferences first.",
        "Canned sardines. Not a bad choice as preserved food.",
        "I'll keep them as rations for the road.",
        "A bromide... I can't say I see the appeal, but",
        "I'll gladly accept the thought behind it.",  // 5
        "An ancient Bible! I'd heard very few copies survive.",
        "Thank you for such a rare find. I'll study it closely.",
        "Animal-shaped cookies? ...Hm, quite adorable.",
        "Thank you. It almost seems a shame to eat them.",
    },
}};

// What the treasure-box enemies 156-161 are called while still shut.
const std::array<std::string_view, kHakoNameCount> hako_name_tbl{
    "動くタル",       "放浪癖のあるタル", "これじゃないタル",  // 156-158
    "ご在宅ですか？", "もふもボックス",   "希望の名の下に",    // 159-161
};

// Paired with hako_name_tbl by position, not by meaning, so check a row by its monster number.
// Monster 159 is entry 159 - 156 = 3, which gives ご在宅ですか？ in Japanese and Vacant Barrel here.
const std::array<std::string_view, kHakoNameCount> e_hako_name_tbl{
    "Moving Barrel", "Wandering Barrel", "Wrong Barrel",  // 156-158
    "Vacant Barrel", "Plum Barrel",      "Hope Barrel",   // 159-161
};

// Ordered as the magic families run through the skill numbers.
const std::array<std::string_view, kZokuNameCount> zoku_name_tbl{"光属性", "闇属性", "無属性", "特　殊"};
// The order is part of the arithmetic in skill_family_name: skills 20-39 work out to 1 and must
// find Shadow there. Moving an entry would still compile, but would rename whole families of
// skills.
const std::array<std::string_view, kZokuNameCount> e_zoku_name_tbl{"Light", "Shadow", "Void", "Special"};

// Ordered as the monster file numbers element kinds: none comes first.
const std::array<std::string_view, kZokuNameCount> zukan_zoku_name_tbl{"無属性", "光属性", "闇属性",
                                                                       "特　殊"};
// Not interchangeable with e_zoku_name_tbl, though the words are the same: index 0 is Void here
// but Light there, and index 2 is Shadow here but Void there. Both arrays have the same type, so
// the compiler accepts one in place of the other.
const std::array<std::string_view, kZokuNameCount> e_zukan_zoku_name_tbl{"Void", "Light", "Shadow",
                                                                         "Special"};

// Habitat names by habitat number; a place may appear under two numbers.
const std::array<std::string_view, kHabitatCount> seisoku_point_name{
    "カルディア孤児院周辺",  // 0
    "レーグルの森",
    "オルクス村南部",
    "オルクス村西部",
    "ブローセン洞穴",
    "グーテンベルクの都南部",  // 5
    "サロン村近辺",
    "アーノルト神殿",
    "メグレス海道",
    "カタリーナ神殿近辺",
    "グーテンベルクの都北部",  // 10
    "エイベルの町近辺",
    "セイフォート神殿近辺",
    "ローランの森",
    "アーノルジエリア近辺",
    "アーノルジエリア",  // 15
    "カランカ村近辺",
    "ウォルドの祠",
    "イザールの港町近辺",
    "ガオの双子塔",
    "山奥の隠れ家近辺",  // 20
    "ホバ山脈",
    "グーテンベルクの町近辺",
    "トラレスの祠近辺",
    "トラレスの祠",
    "ホバ山脈",  // 25
    "ケントルム深層",
    "平穏な海",
    "メドラー村近辺",
    "ペンデゴの祠",
    "セフィロトタワー近辺",  // 30
    "セフィロトタワー",
    "グーテンベルクの都裏街道",
    "セイフォート神殿奥",
    "カタリーナ神殿奥",
    "グーテンベルク城",  // 35
    "ケントルム近辺",
    "ケントルム",
    "あらぶる海",
    "あらぶる大地",
    "忘れられた村近辺",  // 40
    "ウケツケ列島",
    "エリア・ガレーネ近辺",
    "エリア・ガレーネ",
    "脅威の大地",
    "試練の塔",  // 45
    "驚愕の大地",
    "死海",
    "パラダイス",
    "メタル地帯初級",
    "メタル地帯中級",  // 50
    "メタル地帯上級",
    "空",
    "あらぶる空",
    "タルエリア",
    "岩エリア",  // 55
    "グーテンベルクの都",
    "忘れられた村",
    "山奥の隠れ家",
    "グーテンベルク城",
};

// One habitat number indexes both lists, so the rows must stay level. More rows than kHabitatCount
// fail to compile, but a dropped row compiles, moves each later name up by one and leaves an empty
// entry at the end.
const std::array<std::string_view, kHabitatCount> e_seisoku_point_name{
    "Kaldia Orphanage Vicinity",  // 0
    "Laigle Woods",
    "Orcus Village - South",
    "Orcus Village - West",
    "Brorsen Cave",
    "Gutenberg City - South",  // 5
    "Sanlo Village Vicinity",
    "Arnolt Temple",
    "Megrez Tunnel",
    "Katarina Temple Vicinity",
    "Gutenberg City - North",  // 10
    "Alvin City Vicinity",
    "Seyfert Temple Vicinity",
    "Laurent Forest",
    "Phantasma Vicinity",
    "Phantasma",  // 15
    "Karanka Village Vicinity",
    "Wolde Shrine",
    "Izar Port Vicinity",
    "Gemini Tower",
    "Mountain Hideaway Vicinity",  // 20
    "Mt. Hoba",
    "Gutenberg Town Vicinity",
    "Tralles Shrine Vicinity",
    "Tralles Shrine",
    "Mt. Hoba",  // 25
    "Eternia - Depths",
    "Peaceful Ocean",
    "Madler Village Vicinity",
    "Bendigo Shrine",
    "Sephiroth Tower Vicinity",  // 30
    "Sephiroth Tower",
    "Gutenberg City Backroad",
    "Seyfert Temple Chapel",
    "Katarina Temple Chapel",
    "Gutenberg Castle",  // 35
    "Eternia Vicinity",
    "Eternia",
    "Raging Ocean",
    "Raging Earth",
    "Forgotten Village Vicinity",  // 40
    "Maid Archipelago",
    "Chronostasia Vicinity",
    "Chronostasia",
    "Menacia Continent",
    "Trial Tower",  // 45
    "Amazia Continent",
    "Dead Sea",
    "Paradise",
    "Metal Region - Novice",
    "Metal Region - Intermediate",  // 50
    "Metal Region - Expert",
    "Sky",
    "Raging Sky",
    "Barrel Area",
    "Boulder Area",  // 55
    "Gutenberg City",
    "Forgotten Village",
    "Mountain Hideaway",
    "Gutenberg Castle",
};

// Status-screen profiles of characters 0-4: the figures line, then likes and
// dislikes.  The gaps are ideographic spaces so the columns line up.
const std::array<std::string_view, kProfileLines> chr_profile_tbl{
    "身長：175cm　体重：68kg　年齢：17歳　　趣味：実戦環境での自主鍛錬",  // 0
    "好きなもの：幼馴染が作った料理　　　　苦手なもの：堅苦しいやり取り",
    "身長：160cm　体重：秘密　年齢：18歳　　趣味：新しい料理の研究",
    "好きなもの：ある人物の笑顔　　　　苦手なもの：苦い物",
    "身長：129.3cm　体重：13kg　年齢：？歳　　趣味：自分の尾を目で追う事",
    "好きなもの：食べ物全般　　　　苦手なもの：毛並みと逆方向の撫で",  // 5
    "身長：152cm　体重：････　年齢：16歳　　趣味：ある人物限定の人間観察",
    "好きなもの：世界地図を見る事　　　　苦手なもの：神を心酔する文化",
    "身長：174cm　体重：57kg　年齢：23歳　　趣味：ぬいぐるみ収集",
    "好きなもの：動物全般（作り物）　　　　苦手なもの：動物全般（実物）",
};

// Character c owns entries 2c and 2c + 1, so Celine, character 4, has her figures at 8 and her
// likes at 9. Zack and Stella are named outright here, where the Japanese lines speak only of a
// childhood friend and a certain person.
const std::array<std::string_view, kProfileLines> e_chr_profile_tbl{
    "Height: 175cm　Weight: 68kg　Age: 17　　Hobby: Real battle training",  // 0
    "Likes: Stella's cooking　　　　Dislikes: Manners",
    "Height: 160cm　Weight: Secret　Age: 18　　Hobby: Trying new recipes",
    "Likes: Zack's smile　　　　Dislikes: Bitter things",
    "Height: 129.3cm　Weight: 13kg　Age: ???　　Hobby: Chasing one's tail",
    "Likes: Food, especially fish　　　　Dislikes: Hair being rubbed wrong way",  // 5
    "Height: 152cm　Weight: ...　Age: 16　　Hobby: Observing Zack",
    "Likes: Looking at maps　　　　Dislikes: Cultures steeped in religion",
    "Height: 174cm　Weight: 57kg　Age: 23　　Hobby: Collecting stuffed animals",
    "Likes: Animals (stuffed ones)　　　　Dislikes: Animals (real ones)",
};

// Gives the barrel name of a shut treasure box, or an empty view when there is none to show.
// Monster 157 with agility 0 becomes Wandering Barrel; with agility 12 it gets the empty view
// before its number is even looked at.
std::string_view hako_name_get(bool japan, int32_t monster, int32_t agility) {
  // Only a box that has not moved yet hides under its barrel name; a negative
  // agility is no shut box either.
  if (agility != 0) return {};
  // Turns monster 156 into entry 0 and 161 into entry 5. The range test is left to text_of: enemy
  // 40 gives -116 and enemy 162 gives 6, and both come back empty, so callers may pass enemies
  // that are not boxes.
  return text_of(japan, hako_name_tbl, e_hako_name_tbl, monster - kHakoFirstMonster);
}

// Works from the skill's place in the numbering alone and reads no skill data. An empty result
// marks a number outside the magic skills.
std::string_view skill_family_name(bool japan, int32_t skill) {
  // Has to come before the division. Integer division rounds toward zero, so -5 / 20 is 0 and
  // would be named Light, and the branch for family 3 has no upper end, so a skill past the magic
  // ones would be named Special. text_of could catch neither, because both indexes are valid.
  if (skill < 0 || skill >= kMagicSkillCount) return {};
  // Twenty skills to each of light, shadow and void; the combined magic after
  // them is one longer family.
  const int32_t family = skill < 60 ? skill / 20 : 3;
  // Skill 45 gives 45 / 20 = 2, Void. Skill 59 is the last of that family, and skill 60 already
  // takes 3, Special.
  return text_of(japan, zoku_name_tbl, e_zoku_name_tbl, family);
}

// Unlike the other two lookups, this one answers a bad number with a visible word. The test must
// therefore stay ahead of text_of, which would return an empty view for the same number. Habitat 0
// is a real place, so it cannot stand for no habitat.
std::string_view habitat_name(bool japan, int32_t habitat) {
  // A number outside the table is a damaged monster row, shown as no habitat.
  if (habitat < 0 || habitat >= kHabitatCount) return japan ? "不明" : "Unknown";
  return text_of(japan, seisoku_point_name, e_seisoku_point_name, habitat);
}

}  // namespace game
