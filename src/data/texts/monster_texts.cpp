// Monster names by monster number, Japanese and English.  Several numbers
// share a name where one opponent is fought in several battles; the treasure
// barrels 156-161 are named here as they show once opened (their closed names
// are kept elsewhere).  Monster 29 has no name in either language.
#include "data/texts/text_tables.h"

namespace game {

// The position is the monster number, so the empty string at 29 must stay: without it "ケットシー"
// would drop from 30 to 29 and every later name would shift with it. A missing comma does the
// same, because neighbouring literals join and the shortened list still compiles with an empty
// last element. The range comments count names in fives, not source lines; 40-44, for instance,
// spreads over three lines. Names are not unique keys: "グリアン" stands at 6, 177, 180, 182 and 199,
// so a name cannot be turned back into a number.
const std::array<std::string_view, kMonsterCount> monster_name_tbl{
    // 0-29: story opponents and bosses (29 is unused)
    "闇の精霊神", "闇の精霊神", "闇の精霊神", "カースオブダークネス", "ダークネスコア",              // 0-4
    "グロリア女王", "グリアン", "ナジュム", "太陽の使者", "堕落の使者",                              // 5-9
    "受付嬢", "受付嬢", "受付嬢・極", "ジガンテ", "ホウカハウンド",                                  // 10-14
    "ブリリアントドラゴン", "パニッシャー", "フウインスフィンクス", "フイウチワーム", "秩序破壊者",  // 15-19
    "カースアーム", "カースクロー", "メタルクラング", "メタルクラング", "フカユキビースト",          // 20-24
    "竜王", "闇の精霊神", "ホンダワラリュウ", "アルファベヒーモス", "",                              // 25-29
    // 30-59: hounds 30-35, slimes 36-41, gremlins 42-47, birds 48-53, rats 54-59
    "ケットシー", "リュカオン", "ツインリュカオン", "スイギョクリュカオン", "断罪リュカオン",  // 30-34
    "ビクトリーリュカオン", "ぷるるんすらいも", "ブヨブヨスライム", "スケスケスライム",
    "ウスベニスライム",  // 35-39
    "サイキスライム", "フルメタルスライム", "ノラグレムリン", "サイアクグレムリン",
    "ソヨギグレムリン",                                                                          // 40-44
    "シンジュグレムリン", "アークグレムリン", "ダミーグレムリン", "ウーリーバード", "ムクドリ",  // 45-49
    "トワガラス", "アッシュレイヴン", "シンシャガラス", "シッコクガラス", "オウジャネズミ",      // 50-54
    "アイロンラット", "オウドネズミ", "ミミデカネズミ", "サセンネズミ", "オウネズミ",            // 55-59
    // 60-89: toads 60-65, vipers 66-71, lizards 72-77, bats 78-83, fairies 84-89
    "ワートトード", "レイキガエル", "マヨイガエル", "タソガレガエル", "チテイガエル",      // 60-64
    "ハンゲキガエル", "カイヘビ", "ミダレヘビ", "サジンヘビ", "チハヤヘビ",                // 65-69
    "ヤミヘビ", "ナラクヘビ", "リザードマン", "リザードロード", "キジュツトカゲ",          // 70-74
    "リザードガード", "ハカゲトカゲ", "ナガ", "セイウンコウモリ", "イワヤコウモリ",        // 75-79
    "コダチコウモリ", "ルリコウモリ", "ヒンヤリコウモリ", "ホノオコウモリ", "フェアリー",  // 80-84
    "ピクシー", "シンリンピクシー", "セッカフェアリー", "ウィンディ", "アマユメ",          // 85-89
    // 90-119: plants 90-95, sorcerers 96-101, ogres 102-107, knights 108-113, seals 114-119
    "アルラウネ", "フリージア", "アルビノフラワー", "テンマノバラ", "フヘンノバラ",            // 90-94
    "ハネバナ", "マガイマドウシ", "デスメイジ", "リュウエンマドウシ", "ホネマドウシ",          // 95-99
    "カオスウィザード", "アラガミ", "オーガ", "ワライオーガ", "サイクロプス",                  // 100-104
    "ギガスオーガ", "カワラオーガ", "トウリョウオーガ", "アイアンナイト", "ラクライナイト",    // 105-109
    "ナイトアーマー", "オブシダンナイト", "ドレッドナイト", "フハイノキシ", "マルアザラシ",    // 110-114
    "アバレグイ", "サスライアザラシ", "ゴマフガード", "テイリュウアザラシ", "ロマンアザラシ",  // 115-119
    // 120-149: moths 120-125, ghosts 126-131, crawlers 132-137, behemoths 138-143, dragons 144-149
    "ブドウアゲハ", "エーテルモス", "タソガレモス", "ハモンモス", "チラチラモス",            // 120-124
    "フユモス", "ワイトゴースト", "ウェイルゴースト", "グリムゴースト", "タマシイゴースト",  // 125-129
    "フネユウレイ", "フィーンドゴースト", "ハードキャタピラー", "アイアンフォーム",
    "ブラッドムカデ",                                                                            // 130-134
    "ユラユラワーム", "アイボリーワーム", "メタルイモムシ", "ベヒーモス", "グランベヒーモス",    // 135-139
    "ライトベヒーモス", "ギガンテス", "レンゴクベヒーモス", "猛王ベヒーモス", "ドレイク",        // 140-144
    "ヒリュウ", "ドレイク・セーブル", "ドレイク・ヘイル", "ドレイク・カオス", "メガサーペント",  // 145-149
    // 150-167: barrels 150-155, treasure barrels 156-161, rocks 162-167
    "動くタル", "ヘンテコタル", "コンワクタル", "コンニチワタル", "モリモリタル",  // 150-154
    "キバタル", "チビタル", "ヨロイタル", "オイオイタル", "エンガワタル",          // 155-159
    "メタボタル", "シュクフクタル", "いわ", "ソボクいわ", "クズいわ",              // 160-164
    // 168-209, from the fourth name of this row on: opponents of fixed battles
    "もちいわ", "カーキいわ", "ショウセキいわ", "マイゴウシ", "ヘイタイオヤブン",              // 165-169
    "ヘイタイコブン", "アーガス", "プルリン", "ブタクマ", "ナゾノオウ",                        // 170-174
    "メスメル", "フォースジン", "グリアン", "ナジュム", "カエンテンシ",                        // 175-179
    "グリアン", "ナジュム", "グリアン", "スペルキング", "カネゴーレム",                        // 180-184
    "フルアーマーゴーレム", "ボロゴーレム", "エンフォーサー", "ウインドナイト", "アシモツレ",  // 185-189
    "メイワクくん", "ブンシンくん", "親衛隊", "アクビ大王", "バーストウインド",                // 190-194
    "バーストサンダー", "バーストムーン", "バーストフレイム", "バーストアース", "グリアン",    // 195-199
    "ナジュム", "カムイ", "ツユノヒメ", "テンバツドクロ", "ロンリーブレード",                  // 200-204
    "ジガンテ", "ハリコミ", "フルイワケ", "ハゼタル", "オヨビナイト",                          // 205-209
    // 210-317: monsters of the later regions, the seas and skies, the metal region and the trial tower
    "ゲンゲツロウ", "カゼオオカミ", "スイレン", "ホワイトファング", "ハイパーガオン",        // 210-214
    "ウェザースカラベ", "ブンレツマク", "センコウインプ", "コテツインプ", "コバンコウモリ",  // 215-219
    "メタルしずく", "デラックスメタル", "ブルーピンサー", "ファイアインプ", "ラミア",        // 220-224
    "マスクマジン", "ハテノボウレイ", "メシクイモグラ", "ソラタカ", "暗黒騎士",              // 225-229
    "ヨゾラタカ", "ヨシタカ", "ネムリノセイ", "センリサソリ", "デスウィング",                // 230-234
    "マヒルノタカ", "妖獣キマイラ", "ミドリガメ", "ダイコクゴーレム", "ホラフキオオカミ",    // 235-239
    "メタルモアイ", "コンジキロブスター", "ハンセキトカゲ", "チタンベア", "アビスナイト",    // 240-244
    "タンテイインプ", "カマイタチ", "ムッツリフェアリー", "ザンコクハウンド",
    "トンデモユニコーン",                                                                        // 245-249
    "ドンコログ", "オンモラキ", "ヒュドラ", "ウゴキゴケ", "アワユキ",                            // 250-254
    "ワンパクサボテン", "ハイパートード", "テツツメドリ", "マサオゴーレム", "ランガンゴーレム",  // 255-259
    "キノカミ", "マテツコウモリ", "ソリバシ", "チリカゼ", "ボルケーノボア",                      // 260-264
    "ウミボウズ", "サテュロス", "サバクゴーレム", "ツナミノカミ", "ファイアゴーレム",            // 265-269
    "メグロイヌ", "レヴィアタン", "オロチトカゲ", "フリフリキノコ", "マツバピクシー",            // 270-274
    "コケピクシー", "フウリンピクシー", "キュウケツコウモリ", "ホワイトワーム",
    "クインホーネット",                                                                          // 275-279
    "エルダーリッチ", "ヒャクジュウオウ", "カエンバ", "サファイアアザラシ", "カオスリッチ",      // 280-284
    "クサレバエ", "カオスオーガ", "シュラワニ", "ダイオウガエル", "マミー",                      // 285-289
    "魔神", "タカトゲウニ", "ブランカドレイク", "デモンワーム", "オーディン",                    // 290-294
    "ドセイワーム", "ボロボロアザラシ", "クイーンワイバーン", "キングベヒーモス", "ハブトカゲ",  // 295-299
    "ウンブラナイト", "レッドオーガ", "ホロムチトカゲ", "キングワイバーン", "コンジキトカゲ",    // 300-304
    "グンジョウドレイク", "コンジキガニ", "メデューサ", "メタルベヒーモス", "スカイワイバーン",  // 305-309
    "スカイドレイク", "グレートセントリー", "プルリンロード", "ウェルカム侍", "バケタル",        // 310-314
    "メイゲツノキシ", "チノケモノ", "いわもん",                                                  // 315-317
};

// Must keep the numbering of the Japanese table, including the empty 29, since only the position
// links the two. From 30 to 149 the families are blocks of six, and the family follows from the
// number rather than the name: "Dragonewt" is 77, and (77 - 30) / 6 gives 7 with remainder 5, the
// last member of the eighth family, the lizards. "Cait Sith" at 30 likewise sits among the hounds
// and "Gobbler" at 115 among the seals. Repeated names occur here too, such as "Colossus" at 13
// and 205, so compare monsters by number.
const std::array<std::string_view, kMonsterCount> e_monster_name_tbl{
    // 0-29: story opponents and bosses (29 is unused)
    "Shadow Deity", "Shadow Deity", "Shadow Deity", "Curse of Darkness", "Core of Darkness",  // 0-4
    "Queen Gloria", "Julius", "Vanessa", "Envoy of Light", "Envoy of Shadow",                 // 5-9
    "Receptionist", "Receptionist", "Skilled Receptionist", "Colossus", "Hellhound",          // 10-14
    "Prism Dragon", "Kerberos", "Dark Sphinx", "Sandworm", "Destroyer",                       // 15-19
    "Cursed Limb", "Cursed Claw", "Metal Clang", "Metal Clang", "Snow Beast",                 // 20-24
    "Tyrant Dragon", "Shadow Deity", "Sea Serpent", "Alpha Behemoth", "",                     // 25-29
    // 30-59: hounds 30-35, slimes 36-41, gremlins 42-47, birds 48-53, rats 54-59
    "Cait Sith", "Lykaon", "Twin-Tailed Lykaon", "Jade Lykaon", "Shadow Lykaon",       // 30-34
    "Emperor Lykaon", "Jello Slime", "Blue Slime", "Wisp Slime", "Scarlet Slime",      // 35-39
    "Soul Slime", "Metal Slime", "Desert Gremlin", "Toxic Gremlin", "Sylvan Gremlin",  // 40-44
    "Silver Gremlin", "Arch Gremlin", "Shadow Gremlin", "Woolbird", "Smoke Raven",     // 45-49
    "Drift Raven", "Ash Raven", "Amber Raven", "Night Raven", "Giant Rat",             // 50-54
    "Iron Rat", "Hill Rat", "Mega Rat", "Cheese Rat", "Yellow Rat",                    // 55-59
    // 60-89: toads 60-65, vipers 66-71, lizards 72-77, bats 78-83, fairies 84-89
    "Wart Toad", "Rime Toad", "Murk Toad", "Shadow Toad", "Rain Toad",         // 60-64
    "Battle Toad", "Wriggler", "Mad Viper", "Cinder Viper", "Sidewinder",      // 65-69
    "Yomi Viper", "Hell Viper", "Lizardman", "Lizard King", "Lizardman Mage",  // 70-74
    "Lizard Guard", "Wood Lizard", "Dragonewt", "Vapor Bat", "Pit Bat",        // 75-79
    "Woodland Bat", "Onyx Bat", "Howl Bat", "Vesper Bat", "Fairy",             // 80-84
    "Pixie", "Sylvan Pixie", "Snow Fairy", "Valley Fairy", "Sleep Fairy",      // 85-89
    // 90-119: plants 90-95, sorcerers 96-101, ogres 102-107, knights 108-113, seals 114-119
    "Alraune", "Blood Freesia", "Albino Flower", "Demon Rose", "Black Rose",               // 90-94
    "Larkspur", "Mock Mage", "Dark Mage", "Lava Mage", "Bone Sorcerer",                    // 95-99
    "Chaos Sorcerer", "Apocalypse", "Ogre", "Uncanny Ogre", "Cyclops",                     // 100-104
    "Gigas Ogre", "Sand Ogre", "Ogre Chief", "Iron Knight", "Lead Knight",                 // 105-109
    "Cuirass Knight", "Obsidian Knight", "Claymore Knight", "Black Knight", "Marsh Seal",  // 110-114
    "Gobbler", "Float Seal", "Guard Seal", "Deep Seal", "Astral Seal",                     // 115-119
    // 120-149: moths 120-125, ghosts 126-131, crawlers 132-137, behemoths 138-143, dragons 144-149
    "Swallowtail", "Aether Moth", "Shadow Moth", "Painted Moth", "Glow Moth",          // 120-124
    "Frost Moth", "Wyrd Ghost", "Witch Ghost", "Grim Ghost", "Shadow Ghost",           // 125-129
    "Bilge Ghost", "Fiend Ghost", "Hard Caterpillar", "Iron Form", "Blood Centipede",  // 130-134
    "Wurm", "Ivory Worm", "Metal Larva", "Behemoth", "Grand Behemoth",                 // 135-139
    "Lesser Behemoth", "Gargantua", "Rhino Behemoth", "Behemoth Rex", "Drake",         // 140-144
    "Hypnos Drake", "Sable Drake", "Hail Drake", "Chaos Drake", "Midgardsormr",        // 145-149
    // 150-167: barrels 150-155, treasure barrels 156-161, rocks 162-167
    "Moving Barrel", "Wacky Barrel", "Wyrd Barrel", "Vagrant Barrel", "Plated Barrel",       // 150-154
    "Hostile Barrel", "Barrel Monster", "Barrel Hermit", "Barrel Blunder", "Barrel Lurker",  // 155-159
    "Barrel Fluff", "Barrel of Hope", "Rock", "Charcoal Rock", "Salvage Rock",               // 160-164
    // 168-209, from the fourth name of this row on: opponents of fixed battles
    "Moon Rock", "Aqua Rock", "Crystal Rock", "Minotaur", "Brute Boss",                        // 165-169
    "Brute", "Argus", "Jester", "Bugbear", "Mutant Lord",                                      // 170-174
    "Mirage", "Jinn", "Julius", "Vanessa", "Fallen Angel",                                     // 175-179
    "Julius", "Vanessa", "Julius", "Sorcerer King", "Radiant Golem",                           // 180-184
    "Bolt Golem", "Wild Golem", "Enforcer", "Doom Knight", "Stumbler",                         // 185-189
    "Blocker", "Multiplier", "Royal Guard", "Lazy King", "Rune Guard Air",                     // 190-194
    "Rune Guard Storm", "Rune Guard Moon", "Rune Guard Vulcan", "Rune Guard Terra", "Julius",  // 195-199
    "Vanessa", "Kamui", "Mist Lady", "Skull Reaper", "Blade Master",                           // 200-204
    "Colossus", "Watcher", "Divider", "Bomb Barrel", "Summoner Knight",                        // 205-209
    // 210-317: monsters of the later regions, the seas and skies, the metal region and the trial tower
    "Lunar Hound", "Gale Hound", "Sylvan Spirit", "White Fang", "Hyper Gaon",          // 210-214
    "Winged Scarab", "Dual Membrane", "Lantern Imp", "Metal Imp", "Golden Bat",        // 215-219
    "Metal Drop", "Big Metal Slime", "Big Pincer", "Flame Imp", "Lamia",               // 220-224
    "Masked Fiend", "Spectre", "Mole King", "Swift Hawk", "Death Knight",              // 225-229
    "Cliff Hawk", "Swamp Hawk", "Dream Sprite", "Scorpion", "Deadwing",                // 230-234
    "Mesa Hawk", "Chimera", "Snapper", "Shadow Golem", "Werewolf",                     // 235-239
    "Metal Golem", "Gold Lobster", "Rock Lizard", "Metal Bear", "Abyss Knight",        // 240-244
    "Cloaked Imp", "Wind Sprite", "Fury Fairy", "Rot Hound", "Unicorn",                // 245-249
    "Shroom Log", "Harpy", "Hydra", "Mossy Sprout", "Ice Sprite",                      // 250-254
    "Cactoid", "Hyper Toad", "Raptor", "Azure Golem", "Crag Golem",                    // 255-259
    "Treant", "Metal Bat", "Sword Beak", "Twister", "Wild Boar",                       // 260-264
    "Violet Seal", "Satyr", "Lava Golem", "Triton", "Fire Golem",                      // 265-269
    "Mongrel", "Leviathan", "Basilisk", "Fungus", "Meadow Pixie",                      // 270-274
    "Fern Pixie", "Pixie Duster", "Cave Bat", "White Wyrm", "Queen Hornet",            // 275-279
    "Elder Lich", "Beast Lord", "Centaur", "Sapphire Seal", "Chaos Lich",              // 280-284
    "Beelzebub", "Chaos Ogre", "Gator", "Count Croak", "Mummy",                        // 285-289
    "Arch Demon", "Sea Urchin", "Blue Drake", "Dark Wyrm", "Wotan",                    // 290-294
    "Grand Wyrm", "Wicked Seal", "Queen Wyvern", "King Behemoth", "Horned Lizard",     // 295-299
    "Umbra Knight", "Red Ogre", "Whip Lizard", "King Wyvern", "Gold Lizard",           // 300-304
    "Green Drake", "Gold Crab", "Gorgon", "Metal Behemoth", "Sky Wyvern",              // 305-309
    "Sky Drake", "Great Sentry", "Slapstick Lord", "Welcome Samurai", "Clone Barrel",  // 310-314
    "Moon Knight", "Phantom Beast", "I-C-U-",                                          // 315-317
};

}  // namespace game
