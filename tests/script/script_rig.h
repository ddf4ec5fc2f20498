// A headless game with hand-made script bytes loaded, for the interpreter
// tests: labels, commands and operand words written out byte by byte.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "script/interpreter.h"
#include "script/script_data.h"
#include "support/headless_game.h"

namespace test {

// Script bytes as the game reads them.
struct Bytes {
  std::vector<uint8_t> b;
  Bytes& label(int n) { return raw({0xFF, 0xFC, static_cast<uint8_t>(n)}); }
  // A slot: its label and its two value bytes.
  Bytes& slot(int n, int value = 0) { return label(n).word(value); }
  Bytes& cmd(int c) { return raw({static_cast<uint8_t>(c)}); }
  // A literal operand word, low byte first.
  Bytes& word(int v) { return raw({static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>((v >> 8) & 0xFF)}); }
  // A reference to slot or label n.
  Bytes& ref(int n) { return raw({252, static_cast<uint8_t>(n)}); }
  Bytes& raw(std::initializer_list<uint8_t> v) {
    b.insert(b.end(), v);
    return *this;
  }
  Bytes& text(const char* s) {
    for (; *s; ++s) b.push_back(static_cast<uint8_t>(*s));
    b.push_back(0);
    return *this;
  }
  int size() const { return static_cast<int>(b.size()); }
};

struct ScriptRig : HeadlessGame {
  ScriptRig() { app().plyIdx = 0; }
  void load(const Bytes& code) {
    auto& data = app().scr_data;
    std::fill(data.begin(), data.end(), 0);
    for (size_t i = 0; i < code.b.size(); ++i) data[i] = static_cast<int8_t>(code.b[i]);
    game::scr_init(gs(), app(), 0, code.size());
  }
  int32_t step() { return game::scr_go_sub(gs(), app(), 0); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  // The 16-bit value of slot n.
  int slot(int n) {
    const int at = app().scr_label[static_cast<size_t>(n)];
    return static_cast<uint8_t>(app().scr_data[static_cast<size_t>(at)]) |
           static_cast<uint8_t>(app().scr_data[static_cast<size_t>(at + 1)]) << 8;
  }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  int8_t& flag(int n) { return app().scr_flg[static_cast<size_t>(n)]; }
};

}  // namespace test
