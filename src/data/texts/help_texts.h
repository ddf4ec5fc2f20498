// The help pages: nine topics, each a title and a page of marked-up lines,
// in Japanese and English.  Both languages have pages of the same length,
// with the picture codes on the same lines.
//
// Mark-up, read from the start of a line in this order: "#NNN" (repeatable)
// draws picture row NNN beside the line; "$N$" shifts the text from x 463 by
// N; "@D" picks colour D (0-3); "*" centres the rest of the line.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace game {

inline constexpr int kHelpTopicCount = 9;
// Lines of each topic's page.
inline constexpr std::array<int, kHelpTopicCount> kHelpPageLines{59, 33, 32, 49, 48, 109, 191, 37, 127};

using HelpPage = std::span<const std::string_view>;

extern const std::array<std::string_view, kHelpTopicCount> help_head;
extern const std::array<std::string_view, kHelpTopicCount> e_help_head;
extern const std::array<HelpPage, kHelpTopicCount> help;
extern const std::array<HelpPage, kHelpTopicCount> e_help;

// The pages themselves, one pair a topic.
extern const std::array<std::string_view, 59> help_page0, e_help_page0;
extern const std::array<std::string_view, 33> help_page1, e_help_page1;
extern const std::array<std::string_view, 32> help_page2, e_help_page2;
extern const std::array<std::string_view, 49> help_page3, e_help_page3;
extern const std::array<std::string_view, 48> help_page4, e_help_page4;
extern const std::array<std::string_view, 109> help_page5, e_help_page5;
extern const std::array<std::string_view, 191> help_page6, e_help_page6;
extern const std::array<std::string_view, 37> help_page7, e_help_page7;
extern const std::array<std::string_view, 127> help_page8, e_help_page8;

}  // namespace game
