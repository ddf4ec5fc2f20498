/*
 * Supplies the English quest log text as two constant tables that share one index, the quest
 * number: one gives a title, the other five lines of description. Code that shows a quest reads
 * the same index from both, so an entry added, moved or removed in one table needs the same change
 * in the other. The tables hold no flag for the kind of quest, so a reader must tell requests from
 * main quests by the number before it gives the description lines a meaning. Nothing is built or
 * changed at run time; the views point at string literals, which live as long as the program.
 */
#include "data/texts/quest_texts.h"

namespace game {

// The position in the list is the quest number, counted from 0, while the number inside the title
// is typed by hand and runs differently in each block. In the first block it is the index plus 1,
// so index 41 reads 42. For requests it is the index minus 99, so index 112 reads 13. From 120 on
// it is the index minus 19, so index 121 reads 102. The printed number therefore does not identify
// a quest: 01 stands at both index 0 and index 100.
const std::array<std::string_view, kQuestCount> e_quest_name_tbl{
    // Main quests 01-100.
    "01．Laigle Woods",                    // 0
    "02．Deep Within the Trees",           // 1
    "03．A Self-Proclaimed Deity",         // 2
    "04．Back To Speak With Shannon",      // 3
    "05．The Beginning of a Journey",      // 4
    "06．Abducted Child",                  // 5
    "07．Brorsen Cave",                    // 6
    "08．Teaming Up With a Stranger",      // 7
    "09．Orcus Village",                   // 8
    "10．To the Inn",                      // 9
    "11．The Capital",                     // 10
    "12．Gutenberg Castle",                // 11
    "13．In the Clink",                    // 12
    "14．Nominated by a Deity",            // 13
    "15．Arnolt Temple",                   // 14
    "16．Pursuing a Legion",               // 15
    "17．Sanlo Village",                   // 16
    "18．To the Inn - Part II",            // 17
    "19．Katarina Temple",                 // 18
    "20．Sensing a Legion",                // 19
    "21．Back to Gutenberg Castle",        // 20
    "22．To the Inn - Part III",           // 21
    "23．Seeking Information",             // 22
    "24．Norden State",                    // 23
    "25．Alvin City",                      // 24
    "26．Meeting With the Governor",       // 25
    "27．The Priestess' Home",             // 26
    "28．To the Inn - Part IV",            // 27
    "29．Alvin City's Priestess, Eva",     // 28
    "30．Laurent Forest",                  // 29
    "31．Preventing a Ceremony",           // 30
    "32．The Truth About the Ceremony",    // 31
    "33．Back to the Governor's Mansion",  // 32
    "34．Seyfert Temple",                  // 33
    "35．The Temple Sanctuary",            // 34
    "36．Evil Omen",                       // 35
    "37．Another Dimension",               // 36
    "38．To the Inn - Part V",             // 37
    "39．Phantasma",                       // 38
    "40．Light and Shadow",                // 39
    "41．Roduziv",                         // 40
    "42．%P2's Story",                     // 41
    "43．Karanka Village",                 // 42
    "44．Gathering Information",           // 43
    "45．Wolde Shrine",                    // 44
    "46．Statue of the Great Deity",       // 45
    "47．Confirmation of a Disaster",      // 46
    "48．Izar Port",                       // 47
    "49．The Shipbuilders",                // 48
    "50．To the Inn - Part VI",            // 49
    "51．Back to Find Mast & Rudder",      // 50
    "52．Negotiations",                    // 51
    "53．Gemini Tower",                    // 52
    "54．Izar Port - Part II",             // 53
    "55．On the Lam",                      // 54
    "56．On the Lam - Part II",            // 55
    "57．Beyond Mt. Hoba",                 // 56
    "58．Gutenberg Town",                  // 57
    "59．Missing %P3",                     // 58
    "60．Tralles Shrine",                  // 59
    "61．In the Sanctuary",                // 60
    "62．Gutenberg's Mayor",               // 61
    "63．Monster Extermination",           // 62
    "64．Report to Elyse",                 // 63
    "65．A Soak in the Hot Spring",        // 64
    "66．Luna's Hideaway",                 // 65
    "67．Izar Port - Part III",            // 66
    "68．The Power of a Talisman",         // 67
    "69．Ocean Bound",                     // 68
    "70．Madler Village",                  // 69
    "71．To the Shrine",                   // 70
    "72．Bendigo Shrine",                  // 71
    "73．To Find the Shadow Deity",        // 72
    "74．Rest Before Conflict",            // 73
    "75．Sephiroth Tower",                 // 74
    "76．The Shadow Deity Awaits",         // 75
    "77．Back to Veltaria",                // 76
    "78．Hurry to Gutenberg Castle!",      // 77
    "79．A Capital Enveloped in Shadow",   // 78
    "80．Back to Kaldia Orphanage",        // 79
    "81．An Entrusted Key",                // 80
    "82．Seyfert Temple's Sanctuary",      // 81
    "83．A Legion's Demise",               // 82
    "84．Oliver",                          // 83
    "85．Oliver's Information",            // 84
    "86．Katarina Temple's Sanctuary",     // 85
    "87．Back to Alvin City",              // 86
    "88．Undercover",                      // 87
    "89．Plan in Action",                  // 88
    "90．Finding Olivia",                  // 89
    "91．To the Throne Room",              // 90
    "92．Where the Shadow Deity Is",       // 91
    "93．The World of the Deities",        // 92
    "94．The Battle Within Eternia",       // 93
    "95．The Creation Deity's Power",      // 94
    "96．Shannon's Friend",                // 95
    "97．Whereabouts of a Treasure",       // 96
    "98．Back to Mt. Hoba",                // 97
    "99．A Weed Crown",                    // 98
    "100．A Mysterious Archipelago",       // 99
    // Requests 01-20.
    "01．Lost Paper Glider",           // 100
    "02．Thank You Gifts",             // 101
    "03．Search For Missing Junk",     // 102
    "04．One ”Frugly” Cat",            // 103
    "05．Stuff for a Stuffed Animal",  // 104
    "06．A Fine Delectable",           // 105
    "07．Where Art Thou, Max?",        // 106
    "08．Gift From Above",             // 107
    "09．Retrieve a Small Box",        // 108
    "10．Collecting Jewels",           // 109
    "11．Taking Back Tackle",          // 110
    "12．A Hairy Soul Mate",           // 111
    "13．Buried Past",                 // 112
    "14．Spring Water",                // 113
    "15．Dealing with Leftovers",      // 114
    "16．Olivia's One Wish",           // 115
    "17．For Luna",                    // 116
    "18．Returning Ill-Gotten Gains",  // 117
    "19．A Maid's Pet",                // 118
    "20．Dream Fragments",             // 119
    // Main quests 101-103.
    "101．Forgotten Village",   // 120
    "102．Chronostasia",        // 121
    "103．The Final Showdown",  // 122
    // Unused.
    "",  // 123
    "",  // 124
    "",  // 125
    "",  // 126
    "",  // 127
    "",  // 128
    "",  // 129
};

// Main quests: the description from the top line down.  Requests: the
// client, where the client is, the request, and in the last line either
// nothing, a hint in parentheses or the end of the request.
const std::array<std::array<std::string_view, kQuestLines>, kQuestCount> e_quest_setumei_tbl{{
    {"The wildcat we've been raising is now old enough to be released back into",
     "its natural habitat, so we need to take it east of Kaldia Orphanage to", "Laigle Woods.", "", ""},  // 0
    {"The wildcat ran off deeper into Laigle Woods.", "We should follow it before we lose sight of it.", "",
     "", ""},  // 1
    {"Deep in the woods we met a strange being who claims to be a deity.", "Let's hear what it has to say.",
     "", "", ""},  // 2
    {"We should head back to Kaldia Orphanage and tell Shannon about the",
     "self-proclaimed deity we met in the woods.", "", "", ""},  // 3
    {"With Shannon's blessing, our journey begins.", "Let's leave the orphanage and follow the road.", "", "",
     ""},  // 4
    {"One of the children from the orphanage has been abducted!",
     "We have to go after the kidnappers right away!", " ", "", ""},  // 5
    {"The kidnappers seem to have fled into Brorsen Cave.", "Let's go inside and rescue the child.", "", "",
     ""},  // 6
    {"A mysterious girl we met in the cave has offered to help us.",
     "Let's make our way to the back of the cave together.", "", "", ""},                        // 7
    {"The child we rescued needs rest.", "Let's head to Orcus Village nearby.", "", "", ""},     // 8
    {"It's getting late.", "Let's get a room at the inn in Orcus Village.", "", "", ""},         // 9
    {"As the deity told us, we should make our way to the capital,", "Gutenberg.", "", "", ""},  // 10
    {"Let's go to Gutenberg Castle in the heart of the capital and ask for an", "audience with the king.", "",
     "", ""},  // 11
    {"We've been thrown into a cell as suspicious characters.", "There must be some way out of here...", "",
     "", ""},  // 12
    {"Now that the deity has named Zack as its envoy, we've been set free.",
     "Let's hear what the king has to say.", "", "", ""},  // 13
    {"At the king's command, we're heading to Arnolt Temple.", "Let's find out what's going on there.", "",
     "", ""},  // 14
    {"The legion that attacked the temple went off to the south.",
     "Let's go after them before the trail goes cold.", "", "", ""},  // 15
    {"Pursuing the legion has led us to Sanlo Village.", "Let's ask the villagers if they've seen anything.",
     "", "", ""},                                                                                 // 16
    {"We're worn out from the journey.", "Let's rest at the inn in Sanlo Village.", "", "", ""},  // 17
    {"It seems the legion's next target is Katarina Temple.", "Let's get there before they do.", "", "",
     ""},  // 18
    {"We can sense a legion somewhere deep within the temple.", "Let's proceed with caution.", "", "",
     ""},  // 19
    {"We need to report to the king about what happened at the temple.",
     "Let's head back to Gutenberg Castle.", "", "", ""},  // 20
    {"We've made our report to the king.", "Let's get some rest at the inn in the capital.", "", "",
     ""},  // 21
    {"We need some clue as to where the legions come from.",
     "Let's gather information from the people in the capital.", "", "", ""},  // 22
    {"There are rumors of trouble brewing to the north in Norden State.", "Let's head there.", "", "",
     ""},                                                                              // 23
    {"Let's make our way to Alvin City, the heart of Norden State.", "", "", "", ""},  // 24
    {"Let's meet with the governor of Norden State and ask about what has been", "happening here.", "", "",
     ""},  // 25
    {"According to the governor, the city's priestess may know something.",
     "Let's pay a visit to the priestess' home.", "", "", ""},  // 26
    {"The priestess wasn't home.", "Let's rest at the inn tonight and try again tomorrow.", "", "",
     ""},  // 27
    {"We finally met Eva, the priestess of Alvin City.", "Let's ask her about the ceremony.", "", "",
     ""},                                                                                           // 28
    {"The ceremony is to be held in Laurent Forest.", "Let's hurry into the forest.", "", "", ""},  // 29
    {"A sinister ceremony is about to begin deep within the forest.", "We have to stop it at all costs!", "",
     "", ""},  // 30
    {"There was a hidden truth behind the ceremony.", "Let's hear the whole story from Eva.", "", "",
     ""},  // 31
    {"Let's return to the governor's mansion and tell him the truth about the", "ceremony.", "", "",
     ""},  // 32
    {"At the governor's request, we're heading to Seyfert Temple.", "Let's see what's happening there.", "",
     "", ""},  // 33
    {"Something seems to be happening within the temple's sanctuary.", "Let's go further inside.", "", "",
     ""},  // 34
    {"The sky has begun to turn an eerie color.", "It could be an omen of something terrible.", "", "",
     ""},  // 35
    {"Gates to another dimension have appeared all over the land.",
     "Let's return to the capital and hear what the king has to say.", "", "", ""},  // 36
    {"Before we enter the other dimension, we should get a good night's rest at", "the inn.", "", "",
     ""},                                                             // 37
    {"Let's step through the gate into Phantasma.", "", "", "", ""},  // 38
    {"Deep within Phantasma, the deities of light and shadow are facing each", "other. We have to hurry!", "",
     "", ""},  // 39
    {"We've been thrown into an unknown world called Roduziv and separated", "from the others.",
     "First we need to find everyone.", "", ""},  // 40
    {"After finding the others, we got together in a nearby lodge to learn what", "happened from Felix.", "",
     "", ""},                                                                                        // 41
    {"To find a way back to our own world, let's head to Karanka Village", "nearby.", "", "", ""},   // 42
    {"Let's gather information from the villagers to learn more about this", "world.", "", "", ""},  // 43
    {"There may be a clue at Wolde Shrine, east of the village.", "", "", "", ""},                   // 44
    {"A statue of the Great Deity is enshrined deep in the shrine.", "Let's take a closer look at it.", "",
     "", ""},  // 45
    {"Something has happened to the statue of the Great Deity.",
     "Let's go back to the village and find out what's going on.", "", "", ""},  // 46
    {"We need to cross the sea.", "Let's head to Izar Port.", "", "", ""},       // 47
    {"It seems only the twin shipbuilders on the edge of town can build us a",
     "ship. Let's pay them a visit.", "", "", ""},  // 48
    {"The shipbuilders are busy today.", "Let's rest at the inn and visit them again tomorrow.", "", "",
     ""},  // 49
    {"Let's go back to Mast & Rudder's place and ask them once more to build us", "a ship.", "", "",
     ""},  // 50
    {"The shipbuilders will build us a ship, but only if we do something for",
     "them in return. Let's hear them out.", "", "", ""},  // 51
    {"The materials for the ship are in Gemini Tower.", "Let's climb to the top of the tower.", "", "",
     ""},                                                                                                // 52
    {"We've got the materials.", "Let's take them back to the shipbuilders in Izar Port.", "", "", ""},  // 53
    {"Our pursuers are closing in on the port.", "We have to get out of town, now!", "", "", ""},        // 54
    {"They're still on our tail.", "Let's make a run for the mountains!", "", "", ""},                   // 55
    {"To shake off our pursuers, we'll have to cross Mt. Hoba to the other side.", "", "", "", ""},      // 56
    {"Gutenberg Town lies beyond the mountains.", "Let's take a breather there.", "", "", ""},           // 57
    {"Uriel has been missing since we arrived in town.", "Let's search around town.", "", "", ""},       // 58
    {"Uriel seems to have gone to Tralles Shrine.", "Let's follow the trail.", "", "", ""},              // 59
    {"We can hear Uriel's voice from deep within the shrine.", "Let's hurry inside!", "", "", ""},       // 60
    {"The mayor of Gutenberg Town wants to speak with us.", "Let's pay a visit to his house.", "", "",
     ""},  // 61
    {"The mayor has asked us to exterminate the Gobblers running wild around",
     "town. We need to defeat eight of them.", "", "", ""},                         // 62
    {"We've dealt with the Gobblers.", "Let's report back to Elyse.", "", "", ""},  // 63
    {"We're exhausted from all the fighting.", "Elyse suggested a soak in the hot spring. Let's go!", "", "",
     ""},  // 64
    {"At the hot spring we heard that Luna lives hidden deep in the woods.", "Let's find her hideaway.", "",
     "", ""},                                                                           // 65
    {"With the talisman Luna gave us, let's head back to Izar Port.", "", "", "", ""},  // 66
    {"The talisman's power should keep our pursuers from noticing us.",
     "Let's get to the harbor and board the ship.", "", "", ""},  // 67
    {"We've set sail on the finished ship.", "Let's make for the continent across the sea.", "", "",
     ""},                                                                                          // 68
    {"Across the sea we've reached Madler Village.", "Let's talk to the villagers.", "", "", ""},  // 69
    {"There may be a clue about the Shadow Deity at the shrine north of the", "village. Let's go there.", "",
     "", ""},                                                                                  // 70
    {"We've arrived at Bendigo Shrine.", "Let's head for its deepest chamber.", "", "", ""},   // 71
    {"We've learned where the Shadow Deity is.", "Let's get ready and set out.", "", "", ""},  // 72
    {"The decisive battle is near.", "Let's rest at the inn in Madler Village so we're at our best.", "", "",
     ""},                                                                                              // 73
    {"The Shadow Deity awaits at the top of Sephiroth Tower.", "Let's climb the tower.", "", "", ""},  // 74
    {"The Shadow Deity is waiting for us at the top of the tower.", "Let's steel ourselves and face it!", "",
     "", ""},                                                                                        // 75
    {"The way back to our world, Veltaria, has opened.", "Let's step into the light.", "", "", ""},  // 76
    {"Back in Veltaria, we found the sky over the capital covered in darkness.",
     "We have to hurry to Gutenberg Castle!", "", "", ""},                                      // 77
    {"The capital is enveloped in shadow.", "Let's fight our way to the castle.", "", "", ""},  // 78
    {"We're worried about the children.", "Let's go back to Kaldia Orphanage.", "", "", ""},    // 79
    {"Shannon has entrusted us with an old key.", "It seems to open a door deep within Seyfert Temple.", "",
     "", ""},                                                                    // 80
    {"Let's use the key to enter Seyfert Temple's sanctuary.", "", "", "", ""},  // 81
    {"The legion deep in the temple has vanished into thin air.", "Let's look for clues as to what happened.",
     "", "", ""},                                                                                     // 82
    {"A man named Oliver seems to know something.", "Let's find him.", "", "", ""},                   // 83
    {"Oliver has information about the Shadow Deity.", "Let's hear him out.", "", "", ""},            // 84
    {"According to Oliver, a clue lies hidden in Katarina Temple's sanctuary.", "", "", "", ""},      // 85
    {"We've heard that Olivia is being held in Alvin City.", "Let's head back there.", "", "", ""},   // 86
    {"The city is heavily guarded.", "Let's go undercover and sneak into the mansion.", "", "", ""},  // 87
    {"Everything is ready.", "Time to put our plan into action!", "", "", ""},                        // 88
    {"Olivia is being held somewhere in the mansion.", "Let's find her without getting caught.", "", "",
     ""},                                                                                             // 89
    {"We've rescued Olivia.", "Let's go to the castle's throne room and see the king.", "", "", ""},  // 90
    {"The Shadow Deity seems to have fled to the world of the deities.", "Let's find a way to follow it.", "",
     "", ""},  // 91
    {"The path to the world of the deities has opened.", "Let's pass through the gate of light.", "", "",
     ""},                                                                                                // 92
    {"The Shadow Deity awaits deep within Eternia.", "Let's face it in the final battle!", "", "", ""},  // 93
    {"The power of the Creation Deity is about to be unleashed.", "We have to stop it no matter what!", "",
     "", ""},  // 94
    {"An old friend of Shannon's has come to visit the orphanage.", "Let's hear what the visitor has to say.",
     "", "", ""},  // 95
    {"Shannon's friend is searching for a legendary treasure.", "Let's gather clues about where it might be.",
     "", "", ""},                                                                                        // 96
    {"The treasure is said to lie somewhere in Mt. Hoba.", "Let's head to the mountains.", "", "", ""},  // 97
    {"The treasure turned out to be a crown woven from weeds.", "Let's take it to Shannon's friend.", "", "",
     ""},  // 98
    {"A mysterious archipelago has appeared far out at sea.", "Let's sail there and have a look.", "", "",
     ""},  // 99
    {"Alice", "Kaldia Orphanage",
     "My Paper Glider was blown toward Laigle Woods by the wind! Please find it for", "me!", ""},  // 100
    {"Hannah", "Orcus Village",
     "I'd like to send a thank-you gift to the people who helped my son, but my legs",
     "won't carry me that far. Would you deliver it for me?",
     "(The gift is for the chief of Sanlo Village.)"},  // 101
    {"Gordon", "The Capital",
     "I've lost some junk I was very fond of. It may be junk to you, but to me it's a", "treasure!",
     "(It should be lying somewhere in the capital.)"},  // 102
    {"Tabitha", "Sanlo Village", "I want that frugly cat now, now, NOW!", "",
     "(Lydia at Gutenberg Castle might be the best person to talk to about this.)"},  // 103
    {"Lydia", "Gutenberg Castle", "I'd be glad to make a stuffed animal, but I'm short on materials.",
     "Could you bring me some fluffy down?", "(Three tufts should do.)"},  // 104
    {"Marco", "Alvin City", "Just once in my life, I'd like to taste the legendary fruit.",
     "They say it grows deep in Laurent Forest...", ""},  // 105
    {"Gwen", "Alvin City", "My beloved Max went out for a walk three days ago and hasn't come home.",
     "Oh, Max! Where art thou?", "(Someone in town might have seen Max.)"},  // 106
    {"Rita", "Karanka Village", "I saw something glowing fall from the night sky, far off to the east.",
     "Could you go and see what it was?", "(It likely fell near the portal to Phantasma.)"},  // 107
    {"Bernd", "Izar Port", "I dropped a small box into the sea while unloading cargo from the ship.",
     "It may have washed up on the beach. Would you look for it?",
     "(Search the beach near the harbor.)"},  // 108
    {"Dolph", "Karanka Village", "I'm short on jewels for my craftwork. I hear they can be found around",
     "Wolde Shrine...", "(Five Red Jewels are needed.)"},  // 109
    {"Hans", "Izar Port", "Monsters made off with my fishing tackle! I can't go out to sea without it.",
     "Please get it back for me!", ""},  // 110
    {"Betty", "Gutenberg Town", "My fortune says my soul mate will be a hairy fellow!",
     "If you know anyone like that, bring him to me!", ""},  // 111
    {"Tobias", "Gutenberg Town", "Three years ago I buried a letter to my future self. Could you dig it up?",
     "I buried it at the foot of the big tree by the town's", "west entrance."},  // 112
    {"Emilia", "Alvin City", "I want my sick mother to drink the spring water from Laurent Forest,",
     "but the forest is full of monsters and I can't go alone...",
     "(The spring is deep in the forest.)"},  // 113
    {"Gunther", "Gutenberg Castle",
     "The interception was a success, but some stragglers are still hiding in the",
     "castle's basement. My soldiers are exhausted. Could you deal with them?", ""},  // 114
    {"Olivia", "Gutenberg Castle", "I've always wanted to see the flower fields outside the castle.",
     "Would you pick a single flower and bring it to me?", "(Flowers bloom near Sanlo Village.)"},  // 115
    {"Luna", "Luna's Hideaway", "I need star sand to make more talismans.",
     "Could you gather some on the beach at Izar Port?", ""},  // 116
    {"Victor", "Madler Village", "I want to return the goods we took back from the thieves to their owners,",
     "but I'm short on hands. Would you help?", "(The owners all live in Madler Village.)"},  // 117
    {"Clara", "Gutenberg Castle", "The pet I look after has run away from the castle!",
     "Please bring it back before anyone in the castle finds out!", ""},  // 118
    {"Noah", "Forgotten Village", "I feel that if I gather the fragments of the places I see in my dreams,",
     "I'll remember something important.", "(Five fragments are scattered across the land.)"},  // 119
    {"We've heard rumors of a village that appears on no map.", "Let's go find this forgotten village.", "",
     "", ""},  // 120
    {"From the depths of the village, there seems to be a way into",
     "Chronostasia, a world where time stands still.", "", "", ""},  // 121
    {"The time has come to settle everything once and for all.",
     "Let's head to the site of the final showdown!", "", "", ""},  // 122
    {"", "", "", "", ""},                                           // 123
    {"", "", "", "", ""},                                           // 124
    {"", "", "", "", ""},                                           // 125
    {"", "", "", "", ""},                                           // 126
    {"", "", "", "", ""},                                           // 127
    {"", "", "", "", ""},                                           // 128
    {"", "", "", "", ""},                                           // 129
}};

}  // namespace game
