#include "platform/popups/Pop_SetName.h"

#include "config/settings/GameSettings.h"
#include "core/language/LanguageManager.h"
#include "core/language/ToLanguage.h"
#include "core/lifecycle/GameLifecycle.h"
#include "engine/controls/TextField.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/profile/UserDataModel.h"
#include "ui/widgets/text/InputFieldHelp.h"

#include <algorithm>
#include <iterator>

namespace quorin {

REGISTER_COMPONENT(Pop_SetName)

namespace {

/// A blank between quotes looks like nothing at all, so it is named in words.
bool IsBlank(std::string_view character) {
    constexpr std::string_view kBlanks[] = {" ",      "\t",     "\u00a0", "\u3000",
                                            "\u2002", "\u2003", "\u2009", "\u200b"};
    return std::ranges::find(kBlanks, character) != std::end(kBlanks);
}

} // namespace
REGISTER_ACTION(Pop_SetName, OnClickButton)

void Pop_SetName::Opened() {
    m_InputField->SetLimit(GameDataManager::GameSetting().InputNameLimit);
    m_InputField->SetText(ToLanguage("Common_Default_UserName"));
    m_InputField->SetInteractable(!GameLifecycle::isTapTapCheck());
    TextNotice_->SetText("");
}

void Pop_SetName::OnClickButton() {
    if (const std::string fault = FindFault(); !fault.empty()) {
        TextNotice_->SetText(fault);
        return;
    }
    // Every cafe gets the same name: nothing that a player has typed is ever stored or shown.
    UserDataModel& player = GameDataManager::UserDataModel();
    player.Name = ToLanguage("豪华") + ToLanguage("Common_ForceNameSuffix");
    player.SaveData();
    // Every sign that shows the name looks it up again.
    LanguageManager::Instance().NoteNameChanged();
    Close();
}

std::string Pop_SetName::FindFault() const {
    if (!InputFieldHelp_->GetSensitiveWords().empty())
        return ToLanguage("UI_SetName_Sensitive");
    if (const std::string character = InputFieldHelp_->GetNotNameWords(); !character.empty())
        return IsBlank(character) ? ToLanguage("UI_SetName_Invalid_Space")
                                  : Format(ToLanguage("UI_SetName_Invalid_Format1"), character);
    return {};
}

} // namespace quorin
