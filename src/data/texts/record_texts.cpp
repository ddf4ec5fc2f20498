/*
 * Holds the labels of the record screen's twelve rows in Japanese and English, as two tables read
 * with the same row index.
 */
#include "data/texts/record_texts.h"

namespace game {

const std::array<std::string_view, kRirekiRows> rireki_str_tbl{
    "今までの歩数",
    "敵の討伐数",
    "ビートスキル使用回数",
    "魔法使用回数",
    "敵に与えた最大ダメージ値",
    "敵から受けた最大ダメージ値",
    "最大連続ヒット数",
    "最大オーバーキル回数",
    "消費した金額",
    "消費したギルドコイン枚数",
    "宝箱回収数",
    "億千万の胸ドキの記録",
};

// Rows must keep the order of rireki_str_tbl; swapping rows 0 and 1 would label steps as defeats.
// These labels carry their own colon, the Japanese ones none.
const std::array<std::string_view, kRirekiRows> e_rireki_str_tbl{
    "Total steps:",
    "Total enemies defeated:",
    "Total skills used:",
    "Total magic used:",
    "Max damage dealt:",
    "Max damage received:",
    "Max hit count:",
    "Max overkill count:",
    "Total gold spent:",
    "Total Guild Coins exchanged:",
    "Total treasure chests opened:",
    "Gazillion Challenge - Max damage:",
};

}  // namespace game
