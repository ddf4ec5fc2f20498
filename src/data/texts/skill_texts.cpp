// Skill names and skill descriptions in both languages.  The names are
// indexed by skill number; the descriptions hold two lines per skill
// (2 s and 2 s + 1) for the skills the party can learn, 0-153.
#include "data/texts/text_tables.h"

namespace game {

// Position is the only link between a number and its name, so a new name must not be inserted in
// the middle. Even the placeholder at 154 must stay: without it "ネバネバ粘液" would move from 155 to
// 154, and every later name with it. The five weapon blocks hold 13 skills each, starting at 84,
// 97, 110, 123 and 136, and end just before the trust charges. Character 3's charge is 149 + 3 =
// 152, "ひれ伏しなさい！". Names are not unique: "ヒール" is both 0 and 175, so a number cannot be recovered
// from a name.
const std::array<std::string_view, kSkillCount> skill_name_tbl{
    // 0-19: light magic: healing, holy attacks and protection
    "ヒール", "ライトニング", "アタックアップ", "ホーリーアロー", "リジェネレーション",              // 0-4
    "ハイヒール", "プロテクト", "ホーリーレイ", "ヒールオール", "キュア",                            // 5-9
    "プロテクトオール", "ホーリークロス", "セイクリッドサン", "リフレクト", "ホーリーノヴァ",        // 10-14
    "メガヒール", "リインカーネーション", "ライトニングボルト", "セイントライト", "エンダウメント",  // 15-19
    // 20-39: shadow magic: shadow attacks, ailments and lowering spells
    "ダークファイア", "ポイズンタッチ", "ガードダウン", "ダークスフィア", "ララバイ",                // 20-24
    "ディスペル", "パワーダウン", "ダークウェーブ", "グラビティクロス", "チャーム",                  // 25-29
    "マインドブレイク", "ダークフレア", "ダークアトリビューター", "シャドウランス", "ダークノヴァ",  // 30-34
    "デッドシンフォニー", "ナイトメア", "アビスゲート", "ダークレイン", "エクリプス",                // 35-39
    // 40-59: void magic: non-elemental force, time and space, raising spells
    "モレキュラーショット", "ヘイスト", "ゲージパス", "スロウ", "メタルガード",                  // 40-44
    "フォースウェーブ", "グラウンドストライク", "フォトンレイン", "レビテト", "ゲージブースト",  // 45-49
    "誓約の刻", "フォースフィールド", "ジャッジメント", "ゲージマックス", "グラビティプレス",    // 50-54
    "モレキュラーストーム", "メテオストライク", "スターダスト", "アクセラレート", "ビッグバン",  // 55-59
    // 60-83: special magic, learned from two or three elements at once
    "トワイライト", "ダークグラビティ", "プリズムショット", "ゲージチャージ", "ブレッシング",  // 60-64
    "サブスティテュート", "カオスウェーブ", "キュアオール", "トワイライトレイ", "フルヒール",  // 65-69
    "パワーブレイク", "ルーレットデス", "ダークマター", "トリニティ", "オーロラ",              // 70-74
    "カオスゲート", "グラビトンストーム", "デスカウント", "キュアオール２", "グランドヒール",  // 75-79
    "スパイラルノヴァ", "デストラクション", "ホーリークレイドル", "ワールドエンド",            // 80-83
    // 84-96: sword skills (Zack)
    "トリプルスライス", "パワースラッシュ", "ワイドスラッシュ", "ラッシュブレード",
    "スティールスラッシュ",                                                                      // 84-88
    "ショックウェーブ", "バーサーク", "ホーリーブレード", "ソニックブレード", "フルスラスター",  // 89-93
    "ブレードストーム", "セイントラッシュ", "アルティメットエッジ",                              // 94-96
    // 97-109: whip skills (Stella)
    "ウィップラッシュ", "ラピッドウィップ", "スパイラルウィップ", "本気出すわよ！",
    "バインドウィップ",  // 97-101
    "いい加減にしなさい！", "いっくわよー！", "ソーンドレイン", "女王様のムチ",
    "ヴェノムウィップ",                                            // 102-106
    "トルネードウィップ", "ローズストーム", "お仕置きの時間よ！",  // 107-109
    // 110-122: tail skills (Felix)
    "テイルアタック", "ジュエルスナッチャー", "テイルスナップ", "ひっかきラッシュ",
    "テイルスピン",                                                                                // 110-114
    "応援ダンス", "はらぺこガブリ", "テイルハリケーン", "ジャンピングアタック", "おやすみテイル",  // 115-119
    "おさかなパーティー", "テイルメテオ", "テイルブースター",                                      // 120-122
    // 123-135: parasol skills (Uriel)
    "パラソルスラスト", "お待ちなさい。", "お裾分けです。", "ダークパラソル", "くるくるパラソル",  // 123-127
    "パラソルシェルター", "遊びの時間です。", "私が仕切ります。", "ダークドリズル",
    "ひと休みしましょう。",                                            // 128-132
    "パラソルストーム", "どしゃぶりパラソル", "まだ希望はあります。",  // 133-135
    // 136-148: fan skills (Celine)
    "一閃花", "風花", "紅葉", "霞", "春一番",    // 136-140
    "月華", "戦舞", "疾風", "花嵐", "狂乱の舞",  // 141-145
    "桜吹雪", "椿落とし", "百花繚乱",            // 146-148
    // 149-153: trust charges, skill 149 + character number
    "シャイニングドライブ", "感謝なさい！", "おねがいだにゃ！", "ひれ伏しなさい！",
    "メガクラッシャー",  // 149-153
    // 154: placeholder
    "予備",  // 154
    // 155-299: enemy skills and enemy actions
    "ネバネバ粘液", "毒針", "体当たり", "かみつき", "ひっかき",                      // 155-159
    "つつく", "しっぽビンタ", "頭突き", "踏みつぶし", "のしかかり",                  // 160-164
    "毒のキバ", "眠りの粉", "しびれ粉", "甘い香り", "あやしい踊り",                  // 165-169
    "仲間を呼ぶ", "ミニマジック", "ミニブレス", "召喚", "お守りいたします！",        // 170-174
    "ヒール", "瞑想", "ちょうだい！", "分裂", "合体",                                // 175-179
    "ハードタックル", "グレイテストホーン", "ダークブラスト", "矛盾", "矛盾の波動",  // 180-184
    "カオスディメンション", "デルタフォーメーション", "デルタエンダー", "ミリオンアークティカ",
    "インフェルノ",  // 185-189
    "ハイインフェルノ", "ダークインフェルノ", "カースドインフェルノ", "ラストインフェルノ",
    "ミラージュシールド",                                                                // 190-194
    "ミラージュボディ", "変身", "ミラクルボディ", "ダークヴェール", "捕食",              // 195-199
    "ありがた迷惑", "足元注意！", "ダイナミックサービス", "バーサーク", "闇の裁き",      // 200-204
    "巨大化", "自爆", "かまいたち", "ファイアブレス", "アイスブレス",                    // 205-209
    "ポイズンブレス", "ダークブレス", "スリープブレス", "パラライズブレス", "くさい息",  // 210-214
    "吹雪", "熱風", "砂嵐", "ライトニング", "ダークファイア",                            // 215-219
    "モレキュラーショット", "ホーリーアロー", "グラビティクロス", "メテオストライク",
    "フレアブレス",                                                                        // 220-224
    "ダークトルネード", "アシッドレイン", "魅惑の瞳", "鎧砕き", "ソニックハウル",          // 225-229
    "かたくなる", "ひなたぼっこ", "リフレクト", "キュア", "ヒールオール",                  // 230-234
    "プロテクト", "スロウ", "ガードダウン", "ララバイ", "デッドシンフォニー",              // 235-239
    "捨て身タックル", "回転アタック", "連続パンチ", "岩石落とし", "地割れ",                // 240-244
    "ウォータージェット", "触手攻撃", "ツタ絡み", "花粉まき", "毒胞子",                    // 245-249
    "猛突進", "竜の爪", "竜尾撃", "はばたき", "急降下",                                    // 250-254
    "かぶりつき", "闇の光線", "斬撃", "槍突き", "矢を放つ",                                // 255-259
    "盾殴り", "魔弾", "二連斬り", "総攻撃", "ロイヤルストライク",                          // 260-264
    "鉄壁の構え", "断罪の剣", "闇の誘い", "絶対零度", "奈落落とし",                        // 265-269
    "居眠り", "あくび", "連続キック", "ぼんやり", "ご機嫌ダンス",                          // 270-274
    "めった打ち", "暗黒の咆哮", "破滅の光", "ダークネスレイン", "精霊神の怒り",            // 275-279
    "終焉の鐘", "カタストロフ", "黒き太陽", "虚無の渦", "時空断裂",                        // 280-284
    "ジ・エンド", "ダイエット作戦", "お菓子をつまむ", "転がりアタック", "ポーズを決める",  // 285-289
    "投げキッス", "ものまね", "泣き落とし", "竜の咆哮", "地響き",                          // 290-294
    "往復ビンタ", "ワンツーパンチ", "腹打ちダイブ", "死んだふり", "とんずら",              // 295-299
    // 300-302: countdown numerals
    "３", "２", "１",  // 300-302
    // 303: a boss's special move
    "ダイエット大作戦",  // 303
};

// Must keep the same order as skill_name_tbl, since one skill number indexes both. A comma lost
// between two literals makes the compiler join them, which moves every later name down by one and
// leaves an empty view at the end without an error. "ダーク" is usually rendered as "Shadow", but not
// everywhere: 72 is "Dark Matter", and 278 "Darkness Rain" is a different skill from 38 "Shadow
// Rain". Repeated names occur here too, such as "Berserk" at 90 and 203. The countdown entries run
// backwards against their numbers: 300 + k shows 3 - k, so 301 is "2".
const std::array<std::string_view, kSkillCount> e_skill_name_tbl{
    // 0-19: light magic: healing, holy attacks and protection
    "Heal", "Lightning", "Attack Up", "Holy Arrow", "HP Regeneration",           // 0-4
    "Hi-Heal", "Protect", "Holy Ray", "Heal All", "Cure",                        // 5-9
    "Protect All", "Holy Cross", "Sacred Sun", "Reflect", "Holy Nova",           // 10-14
    "Mega Heal", "Reincarnation", "Lightning Bolt", "Saint Light", "Endowment",  // 15-19
    // 20-39: shadow magic: shadow attacks, ailments and lowering spells
    "Shadow Fire", "Poison Touch", "Guard Down", "Shadow Sphere", "Lullaby",           // 20-24
    "Dispel", "Power Down", "Shadow Wave", "Gravity Cross", "Charm",                   // 25-29
    "Mind Break", "Shadow Flare", "Shadow Attributer", "Shadow Lance", "Shadow Nova",  // 30-34
    "Dead Symphony", "Nightmare", "Abyss Gate", "Shadow Rain", "Eclipse",              // 35-39
    // 40-59: void magic: non-elemental force, time and space, raising spells
    "Molecular Shot", "Haste", "Gauge Pass", "Slow", "Metal Guard",            // 40-44
    "Force Wave", "Ground Strike", "Photon Rain", "Levitate", "Gauge Boost",   // 45-49
    "Time of Oath", "Force Field", "Judgment", "Gauge Max", "Gravity Press",   // 50-54
    "Molecular Storm", "Meteor Strike", "Stardust", "Accelerate", "Big Bang",  // 55-59
    // 60-83: special magic, learned from two or three elements at once
    "Twilight", "Shadow Gravity", "Prism Shot", "Gauge Charge", "Blessing",     // 60-64
    "Substitute", "Chaos Wave", "Cure All", "Twilight Ray", "Full Heal",        // 65-69
    "Power Break", "Roulette Death", "Dark Matter", "Trinity", "Aurora",        // 70-74
    "Chaos Gate", "Graviton Storm", "Death Count", "Cure All 2", "Grand Heal",  // 75-79
    "Spiral Nova", "Destruction", "Holy Cradle", "World's End",                 // 80-83
    // 84-96: sword skills (Zack)
    "Triple Slice", "Power Slash", "Wide Slash", "Rush Blade", "Steal Slash",  // 84-88
    "Shockwave", "Berserk", "Holy Blade", "Sonic Blade", "Full Thruster",      // 89-93
    "Blade Storm", "Saint Rush", "Ultimate Edge",                              // 94-96
    // 97-109: whip skills (Stella)
    "Whip Lash", "Rapid Whip", "Spiral Whip", "No more holding back!", "Bind Whip",    // 97-101
    "Enough is enough!", "Here I come!", "Thorn Drain", "Queen's Whip", "Venom Whip",  // 102-106
    "Tornado Whip", "Rose Storm", "Time for your punishment!",                         // 107-109
    // 110-122: tail skills (Felix)
    "Tail Attack", "Jewel Snatcher", "Tail Snap", "Scratch Rush", "Tail Spin",         // 110-114
    "Cheer Dance", "Hungry Chomp", "Tail Hurricane", "Jumping Attack", "Sleepy Tail",  // 115-119
    "Fish Party", "Tail Meteor", "Tail Booster",                                       // 120-122
    // 123-135: parasol skills (Uriel)
    "Parasol Thrust", "Not so fast.", "Let's share this.", "Shadow Parasol", "Twirling Parasol",  // 123-127
    "Parasol Shelter", "It's play time.", "I'm in charge.", "Shadow Drizzle",
    "Let's take a break.",                                       // 128-132
    "Parasol Storm", "Parasol Downpour", "There's still hope.",  // 133-135
    // 136-148: fan skills (Celine)
    "Petal Flash", "Wind Petals", "Maple Red", "Haze", "Spring Gust",     // 136-140
    "Moonflower", "War Dance", "Gale", "Flower Storm", "Frenzied Dance",  // 141-145
    "Cherry Blizzard", "Camellia Drop", "Bloom",                          // 146-148
    // 149-153: trust charges, skill 149 + character number
    "Shining Drive", "Be grateful!", "Pretty please!", "Grovel on your hands and knees!",
    "Mega Crusher",  // 149-153
    // 154: placeholder
    "Unused",  // 154
    // 155-299: enemy skills and enemy actions
    "Sticky Fluid", "Poison Sting", "Tackle", "Bite", "Scratch",                                    // 155-159
    "Peck", "Tail Slap", "Headbutt", "Stomp", "Grind",                                              // 160-164
    "Poison Fang", "Sleep Powder", "Numbing Powder", "Sweet Scent", "Weird Dance",                  // 165-169
    "Reinforcements", "Mini Magic", "Mini Breath", "Summon", "I shall protect you!",                // 170-174
    "Heal", "Meditate", "Give me some!", "Fission", "Fusion",                                       // 175-179
    "Hard Tackle", "Greatest Horn", "Shadow Blast", "Contradiction", "Contradiction Wave",          // 180-184
    "Chaos Dimension", "Delta Formation", "Delta Ender", "Million Arctica", "Inferno",              // 185-189
    "Hi-Inferno", "Shadow Inferno", "Cursed Inferno", "Last Inferno", "Mirage Shield",              // 190-194
    "Mirage Body", "Transform", "Miracle Body", "Shadow Veil", "Prey",                              // 195-199
    "Bad Consideration", "Look out below!", "Dynamic Service", "Berserk", "Shadow Judgment",        // 200-204
    "Grow", "Explode", "Gale Slash", "Fire Breath", "Ice Breath",                                   // 205-209
    "Poison Breath", "Shadow Breath", "Sleep Breath", "Paralyze Breath", "Foul Breath",             // 210-214
    "Blizzard", "Heat Wave", "Sandstorm", "Lightning", "Shadow Fire",                               // 215-219
    "Molecular Shot", "Holy Arrow", "Gravity Cross", "Meteor Strike", "Flare Breath",               // 220-224
    "Shadow Tornado", "Acid Rain", "Bewitching Gaze", "Armor Crush", "Sonic Howl",                  // 225-229
    "Harden", "Sunbathe", "Reflect", "Cure", "Heal All",                                            // 230-234
    "Protect", "Slow", "Guard Down", "Lullaby", "Dead Symphony",                                    // 235-239
    "Reckless Charge", "Spin Attack", "Rapid Punches", "Rock Drop", "Fissure",                      // 240-244
    "Water Jet", "Tentacle Lash", "Vine Bind", "Pollen Cloud", "Toxic Spores",                      // 245-249
    "Rampage", "Dragon Talon", "Wyrm Tail", "Wing Buffet", "Dive Bomb",                             // 250-254
    "Chomp", "Shadow Beam", "Slash", "Spear Thrust", "Arrow Shot",                                  // 255-259
    "Shield Bash", "Magic Bullet", "Twin Slash", "Full Assault", "Royal Strike",                    // 260-264
    "Iron Wall", "Blade of Condemnation", "Shadow Lure", "Absolute Zero", "Plunge into the Abyss",  // 265-269
    "Doze", "Yawn", "Flurry of Kicks", "Daydream", "Happy Dance",                                   // 270-274
    "Pummel", "Roar of Darkness", "Ruinous Light", "Darkness Rain", "Wrath of the Deity",           // 275-279
    "Knell of the End", "Catastrophe", "Black Sun", "Vortex of Nothingness", "Space-Time Rift",     // 280-284
    "The End", "Diet Plan", "Snack Time", "Rolling Charge", "Strike a Pose",                        // 285-289
    "Blow a Kiss", "Copycat", "Sob Story", "Dragon Roar", "Ground Pound",                           // 290-294
    "Rapid Slaps", "One-Two Punch", "Belly Flop", "Play Dead", "Scram",                             // 295-299
    // 300-302: countdown numerals
    "3", "2", "1",  // 300-302
    // 303: a boss's special move
    "Ultimate Diet",  // 303
};

// Skill 5 starts at 2 x 5 = 10: entry 10 says that HP is restored and entry 11 gives the range,
// 500 to 1500. Both slots must be present for each skill, because dropping one would pair every
// later skill with half of its neighbour's text. The trailing numbers name the skill whose second
// line they follow, and their steps of five restart at each weapon block. The last pair is 306 and
// 307, for skill 153. Skill 154 would already need 308, so the number has to be checked before the
// lookup. The figures are fixed text and do not follow the battle values.
const std::array<std::string_view, kSkillTextCount> skill_setumei_tbl{
    // 0-19: light magic: healing, holy attacks and protection
    "単体に対して、ＨＰを少し回復させます。",
    "（１００～最大４５０回復）",  // 0
    "単体に対して、光の雷でダメージを与えます。",
    "（２０％の確率で麻痺）",
    "単体に対して、ＡＴＫとＩＮＴを上げます。",
    "（各１ランクアップ）",
    "単体に対して、光の矢でダメージを与えます。",
    "",
    "単体に対して、毎ターンＨＰを回復させます。",
    "（状態異常にもかかりにくくなる）",
    "単体に対して、ＨＰを回復させます。",
    "（５００～最大１５００回復）",  // 5
    "単体に対して、ＤＥＦを上げます。",
    "（１ランクアップ）",
    "横列に対して、光線でダメージを与えます。",
    "",
    "全体に対して、ＨＰを少し回復させます。",
    "（２００～最大８００回復）",
    "単体に対して、状態異常を回復させます。",
    "（毒・麻痺・睡眠・魅了・熱病・疲労）",
    "全体に対して、ＤＥＦを上げます。",
    "（１ランクアップ）",  // 10
    "十字範囲に対して、光でダメージを与えます。",
    "",
    "単体に対して、気絶から回復させます。",
    "（ＨＰ５０％で復活）",
    "単体に対して、魔法を反射する壁を張ります。",
    "（一度だけ反射、２～４ターン持続）",
    "全体に対して、光でダメージを与えます。",
    "",
    "全体に対して、ＨＰを大きく回復させます。",
    "（１０００～最大３０００回復）",  // 15
    "単体に対して、自動復活の効果を付けます。",
    "（気絶時、一度だけＨＰ半分で復活）",
    "全体に対して、ランダムに６回攻撃します。",
    "（２０％の確率で麻痺）",
    "全体に対して、聖なる光で大ダメージ。",
    "",
    "単体に対して、ＨＰ全回復と状態異常回復。",
    "（さらに全能力を２ランクアップ）",
    // 20-39: shadow magic: shadow attacks, ailments and lowering spells
    "単体に対して、闇の炎でダメージを与えます。",
    "",  // 20
    "単体に対して、毒を与えます。",
    "（５０％の確率で毒）",
    "単体に対して、ＤＥＦとＳＰＤを下げます。",
    "（各１ランクダウン）",
    "単体に対して、闇の球でダメージを与えます。",
    "",
    "単体に対して、眠りを誘います。",
    "（５０％の確率で睡眠）",
    "単体に対して、憤怒と怠惰を回復させます。",
    "（縮んだ体も元に戻る）",  // 25
    "単体に対して、ＡＴＫを下げます。",
    "（１ランクダウン）",
    "縦列に対して、闇の波でダメージを与えます。",
    "",
    "十字範囲に対して、重力でダメージを与えます。",
    "（浮遊状態を反転させる）",
    "単体に対して、心を惑わせます。",
    "（４０％の確率で魅了）",
    "単体に対して、ＩＮＴを大きく下げます。",
    "（２ランクダウン）",  // 30
    "２ｘ２範囲に対して、闇の爆炎で攻撃。",
    "（ランダムに４回攻撃）",
    "単体に対して、闇でダメージを与えます。",
    "（与えたダメージの一部をＨＰ吸収）",
    "横列に対して、闇の槍でダメージを与えます。",
    "",
    "全体に対して、闇でダメージを与えます。",
    "",
    "単体に対して、死の旋律で気絶させます。",
    "（４０％の確率。ボスには魔法ダメージ）",  // 35
    "全体に対して、悪夢をランダムに６回。",
    "（１回ごとに１５％の確率で疲労）",
    "全体に対して、深淵の闇で大ダメージ。",
    "",
    "全体に対して、ランダムに闇の雨を降らせる。",
    "（攻撃回数はＨＰの数値で変わる）",
    "全体に対して、闇で特大ダメージ。",
    "（２０％の確率で熱病）",
    // 40-59: void magic: non-elemental force, time and space, raising spells
    "単体に対して、無属性のダメージを与えます。",
    "",  // 40
    "単体に対して、ＳＰＤを上げます。",
    "（１ランクアップ）",
    "単体に対して、自分のビートゲージを渡す。",
    "（１本分）",
    "単体に対して、ＳＰＤを下げます。",
    "（１ランクダウン）",
    "単体に対して、受けるダメージを１にします。",
    "（１ターンの間）",
    "横列に対して、衝撃波でダメージを与えます。",
    "（ランダムに４回攻撃）",  // 45
    "全体に対して、大地の衝撃で攻撃します。",
    "（浮遊状態の敵には効果なし）",
    "全体に対して、ランダムに光子を降らせる。",
    "（攻撃回数はＨＰの数値で変わる）",
    "単体に対して、浮遊状態を切り替えます。",
    "",
    "単体に対して、自分のビートゲージを渡す。",
    "（５本分、さらにＡＴＫアップ）",
    "自身に対して、ＳＰＤを２ランク上げます。",
    "（しばらく行動後の待ち時間が短縮）",  // 50
    "全体に対して、ＤＥＦとＩＮＴを上げます。",
    "（ランダムに６回、各１ランクアップ）",
    "全体に対して、ＨＰを最大値の半分にします。",
    "（半分未満ならその分回復する）",
    "単体に対して、自分のビートゲージを渡す。",
    "（最大９本分）",
    "全体に対して、重力でダメージを与えます。",
    "",
    "全体に対して、分子の嵐で連続攻撃します。",
    "（攻撃回数はＨＰの数値で変わる）",  // 55
    "十字範囲に対して、ランダムに５回攻撃。",
    "（８％の確率で麻痺）",
    "全体に対して、ランダムに星屑を降らせる。",
    "（攻撃回数はＨＰの数値で変わる）",
    "全体に対して、ＳＰＤを大きく上げます。",
    "（ランダムに７回、各２ランクアップ）",
    "全体に対して、無属性の特大ダメージ。",
    "",
    // 60-83: special magic, learned from two or three elements at once
    "単体に対して、光と闇でダメージを与えます。",
    "",  // 60
    "単体に対して、闇の重力で攻撃します。",
    "（ＳＰＤを１ランクダウン）",
    "横列に対して、虹色の光線で攻撃します。",
    "",
    "単体に対して、ビートゲージを増やします。",
    "（２本分）",
    "全体に対して、ＡＴＫとＩＮＴを上げます。",
    "（各１ランクアップ）",
    "単体に対して、すぐに行動させます。",
    "（自分以外が対象）",  // 65
    "全体に対して、混沌の波で攻撃します。",
    "（２０％の確率で魅了）",
    "全体に対して、状態異常を回復させます。",
    "（毒・麻痺・睡眠・魅了・熱病・疲労）",
    "縦列に対して、光と闇の光線で攻撃します。",
    "",
    "単体に対して、ＨＰを大きく回復させます。",
    "（２０００～最大６０００回復）",
    "全体に対して、ＡＴＫとＤＥＦを下げます。",
    "（各１ランクダウン）",  // 70
    "敵味方全体から、ランダムに１体を気絶。",
    "（ボスには魔法ダメージ）",
    "全体に対して、闇と無の力で大ダメージ。",
    "",
    "単体に対して、三属性の力で大ダメージ。",
    "",
    "全体に対して、光のカーテンで攻撃します。",
    "（１５％の確率で睡眠）",
    "全体に対して、混沌の門を開き大ダメージ。",
    "（２０％の確率で魅了）",  // 75
    "全体に対して、重力の嵐で８回攻撃します。",
    "（一撃ごとに威力が下がる）",
    "単体に対して、気絶のカウントダウン開始。",
    "（３ターン後に気絶。ボスには無効）",
    "全体に対して、状態異常を回復させます。",
    "（能力ダウンも回復）",
    "全体に対して、ＨＰを大きく回復させます。",
    "（３０００～最大９０００回復）",
    "全体に対して、ランダムに１２回攻撃。",
    "（一撃ごとに威力が下がる）",  // 80
    "全体に対して、破壊の力で連続攻撃します。",
    "（攻撃回数はＭＰの数値で変わる）",
    "全体に対して、全能力を上げます。",
    "（ＳＰＤ・ＡＴＫ・ＤＥＦ・ＩＮＴアップ）",
    "全体に対して、世界を終わらせる究極魔法。",
    "（特大ダメージ）",
    // 84-96: sword skills (Zack)
    "前方単体に対して、３回連続で斬りつける。",
    "（一撃ごとに威力が下がる）",  // 84
    "前方単体に対して、力を込めて斬りつける。",
    "",
    "横列に対して、横なぎに斬り払います。",
    "",
    "前方単体に対して、連続で斬りつけます。",
    "（攻撃回数はＨＰの数値で変わる）",
    "前方単体に、２回斬りつけて盗みます。",
    "（アイテムを盗むことがある）",
    "縦列に対して、衝撃波で２回攻撃します。",
    "",  // 89
    "自身に対して、ＳＰＤとＡＴＫを上げます。",
    "（ただしＤＥＦがダウン）",
    "前方単体に対して、光の剣で斬りつけます。",
    "（光に弱い敵に２倍ダメージ）",
    "全体に対して、真空の刃を飛ばします。",
    "（ランダムに６回攻撃）",
    "前方単体に対して、全力の突撃を放ちます。",
    "（ＤＥＦダウン、時々２ランクダウン）",
    "全体に対して、ランダムに２回斬りつける。",
    "",  // 94
    "単体に対して、光の剣で連続攻撃します。",
    "（回数はＨＰ次第、光に弱い敵に有効）",
    "前方単体に対して、９回連続で斬りつける。",
    "（一撃ごとに威力が下がる）",
    // 97-109: whip skills (Stella)
    "単体に対して、ムチで打ちつけます。",
    "",  // 97
    "単体に対して、ムチで連続攻撃します。",
    "（回数はＨＰ次第、浮遊状態に有効）",
    "横列に対して、ムチを振り回します。",
    "（浮遊状態の敵に有効）",
    "単体に対して、全力でムチを打ちつけます。",
    "（使用後、自分が疲労状態になる）",
    "単体に対して、ムチで縛り上げます。",
    "（麻痺の効果、浮遊状態の敵に有効）",
    "単体に対して、痛烈な一撃を加えます。",
    "（麻痺させ、さらに熱病にする）",  // 102
    "全体に対して、ランダムに４～６回攻撃。",
    "（浮遊状態の敵に有効）",
    "単体に対して、イバラのムチで攻撃します。",
    "（与えたダメージの一部をＨＰ吸収）",
    "全体に対して、女王の怒りを叩きつけます。",
    "（使用後、自分が疲労状態になる）",
    "横列に対して、毒のムチで攻撃します。",
    "（疲労の効果、さらに毒にする）",
    "全体に対して、竜巻のようにムチを振るう。",
    "（浮遊状態の敵に有効）",  // 107
    "全体に対して、バラの嵐でランダムに７回。",
    "（浮遊状態の敵に有効）",
    "全体に対して、ムチで連続攻撃します。",
    "（回数はＨＰ次第、浮遊状態に有効）",
    // 110-122: tail skills (Felix)
    "単体に対して、しっぽで２回攻撃します。",
    "",  // 110
    "単体に対して、素早く盗みを働きます。",
    "（アイテムを盗むことがある）",
    "２ｘ２範囲に対して、しっぽで打ち払う。",
    "",
    "前方単体に対して、連続でひっかきます。",
    "（２～３回攻撃）",
    "横列に対して、回転しながら６回攻撃。",
    "",
    "単体に対して、ビートゲージを増やします。",
    "（２本分）",  // 115
    "単体に対して、思い切りかみつきます。",
    "（与えたダメージの一部をＨＰ吸収）",
    "全体に対して、しっぽで竜巻を起こします。",
    "（ランダムに８回攻撃）",
    "前方単体に対して、飛びかかります。",
    "（大ダメージ）",
    "縦列に対して、しっぽで１１回攻撃。",
    "（１回ごとに３％の確率で疲労）",
    "全体に対して、ビートゲージを増やします。",
    "（３本分）",  // 120
    "全体に対して、ランダムに２４回攻撃。",
    "",
    "自身に対して、ＡＴＫ３倍、ＳＰＤ２倍。",
    "（ＭＰ消費半減、攻撃を受けると解除）",
    // 123-135: parasol skills (Uriel)
    "単体に対して、日傘で突きを放ちます。",
    "",  // 123
    "単体に対して、行動順番を遅らせます。",
    "",
    "単体に対して、日傘で攻撃します。",
    "（与えたダメージの一部で味方ＨＰ回復）",
    "横列に対して、闇の日傘で５回攻撃。",
    "",
    "全体に対して、日傘を回して攻撃します。",
    "",
    "全体に対して、ＤＥＦを上げます。",
    "（１ランクアップ）",  // 128
    "敵味方全体に、何が起こるかわからない。",
    "（回復か、破滅か･･･）",
    "単体に対して、力をためて一撃を放ちます。",
    "（発動前に攻撃を受けると中断）",
    "全体に対して、闇の雨でランダムに５回。",
    "（闇に弱い敵に大ダメージ）",
    "単体に対して、日傘で攻撃します。",
    "（与えたダメージの一部で味方ＭＰ回復）",
    "全体に対して、日傘の嵐で攻撃します。",
    "",  // 133
    "全体に対して、日傘で連続攻撃します。",
    "（攻撃回数はＨＰの数値で変わる）",
    "全体に対して、自動復活の効果を付けます。",
    "（気絶時、一度だけＨＰ半分で復活）",
    // 136-148: fan skills (Celine)
    "単体に対して、扇で鋭く斬りつけます。",
    "",  // 136
    "横列に対して、花びらの風で攻撃します。",
    "",
    "自身に対して、敵から狙われなくします。",
    "（しばらくの間）",
    "単体に対して、行動順番を遅らせます。",
    "",
    "単体に対して、突風でダメージを与えます。",
    "（味方の合計ＨＰが威力になる）",
    "縦列に対して、月光の舞で１０回攻撃。",
    "",  // 141
    "全体に対して、ＳＰＤとＡＴＫを上げます。",
    "（ただしＤＥＦがダウン）",
    "全体に対して、疾風でランダムに５回。",
    "（浮遊状態の敵に大ダメージ）",
    "横列に対して、花の嵐で攻撃します。",
    "（味方の合計ＨＰが威力になる）",
    "全体に対して、妖しい舞を見せます。",
    "（毒・麻痺・睡眠のどれかを与える）",
    "全体に対して、ランダムに１６回攻撃。",
    "",  // 146
    "前方単体に対して、渾身の一撃を放ちます。",
    "（特大ダメージ）",
    "全体に対して、味方の合計ＨＰで攻撃。",
    "（使用者は現在ＨＰの５０％を失う）",
    // 149-153: trust charges, skill 149 + character number
    "単体に対して、光の剣で２０回連続攻撃。",
    "（レベルが高いほど威力アップ）",  // 149
    "全体に対して、ＨＰとＭＰを全回復させる。",
    "（全能力アップ、ビートゲージ最大）",
    "全体に対して、アイテムをおねだりします。",
    "（アイテムを盗むことがある）",
    "全体に対して、５つの状態異常を与えます。",
    "（さらに全能力を２ランクダウン）",
    "単体に対して、威力の読めない一撃を放つ。",
    "（ブレイクすると５連続コンボ）",
};

// Uses the same 2 s and 2 s + 1 slots as the Japanese table, but the two lines do not match one to
// one. For skill 35 the 40% chance stands in entry 70 here and in entry 71 there, so a changed
// figure must be looked for in both slots. A sentence may also run on, as in entries 18 and 19 for
// skill 9, so the pair has to be shown together and in order. "Area" covers lines, columns,
// crosses and 2 x 2 squares, while "Single" stands for both 単体 and 前方単体. 魅了 appears as "Confusion"
// and ビートゲージ as "Skill gauge".
const std::array<std::string_view, kSkillTextCount> e_skill_setumei_tbl{
    // 0-19: light magic: healing, holy attacks and protection
    "Single: Restores 100-450 HP.",
    "",  // 0
    "Single: Light damage.",
    "20% chance of Paralysis.",
    "Single: ATK & INT up 1 rank.",
    "",
    "Single: Light damage with an arrow of light.",
    "",
    "Single: Restores HP each turn.",
    "Ailments less likely.",
    "Single: Restores 500-1500 HP.",
    "",  // 5
    "Single: DEF up 1 rank.",
    "",
    "Area: Light damage to a line.",
    "",
    "All: Restores 200-800 HP.",
    "",
    "Single: Cures Poison, Paralysis, Sleep,",
    "Confusion, Fever and Fatigue.",
    "All: DEF up 1 rank.",
    "",  // 10
    "Area: Light damage in a cross.",
    "",
    "Single: Revives a swooned ally.",
    "Revives with 50% HP.",
    "Single: Reflects one magic attack.",
    "Lasts 2-4 turns.",
    "All: Light damage.",
    "",
    "All: Restores 1000-3000 HP.",
    "",  // 15
    "Single: Auto-revive once with half HP.",
    "",
    "All: 6 random lightning strikes.",
    "20% chance of Paralysis.",
    "All: Heavy light damage.",
    "",
    "Single: Full HP and cures all ailments.",
    "All parameters up 2 ranks.",
    // 20-39: shadow magic: shadow attacks, ailments and lowering spells
    "Single: Shadow damage.",
    "",  // 20
    "Single: 50% chance of Poison.",
    "",
    "Single: DEF & SPD down 1 rank.",
    "",
    "Single: Shadow damage with a dark orb.",
    "",
    "Single: 50% chance of Sleep.",
    "",
    "Single: Cures Rage and Idle.",
    "Also undoes shrinking.",  // 25
    "Single: ATK down 1 rank.",
    "",
    "Area: Shadow damage to a column.",
    "",
    "Area: Gravity damage in a cross.",
    "Toggles Float.",
    "Single: 40% chance of Confusion.",
    "",
    "Single: INT down 2 ranks.",
    "",  // 30
    "Area: Shadow flares in a 2 x 2 square.",
    "4 random hits.",
    "Single: Shadow damage.",
    "Part of the damage is drained as HP.",
    "Area: Shadow damage to a line.",
    "",
    "All: Shadow damage.",
    "",
    "Single: 40% chance of instant swoon.",
    "Bosses take magic damage instead.",  // 35
    "All: 6 random nightmares.",
    "15% chance of Fatigue each.",
    "All: Heavy shadow damage.",
    "",
    "All: Random shadow hits.",
    "Number of hits depends on HP.",
    "All: Massive shadow damage.",
    "20% chance of Fever.",
    // 40-59: void magic: non-elemental force, time and space, raising spells
    "Single: Void damage.",
    "",  // 40
    "Single: SPD up 1 rank.",
    "",
    "Single: Gives 1 bar of own Skill gauge.",
    "",
    "Single: SPD down 1 rank.",
    "",
    "Single: Damage received becomes 1.",
    "Lasts one turn.",
    "Area: Void waves to a line.",
    "4 random hits.",  // 45
    "All: Void damage from the ground.",
    "No effect on floating targets.",
    "All: Random void hits.",
    "Number of hits depends on HP.",
    "Single: Toggles Float.",
    "",
    "Single: Gives 5 bars of own Skill gauge.",
    "ATK up 1 rank.",
    "Self: SPD up 2 ranks.",
    "Shorter recovery time for a while.",  // 50
    "All: 6 random blessings.",
    "DEF & INT up 1 rank each.",
    "All: Sets HP to half of max HP.",
    "HP below half is raised to half.",
    "Single: Gives up to 9 bars of own Skill gauge.",
    "",
    "All: Gravity damage.",
    "",
    "All: Repeated void hits.",
    "Number of hits depends on HP.",  // 55
    "Area: 5 random meteor hits in a cross.",
    "8% chance of Paralysis.",
    "All: Random void hits.",
    "Number of hits depends on HP.",
    "All: 7 random boosts.",
    "SPD up 2 ranks each.",
    "All: Massive void damage.",
    "",
    // 60-83: special magic, learned from two or three elements at once
    "Single: Damage of light and shadow.",
    "",  // 60
    "Single: Shadow gravity damage.",
    "SPD down 1 rank.",
    "Area: Prismatic damage to a line.",
    "",
    "Single: Skill gauge up 2 bars.",
    "",
    "All: ATK & INT up 1 rank.",
    "",
    "Single: Target acts immediately.",
    "Target must be other than self.",  // 65
    "All: Chaotic damage.",
    "20% chance of Confusion.",
    "All: Cures Poison, Paralysis, Sleep,",
    "Confusion, Fever and Fatigue.",
    "Area: Light and shadow damage to a column.",
    "",
    "Single: Restores 2000-6000 HP.",
    "",
    "All: ATK & DEF down 1 rank.",
    "",  // 70
    "All Allies/Enemies: One at random swoons.",
    "Bosses take magic damage instead.",
    "All: Heavy shadow and void damage.",
    "",
    "Single: Heavy damage of all three elements.",
    "",
    "All: Light and void damage.",
    "15% chance of Sleep.",
    "All: Heavy chaotic damage.",
    "20% chance of Confusion.",  // 75
    "All: 8 gravity hits.",
    "Each hit weaker than the last.",
    "Single: Swoon after a 3-turn countdown.",
    "No effect on bosses.",
    "All: Cures all ailments.",
    "Also removes parameter downs.",
    "All: Restores 3000-9000 HP.",
    "",
    "All: 12 random hits.",
    "Each hit weaker than the last.",  // 80
    "All: Repeated destructive hits.",
    "Number of hits depends on MP.",
    "All: SPD, ATK, DEF & INT up.",
    "",
    "All: The ultimate spell of ending.",
    "Massive damage.",
    // 84-96: sword skills (Zack)
    "Single: 3 slashes in a row.",
    "Each hit weaker than the last.",  // 84
    "Single: A powerful slash.",
    "",
    "Area: Slashes a whole line.",
    "",
    "Single: Repeated slashes.",
    "Number of hits depends on HP.",
    "Single: 2 slashes that may steal an item.",
    "",
    "Area: 2 shockwave hits to a column.",
    "",  // 89
    "Self: SPD & ATK up.",
    "DEF down.",
    "Single: A slash of light.",
    "Double damage to foes weak to light.",
    "All: Sends out blades of wind.",
    "6 random hits.",
    "Single: An all-out charge.",
    "DEF down, sometimes by 2 ranks.",
    "All: 2 random slashes.",
    "",  // 94
    "Single: Repeated slashes of light.",
    "Hits depend on HP; strong vs. light-weak.",
    "Single: 9 slashes in a row.",
    "Each hit weaker than the last.",
    // 97-109: whip skills (Stella)
    "Single: A lash of the whip.",
    "",  // 97
    "Single: Repeated lashes.",
    "Hits depend on HP; strong vs. Float.",
    "Area: Whirls the whip through a line.",
    "Extra damage to floating targets.",
    "Single: An all-out lash.",
    "The user becomes Fatigued.",
    "Single: Binds the target. May paralyze.",
    "Extra damage to floating targets.",
    "Single: Paralyzes, then gives Fever.",
    "",  // 102
    "All: 4-6 random lashes.",
    "Extra damage to floating targets.",
    "Single: A lash of thorns.",
    "Part of the damage is drained as HP.",
    "All: The queen's wrath.",
    "The user becomes Fatigued.",
    "Area: Venom lashes to a line.",
    "May cause Fatigue and then Poison.",
    "All: A tornado of lashes.",
    "Extra damage to floating targets.",  // 107
    "All: 7 random rose strikes.",
    "Extra damage to floating targets.",
    "All: Repeated lashes.",
    "Hits depend on HP; strong vs. Float.",
    // 110-122: tail skills (Felix)
    "Single: 2 swipes of the tail.",
    "",  // 110
    "Single: Quickly tries to steal an item.",
    "",
    "Area: Tail snap in a 2 x 2 square.",
    "",
    "Single: 2-3 quick scratches.",
    "",
    "Area: Spins through a line 6 times.",
    "",
    "Single: Skill gauge up 2 bars.",
    "",  // 115
    "Single: A hungry bite.",
    "Part of the damage is drained as HP.",
    "All: A hurricane of tail swipes.",
    "8 random hits.",
    "Single: A leaping pounce.",
    "Heavy damage.",
    "Area: 11 tail strikes to a column.",
    "3% chance of Fatigue each.",
    "All: Skill gauge up 3 bars.",
    "",  // 120
    "All: 24 random tail strikes.",
    "",
    "Self: ATK x3, SPD x2, MP cost halved.",
    "Ends when hit.",
    // 123-135: parasol skills (Uriel)
    "Single: A thrust of the parasol.",
    "",  // 123
    "Single: Delays the target's turn.",
    "",
    "Single: Parasol strike. Part of the damage",
    "restores HP to every ally.",
    "Area: 5 shadow parasol strikes to a line.",
    "",
    "All: A twirl of the parasol.",
    "",
    "All: DEF up 1 rank.",
    "",  // 128
    "All Allies/Enemies: Anything can happen.",
    "",
    "Single: A charged blow.",
    "Cancelled if hit before acting.",
    "All: Shadow rain, 5 random hits.",
    "Extra damage to foes weak to shadow.",
    "Single: Parasol strike. Part of the damage",
    "restores MP to every ally.",
    "All: A storm of parasol strikes.",
    "",  // 133
    "All: Repeated parasol strikes.",
    "Number of hits depends on HP.",
    "All: Auto-revive once with half HP.",
    "",
    // 136-148: fan skills (Celine)
    "Single: A swift slash of the fan.",
    "",  // 136
    "Area: Petal wind to a line.",
    "",
    "Self: Cannot be targeted by enemies.",
    "Lasts for a while.",
    "Single: Delays the target's turn.",
    "",
    "Single: Damage from the party's total HP.",
    "",
    "Area: 10 moonlit strikes to a column.",
    "",  // 141
    "All: SPD & ATK up.",
    "DEF down.",
    "All: Gale damage, 5 random hits.",
    "Extra damage to floating targets.",
    "Area: Damage from the party's total HP.",
    "",
    "All: Poison, Paralysis or Sleep.",
    "",
    "All: 16 random petal strikes.",
    "",  // 146
    "Single: A devastating blow.",
    "Massive damage.",
    "All: Damage from the party's total HP.",
    "The user loses 50% of current HP.",
    // 149-153: trust charges, skill 149 + character number
    "Single: 20 strikes of light.",
    "Power grows with the user's level.",  // 149
    "All: Full HP & MP, all parameters up.",
    "Skill gauge filled.",
    "All: Begs for items. May steal one.",
    "",
    "All: Five ailments at once.",
    "All parameters down 2 ranks.",
    "Single: A blow of wildly varying power.",
    "A break starts a 5-skill combo.",
};

}  // namespace game
