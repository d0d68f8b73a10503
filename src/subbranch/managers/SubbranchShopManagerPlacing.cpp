/*
 * Runs the pop-ups that put a manager on a floor, show the one at work there, and swap him for
 * another. Each Open checks its request, leaves it in the shared PendingPlacing and asks
 * StackPopManager for the screen, whose Opened takes the request and copies it into members.
 * Assigning, replacing and dismissing go through SubbranchShopManagerActions, whose message, if
 * there is one, is shown to the player. The caller's callback runs after the screen has closed.
 */
#include "subbranch/managers/SubbranchShopManagerPlacing.h"

#include "config/subbranch/ShopManagerCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "economy/CenterMessages.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "subbranch/managers/StackPop_SubbranchShopManagerLevelUp.h"
#include "subbranch/managers/SubbranchShopManagerDetails.h"
#include "subbranch/managers/SubbranchShopManagerView.h"
#include "subbranch/rivals/Pop_SubbranchShopManagerSelectList.h"
#include "subbranch/rivals/SubbranchShopManagerActions.h"
#include "subbranch/rivals/SubbranchShopManagerUtility.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/StackPopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(StackPop_SubbranchShopManagerSelect)
REGISTER_COMPONENT(StackPop_SubbranchPlacingShopManager)
REGISTER_COMPONENT(SubbranchSwapShopManagerViewSingle)
REGISTER_COMPONENT(StackPop_SubbranchSwapShopManagerView)

namespace {

/// What the next opening of one of these screens shows; empty when a screen is opened by itself.
struct PendingPlacing {
    std::string id;
    SubbranchCity city = SubbranchCity::ChengDu;
    int floor = 0;
    Callback<> onDone;
    // Set by the Open methods. It tells a real request from an untouched slot, because the default
    // city and floor look like a valid place.
    bool given = false;
};

// Hands over the waiting request and empties the slot, so a request serves one opening only.
// Without a request it picks a floor and a manager from the save.
PendingPlacing TakePending() {
    PendingPlacing pending = std::move(App::Get<PendingPlacing>());
    // The move alone is not enough: plain fields such as `given` and `floor` keep their values in
    // a moved-from object, and the next opening would take the old request for a new one.
    App::Get<PendingPlacing>() = {};
    if (pending.given)
        return pending;
    // The screens' gallery opens them by name: the first floor that has a manager, and a manager free of
    // work.
    const auto& managers = GameDataManager::SubbranchShopManagerUserData();
    // With no manager at work, city and floor keep their defaults.
    if (!managers.placing.empty()) {
        const SubbranchShopManagerPlacingModel placed =
            SubbranchShopManagerUtility::GetUsing(managers.placing.front().id);
        pending.city = placed.city;
        pending.floor = placed.floor;
    }
    for (const auto& owned : managers.mgrs) {
        if (SubbranchShopManagerUtility::GetUsing(owned.id).IsNull) {
            pending.id = owned.id;
            break;
        }
    }
    // When every manager is at work the first one owned is shown instead, so the id stays empty
    // only if the player owns none.
    if (pending.id.empty() && !managers.mgrs.empty())
        pending.id = managers.mgrs.front().id;
    return pending;
}

// Names the city only, using the enum's name as the language key; the floor is not shown.
std::string WorkingText(const SubbranchShopManagerPlacingModel& working) {
    return Format(ToLanguage("UI_Button_Working_Format1"), ToLanguage(EnumName(working.city)));
}

} // namespace

Ref<StackPop_SubbranchShopManagerSelect> StackPop_SubbranchShopManagerSelect::Open(const std::string& id,
                                                                                   SubbranchCity city,
                                                                                   int floor,
                                                                                   Callback<> onSelect) {
    // Refused before anything is stored, so a failed call leaves no request behind for the next
    // screen to pick up.
    if (!SubbranchShopManagerUtility::GetShopManagerUserData(id)) {
        LLog::e("分店", "未购买 角色ID=<" + id + ">的角色，不应显示升级弹窗");
        return {};
    }
    // Has to be in place before the screen is opened, since Opened reads its data from this slot
    // and not from arguments.
    App::Get<PendingPlacing>() = {
        .id = id, .city = city, .floor = floor, .onDone = std::move(onSelect), .given = true};
    return StackPopManager::Instance().Open<StackPop_SubbranchShopManagerSelect>(
        StackPopEnum::StackPop_SubbranchShopManagerSelect);
}

void StackPop_SubbranchShopManagerSelect::OnEnable() {
    StackPopBase::OnEnable();
    m_Button->onClick.Add(this, &StackPop_SubbranchShopManagerSelect::OnAssign);
}

