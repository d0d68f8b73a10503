/*
 * Runs four hall visitors who each want an advert watched: one brings in guests, two sell goods
 * and one hands over coins. Each waits in a coroutine until he is tapped, then opens a popup, and
 * the closing of that popup decides how the visit goes on. A popup that fails to open is treated
 * as closed, so no visitor is left waiting for an answer. What is offered is worked out from the
 * settings and the player's progress at the moment the popup opens. The award and popup functions
 * of the sellers and the delivery man are static, so they work without a visitor in the hall.
 */
#include "characters/special/roles/OfferVisitors.h"

#include "characters/customers/CustomerBehaviorCondition.h"
#include "characters/customers/CustomerFactory.h"
#include "characters/customers/CustomerNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/special/SpecialCustomerNode.h"
#include "characters/special/popups/Pop_SpCus_Offers.h"
#include "config/esports/ESportsMatchCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/text/Conversions.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "hall/decorations/HallDecController.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "ui/popups/PopManager.h"
#include "ui/tools/ReflectTools.h"

#include <algorithm>

namespace quorin {

REGISTER_SUBCLASS(ISpecialCustomerBehaviour, SpecialCustomer_Overwrite_DaoYou)
REGISTER_SUBCLASS(ISpecialCustomerBehaviour, SpecialCustomer_Overwrite_DaiHuo)
REGISTER_SUBCLASS(ISpecialCustomerBehaviour, SpecialCustomer_Overwrite_DaiHuo2)
REGISTER_SUBCLASS(ISpecialCustomerBehaviour, SpecialCustomer_Overwrite_SongHuoYuan)

namespace {

// An amount is `factor` times some base, held down to `cap`. The zero defaults stand for a cell
// that could not be read: the seller then leaves that line out, and the delivery man falls back to
// his least amount.
struct FactorAndCap {
    std::int64_t factor = 0;
    std::int64_t cap = 0;
};

/// A cell of the form "factor:cap"; nothing, and an error naming `who` and `part`, for any other.
FactorAndCap ReadFactorAndCap(const std::vector<std::string>& cells, std::size_t index, std::string_view who,
                              std::string_view part) {
    // An index past the end gives an empty cell, which has no colon and so is reported like a
    // badly written one. "30:5000" gives factor 30 and cap 5000, while "30" and "30:1:2" are both
    // refused.
    const std::string cell = index < cells.size() ? cells[index] : std::string();
    const std::size_t colon = cell.find(':');
    if (colon == std::string::npos || cell.find(':', colon + 1) != std::string::npos) {
        LogError("{0}: 配置表中{1}部分的格式错误", who, part);
        return {};
    }
    return {ToLong(cell.substr(0, colon)), ToLong(cell.substr(colon + 1))};
}

std::int64_t HallIncomePerMinute() {
    return HallDecController::Instance().GetPurchasedAwardTotal(AffectTypeEnum::placeAward);
}

constexpr const char* kWorkLoop = "WorkLoop";

} // namespace

// Without `sayGoodbye` he goes to the door but shows no bubble; the delivery man leaves this way.
void SpecialCustomer_OfferVisitor::Exit(bool sayGoodbye) {
    SendToDoor();
    if (sayGoodbye)
        ShowExitBubble();
}

// The tour guide.

Routine SpecialCustomer_Overwrite_DaoYou::IGuiderEnter() {
    co_await SpCustomer_->IWaitForEnterHallAndClicked({});
    // With no popup there is no close callback to send him off later, so he has to leave here.
    const auto pop = PopManager::Instance().Open<Pop_SpCus_TourGuide>(PopName::Pop_SpCus_TourGuide);
    if (!pop)
        co_return Exit();
    // A watched advert starts the second routine, which does its own leaving once the guests are
    // in. Any other way of closing the popup ends the visit at once.
    pop->SetOnCloseCallback({this, [this, pop] {
                                 if (pop && pop->IsWatchedAds())
                                     return Run(IGuideAction());
                                 isInitiativeExit = false;
                                 Exit();
                             }});
}

Routine SpecialCustomer_Overwrite_DaoYou::IGuideAction() {
    constexpr float kSecondsBetweenGuests = 0.5f;

    SkinAnimator().Play(kWorkLoop, 0, 0);
    const auto& params = GameDataManager::GameSetting().SpCusGuiderParams;
    // The first entry is the number of guests. An empty setting gives 0, so the loop is skipped
    // and he leaves straight away.
    const std::int64_t guests = params.empty() ? 0 : ToLong(params.front());
    CustomerFactory& factory = GameFactoryManager::CustomerFactory();
    for (std::int64_t guest = 0; guest < guests; ++guest) {
        // The factory may return no customer. That turn is not made up for, so the setting is an
        // upper limit. With 3 guests he makes three attempts and leaves after about 1.5 seconds,
        // since the pause follows the last attempt as well.
        if (const auto customer = factory.SpawnCustom(factory.GetRandArrival()))
            customer->SetBehaviourTransition_Bool(CustomerBehaviorCondition::EnterByPublicity);
        co_await WaitSeconds(kSecondsBetweenGuests);
    }
    SkinAnimator().Play("Idle");
    // Raised only after the group has been brought in; a popup closed without an advert leaves it
    // false.
    isInitiativeExit = true;
    Exit();
}

// The live-stream sellers.

namespace {

struct SellerLook {
    PersonType person;
    const char* illustration;
    const char* topic;
    const char* content;
    const char* adsButton;
};

// Runs `onClosed` exactly once if the popup cannot be opened, before this function has returned,
// and then gives back an empty reference. Callers must therefore have their own state ready before
// they call.
Ref<Pop_SpCus_BringGoods> OpenSellerPopup(const std::vector<DefaultGoods>& offer, const SellerLook& look,
                                          Callback<> onClosed) {
    const auto pop = PopManager::Instance().Open<Pop_SpCus_BringGoods>(PopName::Pop_SpCus_BringGoods);
    if (!pop) {
        onClosed();
        return pop;
    }
    pop->_personType = look.person;
    pop->SetAwards(offer);
    pop->SetIllusion(look.illustration);
    pop->SetText(look.topic, look.content, {}, look.adsButton);
    pop->SetOnCloseCallback(std::move(onClosed));
    return pop;
}

} // namespace

Routine SpecialCustomer_LiveStreamSeller::ILoop() {
    co_await SpCustomer_->IWaitForEnterHallAndClicked(kWorkLoop);
    // Set before the offer is opened, because the callback may run inside that call when no popup
    // comes up. Set afterwards, it would overwrite the false that the callback leaves.
    isInitiativeExit = true;
    // Whatever came of it, he was seen off.
    OpenOffer({this, [this] {
                   isInitiativeExit = false;
                   Exit();
               }});
}

// Builds up to two lines, coins first. With "30:5000" and an income of 200 a minute, 200 * 30 =
// 6000 is cut to 5000 coins. A line that comes to nothing is left out, so the offer can be empty.
std::vector<DefaultGoods> SpecialCustomer_Overwrite_DaiHuo::GetAward() {
    const auto& params = GameDataManager::GameSetting().SpCus2003Params;
    const FactorAndCap coins = ReadFactorAndCap(params, 0, "SpecialCustomer_Overwrite_DaiHuo", "金币");
    const FactorAndCap members = ReadFactorAndCap(params, 1, "SpecialCustomer_Overwrite_DaiHuo", "VIP");

    std::vector<DefaultGoods> offer;
    if (const std::int64_t count = HallIncomePerMinute() * coins.factor; count > 0)
        offer.emplace_back(GoodsIDs::kCoin, std::min(count, coins.cap));
    constexpr float kPercent = 0.01f;
    // The member factor is a percentage of the members the player has now, and the fraction is
    // dropped. 1250 members at factor 5 give 62.5, so 62 are offered if the cap allows; anything
    // below one whole member gives no line.
    const auto vip = static_cast<std::int64_t>(
        static_cast<float>(GoodsBagUtility::VIP().GetGoodsCount() * members.factor) * kPercent);
    if (vip > 0)
        offer.emplace_back(GoodsIDs::kVIP, std::min(vip, members.cap));
    return offer;
}

Ref<Pop_SpCus_BringGoods> SpecialCustomer_Overwrite_DaiHuo::OpenPopup(Callback<> onClosed) {
    return OpenSellerPopup(GetAward(),
                           {PersonType::Zeph, "Streamer1_Illustration", "UI_PopSpCusBringGoods1_Topic",
                            "UI_PopSpCusBringGoods1_Content", "UI_PopSpCusBringGoods1_AdsButton"},
                           std::move(onClosed));
}

std::vector<DefaultGoods> SpecialCustomer_Overwrite_DaiHuo2::GetAward() {
    std::string matchID = GameDataManager::ESportsMatchUserData().GetMaxMatchID();
    // A player with no best match yet gets the goods of this match.
    if (matchID.empty())
        matchID = "match_1001";
    // An ID without a row in the match table gives an empty offer, and the popup still opens with
    // it.
    const ESportsMatchCfg* match = GameDataManager::ESportsMatchCfgs().FindConfig(matchID);
    if (!match)
        return {};
    return ToGoods(match->BringGoodsGetPracticeAwards());
}

Ref<Pop_SpCus_BringGoods> SpecialCustomer_Overwrite_DaiHuo2::OpenPopup(Callback<> onClosed) {
    return OpenSellerPopup(GetAward(),
                           {PersonType::Quib, "Streamer2_Illustration", "UI_PopSpCusBringGoods2_Topic",
                            "UI_PopSpCusBringGoods2_Content", "UI_PopSpCusBringGoods2_AdsButton"},
                           std::move(onClosed));
}

// The delivery man.

std::vector<DefaultGoods> SpecialCustomer_Overwrite_SongHuoYuan::GetAward() {
    // Entry 0 is "factor:cap" and entry 1 the least amount, 0 if absent. With "10:3000" and 500,
    // an income of 20 gives 200, raised to 500, and an income of 400 gives 4000, cut to 3000.
    const auto& params = GameDataManager::GameSetting().SpCusSalesmanParams;
    const FactorAndCap coins = ReadFactorAndCap(params, 0, "SpecialCustomer_Overwrite_SongHuoYuan", "金币");
    const std::int64_t least = params.size() > 1 ? ToLong(params[1]) : 0;
    // std::clamp needs its lower bound not to exceed the upper one. Taking the larger of the two
    // keeps that true when the cap is below the least amount, and the least amount then wins.
    const std::int64_t count =
        std::clamp(HallIncomePerMinute() * coins.factor, least, std::max(least, coins.cap));
    if (count <= 0)
        return {};
    return {DefaultGoods(GoodsIDs::kCoin, count)};
}

Ref<Pop_SpCus_Salesman> SpecialCustomer_Overwrite_SongHuoYuan::OpenPopup(Callback<> onClosed) {
    const auto pop = PopManager::Instance().Open<Pop_SpCus_Salesman>(PopName::Pop_SpCus_Salesman);
    if (!pop) {
        onClosed();
        return pop;
    }
    pop->SetAwards(GetAward());
    pop->SetOnCloseCallback(std::move(onClosed));
    return pop;
}

// He leaves the same way whether or not the advert was watched, and the popup's own code deals
// with the goods.
Routine SpecialCustomer_Overwrite_SongHuoYuan::ILoop() {
    co_await SpCustomer_->IWaitForEnterHallAndClicked(kWorkLoop);
    OpenPopup({this, [this] { Exit(false); }});
}

} // namespace quorin
