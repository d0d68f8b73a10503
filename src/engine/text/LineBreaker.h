#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace quorin {

/// Knows where a line may end: after blanks and hyphens, between Chinese and Japanese characters, only
/// between words in Korean, and never before closing punctuation.
class LineBreaker {
public:
    LineBreaker();
    ~LineBreaker();

    /// One flag per byte of the text: whether a new line may start there.
    std::vector<bool> FindBreaks(std::string_view utf8);

    /// One flag per byte of the text: whether a word may be split there, with a hyphen at the end of the
    /// line. A word that holds soft hyphens is split only at them; another long Latin or Cyrillic word
    /// between syllables, and never so that fewer than two letters stay behind or three go over.
    static std::vector<bool> FindHyphenations(std::string_view utf8);

    /// One flag per byte of the text: whether a Korean word may be split there, with no hyphen, when it is
    /// wider than a whole line. These are the places between its syllables that `FindBreaks` keeps whole.
    static std::vector<bool> FindSyllableSplits(std::string_view utf8);

private:
    struct Rules;
    std::unique_ptr<Rules> m_Rules;
};

/// Whether the text holds a Chinese character.
bool HasChinese(std::string_view utf8);

} // namespace quorin
