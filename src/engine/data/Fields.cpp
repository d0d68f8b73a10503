/*
 * Works out the spellings under which a listed member is found in data. Stored data is compared
 * with storedKey exactly, whereas Matches strips both sides and forgives the case of the first
 * letter.
 */
#include "engine/data/Fields.h"

#include "engine/base/NameList.h"

namespace quorin {
namespace {

std::string_view WithoutDecoration(std::string_view name) {
    if (name.starts_with("m_"))
        name.remove_prefix(2);
    if (name.starts_with('_'))
        name.remove_prefix(1);
    if (name.ends_with('_'))
        name.remove_suffix(1);
    return name;
}

char ToSmallLetter(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

// `count_` is stored as `_count`; a name without a trailing underscore is kept whole, "m_"
// included.
FieldName::FieldName(std::string_view member) : member(member), storedKey(member) {
    if (member.ends_with('_'))
        storedKey = "_" + storedKey.substr(0, member.size() - 1);
}

std::vector<FieldName> FieldName::FromList(std::string_view members) {
    const auto names = SplitNameList(members);
    return {names.begin(), names.end()};
}

bool FieldName::Matches(std::string_view key) const {
    const std::string_view own = WithoutDecoration(member);
    key = WithoutDecoration(key);
    // The size and emptiness tests come first because they make the [0] accesses valid.
    // `m_FontSize` matches `fontSize` but not `fontsize`.
    return own.size() == key.size() && !key.empty() && ToSmallLetter(own[0]) == ToSmallLetter(key[0]) &&
           own.substr(1) == key.substr(1);
}

} // namespace quorin
