// Pattern rectangle lists of the image sets: x, y, width and height of each
// pattern in its sheet, four shorts a pattern in pattern order.
//
// Written by the sample-world builder, together with the sheets, from
//   content/sample/sheets.txt, content/sample/busts.txt
// Change that file and write this one again with the builder's
// build_pattern_rects; a test keeps the two alike.
#include "data/tables/host_tables.h"

namespace game {

// clang-format off

// set_016 eset_016 (1024x1096)
const std::array<int16_t, 1220> sys00_ptn{
    421, 1, 26, 40,         // 0 digit_colon
    1, 1, 26, 40,           // 1 white_0
    29, 1, 26, 40,          // 2 white_1
    57, 1, 26, 40,          // 3 white_2
    85, 1, 26, 40,          // 4 white_3
    113, 1, 26, 40,         // 5 white_4
    141, 1, 26, 40,         // 6 white_5
    169, 1, 26, 40,         // 7 white_6
    197, 1, 26, 40,         // 8 white_7
    225, 1, 26, 40,         // 9 white_8
    253, 1, 26, 40,         // 10 white_9
    281, 1, 26, 40,         // 11 white_percent
    309, 1, 26, 40,         // 12 white_times
    337, 1, 26, 40,         // 13 white_plus
    365, 1, 26, 40,         // 14 white_minus
    393, 1, 26, 40,         // 15 white_slash
    1, 43, 26, 40,          // 16 red_0
    29, 43, 26, 40,         // 17 red_1
    57, 43, 26, 40,         // 18 red_2
    85, 43, 26, 40,         // 19 red_3
    113, 43, 26, 40,        // 20 red_4
    141, 43, 26, 40,        // 21 red_5
    169, 43, 26, 40,        // 22 red_6
    197, 43, 26, 40,        // 23 red_7
    225, 43, 26, 40,        // 24 red_8
    253, 43, 26, 40,        // 25 red_9
    281, 43, 26, 40,        // 26 red_percent
    309, 43, 26, 40,        // 27 red_times
    337, 43, 26, 40,        // 28 red_plus
    365, 43, 26, 40,        // 29 red_minus
    393, 43, 26, 40,        // 30 red_slash
    1, 686, 26, 40,         // 31 green_0
    29, 686, 26, 40,        // 32 green_1
    57, 686, 26, 40,        // 33 green_2
    85, 686, 26, 40,        // 34 green_3
    113, 686, 26, 40,       // 35 green_4
    141, 686, 26, 40,       // 36 green_5
    169, 686, 26, 40,       // 37 green_6
    197, 686, 26, 40,       // 38 green_7
    225, 686, 26, 40,       // 39 green_8
    253, 686, 26, 40,       // 40 green_9
    281, 686, 26, 40,       // 41 green_percent
    309, 686, 26, 40,       // 42 green_times
    337, 686, 26, 40,       // 43 green_plus
    365, 686, 26, 40,       // 44 green_minus
    393, 686, 26, 40,       // 45 green_slash
    1, 728, 26, 40,         // 46 blue_0
    29, 728, 26, 40,        // 47 blue_1
    57, 728, 26, 40,        // 48 blue_2
    85, 728, 26, 40,        // 49 blue_3
    113, 728, 26, 40,       // 50 blue_4
    141, 728, 26, 40,       // 51 blue_5
    169, 728, 26, 40,       // 52 blue_6
    197, 728, 26, 40,       // 53 blue_7
    225, 728, 26, 40,       // 54 blue_8
    253, 728, 26, 40,       // 55 blue_9
    281, 728, 26, 40,       // 56 blue_percent
    309, 728, 26, 40,       // 57 blue_times
    337, 728, 26, 40,       // 58 blue_plus
    365, 728, 26, 40,       // 59 blue_minus
    393, 728, 26, 40,       // 60 blue_slash
    1, 770, 26, 40,         // 61 gold_0
    29, 770, 26, 40,        // 62 gold_1
    57, 770, 26, 40,        // 63 gold_2
    85, 770, 26, 40,        // 64 gold_3
    113, 770, 26, 40,       // 65 gold_4
    141, 770, 26, 40,       // 66 gold_5
    169, 770, 26, 40,       // 67 gold_6
    197, 770, 26, 40,       // 68 gold_7
    225, 770, 26, 40,       // 69 gold_8
    253, 770, 26, 40,       // 70 gold_9
    281, 770, 26, 40,       // 71 gold_percent
    309, 770, 26, 40,       // 72 gold_times
    337, 770, 26, 40,       // 73 gold_plus
    365, 770, 26, 40,       // 74 gold_minus
    393, 770, 26, 40,       // 75 gold_slash
    1, 812, 26, 40,         // 76 grey_0
    29, 812, 26, 40,        // 77 grey_1
    57, 812, 26, 40,        // 78 grey_2
    85, 812, 26, 40,        // 79 grey_3
    113, 812, 26, 40,       // 80 grey_4
    141, 812, 26, 40,       // 81 grey_5
    169, 812, 26, 40,       // 82 grey_6
    197, 812, 26, 40,       // 83 grey_7
    225, 812, 26, 40,       // 84 grey_8
    253, 812, 26, 40,       // 85 grey_9
    281, 812, 26, 40,       // 86 grey_percent
    309, 812, 26, 40,       // 87 grey_times
    337, 812, 26, 40,       // 88 grey_plus
    365, 812, 26, 40,       // 89 grey_minus
    393, 812, 26, 40,       // 90 grey_slash
    763, 303, 36, 16,       // 91 label_hp
    801, 303, 36, 16,       // 92 label_mp
    839, 303, 36, 16,       // 93 label_lv
    27, 109, 21, 14,        // 94 label_magic_lv
    143, 377, 30, 14,       // 95 label_atk
    175, 377, 30, 14,       // 96 label_def
    70, 377, 30, 14,        // 97 label_exp
    763, 321, 40, 16,       // 98 label_str
    805, 321, 40, 16,       // 99 label_vit
    847, 321, 40, 16,       // 100 label_int
    889, 321, 40, 16,       // 101 label_spd
    102, 377, 39, 14,       // 102 label_next
    131, 173, 24, 24,       // 103 icon_coin
    931, 303, 22, 24,       // 104 icon_medal
    1, 147, 24, 24,         // 105 icon_sword
    235, 147, 24, 24,       // 106 icon_armour
    339, 147, 24, 24,       // 107 icon_ring
    955, 327, 60, 60,       // 108 shop_gold
    53, 109, 23, 14,        // 109 word_agl
    77, 109, 23, 14,        // 110 word_str
    101, 109, 23, 14,       // 111 word_def
    125, 109, 23, 14,       // 112 word_mnd
    153, 109, 21, 14,       // 113 label_sp
    356, 858, 62, 24,       // 114 word_combo
    424, 858, 48, 28,       // 115 word_max
    200, 858, 150, 36,      // 116 result_title
    259, 317, 12, 12,       // 117 stat_fall
    245, 317, 12, 12,       // 118 stat_rise
    489, 496, 20, 14,       // 119 dialog_wait
    671, 269, 128, 10,      // 120 gauge_frame
    801, 269, 124, 6,       // 121 gauge_hp
    801, 277, 124, 6,       // 122 gauge_mp
    417, 173, 24, 24,       // 123 stat_poison
    319, 109, 24, 24,       // 124 stat_idle
    1, 109, 24, 24,         // 125 stat_paralysis
    235, 173, 24, 24,       // 126 icon_feather
    345, 109, 24, 24,       // 127 stat_sleeping
    426, 109, 12, 12,       // 128 minimap_tr
    421, 58, 24, 24,        // 129 stat_confusion
    454, 109, 12, 12,       // 130 minimap_br
    448, 58, 24, 24,        // 131 stat_fever
    482, 109, 12, 12,       // 132 minimap_right
    27, 147, 24, 24,        // 133 stat_fatigue
    53, 147, 24, 24,        // 134 icon_spear
    105, 147, 24, 24,       // 135 stat_rage
    131, 147, 24, 24,       // 136 icon_staff
    55, 446, 25, 44,        // 137 nameplate_cap_l
    82, 446, 25, 44,        // 138 nameplate_cap_r
    1, 446, 25, 41,         // 139 title_cap_l
    28, 446, 25, 41,        // 140 title_cap_r
    47, 271, 44, 44,        // 141 round_menu_up
    266, 502, 172, 44,      // 142 btn_wide
    361, 225, 44, 44,       // 143 round_ok_up
    421, 413, 80, 80,       // 144 frame_inset
    339, 413, 80, 80,       // 145 frame_tile
    1, 561, 60, 60,         // 146 fuki_0
    63, 561, 60, 60,        // 147 fuki_1
    125, 561, 60, 60,       // 148 fuki_2
    187, 561, 60, 60,       // 149 fuki_3
    249, 561, 60, 60,       // 150 fuki_4
    311, 561, 60, 60,       // 151 fuki_surprise
    373, 561, 60, 60,       // 152 fuki_question
    435, 561, 60, 60,       // 153 fuki_note
    1, 623, 60, 60,         // 154 fuki_heart
    63, 623, 60, 60,        // 155 fuki_anger
    125, 623, 60, 60,       // 156 fuki_sweat
    187, 623, 60, 60,       // 157 fuki_sleep
    249, 623, 60, 60,       // 158 fuki_star
    311, 623, 60, 60,       // 159 fuki_star_lit
    373, 623, 60, 60,       // 160 fuki_talk
    157, 147, 24, 24,       // 161 icon_rod
    516, 420, 150, 60,      // 162 tab_items
    668, 420, 150, 60,      // 163 tab_equipment
    820, 420, 150, 60,      // 164 tab_jewels
    516, 482, 150, 60,      // 165 tab_key_items
    435, 669, 150, 60,      // 166 tab_elem_light
    587, 669, 150, 60,      // 167 tab_elem_shadow
    763, 339, 150, 60,      // 168 tab_elem_void
    207, 343, 150, 60,      // 169 tab_elem_special
    317, 962, 156, 132,     // 170 quest_missions
    671, 1, 156, 132,       // 171 menu_skills
    513, 1, 156, 132,       // 172 menu_items
    513, 135, 156, 132,     // 173 menu_equip
    1, 962, 156, 132,       // 174 quest_main
    671, 135, 156, 132,     // 175 menu_formation
    829, 1, 156, 132,       // 176 menu_status
    513, 269, 156, 132,     // 177 menu_system
    829, 135, 156, 132,     // 178 menu_help
    159, 962, 156, 132,     // 179 quest_sub
    453, 225, 44, 44,       // 180 round_cancel_up
    790, 908, 92, 92,       // 181 cup_bronze
    884, 908, 92, 92,       // 182 cup_silver
    790, 1002, 92, 92,      // 183 cup_gold
    884, 1002, 92, 92,      // 184 cup_platinum
    231, 271, 44, 44,       // 185 round_plus_up
    323, 271, 44, 44,       // 186 round_minus_up
    105, 173, 24, 24,       // 187 icon_gem
    668, 482, 60, 60,       // 188 icon_sword_kind
    730, 482, 60, 60,       // 189 icon_whip
    792, 482, 60, 60,       // 190 icon_tail
    854, 482, 60, 60,       // 191 icon_parasol
    916, 482, 60, 60,       // 192 icon_fan
    516, 544, 50, 50,       // 193 elem_icon_light
    578, 544, 50, 50,       // 194 elem_icon_shadow
    640, 544, 50, 50,       // 195 elem_icon_void
    702, 544, 50, 50,       // 196 icon_special_magic
    666, 860, 60, 60,       // 197 slot_weapon
    764, 544, 60, 60,       // 198 icon_robe
    826, 544, 60, 60,       // 199 icon_board
    888, 544, 60, 60,       // 200 icon_potion
    950, 544, 60, 60,       // 201 icon_key
    161, 225, 14, 10,       // 202 next_0
    177, 225, 14, 10,       // 203 next_1
    193, 225, 12, 36,       // 204 select_l
    207, 225, 12, 36,       // 205 select_m
    221, 225, 12, 36,       // 206 select_r
    235, 225, 12, 36,       // 207 button_up_l
    249, 225, 12, 36,       // 208 button_up_m
    263, 225, 12, 36,       // 209 button_up_r
    277, 225, 12, 36,       // 210 button_down_l
    291, 225, 12, 36,       // 211 button_down_m
    0, 198, 106, 66,        // 212 key_delete
    1, 856, 96, 64,         // 213 que_bar_left
    99, 856, 29, 64,        // 214 que_bar_start
    130, 856, 18, 64,       // 215 que_bar_mid
    150, 856, 40, 64,       // 216 que_bar_right
    1, 922, 32, 32,         // 217 que_face_0
    35, 922, 32, 32,        // 218 que_face_1
    69, 922, 32, 32,        // 219 que_face_2
    103, 922, 32, 32,       // 220 que_face_3
    137, 922, 32, 32,       // 221 que_face_4
    171, 922, 32, 32,       // 222 que_face_5
    205, 922, 32, 32,       // 223 que_face_6
    239, 922, 32, 32,       // 224 que_face_7
    4, 86, 82, 12,          // 225 prompt_rule
    2, 514, 36, 36,         // 226 spinner
    42, 520, 150, 24,       // 227 loading_text
    503, 271, 8, 12,        // 228 slider_l
    1, 317, 8, 12,          // 229 slider_m
    11, 317, 8, 12,         // 230 slider_r
    21, 317, 20, 20,        // 231 slider_knob
    205, 446, 26, 20,       // 232 frame_orn_tl
    233, 446, 26, 20,       // 233 frame_orn_br
    43, 317, 40, 20,        // 234 toggle_on
    85, 317, 40, 20,        // 235 toggle_off
    127, 317, 16, 16,       // 236 rank_empty
    145, 317, 16, 16,       // 237 rank_half
    273, 446, 12, 9,        // 238 frame_orn_bl
    287, 446, 8, 12,        // 239 frame_orn_tr
    109, 446, 22, 25,       // 240 frame_corner_tl
    133, 446, 22, 25,       // 241 frame_corner_bl
    157, 446, 22, 25,       // 242 frame_corner_tr
    181, 446, 22, 25,       // 243 frame_corner_br
    422, 734, 58, 64,       // 244 page_left
    482, 734, 58, 64,       // 245 page_right
    662, 734, 60, 60,       // 246 scroll_thumb
    728, 860, 60, 60,       // 247 order_1
    363, 888, 60, 60,       // 248 order_2
    425, 896, 60, 60,       // 249 order_3
    487, 896, 60, 60,       // 250 order_4
    549, 896, 60, 60,       // 251 order_5
    671, 303, 44, 40,       // 252 love_left
    717, 303, 44, 40,       // 253 love_right
    813, 289, 136, 8,       // 254 gauge_love
    671, 285, 140, 16,      // 255 gauge_love_frame
    927, 281, 54, 6,        // 256 gauge_skill
    927, 269, 58, 10,       // 257 gauge_skill_frame
    931, 716, 88, 88,       // 258 btn_rotate
    931, 806, 88, 88,       // 259 btn_remove
    920, 620, 94, 94,       // 260 board_free
    739, 668, 94, 94,       // 261 jewel_cell_0
    835, 716, 94, 94,       // 262 jewel_cell_1
    724, 764, 94, 94,       // 263 jewel_cell_2
    474, 800, 94, 94,       // 264 jewel_cell_3
    570, 800, 94, 94,       // 265 jewel_cell_4
    820, 812, 94, 94,       // 266 jewel_cell_5
    271, 496, 216, 4,       // 267 frame_line
    542, 734, 58, 64,       // 268 page_left_on
    602, 734, 58, 64,       // 269 page_right_on
    578, 606, 60, 60,       // 270 rank_1
    640, 606, 60, 60,       // 271 rank_2
    702, 606, 60, 60,       // 272 rank_3
    764, 606, 60, 60,       // 273 rank_4
    826, 606, 60, 60,       // 274 rank_5
    888, 606, 30, 30,       // 275 bestiary_mark
    920, 606, 12, 12,       // 276 jewel_cell
    261, 446, 4, 20,        // 277 frame_side_l
    516, 606, 60, 60,       // 278 rank_0
    421, 43, 64, 12,        // 279 btl_gauge_frame
    449, 1, 60, 8,          // 280 btl_gauge_hp
    449, 12, 60, 8,         // 281 btl_gauge_mp
    955, 303, 22, 22,       // 282 icon_point
    421, 377, 24, 24,       // 283 world_town
    365, 343, 32, 32,       // 284 hit_1
    473, 377, 24, 24,       // 285 world_dungeon
    1, 411, 24, 32,         // 286 world_here
    979, 303, 22, 22,       // 287 icon_play_time
    53, 411, 24, 24,        // 288 world_goal
    79, 411, 24, 24,        // 289 world_goal_dim
    273, 922, 16, 32,       // 290 que_charge_mark
    291, 922, 34, 34,       // 291 que_chosen_mark
    327, 922, 34, 34,       // 292 que_target_mark
    27, 411, 24, 24,        // 293 compare_arrow
    123, 411, 24, 24,       // 294 stat_shield
    475, 58, 24, 24,        // 295 stat_mirror
    267, 411, 12, 12,       // 296 minimap_top
    321, 457, 9, 9,         // 297 nameplate_mark
    321, 446, 9, 9,         // 298 title_mark
    267, 446, 4, 20,        // 299 frame_side_r
    671, 345, 60, 60,       // 300 shop_medal
    281, 411, 12, 12,       // 301 minimap_bottom
    297, 446, 10, 10,       // 302 frame_small_br
    309, 446, 10, 10,       // 303 frame_small_tr
    205, 469, 60, 60,       // 304 shop_point
};

// set_017 (1024x1280)
const std::array<int16_t, 520> sys01_ptn{
    1, 1, 57, 23,           // 0 cmd_items
    60, 1, 44, 23,          // 1 cmd_magic
    106, 1, 47, 23,         // 2 cmd_skills
    155, 1, 47, 23,         // 3 cmd_equip
    204, 1, 44, 23,         // 4 cmd_status
    250, 1, 44, 23,         // 5 cmd_party
    296, 1, 88, 88,         // 6 btn_map
    386, 1, 57, 23,         // 7 cmd_quests
    445, 1, 88, 88,         // 8 btn_pad
    535, 1, 88, 88,         // 9 btn_pad_wait
    625, 1, 44, 23,         // 10 cmd_map
    671, 1, 54, 23,         // 11 cmd_config
    727, 1, 47, 23,         // 12 cmd_save
    776, 1, 31, 23,         // 13 ask_buy
    809, 1, 31, 23,         // 14 ask_sell
    842, 1, 44, 23,         // 15 ask_use
    888, 1, 47, 23,         // 16 ask_equip
    937, 1, 44, 23,         // 17 ask_drop
    1, 91, 57, 23,          // 18 ask_sort
    60, 91, 31, 23,         // 19 ask_yes
    93, 91, 44, 23,         // 20 ask_no
    139, 91, 54, 23,        // 21 ask_ok
    195, 91, 120, 64,       // 22 fight_magic
    317, 91, 120, 96,       // 23 fight_charge
    439, 91, 120, 96,       // 24 fight_escape
    561, 91, 150, 56,       // 25 btn_battle_back
    713, 91, 150, 56,       // 26 btn_battle_auto
    865, 91, 120, 64,       // 27 fight_attack
    1, 189, 120, 64,        // 28 fight_guard
    123, 189, 120, 64,      // 29 fight_skills
    245, 189, 120, 64,      // 30 fight_list
    367, 189, 120, 64,      // 31 fight_items
    489, 189, 150, 56,      // 32 btn_plate
    641, 189, 135, 124,     // 33 icon_memo
    778, 189, 120, 112,     // 34 icon_save
    900, 189, 120, 112,     // 35 icon_load
    1, 315, 139, 124,       // 36 icon_points
    142, 315, 120, 112,     // 37 icon_options
    264, 315, 142, 124,     // 38 icon_jewels
    408, 315, 120, 112,     // 39 icon_bestiary
    530, 315, 40, 40,       // 40 mark_no_equip
    572, 315, 120, 112,     // 41 icon_title
    694, 315, 120, 112,     // 42 icon_results
    816, 315, 40, 40,       // 43 target_arrow
    858, 315, 36, 36,       // 44 enemy_kind_1
    896, 315, 36, 36,       // 45 enemy_kind_2
    934, 315, 36, 36,       // 46 enemy_kind_3
    1, 441, 100, 17,        // 47 gauge_label
    103, 441, 15, 17,       // 48 gauge_percent
    120, 441, 40, 40,       // 49 enemy_mark
    162, 441, 47, 23,       // 50 ask_back
    211, 441, 77, 31,       // 51 head_items
    290, 441, 59, 31,       // 52 head_magic
    351, 441, 63, 31,       // 53 skill_head_0
    416, 441, 63, 31,       // 54 skill_head_1
    481, 441, 63, 31,       // 55 skill_head_2
    546, 441, 63, 31,       // 56 skill_head_3
    611, 441, 63, 31,       // 57 skill_head_4
    676, 441, 60, 24,       // 58 result_deco
    738, 441, 69, 18,       // 59 msg_level_up
    809, 441, 67, 18,       // 60 msg_skill_up
    878, 441, 137, 38,      // 61 msg_critical
    1, 483, 146, 38,        // 62 msg_overkill
    149, 483, 48, 38,       // 63 msg_miss
    199, 483, 70, 38,       // 64 msg_cleared
    271, 483, 32, 24,       // 65 world_ship
    305, 483, 32, 24,       // 66 world_airship
    339, 483, 60, 40,       // 67 dest_mark
    401, 483, 172, 154,     // 68 cell_foe_cursor
    575, 483, 172, 154,     // 69 cell_foe_on
    749, 483, 172, 154,     // 70 cell_foe_off
    1, 639, 120, 100,       // 71 cell_ally_cursor
    123, 639, 120, 100,     // 72 cell_ally_on
    245, 639, 120, 100,     // 73 cell_ally_off
    367, 639, 34, 16,       // 74 label_type
    403, 639, 24, 24,       // 75 skill_type_0
    429, 639, 24, 24,       // 76 skill_type_1
    455, 639, 24, 24,       // 77 skill_type_2
    481, 639, 24, 24,       // 78 skill_type_3
    507, 639, 44, 18,       // 79 shadow
    553, 639, 63, 31,       // 80 head_skills
    618, 639, 167, 86,      // 81 key_side
    787, 639, 155, 86,      // 82 key_cap
    944, 639, 32, 32,       // 83 mon_face_0
    978, 639, 32, 32,       // 84 mon_face_1
    1, 741, 32, 32,         // 85 mon_face_2
    35, 741, 32, 32,        // 86 mon_face_3
    69, 741, 32, 32,        // 87 mon_face_4
    103, 741, 32, 32,       // 88 mon_face_5
    137, 741, 32, 32,       // 89 mon_face_6
    171, 741, 32, 32,       // 90 mon_face_7
    205, 741, 32, 32,       // 91 mon_face_8
    239, 741, 32, 32,       // 92 mon_face_9
    273, 741, 32, 32,       // 93 mon_face_10
    307, 741, 32, 32,       // 94 mon_face_11
    341, 741, 32, 32,       // 95 mon_face_12
    375, 741, 32, 32,       // 96 mon_face_13
    409, 741, 32, 32,       // 97 mon_face_14
    443, 741, 32, 32,       // 98 mon_face_15
    477, 741, 32, 32,       // 99 mon_face_16
    511, 741, 32, 32,       // 100 mon_face_17
    545, 741, 32, 32,       // 101 mon_face_18
    579, 741, 32, 32,       // 102 mon_face_19
    613, 741, 32, 32,       // 103 mon_face_20
    647, 741, 32, 32,       // 104 mon_face_21
    681, 741, 32, 32,       // 105 mon_face_22
    715, 741, 32, 32,       // 106 mon_face_23
    749, 741, 32, 32,       // 107 mon_face_24
    783, 741, 32, 32,       // 108 mon_face_25
    817, 741, 32, 32,       // 109 mon_face_26
    851, 741, 32, 32,       // 110 mon_face_27
    885, 741, 32, 32,       // 111 mon_face_28
    919, 741, 32, 32,       // 112 mon_face_29
    953, 741, 32, 32,       // 113 mon_face_30
    987, 741, 32, 32,       // 114 mon_face_31
    1, 775, 32, 32,         // 115 mon_face_32
    35, 775, 32, 32,        // 116 mon_face_33
    69, 775, 32, 32,        // 117 mon_face_34
    103, 775, 32, 32,       // 118 mon_face_35
    137, 775, 32, 32,       // 119 mon_face_36
    171, 775, 32, 32,       // 120 mon_face_37
    205, 775, 22, 22,       // 121 world_habitat
    943, 1087, 80, 80,      // 122 frame_inset_lit
    229, 775, 150, 56,      // 123 btn_soft_menu
    381, 775, 150, 56,      // 124 btn_history
    533, 775, 88, 88,       // 125 btn_place
    623, 775, 40, 40,       // 126 mark_in_use
    665, 775, 190, 44,      // 127 plate_quest_tab
    1, 865, 421, 40,        // 128 plate_formation
    424, 865, 421, 40,      // 129 plate_leader
};

// eset_017 (1024x1280)
const std::array<int16_t, 520> e_sys01_ptn{
    1, 1, 66, 23,           // 0 cmd_items
    69, 1, 66, 23,          // 1 cmd_magic
    137, 1, 79, 23,         // 2 cmd_skills
    218, 1, 66, 23,         // 3 cmd_equip
    286, 1, 83, 23,         // 4 cmd_status
    371, 1, 70, 23,         // 5 cmd_party
    443, 1, 88, 88,         // 6 btn_map
    533, 1, 83, 23,         // 7 cmd_quests
    618, 1, 88, 88,         // 8 btn_pad
    708, 1, 88, 88,         // 9 btn_pad_wait
    798, 1, 44, 23,         // 10 cmd_map
    844, 1, 79, 23,         // 11 cmd_config
    925, 1, 57, 23,         // 12 cmd_save
    1, 91, 44, 23,          // 13 ask_buy
    47, 91, 57, 23,         // 14 ask_sell
    106, 91, 44, 23,        // 15 ask_use
    152, 91, 66, 23,        // 16 ask_equip
    220, 91, 57, 23,        // 17 ask_drop
    279, 91, 57, 23,        // 18 ask_sort
    338, 91, 44, 23,        // 19 ask_yes
    384, 91, 31, 23,        // 20 ask_no
    417, 91, 31, 23,        // 21 ask_ok
    450, 91, 120, 64,       // 22 fight_magic
    572, 91, 120, 96,       // 23 fight_charge
    694, 91, 120, 96,       // 24 fight_escape
    816, 91, 150, 56,       // 25 btn_battle_back
    1, 189, 150, 56,        // 26 btn_battle_auto
    153, 189, 120, 64,      // 27 fight_attack
    275, 189, 120, 64,      // 28 fight_guard
    397, 189, 120, 64,      // 29 fight_skills
    519, 189, 120, 64,      // 30 fight_list
    641, 189, 120, 64,      // 31 fight_items
    763, 189, 150, 56,      // 32 btn_plate
    1, 255, 135, 124,       // 33 icon_memo
    138, 255, 120, 112,     // 34 icon_save
    260, 255, 120, 112,     // 35 icon_load
    382, 255, 139, 124,     // 36 icon_points
    523, 255, 120, 112,     // 37 icon_options
    645, 255, 142, 124,     // 38 icon_jewels
    789, 255, 120, 112,     // 39 icon_bestiary
    911, 255, 40, 40,       // 40 mark_no_equip
    1, 381, 120, 112,       // 41 icon_title
    123, 381, 120, 112,     // 42 icon_results
    245, 381, 40, 40,       // 43 target_arrow
    287, 381, 36, 36,       // 44 enemy_kind_1
    325, 381, 36, 36,       // 45 enemy_kind_2
    363, 381, 36, 36,       // 46 enemy_kind_3
    401, 381, 143, 17,      // 47 gauge_label
    546, 381, 15, 17,       // 48 gauge_percent
    563, 381, 40, 40,       // 49 enemy_mark
    605, 381, 57, 23,       // 50 ask_back
    664, 381, 89, 31,       // 51 head_items
    755, 381, 89, 31,       // 52 head_magic
    846, 381, 107, 31,      // 53 skill_head_0
    1, 495, 107, 31,        // 54 skill_head_1
    110, 495, 107, 31,      // 55 skill_head_2
    219, 495, 107, 31,      // 56 skill_head_3
    328, 495, 107, 31,      // 57 skill_head_4
    437, 495, 60, 24,       // 58 result_deco
    499, 495, 84, 18,       // 59 msg_level_up
    585, 495, 81, 18,       // 60 msg_skill_up
    668, 495, 170, 38,      // 61 msg_critical
    840, 495, 178, 38,      // 62 msg_overkill
    1, 535, 84, 38,         // 63 msg_miss
    87, 535, 113, 38,       // 64 msg_cleared
    202, 535, 32, 24,       // 65 world_ship
    236, 535, 32, 24,       // 66 world_airship
    270, 535, 60, 40,       // 67 dest_mark
    332, 535, 172, 154,     // 68 cell_foe_cursor
    506, 535, 172, 154,     // 69 cell_foe_on
    680, 535, 172, 154,     // 70 cell_foe_off
    854, 535, 120, 100,     // 71 cell_ally_cursor
    1, 691, 120, 100,       // 72 cell_ally_on
    123, 691, 120, 100,     // 73 cell_ally_off
    245, 691, 41, 16,       // 74 label_type
    288, 691, 24, 24,       // 75 skill_type_0
    314, 691, 24, 24,       // 76 skill_type_1
    340, 691, 24, 24,       // 77 skill_type_2
    366, 691, 24, 24,       // 78 skill_type_3
    392, 691, 44, 18,       // 79 shadow
    438, 691, 107, 31,      // 80 head_skills
    547, 691, 167, 86,      // 81 key_side
    716, 691, 155, 86,      // 82 key_cap
    873, 691, 32, 32,       // 83 mon_face_0
    907, 691, 32, 32,       // 84 mon_face_1
    941, 691, 32, 32,       // 85 mon_face_2
    975, 691, 32, 32,       // 86 mon_face_3
    1, 793, 32, 32,         // 87 mon_face_4
    35, 793, 32, 32,        // 88 mon_face_5
    69, 793, 32, 32,        // 89 mon_face_6
    103, 793, 32, 32,       // 90 mon_face_7
    137, 793, 32, 32,       // 91 mon_face_8
    171, 793, 32, 32,       // 92 mon_face_9
    205, 793, 32, 32,       // 93 mon_face_10
    239, 793, 32, 32,       // 94 mon_face_11
    273, 793, 32, 32,       // 95 mon_face_12
    307, 793, 32, 32,       // 96 mon_face_13
    341, 793, 32, 32,       // 97 mon_face_14
    375, 793, 32, 32,       // 98 mon_face_15
    409, 793, 32, 32,       // 99 mon_face_16
    443, 793, 32, 32,       // 100 mon_face_17
    477, 793, 32, 32,       // 101 mon_face_18
    511, 793, 32, 32,       // 102 mon_face_19
    545, 793, 32, 32,       // 103 mon_face_20
    579, 793, 32, 32,       // 104 mon_face_21
    613, 793, 32, 32,       // 105 mon_face_22
    647, 793, 32, 32,       // 106 mon_face_23
    681, 793, 32, 32,       // 107 mon_face_24
    715, 793, 32, 32,       // 108 mon_face_25
    749, 793, 32, 32,       // 109 mon_face_26
    783, 793, 32, 32,       // 110 mon_face_27
    817, 793, 32, 32,       // 111 mon_face_28
    851, 793, 32, 32,       // 112 mon_face_29
    885, 793, 32, 32,       // 113 mon_face_30
    919, 793, 32, 32,       // 114 mon_face_31
    953, 793, 32, 32,       // 115 mon_face_32
    987, 793, 32, 32,       // 116 mon_face_33
    1, 827, 32, 32,         // 117 mon_face_34
    35, 827, 32, 32,        // 118 mon_face_35
    69, 827, 32, 32,        // 119 mon_face_36
    103, 827, 32, 32,       // 120 mon_face_37
    137, 827, 22, 22,       // 121 world_habitat
    943, 1087, 80, 80,      // 122 frame_inset_lit
    161, 827, 150, 56,      // 123 btn_soft_menu
    313, 827, 150, 56,      // 124 btn_history
    465, 827, 88, 88,       // 125 btn_place
    555, 827, 40, 40,       // 126 mark_in_use
    597, 827, 190, 44,      // 127 plate_quest_tab
    1, 917, 421, 40,        // 128 plate_formation
    424, 917, 421, 40,      // 129 plate_leader
};

// set_035 (256x128)
const std::array<int16_t, 40> sys03_ptn{
    1, 1, 13, 51,           // 0 gauge_l
    16, 1, 11, 51,          // 1 gauge_m
    29, 1, 13, 51,          // 2 gauge_r
    44, 1, 13, 51,          // 3 gauge_lit_l
    59, 1, 11, 51,          // 4 gauge_lit_m
    72, 1, 13, 51,          // 5 gauge_lit_r
    87, 1, 13, 51,          // 6 button_blue_l
    102, 1, 11, 51,         // 7 button_blue_m
    115, 1, 13, 51,         // 8 button_blue_r
    1, 54, 180, 51,         // 9 badge_red
};

// set_000 eset_000 (700x290)
const std::array<int16_t, 4> title_new_ptn{
    0, 0, 700, 290,         // 0 title_logo
};

// set1_024 (512x512)
const std::array<int16_t, 12> kumo00_ptn{
    4, 8, 300, 150,         // 0 cloud_bank
    312, 12, 190, 110,      // 1 cloud_wisp
    8, 200, 240, 180,       // 2 cloud_puff
};

// set1_025 (512x512)
const std::array<int16_t, 12> kumo01_ptn{
    4, 63, 302, 225,        // 0 cloud_large
    9, 353, 163, 128,       // 1 cloud_small
    311, 69, 173, 185,      // 2 cloud_tall
};

// set1_028 (512x512)
const std::array<int16_t, 4> kumo02_ptn{
    0, 0, 512, 512,         // 0 mist
};

// set1_029 (512x512)
const std::array<int16_t, 4> kumo03_ptn{
    0, 0, 512, 512,         // 0 cloud_title
};

// set1_000 (512x1024)
const std::array<int16_t, 132> bup00_ptn{
    1, 1, 510, 638,         // 0 body
    2, 642, 120, 42,        // 1 eyes_open
    124, 642, 120, 42,      // 2 eyes_half
    246, 642, 120, 42,      // 3 eyes_closed
    368, 642, 120, 42,      // 4 eyes_happy
    254, 716, 20, 20,       // 5 eyes_surprised
    2, 686, 120, 42,        // 6 eyes_angry
    124, 686, 120, 42,      // 7 eyes_sad
    276, 717, 20, 20,       // 8 eyes_aside
    297, 717, 20, 20,       // 9 eyes_teary
    305, 738, 20, 20,       // 10 eyes_determined
    246, 686, 37, 22,       // 11 mouth_neutral
    285, 686, 37, 22,       // 12 mouth_smile
    324, 686, 37, 22,       // 13 mouth_talk
    363, 686, 37, 22,       // 14 mouth_laugh
    329, 719, 20, 10,       // 15 mouth_frown
    402, 686, 37, 22,       // 16 mouth_o
    352, 718, 20, 10,       // 17 mouth_wavy
    441, 686, 37, 22,       // 18 mouth_grin
    374, 718, 20, 10,       // 19 mouth_pout
    398, 718, 20, 10,       // 20 mouth_shout
    79, 767, 30, 20,        // 21 blush_0_open
    113, 767, 30, 20,       // 22 blush_1_half
    150, 766, 30, 20,       // 23 blush_2_closed
    184, 766, 30, 20,       // 24 blush_3_happy
    217, 766, 30, 20,       // 25 blush_4_open
    252, 766, 30, 20,       // 26 blush_5_surprised
    286, 767, 30, 20,       // 27 blush_6_angry
    323, 767, 30, 20,       // 28 blush_7_sad
    358, 766, 30, 20,       // 29 blush_8_aside
    392, 765, 30, 20,       // 30 blush_9_teary
    427, 764, 30, 20,       // 31 blush_10_determined
    3, 731, 66, 164,        // 32 extra_0
};

// set1_001 (512x1024)
const std::array<int16_t, 128> bup01_ptn{
    1, 1, 510, 638,         // 0 body
    1, 641, 115, 47,        // 1 eyes_open
    118, 641, 115, 47,      // 2 eyes_half
    235, 641, 115, 47,      // 3 eyes_closed
    352, 641, 115, 47,      // 4 eyes_happy
    1, 690, 115, 47,        // 5 eyes_surprised
    118, 690, 115, 47,      // 6 eyes_angry
    235, 690, 115, 47,      // 7 eyes_sad
    352, 690, 115, 47,      // 8 eyes_aside
    1, 739, 115, 47,        // 9 eyes_teary
    118, 739, 115, 47,      // 10 eyes_determined
    469, 641, 28, 21,       // 11 mouth_neutral
    469, 664, 28, 21,       // 12 mouth_smile
    469, 687, 28, 21,       // 13 mouth_talk
    469, 710, 28, 21,       // 14 mouth_laugh
    469, 733, 28, 21,       // 15 mouth_frown
    469, 756, 28, 21,       // 16 mouth_o
    469, 779, 28, 21,       // 17 mouth_wavy
    469, 802, 28, 21,       // 18 mouth_grin
    469, 825, 28, 21,       // 19 mouth_pout
    469, 848, 28, 21,       // 20 mouth_shout
    235, 739, 115, 47,      // 21 blush_0_open
    352, 739, 115, 47,      // 22 blush_1_half
    1, 788, 115, 47,        // 23 blush_2_closed
    118, 788, 115, 47,      // 24 blush_3_happy
    235, 788, 115, 47,      // 25 blush_4_open
    352, 788, 115, 47,      // 26 blush_5_surprised
    1, 837, 115, 47,        // 27 blush_6_angry
    118, 837, 115, 47,      // 28 blush_7_sad
    235, 837, 115, 47,      // 29 blush_8_aside
    352, 837, 115, 47,      // 30 blush_9_teary
    1, 886, 115, 47,        // 31 blush_10_determined
};

// set1_002 (512x1024)
const std::array<int16_t, 136> bup02_ptn{
    1, 1, 510, 638,         // 0 body
    313, 827, 106, 34,      // 1 eyes_open
    313, 863, 106, 34,      // 2 eyes_half
    313, 899, 106, 34,      // 3 eyes_closed
    1, 920, 106, 34,        // 4 eyes_happy
    109, 920, 106, 34,      // 5 eyes_surprised
    217, 935, 106, 34,      // 6 eyes_angry
    325, 935, 106, 34,      // 7 eyes_sad
    1, 956, 106, 34,        // 8 eyes_aside
    109, 956, 106, 34,      // 9 eyes_teary
    217, 971, 106, 34,      // 10 eyes_determined
    479, 641, 26, 19,       // 11 mouth_neutral
    479, 662, 26, 19,       // 12 mouth_smile
    479, 683, 26, 19,       // 13 mouth_talk
    483, 704, 26, 19,       // 14 mouth_laugh
    483, 725, 26, 19,       // 15 mouth_frown
    483, 746, 26, 19,       // 16 mouth_o
    483, 767, 26, 19,       // 17 mouth_wavy
    483, 788, 26, 19,       // 18 mouth_grin
    417, 797, 26, 19,       // 19 mouth_pout
    445, 797, 26, 19,       // 20 mouth_shout
    1, 641, 102, 91,        // 21 blush_0_open
    105, 641, 102, 91,      // 22 blush_1_half
    209, 641, 102, 91,      // 23 blush_2_closed
    313, 641, 102, 91,      // 24 blush_3_happy
    1, 734, 102, 91,        // 25 blush_4_open
    105, 734, 102, 91,      // 26 blush_5_surprised
    209, 734, 102, 91,      // 27 blush_6_angry
    313, 734, 102, 91,      // 28 blush_7_sad
    1, 827, 102, 91,        // 29 blush_8_aside
    105, 827, 102, 91,      // 30 blush_9_teary
    209, 827, 102, 91,      // 31 blush_10_determined
    417, 641, 60, 80,       // 32 extra_0
    417, 723, 64, 72,       // 33 extra_1
};

// set1_003 (512x1024)
const std::array<int16_t, 132> bup03_ptn{
    1, 1, 510, 638,         // 0 body
    1, 641, 118, 46,        // 1 eyes_open
    121, 641, 118, 46,      // 2 eyes_half
    241, 641, 118, 46,      // 3 eyes_closed
    361, 641, 118, 46,      // 4 eyes_happy
    1, 689, 118, 46,        // 5 eyes_surprised
    121, 689, 118, 46,      // 6 eyes_angry
    241, 689, 118, 46,      // 7 eyes_sad
    361, 689, 118, 46,      // 8 eyes_aside
    1, 737, 118, 46,        // 9 eyes_teary
    121, 737, 118, 46,      // 10 eyes_determined
    481, 641, 28, 21,       // 11 mouth_neutral
    481, 664, 28, 21,       // 12 mouth_smile
    481, 687, 28, 21,       // 13 mouth_talk
    481, 710, 28, 21,       // 14 mouth_laugh
    481, 733, 28, 21,       // 15 mouth_frown
    481, 756, 28, 21,       // 16 mouth_o
    481, 779, 28, 21,       // 17 mouth_wavy
    481, 802, 28, 21,       // 18 mouth_grin
    481, 825, 28, 21,       // 19 mouth_pout
    481, 848, 28, 21,       // 20 mouth_shout
    241, 737, 118, 46,      // 21 blush_0_open
    361, 737, 118, 46,      // 22 blush_1_half
    1, 785, 118, 46,        // 23 blush_2_closed
    121, 785, 118, 46,      // 24 blush_3_happy
    241, 785, 118, 46,      // 25 blush_4_open
    361, 785, 118, 46,      // 26 blush_5_surprised
    1, 833, 118, 46,        // 27 blush_6_angry
    121, 833, 118, 46,      // 28 blush_7_sad
    241, 833, 118, 46,      // 29 blush_8_aside
    361, 833, 118, 46,      // 30 blush_9_teary
    1, 881, 118, 46,        // 31 blush_10_determined
    481, 871, 16, 16,       // 32 extra_0
};

// set1_004 (512x1024)
const std::array<int16_t, 128> bup04_ptn{
    1, 1, 510, 638,         // 0 body
    1, 641, 119, 45,        // 1 eyes_open
    122, 641, 119, 45,      // 2 eyes_half
    243, 641, 119, 45,      // 3 eyes_closed
    364, 641, 119, 45,      // 4 eyes_happy
    1, 688, 119, 45,        // 5 eyes_surprised
    122, 688, 119, 45,      // 6 eyes_angry
    243, 688, 119, 45,      // 7 eyes_sad
    364, 688, 119, 45,      // 8 eyes_aside
    1, 735, 119, 45,        // 9 eyes_teary
    122, 735, 119, 45,      // 10 eyes_determined
    122, 876, 27, 20,       // 11 mouth_neutral
    151, 876, 27, 20,       // 12 mouth_smile
    180, 876, 27, 20,       // 13 mouth_talk
    209, 876, 27, 20,       // 14 mouth_laugh
    238, 876, 27, 20,       // 15 mouth_frown
    267, 876, 27, 20,       // 16 mouth_o
    296, 876, 27, 20,       // 17 mouth_wavy
    325, 876, 27, 20,       // 18 mouth_grin
    354, 876, 27, 20,       // 19 mouth_pout
    383, 876, 27, 20,       // 20 mouth_shout
    243, 735, 119, 45,      // 21 blush_0_open
    364, 735, 119, 45,      // 22 blush_1_half
    1, 782, 119, 45,        // 23 blush_2_closed
    122, 782, 119, 45,      // 24 blush_3_happy
    243, 782, 119, 45,      // 25 blush_4_open
    364, 782, 119, 45,      // 26 blush_5_surprised
    1, 829, 119, 45,        // 27 blush_6_angry
    122, 829, 119, 45,      // 28 blush_7_sad
    243, 829, 119, 45,      // 29 blush_8_aside
    364, 829, 119, 45,      // 30 blush_9_teary
    1, 876, 119, 45,        // 31 blush_10_determined
};

// set1_005 (512x1024)
const std::array<int16_t, 132> bup05_ptn{
    1, 1, 510, 638,         // 0 body
    95, 641, 118, 48,       // 1 eyes_open
    215, 641, 118, 48,      // 2 eyes_half
    335, 641, 118, 48,      // 3 eyes_closed
    95, 691, 118, 48,       // 4 eyes_happy
    215, 691, 118, 48,      // 5 eyes_surprised
    335, 691, 118, 48,      // 6 eyes_angry
    95, 741, 118, 48,       // 7 eyes_sad
    215, 741, 118, 48,      // 8 eyes_aside
    335, 741, 118, 48,      // 9 eyes_teary
    1, 791, 118, 48,        // 10 eyes_determined
    455, 641, 29, 22,       // 11 mouth_neutral
    455, 665, 29, 22,       // 12 mouth_smile
    455, 689, 29, 22,       // 13 mouth_talk
    455, 713, 29, 22,       // 14 mouth_laugh
    455, 737, 29, 22,       // 15 mouth_frown
    455, 761, 29, 22,       // 16 mouth_o
    1, 765, 29, 22,         // 17 mouth_wavy
    32, 765, 29, 22,        // 18 mouth_grin
    63, 765, 29, 22,        // 19 mouth_pout
    481, 785, 29, 22,       // 20 mouth_shout
    121, 791, 118, 48,      // 21 blush_0_open
    241, 791, 118, 48,      // 22 blush_1_half
    361, 791, 118, 48,      // 23 blush_2_closed
    1, 841, 118, 48,        // 24 blush_3_happy
    121, 841, 118, 48,      // 25 blush_4_open
    241, 841, 118, 48,      // 26 blush_5_surprised
    361, 841, 118, 48,      // 27 blush_6_angry
    1, 891, 118, 48,        // 28 blush_7_sad
    121, 891, 118, 48,      // 29 blush_8_aside
    241, 891, 118, 48,      // 30 blush_9_teary
    361, 891, 118, 48,      // 31 blush_10_determined
    1, 641, 92, 122,        // 32 extra_0
};

// set1_006 (512x1024)
const std::array<int16_t, 132> bup06_ptn{
    1, 1, 510, 638,         // 0 body
    67, 641, 134, 48,       // 1 eyes_open
    203, 641, 134, 48,      // 2 eyes_half
    339, 641, 134, 48,      // 3 eyes_closed
    67, 691, 134, 48,       // 4 eyes_happy
    203, 691, 134, 48,      // 5 eyes_surprised
    339, 691, 134, 48,      // 6 eyes_angry
    67, 741, 134, 48,       // 7 eyes_sad
    203, 741, 134, 48,      // 8 eyes_aside
    339, 741, 134, 48,      // 9 eyes_teary
    1, 791, 134, 48,        // 10 eyes_determined
    475, 641, 31, 23,       // 11 mouth_neutral
    475, 666, 31, 23,       // 12 mouth_smile
    475, 691, 31, 23,       // 13 mouth_talk
    475, 716, 31, 23,       // 14 mouth_laugh
    475, 741, 31, 23,       // 15 mouth_frown
    475, 766, 31, 23,       // 16 mouth_o
    409, 791, 31, 23,       // 17 mouth_wavy
    442, 791, 31, 23,       // 18 mouth_grin
    475, 791, 31, 23,       // 19 mouth_pout
    409, 816, 31, 23,       // 20 mouth_shout
    137, 791, 134, 48,      // 21 blush_0_open
    273, 791, 134, 48,      // 22 blush_1_half
    1, 841, 134, 48,        // 23 blush_2_closed
    137, 841, 134, 48,      // 24 blush_3_happy
    273, 841, 134, 48,      // 25 blush_4_open
    1, 891, 134, 48,        // 26 blush_5_surprised
    137, 891, 134, 48,      // 27 blush_6_angry
    273, 891, 134, 48,      // 28 blush_7_sad
    1, 941, 134, 48,        // 29 blush_8_aside
    137, 941, 134, 48,      // 30 blush_9_teary
    273, 941, 134, 48,      // 31 blush_10_determined
    1, 641, 64, 124,        // 32 extra_0
};

// set1_007 (512x1024)
const std::array<int16_t, 128> bup07_ptn{
    1, 1, 510, 638,         // 0 body
    1, 641, 121, 48,        // 1 eyes_open
    124, 641, 121, 48,      // 2 eyes_half
    247, 641, 121, 48,      // 3 eyes_closed
    370, 641, 121, 48,      // 4 eyes_happy
    1, 691, 121, 48,        // 5 eyes_surprised
    124, 691, 121, 48,      // 6 eyes_angry
    247, 691, 121, 48,      // 7 eyes_sad
    370, 691, 121, 48,      // 8 eyes_aside
    1, 741, 121, 48,        // 9 eyes_teary
    124, 741, 121, 48,      // 10 eyes_determined
    124, 891, 30, 22,       // 11 mouth_neutral
    156, 891, 30, 22,       // 12 mouth_smile
    188, 891, 30, 22,       // 13 mouth_talk
    220, 891, 30, 22,       // 14 mouth_laugh
    252, 891, 30, 22,       // 15 mouth_frown
    284, 891, 30, 22,       // 16 mouth_o
    316, 891, 30, 22,       // 17 mouth_wavy
    348, 891, 30, 22,       // 18 mouth_grin
    380, 891, 30, 22,       // 19 mouth_pout
    412, 891, 30, 22,       // 20 mouth_shout
    247, 741, 121, 48,      // 21 blush_0_open
    370, 741, 121, 48,      // 22 blush_1_half
    1, 791, 121, 48,        // 23 blush_2_closed
    124, 791, 121, 48,      // 24 blush_3_happy
    247, 791, 121, 48,      // 25 blush_4_open
    370, 791, 121, 48,      // 26 blush_5_surprised
    1, 841, 121, 48,        // 27 blush_6_angry
    124, 841, 121, 48,      // 28 blush_7_sad
    247, 841, 121, 48,      // 29 blush_8_aside
    370, 841, 121, 48,      // 30 blush_9_teary
    1, 891, 121, 48,        // 31 blush_10_determined
};

// set1_008 (512x1024)
const std::array<int16_t, 128> bup08_ptn{
    1, 1, 510, 638,         // 0 body
    1, 641, 126, 48,        // 1 eyes_open
    129, 641, 126, 48,      // 2 eyes_half
    257, 641, 126, 48,      // 3 eyes_closed
    385, 641, 126, 48,      // 4 eyes_happy
    1, 691, 126, 48,        // 5 eyes_surprised
    129, 691, 126, 48,      // 6 eyes_angry
    257, 691, 126, 48,      // 7 eyes_sad
    385, 691, 126, 48,      // 8 eyes_aside
    1, 741, 126, 48,        // 9 eyes_teary
    129, 741, 126, 48,      // 10 eyes_determined
    129, 891, 29, 22,       // 11 mouth_neutral
    160, 891, 29, 22,       // 12 mouth_smile
    191, 891, 29, 22,       // 13 mouth_talk
    222, 891, 29, 22,       // 14 mouth_laugh
    253, 891, 29, 22,       // 15 mouth_frown
    284, 891, 29, 22,       // 16 mouth_o
    315, 891, 29, 22,       // 17 mouth_wavy
    346, 891, 29, 22,       // 18 mouth_grin
    377, 891, 29, 22,       // 19 mouth_pout
    408, 891, 29, 22,       // 20 mouth_shout
    257, 741, 126, 48,      // 21 blush_0_open
    385, 741, 126, 48,      // 22 blush_1_half
    1, 791, 126, 48,        // 23 blush_2_closed
    129, 791, 126, 48,      // 24 blush_3_happy
    257, 791, 126, 48,      // 25 blush_4_open
    385, 791, 126, 48,      // 26 blush_5_surprised
    1, 841, 126, 48,        // 27 blush_6_angry
    129, 841, 126, 48,      // 28 blush_7_sad
    257, 841, 126, 48,      // 29 blush_8_aside
    385, 841, 126, 48,      // 30 blush_9_teary
    1, 891, 126, 48,        // 31 blush_10_determined
};

// set1_009 (512x1024)
const std::array<int16_t, 132> bup09_ptn{
    1, 1, 510, 638,         // 0 body
    87, 641, 140, 48,       // 1 eyes_open
    229, 641, 140, 48,      // 2 eyes_half
    371, 641, 140, 48,      // 3 eyes_closed
    87, 691, 140, 48,       // 4 eyes_happy
    229, 691, 140, 48,      // 5 eyes_surprised
    371, 691, 140, 48,      // 6 eyes_angry
    87, 741, 140, 48,       // 7 eyes_sad
    229, 741, 140, 48,      // 8 eyes_aside
    371, 741, 140, 48,      // 9 eyes_teary
    1, 791, 140, 48,        // 10 eyes_determined
    427, 791, 32, 24,       // 11 mouth_neutral
    461, 791, 32, 24,       // 12 mouth_smile
    427, 817, 32, 24,       // 13 mouth_talk
    461, 817, 32, 24,       // 14 mouth_laugh
    427, 843, 32, 24,       // 15 mouth_frown
    461, 843, 32, 24,       // 16 mouth_o
    427, 869, 32, 24,       // 17 mouth_wavy
    461, 869, 32, 24,       // 18 mouth_grin
    427, 895, 32, 24,       // 19 mouth_pout
    461, 895, 32, 24,       // 20 mouth_shout
    143, 791, 140, 48,      // 21 blush_0_open
    285, 791, 140, 48,      // 22 blush_1_half
    1, 841, 140, 48,        // 23 blush_2_closed
    143, 841, 140, 48,      // 24 blush_3_happy
    285, 841, 140, 48,      // 25 blush_4_open
    1, 891, 140, 48,        // 26 blush_5_surprised
    143, 891, 140, 48,      // 27 blush_6_angry
    285, 891, 140, 48,      // 28 blush_7_sad
    1, 941, 140, 48,        // 29 blush_8_aside
    143, 941, 140, 48,      // 30 blush_9_teary
    285, 941, 140, 48,      // 31 blush_10_determined
    1, 641, 84, 130,        // 32 extra_0
};

// set1_018 (512x1024)
const std::array<int16_t, 132> bup10_ptn{
    1, 1, 510, 638,         // 0 body
    1, 641, 130, 48,        // 1 eyes_open
    133, 641, 130, 48,      // 2 eyes_half
    265, 641, 130, 48,      // 3 eyes_closed
    1, 691, 130, 48,        // 4 eyes_happy
    133, 691, 130, 48,      // 5 eyes_surprised
    265, 691, 130, 48,      // 6 eyes_angry
    1, 741, 130, 48,        // 7 eyes_sad
    133, 741, 130, 48,      // 8 eyes_aside
    265, 741, 130, 48,      // 9 eyes_teary
    1, 791, 130, 48,        // 10 eyes_determined
    397, 641, 30, 23,       // 11 mouth_neutral
    429, 641, 30, 23,       // 12 mouth_smile
    461, 641, 30, 23,       // 13 mouth_talk
    397, 666, 30, 23,       // 14 mouth_laugh
    429, 666, 30, 23,       // 15 mouth_frown
    461, 666, 30, 23,       // 16 mouth_o
    397, 691, 30, 23,       // 17 mouth_wavy
    429, 691, 30, 23,       // 18 mouth_grin
    461, 691, 30, 23,       // 19 mouth_pout
    397, 716, 30, 23,       // 20 mouth_shout
    133, 791, 130, 48,      // 21 blush_0_open
    265, 791, 130, 48,      // 22 blush_1_half
    1, 841, 130, 48,        // 23 blush_2_closed
    133, 841, 130, 48,      // 24 blush_3_happy
    265, 841, 130, 48,      // 25 blush_4_open
    1, 891, 130, 48,        // 26 blush_5_surprised
    133, 891, 130, 48,      // 27 blush_6_angry
    265, 891, 130, 48,      // 28 blush_7_sad
    1, 941, 130, 48,        // 29 blush_8_aside
    133, 941, 130, 48,      // 30 blush_9_teary
    265, 941, 130, 48,      // 31 blush_10_determined
    493, 641, 16, 16,       // 32 extra_0
};

// set1_013 (256x256)
const std::array<int16_t, 72> st_bup00_ptn{
    6, 46, 230, 44,         // 0 bust_strip
    73, 38, 96, 74,         // 1 panel_short
    73, 28, 96, 110,        // 2 panel_tall
    46, 32, 150, 83,        // 3 target_row
    55, 34, 132, 82,        // 4 status_strip
    51, 30, 140, 97,        // 5 result_portrait
    41, 28, 160, 107,       // 6 gift_window
    30, 36, 182, 76,        // 7 battle_low
    30, 32, 182, 85,        // 8 battle_panel
    4, 156, 82, 26,         // 9 eyes_set
    90, 156, 82, 26,        // 10 eyes_pained
    4, 186, 82, 26,         // 11 eyes_happy
    180, 156, 24, 14,       // 12 mouth_shout
    180, 174, 24, 14,       // 13 mouth_frown
    180, 192, 24, 14,       // 14 mouth_smile
    4, 216, 82, 26,         // 15 eyes_fond
    90, 186, 82, 26,        // 16 eyes_fond_pained
    90, 216, 82, 26,        // 17 eyes_fond_happy
};

// set1_014 (256x256)
const std::array<int16_t, 72> st_bup01_ptn{
    12, 48, 230, 44,        // 0 bust_strip
    79, 40, 96, 74,         // 1 panel_short
    79, 30, 96, 110,        // 2 panel_tall
    52, 34, 150, 83,        // 3 target_row
    61, 36, 132, 82,        // 4 status_strip
    57, 32, 140, 97,        // 5 result_portrait
    47, 30, 160, 107,       // 6 gift_window
    36, 38, 182, 76,        // 7 battle_low
    36, 34, 182, 85,        // 8 battle_panel
    4, 156, 78, 26,         // 9 eyes_set
    86, 156, 78, 26,        // 10 eyes_pained
    4, 186, 78, 26,         // 11 eyes_happy
    172, 156, 24, 14,       // 12 mouth_shout
    172, 174, 24, 14,       // 13 mouth_frown
    172, 192, 24, 14,       // 14 mouth_smile
    4, 216, 78, 26,         // 15 eyes_fond
    86, 186, 78, 26,        // 16 eyes_fond_pained
    86, 216, 78, 26,        // 17 eyes_fond_happy
};

// set1_015 (256x256)
const std::array<int16_t, 72> st_bup02_ptn{
    0, 34, 230, 44,         // 0 bust_strip
    67, 26, 96, 74,         // 1 panel_short
    67, 16, 96, 110,        // 2 panel_tall
    40, 20, 150, 83,        // 3 target_row
    49, 22, 132, 82,        // 4 status_strip
    45, 18, 140, 97,        // 5 result_portrait
    35, 16, 160, 107,       // 6 gift_window
    24, 24, 182, 76,        // 7 battle_low
    24, 20, 182, 85,        // 8 battle_panel
    4, 156, 68, 26,         // 9 eyes_set
    76, 156, 68, 26,        // 10 eyes_pained
    4, 186, 68, 26,         // 11 eyes_happy
    152, 156, 24, 14,       // 12 mouth_shout
    152, 174, 24, 14,       // 13 mouth_frown
    152, 192, 24, 14,       // 14 mouth_smile
    4, 216, 68, 26,         // 15 eyes_fond
    76, 186, 68, 26,        // 16 eyes_fond_pained
    76, 216, 68, 26,        // 17 eyes_fond_happy
};

// set1_016 (256x256)
const std::array<int16_t, 72> st_bup03_ptn{
    15, 53, 230, 44,        // 0 bust_strip
    82, 45, 96, 74,         // 1 panel_short
    82, 35, 96, 110,        // 2 panel_tall
    55, 39, 150, 83,        // 3 target_row
    64, 41, 132, 82,        // 4 status_strip
    60, 37, 140, 97,        // 5 result_portrait
    50, 35, 160, 107,       // 6 gift_window
    39, 43, 182, 76,        // 7 battle_low
    39, 39, 182, 85,        // 8 battle_panel
    4, 156, 82, 26,         // 9 eyes_set
    90, 156, 82, 26,        // 10 eyes_pained
    4, 186, 82, 26,         // 11 eyes_happy
    180, 156, 24, 14,       // 12 mouth_shout
    180, 174, 24, 14,       // 13 mouth_frown
    180, 192, 24, 14,       // 14 mouth_smile
    4, 216, 82, 26,         // 15 eyes_fond
    90, 186, 82, 26,        // 16 eyes_fond_pained
    90, 216, 82, 26,        // 17 eyes_fond_happy
};

// set1_017 (256x256)
const std::array<int16_t, 72> st_bup04_ptn{
    19, 50, 230, 44,        // 0 bust_strip
    86, 42, 96, 74,         // 1 panel_short
    86, 32, 96, 110,        // 2 panel_tall
    59, 36, 150, 83,        // 3 target_row
    68, 38, 132, 82,        // 4 status_strip
    64, 34, 140, 97,        // 5 result_portrait
    54, 32, 160, 107,       // 6 gift_window
    43, 40, 182, 76,        // 7 battle_low
    43, 36, 182, 85,        // 8 battle_panel
    4, 156, 86, 26,         // 9 eyes_set
    94, 156, 86, 26,        // 10 eyes_pained
    4, 186, 86, 26,         // 11 eyes_happy
    188, 156, 24, 14,       // 12 mouth_shout
    188, 174, 24, 14,       // 13 mouth_frown
    188, 192, 24, 14,       // 14 mouth_smile
    4, 216, 86, 26,         // 15 eyes_fond
    94, 186, 86, 26,        // 16 eyes_fond_pained
    94, 216, 86, 26,        // 17 eyes_fond_happy
};

// clang-format on

}  // namespace game
