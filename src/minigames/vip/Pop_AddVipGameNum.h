#pragma once

#include "ui/popups/PopBase.h"

namespace quorin {

class PreinstallButton;

/// Offers two more arcade plays for an advert, once the day's are spent.
class Pop_AddVipGameNum : public PopBase {
public:
    static constexpr int kPlaysForAnAdvert = 2;

    static Ref<Pop_AddVipGameNum> Open();
    static Ref<Pop_AddVipGameNum> OpenPop() { return Open(); }

private:
    FIELDS(m_AdsButton)

    void OnEnable() override;
    void OnDisable() override;
    void OnClick_AdsButton();

    Ref<PreinstallButton> m_AdsButton;
};

} // namespace quorin
