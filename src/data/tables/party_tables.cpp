#include "data/tables/party_tables.h"

#include <cstddef>

namespace game {

namespace {

// HP added by a row of the parameter curve, by the band the row lies in.
constexpr int stat_hp_step(int row) {
  if (row <= 4) return 22;
  if (row <= 9) return 23;
  if (row <= 19) return 51;
  if (row <= 29) return 71;
  if (row <= 39) return 111;
  if (row <= 69) return 173;
  if (row <= 79) return 123;
  return 93;
}

// MP added by a row: rows 1-19 one by one, then by band.
constexpr int stat_mp_step(int row) {
  constexpr std::array<int, 19> kFirstRows{6, 6, 6, 8, 8, 8, 8, 8, 8, 9, 12, 12, 7, 9, 13, 11, 8, 9, 9};
  if (row <= 19) return kFirstRows[static_cast<std::size_t>(row - 1)];
  if (row <= 69) return 12;
  if (row <= 79) return 8;
  return 6;
}

constexpr std::array<std::array<int16_t, 6>, 99> make_stat_tbl() {
  std::array<std::array<int16_t, 6>, 99> t{};
  int hp = 61;
  int mp = 40;
  for (int lv = 0; lv < 99; ++lv) {
    if (lv > 0) {
      hp += stat_hp_step(lv);
      mp += stat_mp_step(lv);
    }
    auto& row = t[static_cast<std::size_t>(lv)];
    row[0] = static_cast<int16_t>(hp);
    row[1] = static_cast<int16_t>(mp);
    row[2] = static_cast<int16_t>(15 + 4 * lv);  // STR
    row[3] = static_cast<int16_t>(10 + 3 * lv);  // VIT
    row[4] = static_cast<int16_t>(15 + 4 * lv);  // INT
    row[5] = static_cast<int16_t>(10 + 3 * lv);  // SPD
  }
  return t;
}

constexpr std::array<int16_t, 99> make_ply_next_skill_lv() {
  std::array<int16_t, 99> t{6, 9, 18, 24, 30, 39, 48, 60};
  for (int m = 8; m <= 97; ++m) t[static_cast<std::size_t>(m)] = static_cast<int16_t>(66 + 3 * (m - 8));
  t[98] = 0;  // the highest magic level: never read
  return t;
}

// A run of quest log positions holding consecutive quest numbers.
struct QuestRun {
  int first_pos;
  int first_quest;
  int count;
};

constexpr std::array<QuestRun, 10> kQuestRuns{{
    // main quests, first world
    {0, 0, 40},
    {40, 77, 18},
    // main quests, second world
    {58, 40, 37},
    {95, 95, 5},
    {100, 120, 3},
    // subquests, first world
    {103, 100, 8},
    {111, 112, 4},
    // subquests, second world
    {115, 108, 4},
    {119, 116, 4},
    {123, 123, 7},
}};

constexpr std::array<int16_t, 130> make_quest_narabi_tbl() {
  std::array<int16_t, 130> t{};
  for (const QuestRun& run : kQuestRuns) {
    for (int i = 0; i < run.count; ++i) {
      t[static_cast<std::size_t>(run.first_pos + i)] = static_cast<int16_t>(run.first_quest + i);
    }
  }
  return t;
}

// The character set of names in code order, one UTF-8 character a code.
constexpr char kNameChars[] =
    // 0-25, 26-51: Latin letters
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "abcdefghijklmnopqrstuvwxyz"
    // 52-66: digits and marks
    "1234567890*-+/="
    // 67-147: hiragana; the plain rows, voiced, semi-voiced, small, long-vowel mark
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
    "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ"
    "ぁぃぅぇぉっゃゅょー"
    // 148-228: katakana in the same order, ending with ヴ
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"
    "ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ"
    "ァィゥェォッャュョヴ"
    // 229-252, 253-276: Greek letters
    "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"
    "αβγδεζηθικλμνξοπρστυφχψω"
    // 277-2086: kanji and marks for names, grouped by the kana row of the
    // name keyboard they are read with; a kanji with several readings
    // stands once in each of its rows
    // 277-467: read with the あ row
    "阿亜亞哀愛藍青赤秋悪握朱開芥朝麻足汗穴姉姐雨飴綾鮎荒粗有在泡粟案安庵暗餡杏意居位"
    "威伊井医委異以遺維移違緯謂家言逝育行郁石磯糸稲今芋色岩院員淫陰印因飲引鵜兎卯宇羽"
    "右雨憂上植魚浮受兎牛丑薄失嘘歌唄内撃打鬱鰻馬海梅埋裏浦売瓜運雲云絵得枝衛柄江恵英"
    "鋭栄詠営永影液駅益易笑獲円園苑燕縁宴炎塩延焔艶遠援沿煙演尾緒御乎雄男甥老追王欧応"
    "押凹央邑皇岡丘沖億臆置桶推落堕乙音尾鬼斧臣思親折織織恩音温怨穏"
    // 468-739: read with the か row
    "歌科架果可貨課過下価華加菓鹿界会回貝改階買解魁快海怪開塊懐介戎顔柿垣書核描角各欠"
    "掻画閣覚隔拡傘笠樫貸肩型方片形潟勝活勝且克渇滑葛哉蟹金鎌釜髪神紙噛咬亀鴨粥殻烏鴉"
    "刈狩駆彼枯革皮川河感幹間缶館完巻官冠観寒艦漢韓寛閑刊肝環監貫還柑喚看患陥憾鑑敢木"
    "喜器気着機奇記期貴樹規季鬼軌既基旗飢企棄騎希岐忌岸北吉絹杵君肝霧暁桐切斬金禁欽菌"
    "筋近緊勤均句区苦九玖久狗駒食喰草串楠癖口靴屈国熊組酌雲蔵倉鞍栗来繰暮桑訓君毛家計"
    "系刑圭軽景敬形系啓径慶恵渓契経携憩継螢鶏消欠決血結訣潔蹴子小個孤庫故湖弧鼓児戸古"
    "固瑚胡己虎股琥濃鯉攻腰骨惚事琴言殊諺粉駒狛込混粉紺今根近困恨昏魂"
    // 740-1008: read with the さ row
    "差鎖狭査左佐叉沙作紗際歳再最祭債菜細催災採砕裁斎塞妻彩斉坂阪先咲崎作柵裂割策索昨"
    "朔酒鮭幸殺刷撮里郷聡寒鮫鞘皿更猿沢産三参酸山賛算餐散惨蚕市死士師詩四氏誌史詞使資"
    "紙志視仕支施試始姿指獅止司椎塩潮汐鹿式識敷織下舌七質室湿失執疾嫉品篠島縞染占閉絞"
    "締霜尻汁城白代真新信神芯心臣秦親伸紳慎進晋振深身唇申診洲巣酢須栖水翠粋推吹酔睡衰"
    "帥垂彗末隙梳輔助介裾捨砂脛棲隅住澄済墨炭寸世背瀬施聖制製性星精正世姓静政清盛勢誓"
    "醒席籍堰積咳責隻説節接摂設拙刹蝉攻芹線戦千船仙栓先詮泉潜宣専旋鮮銭扇占染閃祖疎素"
    "蘇訴曽狙礎鼠訴総荘創草層装奏想僧相双壮曹争底染空剃損村孫尊"
    // 1009-1183: read with the た row
    "他多田太体対隊鯛態帯退替鷹高滝宅拓托卓武丈岳竹蛸凧達立縦盾棚谷弾珠球玉為貯鱈単丹"
    "譚端淡嘆胆炭担鍛誕但旦血値痴知智治置遅稚恥茅築逐畜筑乳秩塵珍朕賃陳鎮枕津追堆墜通"
    "痛杖塚柄使月突付槻土筒綱角妻罪積詰爪詰露吊釣手低邸艇帝亭呈廷停定底挺提堤程敵適的"
    "滴笛鏑照輝照点天転展店典添戸徒都徒途堵斗屠兎塗問々樋時鴇徳匿督床年歳俊突凸殿供伴"
    "友智朋巴虎寅鳥酉鶏撮取捕採録豚"
    // 1184-1267: read with the な row
    "名奈菜那茄無内萎苗尚猶中仲鳴泣無夏何生並波奈縄苗何難南軟二煮弐荷似児肉西偽日韮庭"
    "任人認忍妊仁縫鵺抜貫主布沼塗根寝値音寧熱練煉年念燃粘然稔野乃廼之脳能農濃納悩軒退"
    "延乗飲糊"
    // 1268-1454: read with the は row
    "葉派歯刃覇羽波端破巴灰肺胚杯俳這廃敗輩排背拝配生映栄墓箱端橋蓮旗畑傍端八蜂初発髪"
    "鉢果鳩鼻花華羽母浜原腹針梁張貼晴半版反判藩犯叛畔販伴般阪繁飯日費非火灯比緋否妃秘"
    "誹被飛避悲匹引弾退彦久菱筆必人一雛暇閑姫媛百昼品貧頻浜瀕不府負布婦符歩普付阜怖父"
    "浮富風封笛服福複吹噴復節淵渕船舟文史踏振降分粉紛経屁辺兵塀幣併閉平並瓶弊壁癖碧璧"
    "減縁変辺編返穂帆歩補捕保吠頬他外矛星細骨頬誉洞堀掘本叛"
    // 1455-1591: read with the ま row
    "間魔真麻馬舞米毎枚埋妹前牧巻負巻増又復股町街待的眉丸円稀希麿万満慢鰻幡身実見診観"
    "未箕看巳視御味深壬診美魅幹店道路満蜜密光皆峰蓑耳宮民明眠無牟夢武務霧鵡向剥虫蒸蟲"
    "鞭村邑邨群室目眼芽女雌名命明盟冥鳴迷瞑捲飯召牝滅面免麺綿喪藻裳摸模母茂萌餅持物基"
    "元下本素許物者靄森盛守門紋文問聞悶"
    // 1592-1690: read with the や row
    "矢屋家野耶夜冶哉谷埜弥也焼奴八梁山闇病止槍遣柔ゐヰ湯油輸愉癒諭柚由喩遊結唯遺由有"
    "夕勇優雄右祐佑悠床雪之幸行逝夢揺ゑヱ世余代予四余与預良用陽要洋酔様幼耀葉曜傭妖容"
    "羊謡養搖欲浴翼抑翌横好芳佳善義吉四読詠"
    // 1691-1773: read with the ら row
    "薇羅等裸螺来頼雷瀬莱楽落樂烙埒乱蘭卵覧濫嵐藍利理李里離吏璃履梨裏力陸燐林厘鈴凛輪"
    "臨麟稟隣瑠流留類累涙月礼霊令零鈴玲麗嶺励連蓮恋憐練路呂露濾労牢楼朗老漏郎廊弄狼六"
    "録麓論"
    // 1774-1795: read with the わ row
    "輪和羽話我琶歪賄脇腋湧分儂鷲罠藁割悪我吾湾腕"
    // 1796-1894: read with the が row
    "画我賀雅峨ヶ牙瓦害外概街凱蓋鎧骸額学岳楽鍔顎崖釜柄眼願元岸頑含岩丸儀義議偽魏戯犠"
    "祇疑技擬銀吟具愚倶軍軍下毛夏解外劇激逆撃減現弦元言源厳験玄原軒幻嫌語後五伍呉互御"
    "午吾悟瑚檎護醐后号業豪剛郷合強轟権厳言"
    // 1895-1967: read with the ざ row
    "座財剤材在罪残算斬山暫惨字時辞児地自路次寺持而慈磁事侍爺直軸竺陣仁人腎塵神甚靭迅"
    "尋刃臣図頭厨逗豆隋髄随是税勢絶舌銭全善禅然前蝉沿添像象蔵増造憎損存"
    // 1968-2004: read with the だ row
    "打駄堕蛇大代台題第抱玉誰段団断弾檀男騨地出出伝殿田電度戸土怒毒独読泥丼鈍曇"
    // 2005-2081: read with the ば row
    "薔場馬芭婆倍買売梅漠縛爆麦幕罰鉢晩番板判伴坂万版美微尾備枇毘媚琵鼻部分武撫舞仏物"
    "聞文分辺米塀紅弁鞭勉母棒坊某帽亡房望防乏貿冒暴妨膨謀忘僕朴木撲墨牧睦凡梵煩"
    // 2082-2086: read with the ぱ row
    "羽費符辺歩"
    // 2087: the long-vowel mark of both kana keyboards
    "ー";

// Length in bytes of the UTF-8 character starting with byte `lead`.
constexpr std::size_t utf8_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

constexpr std::size_t count_name_chars() {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < sizeof(kNameChars);
       i += utf8_length(static_cast<unsigned char>(kNameChars[i]))) {
    ++n;
  }
  return n;
}

static_assert(count_name_chars() == 2088, "the name character set has 2,088 codes");

constexpr std::array<std::string_view, 2088> make_name_str_tbl() {
  std::array<std::string_view, 2088> t{};
  std::size_t i = 0;
  for (std::string_view& ch : t) {
    const std::size_t len = utf8_length(static_cast<unsigned char>(kNameChars[i]));
    ch = std::string_view(kNameChars + i, len);
    i += len;
  }
  return t;
}

}  // namespace

