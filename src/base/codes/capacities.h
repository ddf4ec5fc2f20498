// How many of each thing the game keeps room for: the slots of the work
// record's parallel arrays and the tables sized alike.  An index read from a
// save, a script or a map is checked against these before it is used.
#pragma once

#include <cstddef>

namespace game::cap {

// ------------------------------------------------------------------ the field

inline constexpr std::size_t kFieldChars = 115;     // people, monsters and objects on a map (gchr_*)
inline constexpr std::size_t kMapSide = 250;        // cells along each side of a map (map_data)
inline constexpr std::size_t kMapTiles = 600;       // tile kinds of a map's tile sets (atrWlk)
inline constexpr std::size_t kWarps = 100;          // warps of one map (worp_*)
inline constexpr std::size_t kWarpRecord = 11;      // bytes of one warp record (map_worp)
inline constexpr std::size_t kMovers = 16;          // scripted character movers (move_*)
inline constexpr std::size_t kMoverSteps = 20;      // steps of one mover (wk_move_*)
inline constexpr std::size_t kTopObjects = 400;     // objects drawn over the map (map_top_obj_*)
inline constexpr std::size_t kPlayerTrail = 12;     // kept player positions the party follows (ply_pos_buf)
inline constexpr std::size_t kScrollStops = 50;     // scroll stops of a map (scr_stop)
inline constexpr std::size_t kFixedFloors = 16;     // fixed floors (kotei_flo_*)
inline constexpr std::size_t kBreakables = 10;      // breakable objects being hit (brk_*)
inline constexpr std::size_t kLifted = 10;          // characters lifted at once (lift_chr_*)
inline constexpr std::size_t kEventMonsters = 20;   // monsters an event placed (mst_eve_*)
inline constexpr std::size_t kItemPopups = 8;       // item pictures popping over the field (itemDsp*)
inline constexpr std::size_t kUpDisplays = 8;       // pictures over field characters (gchr_up_disp_*)
inline constexpr std::size_t kSlipKeys = 8;         // forced keys of slippery floors (spc_key_buff)
inline constexpr std::size_t kSplitViews = 2;       // the two split views (v2_*)
inline constexpr std::size_t kTreasureBoxes = 32;   // treasure boxes of one map (tbox_map_idx_tbl)
inline constexpr std::size_t kMapMonsterKinds = 6;  // monster kinds placed on a map (map_mon_*)
inline constexpr std::size_t kMadeObjects = 60;     // objects a map load made (makObjIdx)
inline constexpr std::size_t kMadeMonsters = 10;    // monsters a map load made (makMstIdx)

// ----------------------------------------------------------------- the battle

inline constexpr std::size_t kBattleParty = 5;                       // party members in a battle
inline constexpr std::size_t kEnemies = 6;                           // enemies in a battle
inline constexpr std::size_t kCombatants = kBattleParty + kEnemies;  // every combatant (btl_chr_*)
inline constexpr std::size_t kModelRequests = 30;     // queued model moves, fades, turns, scales
inline constexpr std::size_t kDamageTexts = 200;      // damage numbers and their requests
inline constexpr std::size_t kSpoils = 18;            // items won or stolen in one battle
inline constexpr std::size_t kStatusCounters = 31;    // status counters of a combatant
inline constexpr std::size_t kEnemyEvents = 20;       // battle events of one enemy
inline constexpr std::size_t kLearnedAtOnce = 30;     // skills one member learns after a battle
inline constexpr std::size_t kScriptBattleWaits = 4;  // scripted battle waits (scr_btl_wait*)
inline constexpr std::size_t kBattleBgFrames = 20;    // frames of a battle background's animation

// ------------------------------------------------------ the party and the save

inline constexpr std::size_t kCharacters = 8;      // the playable characters (ply_name_tbl)
inline constexpr std::size_t kSaveVars = 2000;     // save variables (scr_hensu)
inline constexpr std::size_t kSaveFlags = 2000;    // save flags (scr_flg)
inline constexpr std::size_t kSaveSlots = 3;       // save slots of the save screen
inline constexpr std::size_t kSystemRecord = 256;  // bytes of the system record (sys_save)
inline constexpr std::size_t kItemList = 450;      // entries of an item or shop list
inline constexpr std::size_t kPointRecord = 20;    // shorts of the point record (kakin_hensu)
inline constexpr std::size_t kJewelCells = 25;     // cells of the jewel board
inline constexpr std::size_t kNameChars = 10;      // characters of an entered name

// ---------------------------------------------------------- scripts and texts

inline constexpr std::size_t kScriptBytes = 150000;  // one event script (scr_data)
inline constexpr std::size_t kScriptLabels = 200;    // jump labels of a script (scr_label)
inline constexpr std::size_t kTopMessages = 30;      // notices at the top of the screen (top_msg_tbl)
inline constexpr std::size_t kKeptMessages = 50;     // the conversation log (scr_keep_msg)
inline constexpr std::size_t kCodeValues = 10;       // values put into a message (code_put_work)
inline constexpr std::size_t kMessageValues = 16;    // values of one named item in a message (msg_num)
inline constexpr std::size_t kMemoLines = 16;        // lines of the memo dialog
inline constexpr std::size_t kBusts = 3;             // portraits shown beside a message (bup*)
inline constexpr std::size_t kSoftKeys = 2;          // the two soft keys

// ------------------------------------------------------- pictures and effects

inline constexpr std::size_t kImageSlots = 256;      // image slots (all_img)
inline constexpr std::size_t kTextureSlots = 200;    // texture slots (texture_load_flg)
inline constexpr std::size_t kTextureSizes = 300;    // remembered texture sizes (_tex_size)
inline constexpr std::size_t kEffectRequests = 100;  // skill effect requests (efe_buff_*)
inline constexpr std::size_t kImgRequests = 100;     // requests of img_req_data
inline constexpr std::size_t kSiRequests = 64;       // requests of si_req_data
inline constexpr std::size_t kLiRequests = 100;      // requests of li_req_data
inline constexpr std::size_t kEnRequests = 90;       // requests of en_req_data
inline constexpr std::size_t kEffectSlides = 32;     // sliding effect pieces (efe_draw_slide_*)
inline constexpr std::size_t kTitleClouds = 10;      // clouds of the title screen (title_bg_*)
inline constexpr std::size_t kOldEffectSide = 64;    // rows and columns of the old effect file's tables
inline constexpr std::size_t kPatterns = 5928;       // pattern words of the loaded image sets (all_ptn)
inline constexpr std::size_t kPatternIndex = 1482;   // pattern index entries (all_idx)
inline constexpr std::size_t kModelSlots = 153;      // model slots 0-152
inline constexpr std::size_t kModelTemplates = 52;   // slots 0-51 can load a template

}  // namespace game::cap
