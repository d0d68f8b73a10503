/*
 * Turns changes in the player's progress into announcements, and lets litter appear on a timer.
 * The decoration and game observers wake on events, walk their config table and pass each row
 * through MarkIfNewlyFound, whose flag in TempUserData keeps a row from being announced again. A
 * newly found row is broadcast first and then offered to the notification queue as a banner. The
 * rubbish observer keeps no state of its own: its named timer calls it, and it decides at each
 * call whether the hall is fit for litter.
 */
#include "hall/observers/HallObservers.h"

#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/RubbishFactory.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/events/EventArgs.h"
#include "core/events/EventCenter.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/timers/TimerManager.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/rules/ConditionHelper.h"
#include "hall/scene/HallSceneNode.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/profile/GuideUserData.h"
#include "save/records/profile/TempUserData.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/messages/UINotification.h"

#include <algorithm>

namespace quorin {

namespace {

constexpr const char* kRubbishTimer = "autoCreateRubbish";

/// True only the first time that the row's conditions are found to hold.
template <class Row>
bool MarkIfNewlyFound(const Row& row) {
    // The flag is tested first, so a row once found stays found even if its conditions later fail.
    // Decorations and games write to the same record under ID plus "find", so their IDs must
    // differ for each to get its own flag.
    TempUserData& flags = GameDataManager::TempUserData();
    const std::string key = row.ID + "find";
    if (flags.Get(key) == "1" || !ConditionHelper::IsMeetCondition(row.Finds))
        return false;
    // Set before the caller announces anything, so a listener that sets off another scan during
    // the broadcast does not find this row new again.
    flags.Set(key, "1");
    return true;
}

/// The decorations that go by this name: the desks of one model share one.
std::vector<std::string> ModelsNamed(const std::string& name) {
    std::vector<std::string> ids;
    for (const HallDecorateCfg& row : GameDataManager::HallDecoratCfgs().DesList())
        if (row.GetGoodsName() == name)
            ids.push_back(row.ID);
    return ids;
}

bool OwnsAnyOf(const std::vector<std::string>& ids) {
    const HallDecorationUserData& owned = GameDataManager::HallDecorationUserData();
    return std::ranges::any_of(ids, [&owned](const std::string& id) { return owned.HasDecoration(id); });
}

void OnDecIsFinded(const HallDecorateCfg& row) {
    const auto& defaults = GameDataManager::GameSetting().DefaultDecorationsIDs;
    if (std::ranges::find(defaults, row.ID) != defaults.end())
        return;
    // The six desks of one model share a name, and one banner does for those that are found together. A model
    // that the player has already bought is no news, and neither is one that he buys before the banner shows.
    const std::string name = row.GetGoodsName();
    // The list holds at least this row's own ID, since its name matches itself.
    std::vector<std::string> models = ModelsNamed(name);
    if (OwnsAnyOf(models))
        return;
    const std::string topic = Format(ToLanguage("UINotify_FindNewDec_Topic_Format1"), name);
    UINotification& banners = *UIManager::Instance().GetNotification();
    // Matched by topic, since the banner's own key contains the row ID and so differs between
    // desks of one model, while the topic is built from the name that they share.
    if (banners.HasNeedInfo([&](const UINotificationPlayInfo& info) { return info.topic == topic; }, true))
        return;
    UINotificationPlayInfo news("DIF_" + row.ID, topic, ToLanguage("UINotify_FindNewDec_Content"),
                                BaseGoods(row.ID, "1"));
    // Asked on every frame while the banner waits: the models are looked up once, here.
    news.isStale = [models = std::move(models)] { return OwnsAnyOf(models); };
    banners.Add(std::move(news));
}

// Unlike decorations, games are queued without a look at ownership or at banners with the same
// topic.
void OnFindGame(const PcGameCfg& row) {
    UIManager::Instance().GetNotification()->Add(
        {"FG_" + row.ID, Format(ToLanguage("UINotify_FindNewGameTopic_Format1"), row.GetGoodsName()),
         ToLanguage("UINotify_FindNewGame_Content"), BaseGoods(row.ID, "1")});
}

// Reads the list from GuideProgress if the app has one, otherwise from the user data. An empty
// list counts as not finished.
bool HasFinishedFirstTutorial() {
    const GuideProgress* guide = App::Find<GuideProgress>();
    return std::ranges::any_of(guide ? guide->GetDataList()
                                     : GameDataManager::GuideUserData().GuideCompleteDatas_,
                               [](const GuideCompleteData& tutorial) {
                                   return tutorial.GuideType == "FirstHall" && tutorial.HasGuide;
                               });
}

} // namespace

// Either event can make a row's conditions true: an unlock in esports, or a decoration just added.
// Neither says which row is affected, so both lead to a scan of the whole table.
HallDecObserver::HallDecObserver() {
    MEventCentre::AddListener(MEventType::OnESportsUnlock_NoArgs, this, &HallDecObserver::CheckNewDecIfFinds);
    MEventCentre::AddListener(MEventType::OnAddDecoratSuc, this,
                              [this](const OnAddDecoratSucArgs&) { CheckNewDecIfFinds(); });
}

void HallDecObserver::Clear() {
    MEventCentre::RemoveListener(this);
}

void HallDecObserver::CheckNewDecIfFinds() const {
    // Without loaded data there is nothing to scan. No flag is set on this path, so a later call
    // still finds the rows.
    if (!GameDataManager::Instance().IsInit())
        return;
    for (const HallDecorateCfg& row : GameDataManager::HallDecoratCfgs().DesList()) {
        if (!MarkIfNewlyFound(row))
            continue;
        // Goes out for default and already owned decorations too; OnDecIsFinded holds back the
        // banner alone.
        MEventCentre::Broadcast(MEventType::OnDecIsFinded, OnDecIsFindedArgs{row.ID});
        OnDecIsFinded(row);
    }
}

PCGameObserver::PCGameObserver() {
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this, &PCGameObserver::ItemChanged);
}

