#include "platform/popups/Pop_SetName.h"

#include "config/settings/GameSettings.h"
#include "core/language/ToLanguage.h"
#include "core/lifecycle/GameLifecycle.h"
#include "engine/controls/TextField.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/profile/UserDataModel.h"
#include "ui/widgets/text/InputFieldHelp.h"

namespace quorin {

REGISTER_COMPONENT(Pop_SetName)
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
    Close();
}

std::string Pop_SetName::FindFault() const {
    if (!InputFieldHelp_->GetSensitiveWords().empty())
        return ToLanguage("UI_SetName_Sensitive");
    if (const std::string character = InputFieldHelp_->GetNotNameWords(); !character.empty())
        return Format(ToLanguage("UI_SetName_Invalid_Format1"), character);
    return {};
}

} // namespace quorin
