#include "engine/text/LineBreaker.h"

#include <unicode/ubrk.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <stdexcept>

namespace quorin {

struct LineBreaker::Rules {
    icu::LocalUBreakIteratorPointer iterator;
};

LineBreaker::LineBreaker() : m_Rules(std::make_unique<Rules>()) {
    UErrorCode status = U_ZERO_ERROR;
    m_Rules->iterator.adoptInstead(ubrk_open(UBRK_LINE, "zh", nullptr, 0, &status));
    if (U_FAILURE(status))
        throw std::runtime_error("Cannot load the line breaking rules");
}

LineBreaker::~LineBreaker() = default;

std::vector<bool> LineBreaker::FindBreaks(std::string_view utf8) {
    std::vector<bool> breaks(utf8.size() + 1);
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer text(utext_openUTF8(nullptr, utf8.data(), std::ssize(utf8), &status));
    UBreakIterator* iterator = m_Rules->iterator.getAlias();
    ubrk_setUText(iterator, text.getAlias(), &status);
    if (U_FAILURE(status))
        return breaks;
    for (int at = ubrk_next(iterator); at != UBRK_DONE; at = ubrk_next(iterator))
        breaks[static_cast<std::size_t>(at)] = true;
    return breaks;
}

bool HasChinese(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const int length = static_cast<int>(utf8.size());
    for (int at = 0; at < length;) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, at, length, character);
        if (uscript_hasScript(character, USCRIPT_HAN))
            return true;
    }
    return false;
}

} // namespace quorin
