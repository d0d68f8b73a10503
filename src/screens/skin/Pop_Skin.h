#pragma once

#include <cstdint>

#include "ui/popups/PopBase.h"

#include <string>

namespace quorin {

class PreinstallButton;
class Text;

/// Offers a theme for the hall in return for an advert, and switches it on and off while it lasts.
class Pop_Skin : public PopBase {
public:
    /// A theme is earned only by a cafe with this many members.
    static constexpr std::int64_t kMembersForSkin = 150;

    /// Queues the popup.
    static Ref<Pop_Skin> Open();

private:
    FIELDS(m_VideoBtn, m_CloseSkinBtn, m_ContentText, m_TermsText, skinID)

    enum class ButtonState { NotEarned, Shown, Hidden };

    void OnCreate() override;
    void Opened() override;
    void UpdateButtons();
    void LockAdOpenSkin();
    void Earn();
    void UpdateHallSkinPrefab(const std::string& id, bool flag);

    Ref<PreinstallButton> m_VideoBtn;
    /// Stands in the other's place while the theme is earned but not shown, and switches it on.
    Ref<UIButton> m_CloseSkinBtn;
    Ref<Text> m_ContentText;
    /// How long the theme lasts, or still does.
    Ref<Text> m_TermsText;
    std::string skinID = "Skin1001";
    ButtonState m_BtnState = ButtonState::NotEarned;
};

} // namespace quorin
