#include "script/message_choices.h"

#include "data/game_lib.h"

namespace game {

const std::array<std::array<int8_t, 4>, 8> rnd_sel_tbl{{{0, 1, 2, 3},
                                                        {1, 0, 2, 3},
                                                        {0, 2, 1, 3},
                                                        {1, 2, 0, 3},
                                                        {2, 0, 1, 3},
                                                        {2, 1, 0, 3},
                                                        {1, 2, 0, 3},
                                                        {2, 0, 1, 3}}};

int32_t scr_msg_choice_step(gameSystem&, GameLib& app) {
  app.uin_cnt_copy = app.uin_cnt;
  app.uin_cnt = 0;
  return 1;
}

}  // namespace game
