#pragma once

#include "ui/popups/PopBase.h"

namespace quorin {

class PreinstallButton;

/// Offers to fill the speed button's points for an advert.
class Pop_AddAccel : public PopBase {
private:
    FIELDS(m_AdsButton)

    void OnInited() override;
    void WatchAdvert();

    Ref<PreinstallButton> m_AdsButton;
};

} // namespace quorin
