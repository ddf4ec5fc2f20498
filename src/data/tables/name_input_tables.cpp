/*
 * Key layouts of the name-input screen: which character codes each key can enter and what is
 * written on it. A page is a list of keys and a key is a span of codes, so keys may differ in
 * length without an end marker. Pages 0-4 are written out by hand; the 15 kanji pages are cut at
 * compile-time offsets out of one run of consecutive codes. The two public tables run in parallel,
 * so page p, key k must mean the same key in both.
 */
#include "data/tables/name_input_tables.h"

#include "data/tables/party_tables.h"

namespace game {

namespace {

using Key = std::span<const int16_t>;

// Capitals and Greek capitals; Ξ Ο Τ (242, 243, 247) are on no key.
constexpr int16_t kA[] = {0, 1, 2}, kD[] = {3, 4, 5}, kG[] = {6, 7, 8}, kJ[] = {9, 10, 11},
                  kM[] = {12, 13, 14}, kP[] = {15, 16, 17, 18}, kT[] = {19, 20, 21}, kW[] = {22, 23, 24, 25},
                  kAlpha[] = {229, 230, 231}, kDelta[] = {232, 233, 234}, kEta[] = {235, 236, 237},
                  kKappa[] = {238, 239, 240}, kNu[] = {241, 244, 245}, kSigma[] = {246, 248, 249},
                  kChi[] = {250, 251, 252};
// The order must match the captions in kUpper: key 8 is kAlpha, codes 229-231, under the ninth
// caption.
constexpr Key kUpperKeys[] = {kA,     kD,     kG,   kJ,     kM,  kP,     kT,  kW,
                              kAlpha, kDelta, kEta, kKappa, kNu, kSigma, kChi};

// Small letters and Greek small letters; ξ ο τ (266, 267, 271) are on no key.
constexpr int16_t ka[] = {26, 27, 28}, kd[] = {29, 30, 31}, kg[] = {32, 33, 34}, kj[] = {35, 36, 37},
                  km[] = {38, 39, 40}, kp[] = {41, 42, 43, 44}, kt[] = {45, 46, 47}, kw[] = {48, 49, 50, 51},
                  kalpha[] = {253, 254, 255}, kdelta[] = {256, 257, 258}, keta[] = {259, 260, 261},
                  kkappa[] = {262, 263, 264}, knu[] = {265, 268, 269}, ksigma[] = {270, 272, 273},
                  kchi[] = {274, 275, 276};
// These arrays differ from the capital ones only in the case of their names. Latin codes lie 26
// above their capitals and Greek codes 24 above, so kNu's 241, 244, 245 become 265, 268, 269.
constexpr Key kLowerKeys[] = {ka,     kd,     kg,   kj,     km,  kp,     kt,  kw,
                              kalpha, kdelta, keta, kkappa, knu, ksigma, kchi};

// "1"-"9", "*", "0", "-", "+", "/", "=".
constexpr int16_t kDigitCodes[] = {52, 53, 54, 55, 56, 57, 58, 59, 60, 62, 61, 63, 64, 65, 66};
// Each symbol is its own key, hence 15 spans of length 1; a single span over kDigitCodes would be
// one key with 15 characters. "*" (62) stands before "0" (61), so the codes are not in plain order
// here.
constexpr Key kDigitKeys[] = {Key(kDigitCodes + 0, 1),  Key(kDigitCodes + 1, 1),  Key(kDigitCodes + 2, 1),
                              Key(kDigitCodes + 3, 1),  Key(kDigitCodes + 4, 1),  Key(kDigitCodes + 5, 1),
                              Key(kDigitCodes + 6, 1),  Key(kDigitCodes + 7, 1),  Key(kDigitCodes + 8, 1),
                              Key(kDigitCodes + 9, 1),  Key(kDigitCodes + 10, 1), Key(kDigitCodes + 11, 1),
                              Key(kDigitCodes + 12, 1), Key(kDigitCodes + 13, 1), Key(kDigitCodes + 14, 1)};

// The hiragana rows, each followed by its small forms; わ ends with the
// long-vowel mark.
constexpr int16_t hA[] = {67, 68, 69, 70, 71, 138, 139, 140, 141, 142}, hK[] = {72, 73, 74, 75, 76},
                  hS[] = {77, 78, 79, 80, 81}, hT[] = {82, 83, 84, 85, 86, 143}, hN[] = {87, 88, 89, 90, 91},
                  hH[] = {92, 93, 94, 95, 96}, hM[] = {97, 98, 99, 100, 101},
                  hY[] = {102, 103, 104, 144, 145, 146}, hR[] = {105, 106, 107, 108, 109},
                  hW[] = {110, 111, 112, kNameLongVowel}, hG[] = {113, 114, 115, 116, 117},
                  hZ[] = {118, 119, 120, 121, 122}, hD[] = {123, 124, 125, 126, 127},
                  hB[] = {128, 129, 130, 131, 132}, hP[] = {133, 134, 135, 136, 137};
constexpr Key kHiraganaKeys[] = {hA, hK, hS, hT, hN, hH, hM, hY, hR, hW, hG, hZ, hD, hB, hP};

// The katakana rows; ア ends with ヴ.
constexpr int16_t cA[] = {148, 149, 150, 151, 152, 219, 220, 221, 222, 223, 228},
                  cK[] = {153, 154, 155, 156, 157}, cS[] = {158, 159, 160, 161, 162},
                  cT[] = {163, 164, 165, 166, 167, 224}, cN[] = {168, 169, 170, 171, 172},
                  cH[] = {173, 174, 175, 176, 177}, cM[] = {178, 179, 180, 181, 182},
                  cY[] = {183, 184, 185, 225, 226, 227}, cR[] = {186, 187, 188, 189, 190},
                  cW[] = {191, 192, 193, kNameLongVowel}, cG[] = {194, 195, 196, 197, 198},
                  cZ[] = {199, 200, 201, 202, 203}, cD[] = {204, 205, 206, 207, 208},
                  cB[] = {209, 210, 211, 212, 213}, cP[] = {214, 215, 216, 217, 218};
// Each katakana code is its hiragana code plus 81, as in 72 and 153. Exceptions are 228, which has
// no hiragana partner, and the long-vowel mark, which both pages share.
constexpr Key kKatakanaKeys[] = {cA, cK, cS, cT, cN, cH, cM, cY, cR, cW, cG, cZ, cD, cB, cP};

// The kanji run from code 277 to 2086 in the order of the rows; each kanji
// is a key of its own.
constexpr int kFirstKanji = 277, kKanjiCount = 1810;
constexpr std::array<int16_t, kKanjiCount> make_kanji() {
  std::array<int16_t, kKanjiCount> t{};
  for (int i = 0; i < kKanjiCount; ++i) t[static_cast<size_t>(i)] = static_cast<int16_t>(kFirstKanji + i);
  return t;
}
constexpr std::array<int16_t, kKanjiCount> kKanji = make_kanji();
// Number of kanji in each row, and so the number of keys on each kanji page, from 5 to 272.
constexpr std::array<int, 15> kKanjiRowCount{191, 272, 269, 175, 84, 187, 137, 99, 83, 22, 99, 73, 37, 77, 5};

constexpr std::array<int, 15> make_row_first() {
  std::array<int, 15> t{};
  int first = 0;
  for (size_t r = 0; r < t.size(); ++r) {
    // Stored before the row's own count is added, so the starts run 0, 191, 463 and so on.
    t[r] = first;
    first += kKanjiRowCount[r];
  }
  return t;
}
constexpr std::array<int, 15> kKanjiRowFirst = make_row_first();
// Stops the build when the counts no longer add up to 1810. It checks only the sum, so moving a
// kanji from one row to the next passes unnoticed.
static_assert(kKanjiRowFirst[14] + kKanjiRowCount[14] == kKanjiCount, "the kanji rows cover 277-2086");

// Every kanji as a one-code key, in code order.
constexpr std::array<Key, kKanjiCount> make_kanji_keys() {
  std::array<Key, kKanjiCount> t{};
  // The key points into kKanji instead of copying the code, so that array has to be a lasting
  // object and not a temporary.
  for (size_t i = 0; i < t.size(); ++i) t[i] = Key(kKanji.data() + i, 1);
  return t;
}
constexpr std::array<Key, kKanjiCount> kKanjiKeys = make_kanji_keys();

// Row 1 starts at key 191 and has 272 keys, codes 468-739. r must be 0-14, as nothing checks it.
std::span<const Key> kanji_page(size_t r) {
  return std::span<const Key>(kKanjiKeys)
      .subspan(static_cast<size_t>(kKanjiRowFirst[r]), static_cast<size_t>(kKanjiRowCount[r]));
}

// A code is also the index of its character in name_str_tbl, so the caption is the very character
// the key enters. Start and length come from the same row data as in kanji_page, which keeps
// caption i with key i.
std::span<const std::string_view> kanji_captions(size_t r) {
  return std::span<const std::string_view>(name_str_tbl)
      .subspan(static_cast<size_t>(kFirstKanji + kKanjiRowFirst[r]), static_cast<size_t>(kKanjiRowCount[r]));
}

constexpr std::string_view kUpper[] = {"ABC", "DEF", "GHI", "JKL", "MNO", "PQRS", "TUV", "WXYZ",
                                       "ΑΒΓ", "ΔΕΖ", "ΗΘΙ", "ΚΛΜ", "ΝΠΡ", "ΣΥΦ",  "ΧΨΩ"};
constexpr std::string_view kLower[] = {"abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz",
                                       "αβγ", "δεζ", "ηθι", "κλμ", "νπρ", "συφ",  "χψω"};
constexpr std::string_view kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8",
                                        "9", "*", "0", "-", "+", "/", "="};
constexpr std::string_view kHiragana[] = {"あ行", "か行", "さ行", "た行", "な行", "は行", "ま行", "や行",
                                          "ら行", "わ行", "が行", "ざ行", "だ行", "ば行", "ぱ行"};
constexpr std::string_view kKatakana[] = {"ア行", "カ行", "サ行", "タ行", "ナ行", "ハ行", "マ行", "ヤ行",
                                          "ラ行", "ワ行", "ガ行", "ザ行", "ダ行", "バ行", "パ行"};

}  // namespace

