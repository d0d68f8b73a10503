/*
 * Shows the identity kept in UserData in masked form and lets the player accept it or enter
 * another. Accepting copies it into AuthData and runs the stored callback; cancelling hands that
 * callback on to the authentication popup.
 */
#include "platform/compliance/popups/Pop_AlreadyRegister.h"

#include "core/language/ToLanguage.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/compliance/AuthData.h"
#include "platform/compliance/Authentication_Flow.h"
#include "platform/compliance/UserData.h"

namespace quorin {

REGISTER_COMPONENT(Pop_AlreadyRegister)
REGISTER_ACTION(Pop_AlreadyRegister, Btn_Know)
REGISTER_ACTION(Pop_AlreadyRegister, Btn_Cancel)

Ref<Pop_AlreadyRegister> Pop_AlreadyRegister::Open(Callback<> closeAction) {
    const Ref<Pop_AlreadyRegister> popup =
        Authentication_Flow::OpenChild("Pop_AlreadyRegister").Get<Pop_AlreadyRegister>();
    popup->closeAction = std::move(closeAction);
    return popup;
}

// Counts UTF-8 characters, not bytes: a byte of the form 10xxxxxx continues the current character
// and leaves the index alone. Thus "测试成年" with keep 0 gives "测***", and "110000199001010013" with
// keep 3 gives "1100" and fourteen stars.
std::string Pop_AlreadyRegister::GetxxxString(std::string_view text, int keep) {
    std::string masked;
    int index = -1;
    for (const char byte : text) {
        const bool startsCharacter = (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        index += startsCharacter ? 1 : 0;
        if (index <= keep)
            masked += byte;
        else if (startsCharacter)
            masked += '*';
    }
    return masked;
}

void Pop_AlreadyRegister::OnCreate() {
    // The last characters shown: the name's first, the number's first four.
    constexpr int kKeptOfName = 0;
    constexpr int kKeptOfNumber = 3;
    // Reloading makes the popup show what the file holds, and Btn_Know then takes the same cached
    // record.
    const UserData& record = UserData::GetData(/*reload=*/true);
    cardID->SetText(Format(ToLanguage("Authentication_OnRecord"),
                           GetxxxString(record.idName.value_or(""), kKeptOfName),
                           GetxxxString(record.idNumber.value_or(""), kKeptOfNumber)));
}

void Pop_AlreadyRegister::Btn_Know() {
    const UserData& record = UserData::GetData();
    // Saved before closeAction runs, so that the callback already finds the identity in AuthData.
    AuthData::SaveAuthentication(record.idName.value_or(""), record.idNumber.value_or(""));
    Authentication_Flow::RmoveChild(GetNode());
    closeAction();
}

void Pop_AlreadyRegister::Btn_Cancel() {
    Authentication_Flow::RmoveChild(GetNode());
    Authentication_Flow::ShowAuthenticationPop(closeAction, false);
}

} // namespace quorin
