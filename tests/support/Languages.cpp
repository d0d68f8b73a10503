#include "support/Languages.h"

#include "core/language/LanguageCodes.h"
#include "engine/assets/Assets.h"

#include <sstream>
#include <string>

namespace quorin {

bool IsRequiredLanguage(std::string_view code) {
    std::istringstream lines(
        App::Get<Assets>().ReadResource(kCompleteLanguagesResource).value_or("zh\nen\n"));
    for (std::string line; std::getline(lines, line);)
        if (line == code)
            return true;
    return false;
}

} // namespace quorin
