/*
 * Chooses a network for rewarded or interstitial ads by configured weight and hands the ad over to
 * that network's adapter. A draw keeps only the ready networks, counts how often the same one came
 * up in a row, and turns to built-in weights once the run is too long. The run is kept for each
 * format object, and the rewarded format also uses it to rearrange its order of preference.
 */
#include "platform/ads/choice/WeightedAdFormat.h"

#include "core/events/EventCenter.h"
#include "core/log/Log.h"
#include "core/time/TrustedTime.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"

namespace quorin {
namespace {

constexpr int64_t kSecondsBetweenInterstitials = 6;

} // namespace

// These weights count only against the other candidates: with one network of 50 and one of 10
// ready, the first wins about five draws in six.
int WeightedAdFormat::GetAdLoacWeight(ADTYPE type) {
    switch (type) {
    case ADTYPE::A_Admob:
        return 50;
    case ADTYPE::A_TTAd:
    case ADTYPE::A_GDT:
        return 30;
    default:
        return 10;
    }
}

ADTYPE WeightedAdFormat::DrawNetwork(const AdWeights& weights, const LogWords& words) {
    const bool isChinese = IsSimplifiedChinese();
    Log::i(Format("======{0}{1} 随机=======", words.format, isChinese ? "CN" : "Other"));
    std::vector<ItemRandomObject> candidates = isChinese ? weights.cn : weights.other;
    // `Query` is virtual, so during the pause after an interstitial this empties the list and the
    // draw gives `A_Auto`.
    std::erase_if(candidates, [this](const ItemRandomObject& entry) { return !Query(entry.adtype).ready; });

    ADTYPE chosen = ADTYPE::A_Auto;
    std::string run;
    if (!candidates.empty()) {
        chosen = AdRandomCtr::GetItemRandom3(candidates).adtype;
        lookCount = {chosen, chosen == lookCount.type ? lookCount.count + 1 : 1};
        run =
            Format("随机命中:{0}  {1}:{0} 播放次数: {2}", EnumName(chosen), words.runLabel, lookCount.count);
        // With a limit of 2, the third draw in a row of one network is replaced. The reset leaves
        // the replacement uncounted, so the next draw starts a run at 1.
        if (lookCount.count > weights.oneAdPlayMaxCount) {
            chosen = DrawExcluding(chosen);
            lookCount = {};
        }
    }
    Log::i(Format("{0}   {1}: {2}", run, words.choiceLabel, EnumName(chosen)));
    return chosen;
}

// Goes through the whole enum rather than the configured list, so a network without a configured
// weight can be chosen here.
ADTYPE WeightedAdFormat::DrawExcluding(ADTYPE excluded) const {
    std::vector<ItemRandomObject> candidates;
    for (const ADTYPE type : EnumValues<ADTYPE>()) {
        if (type != excluded && Query(type).ready) {
            candidates.push_back({type, GetAdLoacWeight(type)});
        }
    }
    return candidates.empty() ? ADTYPE::A_Auto : AdRandomCtr::GetItemRandom3(candidates).adtype;
}

void AdReward::ShowRewardAdConfig() {
    ShowOn(DrawNetwork(App::Get<AdRandomCtr>().Rewarded(), {"", "观看广告类型", "即将播放广告"}));
}

bool AdReward::ShowOn(ADTYPE type) {
    AdBase* adapter = Pick(type);
    if (!adapter) {
        return false;
    }
    // The event follows only when an adapter was found; true means the ad was handed over, not
    // that it was watched.
    adapter->ShowRewardAd(type);
    EventCenter::SendEvent(EventCenterName::PlayAd);
    return true;
}

std::vector<ADTYPE> AdReward::Order() const {
    using enum ADTYPE;
    // After two draws of `A_Admob` in a row, it moves behind the others. The erase count keeps a
    // network that is missing from this order from being added to it.
    std::vector<ADTYPE> order = LanguageOrder({A_TTAd, A_GDT, A_Admob, A_EngineAd, A_VungleAd},
                                              {A_Admob, A_FaceBook, A_EngineAd, A_MTGAD, A_VungleAd});
    // A network on a run plays only when no other can.
    if (lookCount.count > 1 && std::erase(order, lookCount.type) > 0)
        order.push_back(lookCount.type);
    return order;
}

AdReadiness AdInterstitial::Query(ADTYPE type) const {
    // After a show at second 1000, second 1005 is still too soon, while 1006 goes on to the normal
    // check.
    const bool isTooSoon = Tools::GetNowTimeStamp() - lastPlayTime < kSecondsBetweenInterstitials;
    return isTooSoon ? AdReadiness() : AdFormat::Query(type);
}

void AdInterstitial::ShowInterstitialAdConfig() {
    Show(DrawNetwork(App::Get<AdRandomCtr>().Interstitial(), {"插页 ", "插页广告类型", "即将播放插页广告"}));
}

bool AdInterstitial::HasAd(AdBase& adapter) const {
    return adapter.IsFullScreenVideoAdReady() || adapter.IsInterAdReady(ADTYPE::A_Auto);
}

bool AdInterstitial::ShowOn(ADTYPE type) {
    if (!Query(type).ready) {
        return false;
    }
    // The stamp must follow the check above, since a fresh one makes `Query` report that nothing
    // is ready.
    lastPlayTime = Tools::GetNowTimeStamp();
    AdBase& adapter = *Pick(type);
    // A full-screen video goes first when both kinds are ready.
    if (adapter.IsFullScreenVideoAdReady()) {
        adapter.ShowFullScreenVideoAd();
    } else {
        adapter.ShowInterstitialAd(type);
    }
    EventCenter::SendEvent(EventCenterName::PlayAd);
    return true;
}

std::vector<ADTYPE> AdInterstitial::Order() const {
    using enum ADTYPE;
    return LanguageOrder({A_TTAd, A_Admob, A_GDT, A_EngineAd, A_VungleAd},
                         {A_Admob, A_GDT, A_TTAd, A_EngineAd, A_VungleAd});
}

} // namespace quorin
