/*
 * Tests the text of an input field in two ways and returns the offending part, or an empty string.
 * One test searches for the entries of a word list that is shared through App, the other walks the
 * text by Unicode category.
 */
#include "ui/widgets/text/InputFieldHelp.h"

#include "core/text/Strings.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/controls/TextField.h"
#include "engine/scene/Register.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace quorin {

REGISTER_COMPONENT(InputFieldHelp)

namespace {

struct ForbiddenWords {
    // Blank lines and lines that start with # are left out. An empty entry would be found in every
    // text.
    ForbiddenWords() {
        for (const std::string& line : Split(App::Get<Assets>().ReadResource("ForbiddenWords").value(), '\n'))
            if (const std::string_view word = Trim(line); !word.empty() && !word.starts_with('#'))
                SensitiveWord_.emplace_back(word);
    }

    std::vector<std::string> SensitiveWord_;
};

bool IsWordCharacter(UChar32 character) {
    // Letters, nonspacing marks, decimal digits and connectors such as the underscore. Without the
    // marks, a letter with a separate accent would be refused.
    constexpr auto kWordCategories = U_GC_L_MASK | U_GC_MN_MASK | U_GC_ND_MASK | U_GC_PC_MASK;
    return (U_GET_GC_MASK(character) & kWordCategories) != 0;
}

} // namespace

std::string InputFieldHelp::GetSensitiveWords() const {
    const std::string& text = GetField().GetText();
    // The order of the list decides, not the place in the text. A word also matches inside a
    // longer one, as "cat" does in "category".
    for (const std::string& word : App::Get<ForbiddenWords>().SensitiveWord_)
        if (text.find(word) != std::string::npos)
            return word;
    return {};
}

std::string InputFieldHelp::GetNotNameWords() const {
    const std::string text = FilterEmoji(GetField().GetText());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t begin = next;
        UChar32 character = 0;
        // This moves next past the character, so next - begin is its length in bytes. Malformed
        // bytes read as U+FFFD, which is no word character, and are returned.
        U8_NEXT_OR_FFFD(bytes, next, text.size(), character);
        if (!IsWordCharacter(character))
            return text.substr(begin, next - begin);
    }
    return {};
}

const TextField& InputFieldHelp::GetField() const {
    return InputField_ ? *InputField_ : *GetNode().Get<TextField>();
}

} // namespace quorin
