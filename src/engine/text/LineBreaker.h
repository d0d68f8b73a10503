#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace quorin {

/// Knows where a line may end: after blanks and hyphens, between Chinese characters, and never
/// before closing punctuation.
class LineBreaker {
public:
    LineBreaker();
    ~LineBreaker();

    /// One flag per byte of the text: whether a new line may start there.
    std::vector<bool> FindBreaks(std::string_view utf8);

private:
    struct Rules;
    std::unique_ptr<Rules> m_Rules;
};

/// Whether the text holds a Chinese character.
bool HasChinese(std::string_view utf8);

} // namespace quorin