void StackPop_SubbranchShopManagerSelect::OnDisable() {
    StackPopBase::OnDisable();
    // Pairs with the Add in OnEnable, so the button holds no listener of a screen that is off.
    m_Button->onClick.RemoveAllOf(this);
}

void StackPop_SubbranchShopManagerSelect::Opened() {
    PendingPlacing pending = TakePending();
    m_ID = pending.id;
    m_City = pending.city;
    m_Floor = pending.floor;
    m_OnSelect = std::move(pending.onDone);
    m_Details->Show(m_ID, m_City, m_Floor);
    const SubbranchShopManagerPlacingModel working = SubbranchShopManagerUtility::GetUsing(m_ID);
    // The button and the working label take turns: a free manager can be assigned, and one with a
    // place shows where he works.
    m_Button->GetNode().SetActive(working.IsNull);
    m_Button->SetNormalText("UI_TitleSetManager");
    m_Tran_Working->SetActive(!working.IsNull);
    if (!working.IsNull)
        m_Txt_Working->SetText(WorkingText(working));
}

void StackPop_SubbranchShopManagerSelect::OnAssign() {
    const auto outcome = SubbranchShopManagerActions::Assign(m_City, m_Floor, m_ID);
    if (!outcome.message.empty())
        TellPlayer(outcome.message);
    // A refused assignment keeps the screen open with its callback still in m_OnSelect, so the
    // player can press again.
    if (!outcome.done)
        return;
    // Moved out first: the callback may open this screen again.
    Callback<> onSelect = std::move(m_OnSelect);
    Close();
    onSelect();
}

Ref<StackPop_SubbranchPlacingShopManager>
StackPop_SubbranchPlacingShopManager::Open(SubbranchCity city, int floor, Callback<> onChange) {
    const SubbranchShopManagerPlacingModel placed = Subbranch::GetUsingPlacingShopManager(city, floor);
    // The caller names only the floor, so its manager is looked up here. An empty floor and a
    // manager missing from the player's records are both refused.
    if (placed.IsNull || !SubbranchShopManagerUtility::GetShopManagerUserData(placed.id)) {
        LLog::e("分店", "未购买 角色ID=<" + placed.id + ">的角色，不应显示升级弹窗");
        return {};
    }
    App::Get<PendingPlacing>() = {
        .id = placed.id, .city = city, .floor = floor, .onDone = std::move(onChange), .given = true};
    return StackPopManager::Instance().Open<StackPop_SubbranchPlacingShopManager>(
        StackPopEnum::StackPop_SubbranchPlacingShopManager);
}

void StackPop_SubbranchPlacingShopManager::OnEnable() {
    StackPopBase::OnEnable();
    m_Button->onClick.Add(this, &StackPop_SubbranchPlacingShopManager::OnChange);
    m_Button2->onClick.Add(this, &StackPop_SubbranchPlacingShopManager::OnLevelUp);
    m_Button3->onClick.Add(this, &StackPop_SubbranchPlacingShopManager::OnDismiss);
}

void StackPop_SubbranchPlacingShopManager::OnDisable() {
    StackPopBase::OnDisable();
    m_Button->onClick.RemoveAllOf(this);
    m_Button2->onClick.RemoveAllOf(this);
    m_Button3->onClick.RemoveAllOf(this);
}

void StackPop_SubbranchPlacingShopManager::Opened() {
    PendingPlacing pending = TakePending();
    // Reads the floor again and does not use pending.id: when the screen is opened without a
    // request, that id may belong to a manager free of work. The card, the level-up and the
    // dismissal all use this one copy.
    m_Placing = Subbranch::GetUsingPlacingShopManager(pending.city, pending.floor);
    m_OnChange = std::move(pending.onDone);
    m_Details->Show(m_Placing.id, m_Placing.city, m_Placing.floor);
    m_Button->SetNormalText("更换");
    m_Button2->SetNormalText("升级");
}

void StackPop_SubbranchPlacingShopManager::OnChange() {
    // Floor and callback are copied before Close, so the rest of the method does not depend on the
    // members of a closed screen.
    const SubbranchShopManagerPlacingModel placing = m_Placing;
    Callback<> onChange = m_OnChange;
    Close();
    Pop_SubbranchShopManagerSelectList::Open(placing.city, placing.floor, SelectListMode::Change,
                                             std::move(onChange));
}

void StackPop_SubbranchPlacingShopManager::OnLevelUp() {
    const std::string id = m_Placing.id;
    Close();
    // No callback is passed on, so a level-up made there does not run m_OnChange.
    StackPop_SubbranchShopManagerLevelUp::Open(id);
}

