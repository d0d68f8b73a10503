#pragma once

#include "core/base/BaseMonoClass.h"

namespace quorin {

class TextField;

/// Tests a name that the player has typed. Each test answers with what is wrong, or with nothing.
class InputFieldHelp : public BaseMonoClass {
public:
    /// The first entry of the forbidden-word list that occurs anywhere in the text.
    std::string GetSensitiveWords() const;
    /// The first character that is no letter, digit or underscore. Emoji are passed over.
    std::string GetNotNameWords() const;

private:
    FIELDS(InputField_)

    const TextField& GetField() const;

    /// The field on the same node unless set.
    OptionalRef<TextField> InputField_;
};

} // namespace quorin
