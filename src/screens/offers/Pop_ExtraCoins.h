#pragma once

#include "ui/popups/PopBase.h"

namespace quorin {

class PreinstallButton;
class Text;

/// Offers a while of double pay for an advert.
class Pop_ExtraCoins : public PopBase {
public:
    /// Waives the advert, once and only during this opening.
    void SetOnceFreeAds();
    PreinstallButton& GetAdsButton() const { return *m_AdsButton; }

private:
    FIELDS(m_AdsButton, m_ContentText)

    void OnInited() override;
    void Opened() override;
    void OnClick_AdsButton();
    void Grant();

    Ref<PreinstallButton> m_AdsButton;
    Ref<Text> m_ContentText;
    bool m_FreeFlag = false;
};

} // namespace quorin
