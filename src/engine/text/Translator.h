#pragma once

#include <string>
#include <string_view>

namespace quorin {

/// Port: gives labels their words in the player's language. While it is unbound, ids show as they are.
class Translator {
public:
    virtual ~Translator() = default;

    /// The text of `id`, or `id` itself when there is none.
    virtual std::string Translate(std::string_view id) const = 0;
    /// Changes whenever `Translate` may answer differently; labels then look their text up again.
    virtual int Revision() const = 0;
    /// The language of the words, as a BCP 47 tag: Chinese characters take the forms that its readers expect.
    virtual std::string_view LanguageTag() const { return "zh-Hans"; }
};

} // namespace quorin
