/*
 * Hands translated messages to the CenterMessages port that App finds, and silently drops them
 * without one.
 */
#include "economy/CenterMessages.h"

#include "core/language/ToLanguage.h"
#include "engine/base/App.h"

namespace quorin {

void TellPlayer(std::string_view textOrID) {
    if (auto* messages = App::Find<CenterMessages>())
        messages->ShowMessageCenter(ToLanguage(textOrID));
}

} // namespace quorin
