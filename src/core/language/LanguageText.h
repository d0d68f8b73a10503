#pragma once

#include "engine/base/NamedEnum.h"

#include <string>

namespace quorin {

NAMED_ENUM(MultiLanguageType, None = 0, Chinese = 1, English = 2, German = 3, Russian = 4, French = 5,
           Japanese = 6, Korean = 7)

/// One text in every language.
struct LanguageText {
    std::string ID;
    std::string Chinese;
    std::string English;
    std::string German;
    std::string Russian;
    std::string French;
    std::string Japanese;
    std::string Korean;
};

} // namespace quorin
