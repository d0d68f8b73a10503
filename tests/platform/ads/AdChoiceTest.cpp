/*
 * Checks which ad network AdCtr picks for a request, using fake networks whose readiness a test
 * can switch. The networks all write to one list, so a test sees both the choice and the order.
 * The weights for the configured choice sit in AdRandomCtr, which is fetched from App and is not
 * part of the controller.
 */
#include "platform/ads/choice/AdCtr.h"

#include "core/time/GetServerTime.h"
#include "engine/host/Device.h"
#include "support/AppTest.h"

#include <algorithm>

namespace quorin {
namespace {

using enum ADTYPE;

class AdChoiceTest : public AppTest {
protected:
    /// A network that notes each ad that it is told to show.
    struct Network final : AdBase {
        bool IsRewardAdReady(ADTYPE) override { return hasAds; }
        bool IsInterAdReady(ADTYPE) override { return hasAds; }
        bool IsBannerReady(ADTYPE) override { return hasAds; }
        // Notes the network's own adType, not the type asked for, so a fallback to another network
        // shows in the list.
        void ShowRewardAd(ADTYPE) override { shown->push_back(adType); }
        void ShowInterstitialAd(ADTYPE) override { shown->push_back(adType); }
        void ShowBannerAd(ADTYPE) override { shown->push_back(adType); }

        bool hasAds = true;
        std::vector<ADTYPE>* shown = nullptr;
    };

    Network& Register(ADTYPE type) {
        auto network = AdBase::CreateObj<Network>(type);
        // Taken before the move: the object stays where it is when ownership passes on, so a test
        // can still switch hasAds.
        Network& registered = *network;
        network->shown = &m_Shown;
        m_Controller.RegisterAd(std::move(network));
        return registered;
    }

    AdCtr m_Controller;
    std::vector<ADTYPE> m_Shown;
};

TEST_F(AdChoiceTest, PrefersTheNamedNetworkThenTheLanguagesThenAnyOther) {
    Register(A_VIVO);
    Network& abroad = Register(A_Admob);
    Register(A_GDT);

    m_Controller.ShowRewardAd(A_VIVO);
    m_Controller.ShowRewardAd(A_OPPO);
    App::Get<Device>().SetLanguage(SystemLanguage::ChineseTraditional);
    m_Controller.ShowRewardAd(A_Auto);
    abroad.hasAds = false;
    m_Controller.ShowRewardAd(A_Admob);
    // With A_Admob out of ads, its banner request adds no entry, whereas the reward request before
    // it fell back to A_VIVO.
    m_Controller.ShowBannerAd(A_Admob);
    m_Controller.ShowBannerAd(A_GDT);
    EXPECT_EQ(m_Shown, (std::vector{A_VIVO, A_GDT, A_Admob, A_VIVO, A_GDT}));
}

TEST_F(AdChoiceTest, KeepsSixSecondsBetweenInterstitials) {
    Register(A_Auto);
    GetServerTime::SetGetTime(m_Clock->UnixSeconds());
    std::vector<size_t> counts;
    // Requests fall at 0, 5 and 6 seconds. The refused one at 5 must not restart the wait, and
    // exactly six seconds is enough.
    for (const int pause : {0, 5, 1}) {
        m_Clock->Advance(pause);
        m_Controller.ShowInterstitialAd(A_Auto);
        counts.push_back(m_Shown.size());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{1, 1, 2}));
}

TEST_F(AdChoiceTest, AWeightedRunIsBrokenAtTheLimit) {
    Register(A_VIVO);
    Register(A_TTAd);
    // A_GDT has 99 of the 100 weight but is not registered, so it must drop out. A_TTAd then wins
    // until two showings in a row force A_VIVO.
    App::Get<AdRandomCtr>().InitRandomConfig(R"({"cn": {"key": ["A_TTAd", "A_GDT"], "value": [1, 99]}})");
    for (int i = 0; i < 5; ++i)
        m_Controller.ShowRewardAdConfig();
    // The automatic choice passes over a network on a run, too.
    m_Controller.ShowRewardAd(A_Auto);
    EXPECT_EQ(m_Shown, (std::vector{A_TTAd, A_TTAd, A_VIVO, A_TTAd, A_TTAd, A_VIVO}));
}

TEST_F(AdChoiceTest, DrawsFollowTheWeights) {
    int heavyWins = 0;
    for (int i = 0; i < 1000; ++i)
        heavyWins += AdRandomCtr::GetItemRandom3({{A_GDT, 100}, {A_TTAd, 300}}).adtype == A_TTAd;
    // 300 of 400 gives 750 expected wins. The standard deviation is about 14, so a margin of 50
    // seldom fails by chance.
    EXPECT_NEAR(heavyWins, 750, 50);
}

TEST_F(AdChoiceTest, FaultyWeightsLeaveNoneAndAdsStillPlay) {
    Register(A_VIVO);
    AdRandomCtr& weights = App::Get<AdRandomCtr>();
    for (const char* json :
         {"<html>", R"({"cn": {"key": ["A_Nobody"], "value": [1]}})", R"({"cn": {"key": ["A_GDT"]}})"}) {
        // Loads the defaults first, so that each faulty text has weights to clear.
        weights.InitRandomConfig();
        EXPECT_FALSE(weights.Interstitial().other.empty());
        weights.InitRandomConfig(json);
        EXPECT_EQ(m_Log->Take("the ad weights"), 1) << json;
        EXPECT_TRUE(weights.Rewarded().cn.empty());
        m_Controller.ShowRewardAdConfig();
    }
    EXPECT_EQ(m_Shown.size(), 3u);
}

} // namespace
} // namespace quorin
