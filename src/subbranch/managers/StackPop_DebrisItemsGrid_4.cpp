/*
 * Presents a pool of shards as a grid, with an explanation panel that scales in and out. Open
 * leaves the pool in a slot held by App, and Opened takes it from there, sorts it, drops repeated
 * ids and places entries whose condition is unmet behind the others. The grid then hands each
 * entry to a cell through UpdateItem, and the cell keeps the lock text for a later tap.
 */
#include "subbranch/managers/StackPop_DebrisItemsGrid_4.h"

#include "core/language/ToLanguage.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/base/App.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "save/GameDataManager.h"
#include "save/records/profile/TempUserData.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/StackPopManager.h"
#include "ui/widgets/goods/BagGrid.h"
#include "ui/widgets/goods/GoodsItems.h"

#include <algorithm>
#include <set>

namespace quorin {

REGISTER_COMPONENT(StackPop_DebrisItemsGrid_4)
REGISTER_COMPONENT(SubbranchDebrisPoolCell)

namespace {

constexpr const char* kFirstShowKey = "FirstShowDebrisGrid";
constexpr float kInfoSeconds = 0.3f;

struct PendingPool {
    std::vector<SubbranchShopManagerDebrisModel> pool;
    bool given = false;
};

} // namespace

Ref<StackPop_DebrisItemsGrid_4>
StackPop_DebrisItemsGrid_4::Open(std::vector<SubbranchShopManagerDebrisModel> pool) {
    App::Get<PendingPool>() = {.pool = std::move(pool), .given = true};
    return StackPopManager::Instance().Open<StackPop_DebrisItemsGrid_4>(
        StackPopEnum::StackPop_DebrisItemsGrid_4);
}

void StackPop_DebrisItemsGrid_4::OnEnable() {
    StackPopBase::OnEnable();
    m_InfoButton->onClick.Add(this, &StackPop_DebrisItemsGrid_4::ShowInfo);
    m_HideInfoButton->onClick.Add(this, &StackPop_DebrisItemsGrid_4::HideInfo);
}

void StackPop_DebrisItemsGrid_4::OnDisable() {
    StackPopBase::OnDisable();
    m_InfoButton->onClick.RemoveAllOf(this);
    m_HideInfoButton->onClick.RemoveAllOf(this);
    m_InfoTween.Kill();
}

void StackPop_DebrisItemsGrid_4::Opened() {
    PendingPool pending = std::move(App::Get<PendingPool>());
    // Clears `given` as well, so a later opening that does not go through Open gets the default
    // pool and not this one again.
    App::Get<PendingPool>() = {};
    // Opened by itself, as the screens' gallery does: the ordinary pool.
    std::vector<SubbranchShopManagerDebrisModel> pool =
        pending.given ? std::move(pending.pool) : SubbranchShopManagerUtility::GetDebrisPool1(true);
    // Stable, so shards of equal rank keep the pool's order. Sorting before the repeats are
    // dropped means that the entry kept for an id is its highest-ranked one.
    std::ranges::stable_sort(pool, std::greater{}, &SubbranchShopManagerDebrisModel::rank);
    ItemDatas open;
    ItemDatas locked;
    std::set<std::string> seen;
    for (const SubbranchShopManagerDebrisModel& entry : pool) {
        if (!seen.insert(entry.DebrisID).second)
            continue;
        // The count is what one draw of it gives.
        DefaultGoods goods(entry.DebrisID, entry.count);
        // Diamonds count as open whatever their condition says, so they are never covered.
        if (ConditionHelper::IsMeetCondition(entry.condition) || entry.DebrisID == GoodsIDs::kDiamond) {
            open.emplace_back(DebrisPoolEntry{std::move(goods), {}});
            continue;
        }
        const std::vector<std::string> reasons = ConditionHelper::ConvertToString(entry.condition);
        locked.emplace_back(
            DebrisPoolEntry{std::move(goods), reasons.empty() ? std::string() : reasons.front()});
    }
    // Rank falls within each group, not over the whole grid: open ranks 4 and 2 with locked ranks
    // 5 and 3 come out as 4, 2, 5, 3.
    open.insert(open.end(), std::make_move_iterator(locked.begin()), std::make_move_iterator(locked.end()));
    constexpr int kPoolCells = 24;
    BagGrid_->SetData(std::move(open), kPoolCells);
    m_Topic->SetText(ToLanguage("UI_PopESporstSponsor_AwardsGrid_Topc"));
    TempUserData& temp = GameDataManager::TempUserData();
    // A key not yet saved reads as "0" through the default. The early return matters: the lines
    // after it would hide the mask that ShowInfo has just raised.
    if (temp.Get(kFirstShowKey, "0") == "0") {
        temp.Set(kFirstShowKey, std::string("1"));
        temp.SaveData();
        ShowInfo();
        return;
    }
    m_InfoMask->SetActive(false);
    m_InfoPanel->SetScale(1);
}

void StackPop_DebrisItemsGrid_4::ShowInfo() {
    m_InfoTween.Kill();
    m_InfoMask->SetActive(true);
    m_InfoPanel->SetScale(0);
    m_InfoTween = Tweens::Scale(*m_InfoPanel, 1.0f, kInfoSeconds).SetEase(Ease::OutBack);
}

void StackPop_DebrisItemsGrid_4::HideInfo() {
    m_InfoTween.Kill();
    m_InfoMask->SetActive(true);
    m_InfoPanel->SetScale(1);
    // The mask goes down only on completion, so that it stays up while the panel shrinks.
    m_InfoTween = Tweens::Scale(*m_InfoPanel, 0.0f, kInfoSeconds)
                      .SetEase(Ease::InBack)
                      .OnComplete({this, [this] { m_InfoMask->SetActive(false); }});
}

void SubbranchDebrisPoolCell::OnCreate() {
    m_Lock->onClick.Add(this, [this] {
        if (!m_LockedText.empty())
            TellPlayer(m_LockedText);
    });
}

void SubbranchDebrisPoolCell::UpdateItem(int, const std::any& data) {
    // The pointer form of any_cast gives null for empty or foreign data instead of throwing; such
    // a cell hides its shard.
    const auto* entry = std::any_cast<DebrisPoolEntry>(&data);
    m_Shard->SetActive(entry != nullptr);
    if (!entry)
        return;
    m_Goods->SetGoods(entry->goods);
    m_LockedText = entry->lockedText;
    m_Lock->GetNode().SetActive(!m_LockedText.empty());
}

} // namespace quorin
