#pragma once

#include <string>

namespace quorin::M_SDK {

/// The SDK layer's test screen: each button calls one service of the SDK and shows what came back.
/// Its set-up takes over the reward-close and notification answers for the rest of the process, so it
/// runs only when a tester asks for it.
class Test {
public:
    /// Starts the SDK and listens to its answers, a tapped notification among them; results show in
    /// `m_Text`.
    static void Init();
    static bool Inited() { return inited; }

    static void Btn_ShowBanner();
    static void Btn_HideBanner();
    static void ShowWeb(const std::string& url);
    static void Btn_ShowInter();
    static void Btn_ShowCubeAd();
    static void Btn_HideCubeAd();
    /// The callback shows the reward only when the network says it was earned.
    static void Btn_ShowRewardAd();
    static void Btn_VungleRewardAd();
    static void Btn_ShowFeedAd();
    static void Btn_HideFeedAd();
    static void Btn_IsNotificationOpen();
    static void Btn_OpenNotificationSetting();
    static void Btn_InitBDTrack() {}
    static void Btn_loginEvent();
    static void Btn_updateLevelEvent();
    static void Btn_questEvent();
    static void Btn_checkoutEvent();
    static void Btn_purchaseEvent();
    static void Btn_EventV3();
    /// One conversion report by its number, 0 to 13; other numbers do nothing.
    static void Btn_GDTActionTrack(int index);
    static constexpr int kTrackReports = 14;

    /// What the last button showed.
    static inline std::string m_Text;
    static inline int level = 0;

private:
    static inline bool inited = false;
};

} // namespace quorin::M_SDK
