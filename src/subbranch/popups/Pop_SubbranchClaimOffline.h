#pragma once

#include "subbranch/rules/Subbranch.h"
#include "ui/popups/PopBase.h"

#include <cstdint>

namespace quorin {

class PreinstallButton;
class Text;

/// What the flagship's managers made while the player was away: claimed as it is, or doubled by an advert.
class Pop_SubbranchClaimOffline : public PopBase {
public:
    static Ref<Pop_SubbranchClaimOffline> Open(SubbranchCity city, std::int64_t targetTime,
                                               std::int64_t award);
    /// Adds what accrued while the player was away again, if the popup is open.
    static bool AddOfflineAwardInfo(std::int64_t targetTime);

private:
    FIELDS(m_Topic, m_DiamondText, m_IntroduceText, m_NormalButton, m_AdsButton)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnNormalClaim();
    void OnDoubledClaim();
    static void AfterClaim();

    Ref<Text> m_Topic;
    Ref<Text> m_DiamondText;
    Ref<Text> m_IntroduceText;
    Ref<PreinstallButton> m_NormalButton;
    Ref<PreinstallButton> m_AdsButton;
};

} // namespace quorin