void PCGameObserver::Clear() {
    MEventCentre::RemoveListener(this);
}

void PCGameObserver::ItemChanged(const OnBagGoodsItemCountChangedArgs& args) const {
    // Other goods change often and are ignored here; a change in the VIP count is what starts the
    // scan.
    if (args.goodsID == GoodsIDs::kVIP)
        CheckFinds();
}

void PCGameObserver::CheckFinds() const {
    for (const PcGameCfg& row : GameDataManager::PcGameCfgs().DesList()) {
        // A game without conditions has been on sale from the start, which is no news.
        if (row.Finds.empty() || !MarkIfNewlyFound(row))
            continue;
        MEventCentre::Broadcast(MEventType::OnGameIsFinded, OnGameIsFindedArgs{row.ID});
        OnFindGame(row);
        // Sent on EventCenter, a separate channel from the MEventCentre broadcast above, so
        // listeners of either one learn of the game.
        EventCenter::SendEvent("vipchange", row.ID);
    }
}

void RubbishObserver::Init() {
    // The period is read once, here. A changed setting has no effect on the timer until Init runs
    // again.
    const auto period = static_cast<float>(GameDataManager::GameSetting().HowManySecondCreateOneRubbish);
    TimerManager::Instance().AddTimerRepeat(kRubbishTimer, period,
                                            {this, &RubbishObserver::TryCreateRubbish});
}

void RubbishObserver::Clear() {
    TimerManager::Instance().Destroy(kRubbishTimer);
}

void RubbishObserver::TryCreateRubbish() const {
    // Checked at each tick, because the timer runs on while the hall is hidden or the tutorial
    // unfinished. A tick that fails the test is dropped and not made up for later.
    if (HallSceneNode::IsOnShow() && HasFinishedFirstTutorial())
        GameFactoryManager::RubbishFactory().CreateRubbish(1);
}

} // namespace quorin
