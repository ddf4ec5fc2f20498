/*
 * Builds the host key list and the event rows that turn those keys into pad button presses and
 * releases. The two tables are joined by position: a row's first number is an index into the key
 * list, so moving a key there means changing the loops that fill the rows.
 */
#include "data/tables/pad_tables.h"

namespace game {

using platform::Key;

const std::array<Key, kPadKeyCount> pad_key_code_tbl{
    Key::W,    Key::D,    Key::X,    Key::A,    Key::Y,         Key::H,          Key::U,
    Key::J,    Key::I,    Key::K,    Key::O,    Key::L,         Key::E,          Key::C,
    Key::Z,    Key::Q,    Key::T,    Key::R,    Key::F,         Key::N,          Key::M,
    Key::P,    Key::G,    Key::V,    Key::Up,   Key::Right,     Key::Down,       Key::Left,
    Key::Joy0, Key::Joy1, Key::Joy2, Key::Joy3, Key::LeftShift, Key::RightShift, Key::Return,
    Key::F1,   Key::F2,   Key::F3,   Key::F4,   Key::F5,        Key::F6,
};

namespace {

constexpr std::array<std::array<int16_t, 5>, kIcadeKeyRows> make_icade_key_code_tbl() {
  std::array<std::array<int16_t, 5>, kIcadeKeyRows> t{};
  for (int16_t r = 0; r < 12; ++r) {
    t[static_cast<std::size_t>(r)] = {r, 0, r, 0, 0};                                  // letter down: press
    // An iCade button sends two letters, so its release is also a key-down: W (0) presses up, E
    // (12) releases it.
    t[static_cast<std::size_t>(r + 12)] = {static_cast<int16_t>(r + 12), 1, r, 0, 0};  // letter down: release
  }
  for (int16_t d = 0; d < 4; ++d) {
    t[static_cast<std::size_t>(24 + d)] = {static_cast<int16_t>(24 + d), 0, d, 0, 1};
    // Arrows reuse one key index for both rows; only the key-up flag differs.
    t[static_cast<std::size_t>(28 + d)] = {static_cast<int16_t>(24 + d), 1, d, 1, 1};
  }
  // Joystick buttons 0-3 and the shift keys press the button an action byte names.
  constexpr std::array<int16_t, 6> bytes{102, 105, 106, 103, 108, 107};
  for (int16_t k = 0; k < 6; ++k) {
    const int16_t code = static_cast<int16_t>(28 + k);
    // For k = 1, key 29 (Joy1) gives 0x1000 + 105, naming the byte of action 3, in rows 34 and 35.
    const int16_t btn = static_cast<int16_t>(kIcadeSysByte + bytes[static_cast<std::size_t>(k)]);
    t[static_cast<std::size_t>(32 + 2 * k)] = {code, 0, btn, 0, 1};
    t[static_cast<std::size_t>(33 + 2 * k)] = {code, 1, btn, 1, 1};
  }
  // Index 0 is a real key, so the end needs -1.
  t[44] = {-1, 0, 0, 0, 0};
  return t;
}

}  // namespace

const std::array<std::array<int16_t, 5>, kIcadeKeyRows> icade_key_code_tbl = make_icade_key_code_tbl();

}  // namespace game
