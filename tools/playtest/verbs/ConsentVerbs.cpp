#include "core/text/Strings.h"
#include "core/tools/Tools.h"
#include "platform/compliance/AuthenticationRoot.h"
#include "platform/compliance/Authentication_Flow.h"
#include "platform/permissions/Pop_PermissionsRequest.h"
#include "playtest/GameDriver.h"
#include "playtest/Verb.h"

namespace quorin {
namespace {

/// A phone shows its own consent dialog, so only a start on another platform opens this popup.
const Verb
    kConsent("consent [NAMES]",
             "Asks for consent and for the permissions NAMES (the game's own without them), separated by "
             "commas, as a start does where the system has no consent dialog.",
             [](GameDriver& game, const Arguments& arguments) {
                 const std::string names = arguments.Count() > 0 ? arguments.Word(0) : Tools::GetPermisions();
                 Authentication_Flow::Init(false, "");
                 AuthenticationRoot::Show().SetBgColorBack();
                 Pop_PermissionsRequest::IfNeedOpen(Split(names, ','), {});
                 game.Until("Pop_PermissionsRequest");
             });

} // namespace
} // namespace quorin
