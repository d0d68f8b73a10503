/*
 * Cuts a label's text into tags and characters, so that text can be typed out while its tags stay
 * whole. Both public functions walk the text with TakePiece, so a count from one means the same
 * pieces to the other.
 */
#include "engine/tween/TypedText.h"

namespace quorin {
namespace {

struct TypedPiece {
    std::string_view text;
    bool isCharacter = true;
};

bool StartsWithTag(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // Three characters, as in <b>, are the least a tag has, and they make index 2 readable behind
    // a slash.
    if (text.size() < 3 || text[0] != '<' || !isLetter(text[text[1] == '/' ? 2 : 1])) {
        return false;
    }
    const size_t end = text.find_first_of("<>", 1);
    return end != std::string_view::npos && text[end] == '>';
}

/// Cuts one tag or one code point off the front.
TypedPiece TakePiece(std::string_view& text) {
    const auto take = [&](size_t length) {
        const std::string_view piece = text.substr(0, length);
        text.remove_prefix(length);
        return piece;
    };
    if (StartsWithTag(text)) {
        const std::string_view tag = take(text.find('>') + 1);
        return {tag, tag.ends_with("/>")};
    }
    const auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
    size_t length = 1;
    // UTF-8 continuation bytes go with their lead byte. At least one byte is always taken, so the
    // callers' loops end.
    while (length < text.size() && isContinuation(text[length])) {
        ++length;
    }
    return {take(length)};
}

} // namespace

int CountTypedCharacters(std::string_view text) {
    int count = 0;
    while (!text.empty()) {
        count += TakePiece(text).isCharacter ? 1 : 0;
    }
    return count;
}

std::string TypedPrefix(std::string_view text, int count) {
    std::string shown;
    while (!text.empty()) {
        const TypedPiece piece = TakePiece(text);
        // Tags never reach the countdown: <b>ab</b> with a count of 1 gives <b>a</b>.
        if (!piece.isCharacter || count-- > 0) {
            shown += piece.text;
        }
    }
    return shown;
}

} // namespace quorin
