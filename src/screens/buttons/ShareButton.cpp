/*
 * Runs one share from tap to result message. Whoever owns the screen stores the variable text
 * first; the tap then formats the sentence and hands it to the share sheet, which reports back
 * through `OnShared`.
 */
#include "screens/buttons/ShareButton.h"

#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "ui/root/UIManager.h"

namespace quorin {

REGISTER_COMPONENT(ShareButton)
REGISTER_ACTION(ShareButton, Btn_Share)

void ShareButton::OnEnable() {
    if (!App::Get<ShareSheet>().IsAvailable())
        GetNode().SetActive(false);
}

void ShareButton::SetShareInfoIn(const Node& root, std::string info) {
    if (const Ref<Node> node = root.FindDescendant("ShareButton"))
        if (const Ref<ShareButton> button = node->Get<ShareButton>())
            button->SetShareInfo(std::move(info));
}

void ShareButton::Btn_Share() {
    ShareSheet& sheet = App::Get<ShareSheet>();
    // Leaving here also keeps the shutter sound from playing again.
    if (sheet.IsSharing())
        return;
    // The shutter is heard as the picture is taken.
    MAudioManager::Instance().PlaySound("SoundEffect_Share");
    // The key follows the share type: `ShareType::Cafe` gives "Share_Cafe_Format1".
    const std::string sentence = Format(ToLanguage("Share_" + EnumName(type) + "_Format1"), m_Info);
    sheet.Share(type, sentence, {this, &ShareButton::OnShared});
}

void ShareButton::OnShared(bool isShared) {
    UIManager::ShowMessageCenter(isShared ? "Msg_Share_Done" : "Msg_Share_NotDone");
}

} // namespace quorin
