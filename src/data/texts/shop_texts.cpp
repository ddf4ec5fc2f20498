/*
 * Supplies two constant grids of greeting strings, one Japanese and one English, that share the
 * same row and column numbers, so the language picks the table and the same pair of indices works
 * in either. Including the header matters for linkage: its extern declarations give these const
 * arrays external linkage, where a namespace-scope const would otherwise be private to its
 * translation unit. The views point at string literals, which live for the whole run, so callers
 * may keep them without copying.
 */
#include "data/texts/shop_texts.h"

namespace game {

// The row is the greeting number and the column the counter, so [2][1] is "さぁ、見ていってくれ！", the item
// shop's line for greeting 2. A new greeting needs a row in both tables and a higher kShopMsgRows.
// If only the constant grows, the code still compiles and the added row holds empty views.
// operator[] checks no bounds, so the indices must be within 0-12 and 0-3 beforehand.
const std::array<std::array<std::string_view, kShopMsgColumns>, kShopMsgRows> shop_sel_msg_tbl{{
    {"どうされますか？", "どうするんだい？", "どうするんだい？", "如何致しますか？"},
    {"お休みするのー！？", "どうするんだい？", "さぁ、どうする？", "如何致しますか？"},
    {"あら、どうされます？", "さぁ、見ていってくれ！", "さぁ、見ていってくれよ！", "如何致しますか？"},
    {"どうしますかい？", "どうするんだい？", "さぁ、見ていっておくれよ！", "如何致しますか？"},
    {"････どうするの････？", "どうするんだい？", "はいな、見ていってくんなよ！", "如何致しますか？"},
    {"ご宿泊されますか？", "何と言うか、どうします？", "さぁ、どうすんのー？", "如何致しますか？"},
    {"どうなさいますか？", "おやおや、どうしますかい？", "どうするだぜ！？", "如何致しますか？"},
    {"泊まってゆくかい？", "どうするんだい？", "さぁ、どうするの～？", "如何致しますか？"},
    {"どうします？", "さぁ、ポカポカさせてよ♪", "どんどん見ていってくれよ！？", "以下が致しますか"},
    {"泊まっていくかい？", "さぁ、お買いなさい！", "さぁ、どうする？", "如何致しますか？"},
    {"さぁ、どうするよ！？", "さぁ、見て行ってチョウダイ！", "安全第一使って安心！", "如何致しますか？"},
    {"どうするの？", "どうなさいますか?", "どうなさいますか?", "如何致しますか？"},
    {"ヘイ、どうするネ！？", "どうなさいますか?", "どうなさいますか?", "如何致しますか？"},
}};

const std::array<std::array<std::string_view, kShopMsgColumns>, kShopMsgRows> e_shop_sel_msg_tbl{{
    {"How can I help you?", "What'll it be?", "What are you here to do?", "How can I assist you today?"},
    {"Sound like a deal?", "There something on your list I can help you with?",
     "So what's the first order of business for you?", "How may I help you?"},
    {"Will that work for you?", "I have plenty of items in stock, so buy what you need!",
     "Is there anything particular you're after today?", "What is it you need?"},
    {"So what do you say?", "Let me know what you'd like assistance with!",
     "Weapons, armor, you name itーI carry it!", "How can I help you today?"},
    {"Um...", "Anything you need help with?", "Do have a good look at my inventory, okay?",
     "Do you need help with anything?"},
    {"Will you be spending the night?", "Should I ask you if you need any help?",
     "So what's it for you today?", "May I assist you with anything?"},
    {"Of course, that's if my price suits you?", "Alright, what'll it be?", "So what's it you need?",
     "Is there some way I may assist you?"},
    {"Now will you be staying?", "Is there something I can help you with?",
     "What do you need this afternoon?", "Is there anything you require assistance with?"},
    {"So would you like a room or not?", "Now let's get you what you need, shall we?",
     "Feel free to browse my wares!", "How may I serve you today?"},
    {"Will you be staying the night?", "Now buy something, will you?",
     "What's it you can use help with today?", "Is there anything I can assist you with today?"},
    {"Are those terms acceptable?", "Please have a good, long look at what I'm selling!",
     "I have your needs covered, so no worries there!", "Would you like any assistance with anything?"},
    {"Which will it be for you today?", "Would you like some help with the process?",
     "Do you need some help buying or selling?", "Might I assist you with something this afternoon?"},
    {"Hey! What can I do you for?", "How can I help?", "Let's get to business, so what'll it be?",
     "Would you like some help today?"},
}};

}  // namespace game