const std::array<std::array<int16_t, 6>, 99> stat_tbl = make_stat_tbl();

const std::array<int32_t, 6> lvup_par_tbl{100, 92, 81, 69, 61, 53};

const std::array<std::array<int32_t, 6>, 9> chr_up_rank{{
    // HP MP STR VIT INT SPD
    {1, 2, 1, 1, 2, 1},
    {2, 2, 1, 2, 1, 1},
    {2, 1, 1, 2, 1, 0},
    {3, 0, 2, 2, 0, 1},
    {1, 2, 0, 1, 2, 1},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
}};

const std::array<std::array<int32_t, 6>, 8> chr_stat_hosei{{
    // HP MP STR VIT INT SPD
    {0, 4, 4, 2, -1, 5},
    {3, 3, 2, 0, 4, 3},
    {12, 3, 0, 2, 1, 0},
    {7, 1, 0, 0, -2, 1},
    {1, 4, -2, 1, 4, 4},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},
}};

const std::array<int32_t, 99> ply_next_lv{
    // 0-9
    5,
    11,
    21,
    32,
    44,
    57,
    75,
    89,
    107,
    128,
    // 10-19
    152,
    179,
    212,
    250,
    295,
    345,
    403,
    472,
    552,
    640,
    // 20-29
    743,
    862,
    1000,
    1160,
    1345,
    1560,
    1810,
    2100,
    2436,
    2825,
    // 30-39
    3278,
    3802,
    4410,
    5116,
    5934,
    6884,
    7985,
    9263,
    10745,
    12464,
    // 40-49
    14459,
    16772,
    19456,
    22569,
    25954,
    29847,
    34324,
    39472,
    45393,
    52202,
    // 50-59
    60033,
    69038,
    79393,
    91302,
    104085,
    117616,
    131729,
    146220,
    160842,
    176926,
    // 60-69
    194618,
    214080,
    235488,
    259037,
    284941,
    313435,
    344778,
    379256,
    417182,
    458900,
    // 70-79
    500201,
    545219,
    588836,
    635943,
    680459,
    728091,
    771777,
    818083,
    858988,
    901937,
    // 80-89
    947034,
    994386,
    1044105,
    1096310,
    1151126,
    1208682,
    1269116,
    1332572,
    1399200,
    1469160,
    // 90-98 (98 is not read: from there on the bands below count)
    1527927,
    1589044,
    1652606,
    1718710,
    1770271,
    1823379,
    1878081,
    1915642,
    1953955,
};

