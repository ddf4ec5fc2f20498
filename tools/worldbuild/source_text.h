// Reading the builder's text sources: a refusal with its line, and the
// words of a line.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace worldbuild::source {

// A mistake in a source, thrown to the file's reader, which reports it with
// the file's name.
struct Refusal {
  int line;
  std::string what;
};

[[noreturn]] inline void refuse(int line, std::string what) {
  throw Refusal{line, std::move(what)};
}

inline bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

inline std::string_view trim(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The words of a line, a `#` and what follows it dropped.
inline std::vector<std::string_view> tokens(std::string_view line) {
  line = line.substr(0, line.find('#'));
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && blank(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !blank(line[i])) ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

inline std::string str(std::string_view s) {
  return std::string(s);
}

// `s` in backquotes, as the messages show a word of the source.
inline std::string quoted(std::string_view s) {
  std::string q;
  q.reserve(s.size() + 2);
  q += '`';
  q += s;
  q += '`';
  return q;
}

}  // namespace worldbuild::source
