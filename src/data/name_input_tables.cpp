/*
 * Holds the key captions of the name-entry pages as static arrays, which the page table refers to
 * through spans without copying.
 */
#include "data/name_input_tables.h"

namespace game {

namespace {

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

// Only the first five pages are given; the rest are value-initialised to spans of size 0, so check
// the size before indexing. The filled pages have 15 captions each.
const std::array<std::span<const std::string_view>, kNameInputPages> name_input_btn_str_tbl{
    kUpper, kLower, kDigits, kHiragana, kKatakana};

}  // namespace game