const std::array<int32_t, 8> ply_next_lv2{2000000, 2500000, 3000000, 3500000,
                                          4000000, 4500000, 5000000, 5000000};

const std::array<int16_t, 99> ply_next_skill_lv = make_ply_next_skill_lv();

const std::array<std::array<uint8_t, 3>, 24> special_skill_lv{{
    // Light, Shadow, Void
    {13, 13, 0},                                                           // 60
    {0, 14, 14},  {16, 0, 16},  {18, 18, 18}, {20, 0, 20},  {22, 22, 0},   // 65
    {0, 24, 24},  {26, 0, 26},  {28, 28, 0},  {32, 0, 32},  {36, 36, 0},   // 70
    {38, 0, 38},  {0, 40, 40},  {44, 44, 44}, {48, 0, 48},  {52, 52, 0},   // 75
    {0, 58, 58},  {0, 62, 62},  {66, 66, 66}, {72, 72, 72}, {78, 78, 78},  // 80
    {84, 84, 84}, {90, 90, 90}, {99, 99, 99},
}};

const std::array<std::array<int16_t, 15>, 8> ini_ply_data{{
    // level, main, subs x3, weapon, armour, board, skills x7
    {0, 0, -1, -1, -1, 90, 198, 257, 84, 0, -1, -1, -1, -1, -1},
    {0, 1, -1, -1, -1, 112, 199, 257, 97, 20, -1, -1, -1, -1, -1},
    {1, 0, -1, -1, -1, 134, 200, 257, 110, 111, 0, 1, -1, -1, -1},
    {3, 1, -1, -1, -1, 156, 203, 257, 123, 124, 20, 21, 22, -1, -1},
    {4, 2, -1, -1, -1, 177, 206, 257, 136, 137, 40, 41, 42, -1, -1},
    {10, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {0, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {0, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
}};

const std::array<std::array<int8_t, 3>, 8> ini_zoku_data{{
    // Light, Shadow, Void
    {1, 0, 0},
    {0, 1, 0},
    {3, 0, 0},
    {0, 5, 0},
    {0, 0, 9},
    {0, 0, 0},
    {0, 0, 0},
    {0, 0, 0},
}};

const std::array<std::array<int8_t, 3>, 8> chr_soubi_wep_tbl{{
    {0, 0, 0},
    {1, 1, 1},
    {2, 2, 2},
    {3, 3, 3},
    {4, 4, 4},
    {5, 5, 5},
    {0, 0, 0},
    {0, 0, 0},
}};

const std::array<int16_t, 130> quest_narabi_tbl = make_quest_narabi_tbl();

const std::array<std::string_view, 2088> name_str_tbl = make_name_str_tbl();

const std::array<int32_t, 4> soubi_idx_tbl{530, 538, 546, 848};
const std::array<int32_t, 4> soubi_type_tbl{0, 1, 2, 3};
const std::array<int32_t, 4> soubi_type_tbl2{0, 1, 2, 3};

const std::array<std::array<int16_t, 5>, kFormationRows> jinkei_pos_tbl{{
    {-1, -1, -1, -1, -1},
    {1, 3, 4, 5, 7},
    {0, 2, 5, 6, 8},
    {0, 3, 4, 5, 6},
    {2, 3, 4, 5, 8},
    {0, 1, 3, 6, 7},
    {0, 1, 5, 6, 7},
    {1, 2, 4, 7, 8},
    {1, 2, 3, 7, 8},
    {0, 2, 4, 6, 8},
    {0, 2, 3, 6, 8},
    {0, 3, 4, 5, 8},
    {3, 4, 5, 6, 7},
    {1, 3, 4, 5, 8},
}};

// The small portraits are the menu bust sheets' cuts: each of characters
// 0-4 has eighteen patterns from its first; the guests have no sheet.
const std::array<int16_t, 8> menu_bup_start_tbl{451, 469, 487, 505, 523, -1, -1, -1};

}  // namespace game