// Kanji row r is page r + 5. kanji_page is not constexpr, so this table may be filled during
// program start-up, and static initialisers elsewhere should not count on its contents.
const std::array<std::span<const std::span<const int16_t>>, kNameInputPages> name_input_btn_tbl{
    kUpperKeys,     kLowerKeys,     kDigitKeys,     kHiraganaKeys,  kKatakanaKeys,
    kanji_page(0),  kanji_page(1),  kanji_page(2),  kanji_page(3),  kanji_page(4),
    kanji_page(5),  kanji_page(6),  kanji_page(7),  kanji_page(8),  kanji_page(9),
    kanji_page(10), kanji_page(11), kanji_page(12), kanji_page(13), kanji_page(14)};

// Keep the pages in the order of name_input_btn_tbl, or keys would show one character and enter
// another.
const std::array<std::span<const std::string_view>, kNameInputPages> name_input_btn_str_tbl{
    kUpper,
    kLower,
    kDigits,
    kHiragana,
    kKatakana,
    kanji_captions(0),
    kanji_captions(1),
    kanji_captions(2),
    kanji_captions(3),
    kanji_captions(4),
    kanji_captions(5),
    kanji_captions(6),
    kanji_captions(7),
    kanji_captions(8),
    kanji_captions(9),
    kanji_captions(10),
    kanji_captions(11),
    kanji_captions(12),
    kanji_captions(13),
    kanji_captions(14)};

// The first three labels stand for capitals, small letters and digits, in the order of pages 0-2.
const std::array<std::string_view, 4> name_input_str_tbl{"英大", "英小", "数字", "ret"};
// Hiragana, katakana and kanji; the last label stands for all 15 kanji pages, so a label's
// position is not a page number.
const std::array<std::string_view, 3> name_input_str2_tbl{"かな", "カナ", "漢字"};

}  // namespace game
