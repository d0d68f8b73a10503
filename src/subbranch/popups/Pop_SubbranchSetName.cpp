/*
 * Asks the player for a name and hands an accepted one to the callback given to Open. The callback
 * waits in the App's PendingRename until then, and what becomes of the name is up to it. A refused
 * name changes only the notice, so the popup stays open and the player can try again.
 */
#include "subbranch/popups/Pop_SubbranchSetName.h"

#include "config/settings/GameSettings.h"
#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"
#include "engine/controls/TextField.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/text/InputFieldHelp.h"

namespace quorin {

REGISTER_COMPONENT(Pop_SubbranchSetName)

namespace {

struct PendingRename {
    Callback<const std::string&> onSucSetName;
};

} // namespace

Ref<Pop_SubbranchSetName> Pop_SubbranchSetName::Open(Callback<const std::string&> onSucSetName) {
    App::Get<PendingRename>().onSucSetName = std::move(onSucSetName);
    return PopManager::Instance().Open<Pop_SubbranchSetName>(PopName::Pop_SubbranchSetName);
}

void Pop_SubbranchSetName::OnEnable() {
    PopBase::OnEnable();
    m_InputField->SetLimit(GameDataManager::GameSetting().InputNameLimit);
    // Clears what an earlier opening may have left in the field and the notice.
    m_InputField->SetText("");
    m_TextNotice->SetText("");
    m_Button->onClick.Add(this, &Pop_SubbranchSetName::TrySetName);
}

void Pop_SubbranchSetName::OnDisable() {
    PopBase::OnDisable();
    m_Button->onClick.Remove(this, &Pop_SubbranchSetName::TrySetName);
}

// The first check that fails gives the only notice: forbidden words, then invalid characters, then
// an empty name.
std::string Pop_SubbranchSetName::CheckText() const {
    if (!m_InputFieldHelp->GetSensitiveWords().empty())
        return ToLanguage("UI_SetName_Sensitive");
    if (const std::string invalid = m_InputFieldHelp->GetNotNameWords(); !invalid.empty())
        return Format(ToLanguage("UI_SetName_Invalid_Format1"), invalid);
    if (m_InputField->GetText().empty())
        return ToLanguage("UI_SetName_Empty");
    return {};
}

void Pop_SubbranchSetName::TrySetName() {
    if (const std::string refusal = CheckText(); !refusal.empty()) {
        m_TextNotice->SetText(refusal);
        return;
    }
    // Moved out first: the callback may open this popup again.
    const Callback<const std::string&> onSuccess = std::exchange(App::Get<PendingRename>().onSucSetName, {});
    // Copied before Close, so that the name no longer depends on the input field when the callback
    // runs.
    const std::string name = m_InputField->GetText();
    Close();
    onSuccess(name);
}

} // namespace quorin
