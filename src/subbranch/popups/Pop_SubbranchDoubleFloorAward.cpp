/*
 * Lengthens a city's double income, for an advert or free in the tutorial. Open leaves the city in
 * the App's PendingDoubleCity and OnEnable copies it into m_City, so it has to be set before the
 * popup opens. Both ways of paying end in ExtendDoubleIncome, which moves the end time in the
 * city's record and saves it.
 */
#include "subbranch/popups/Pop_SubbranchDoubleFloorAward.h"

#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/text/Durations.h"
#include "economy/CenterMessages.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchUserData.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(Pop_SubbranchDoubleFloorAward)

namespace {

struct PendingDoubleCity {
    SubbranchCity city = SubbranchCity::ChengDu;
};

} // namespace

// Adds one period without letting the end pass now plus the limit. Say now is 1000, the limit 500
// and a period 200: an end of 900 becomes 1200, an end of 1400 is cut to 1500, and an end of 1500
// gives AtLimit. NoTime also stands for a city without a record.
Pop_SubbranchDoubleFloorAward::Extend Pop_SubbranchDoubleFloorAward::ExtendDoubleIncome(SubbranchCity city) {
    const auto now = Subbranch::Now();
    SubbranchUserData_City* record = Subbranch::GetCityUserData(city);
    if (!now || !record)
        return Extend::NoTime;
    const std::int64_t limit = Subbranch::Setting().DoubleIncomeLimit;
    std::int64_t end = record->doubleAwardEndTimeStamps;
    if (end >= *now + limit)
        return Extend::AtLimit;
    // A lapsed period starts again from now; counted from its old end, part of the new one would
    // already be over.
    end = std::max(end, *now);
    record->doubleAwardEndTimeStamps = std::min(end + Subbranch::Setting().DoubleIncomePerTime, *now + limit);
    Subbranch::SaveMainUserData();
    return Extend::Extended;
}

Ref<Pop_SubbranchDoubleFloorAward> Pop_SubbranchDoubleFloorAward::Open(SubbranchCity city) {
    App::Get<PendingDoubleCity>().city = city;
    return PopManager::Instance().Open<Pop_SubbranchDoubleFloorAward>(PopName::Pop_SubbranchDoubleFloorAward);
}

void Pop_SubbranchDoubleFloorAward::OnEnable() {
    PopBase::OnEnable();
    m_City = App::Get<PendingDoubleCity>().city;
    const std::string duration = ToDuration(Subbranch::Setting().DoubleIncomePerTime);
    desTxt->SetText(Format(ToLanguage("UI_DoubleDiamondMessageShow"), duration));
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(m_City);
    // Decides only the button's words: an addition to a running period, or a new gain.
    const bool running = record && GameDataManager::NowTimeStamp() < record->doubleAwardEndTimeStamps;
    adsButton->SetRewardText(running ? "+" + duration : "获得增益");
    adsButton->onClick.Add(this, &Pop_SubbranchDoubleFloorAward::OnClickAds);
}

void Pop_SubbranchDoubleFloorAward::OfferOnTheHouse() {
    // Has to follow OnEnable, which writes the advert's words into the same button and text.
    isGuideFree = true;
    adsButton->SetNormalText("免费");
    desTxt->SetText(
        Format(ToLanguage("UI_DoubleDiamondFreeShow"), ToDuration(Subbranch::Setting().DoubleIncomePerTime)));
}

void Pop_SubbranchDoubleFloorAward::OnDisable() {
    PopBase::OnDisable();
    adsButton->onClick.Remove(this, &Pop_SubbranchDoubleFloorAward::OnClickAds);
}

void Pop_SubbranchDoubleFloorAward::OnClickAds() {
    const SubbranchUserData_City* record = Subbranch::GetCityUserData(m_City);
    const auto now = Subbranch::Now();
    // Checked ahead of both ways, so that neither an advert nor the free period is spent at the
    // limit.
    if (record && now && record->doubleAwardEndTimeStamps >= *now + Subbranch::Setting().DoubleIncomeLimit) {
        TellPlayer("时间已达到上限！");
        return;
    }
    if (isGuideFree) {
        ExtendDoubleIncome(m_City);
        Close();
        return;
    }
    // The city is captured by value because the popup closes before the reward need arrive; the
    // limit is then checked again.
    AdsPlayManager::Reward().Play(Callback<>::Unowned([city = m_City] {
                                      if (ExtendDoubleIncome(city) == Extend::AtLimit)
                                          TellPlayer("时间已达到上限！");
                                  }),
                                  "看广告增加旗舰店双倍收益时间");
    Close();
}

} // namespace quorin