void StackPop_SubbranchPlacingShopManager::OnDismiss() {
    // Unlike assigning and replacing, this closes the screen and runs the callback whatever the
    // outcome says. The id is read from m_Placing before Close.
    const auto outcome = SubbranchShopManagerActions::Dismiss(m_Placing.id);
    Callback<> onChange = std::move(m_OnChange);
    Close();
    if (!outcome.message.empty())
        TellPlayer(outcome.message);
    onChange();
}

void SubbranchSwapShopManagerViewSingle::SetData(const std::string& id) {
    const ShopManagerCfg* config = GameDataManager::ShopManagerCfgs().FindConfig(id);
    const SubbranchShopManagerUserDataArgs* owned = SubbranchShopManagerUtility::GetShopManagerUserData(id);
    // An unknown or unowned manager leaves this side as it was, which is why Open checks both ids
    // beforehand.
    if (!config || !owned)
        return;
    m_Icon->SetSprite(config->IconResName);
    m_RankIcon->SetSprite(SubbranchShopManagerLooks::RankSprite(config->Rank));
    m_LevelText->SetText(SubbranchShopManagerLooks::LevelText(owned->level));
    m_Name->SetText(SubbranchShopManagerLooks::ColouredName(ToLanguage(config->Name), config->Rank));
    const auto skill = SubbranchShopManagerUtility::SkillAt(*config, owned->level);
    // The skill is never lit for the floor's trade here, because a side is given only the
    // manager's id and knows no floor.
    m_SkillText->SetText(skill ? SubbranchShopManagerUtility::GetSkillFormat2(*skill, false) : std::string());
}

Ref<StackPop_SubbranchSwapShopManagerView>
StackPop_SubbranchSwapShopManagerView::Open(SubbranchCity city, int floor, const std::string& next,
                                            Callback<> onChanged) {
    const SubbranchShopManagerPlacingModel current = Subbranch::GetUsingPlacingShopManager(city, floor);
    if (current.IsNull) {
        LLog::e("分店", Format("{0} {1} 不存在店长 但你尝试将其替换为 {2} ", EnumName(city), floor, next));
        return {};
    }
    // Both managers need a config and a record, or SetData would leave one half of the comparison
    // unfilled. The first that fails stops the opening.
    for (const std::string& id : {current.id, next}) {
        if (!GameDataManager::ShopManagerCfgs().FindConfig(id) ||
            !SubbranchShopManagerUtility::GetShopManagerUserData(id)) {
            LLog::e("断言", Format("{0} {1} 替换为 {2} 失败，当前配置为空", EnumName(city), floor, next));
            return {};
        }
    }
    App::Get<PendingPlacing>() = {
        .id = next, .city = city, .floor = floor, .onDone = std::move(onChanged), .given = true};
    return StackPopManager::Instance().Open<StackPop_SubbranchSwapShopManagerView>(
        StackPopEnum::StackPop_SubbranchSwapShopManagerView);
}

void StackPop_SubbranchSwapShopManagerView::OnEnable() {
    StackPopBase::OnEnable();
    m_Button->onClick.Add(this, &StackPop_SubbranchSwapShopManagerView::OnReplace);
}

void StackPop_SubbranchSwapShopManagerView::OnDisable() {
    StackPopBase::OnDisable();
    m_Button->onClick.RemoveAllOf(this);
}

void StackPop_SubbranchSwapShopManagerView::Opened() {
    PendingPlacing pending = TakePending();
    m_City = pending.city;
    m_Floor = pending.floor;
    m_Next = pending.id;
    m_OnChanged = std::move(pending.onDone);
    // The left side comes from the floor itself and the right side from the request. Opened
    // without a request, the screen pairs the first placed manager with one free of work, if there
    // is one.
    m_Left->SetData(Subbranch::GetUsingPlacingShopManager(m_City, m_Floor).id);
    m_Right->SetData(m_Next);
    m_Button->SetNormalText("替换");
}

void StackPop_SubbranchSwapShopManagerView::OnReplace() {
    const auto outcome = SubbranchShopManagerActions::Replace(m_City, m_Floor, m_Next);
    if (!outcome.message.empty())
        TellPlayer(outcome.message);
    // After a refusal the comparison stays on screen and m_OnChanged is kept for another try.
    if (!outcome.done)
        return;
    // Moved out before Close for the same reason as in OnAssign: the callback may lead back to
    // this screen.
    Callback<> onChanged = std::move(m_OnChanged);
    Close();
    onChanged();
}

} // namespace quorin
