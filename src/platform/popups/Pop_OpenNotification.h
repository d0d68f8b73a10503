#pragma once

#include "ui/popups/PopBase.h"

namespace quorin {

class GoodsItemsGroup;
class PreinstallButton;
struct OnAppAFKArgs;

/// Offers a one-time bonus for switching notifications on. It is paid as the popup closes.
class Pop_OpenNotification : public PopBase {
private:
    FIELDS(m_Goods, m_Button)

    void OnInited() override;
    void Opened() override;
    void Closed() override;
    void OnClickButton();
    void OnAppAFK(const OnAppAFKArgs& args);
    void PayBonus();

    Ref<GoodsItemsGroup> m_Goods;
    Ref<PreinstallButton> m_Button;
    bool m_IsGoingtoSetting = false;
};

} // namespace quorin
