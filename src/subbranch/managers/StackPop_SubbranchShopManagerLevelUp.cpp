/*
 * Shows one owned manager's current level beside the next, with the goods, price and condition of
 * the step, and carries out the level-up. Open refuses an id that is not owned and leaves the id
 * and callback in a slot held by App; Opened moves them into members before the first RefreshView.
 * Both buttons end in SubbranchShopManagerActions::LevelUp, the price button through MLevelUp and
 * the advert button from its reward callback. RefreshView looks the manager's record up anew each
 * time, so it has to run after a change for the screen to show it.
 */
#include "subbranch/managers/StackPop_SubbranchShopManagerLevelUp.h"

#include "config/subbranch/ShopManagerCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "economy/CenterMessages.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "subbranch/managers/SubbranchShopManagerDetails.h"
#include "subbranch/managers/SubbranchShopManagerFigure.h"
#include "subbranch/managers/SubbranchShopManagerView.h"
#include "subbranch/rivals/SubbranchShopManagerActions.h"
#include "subbranch/rivals/SubbranchShopManagerUtility.h"
#include "ui/popups/StackPopManager.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(StackPop_SubbranchShopManagerLevelUp)

namespace {

constexpr float kAdTopUpShare = 0.7f;
constexpr float kFlashSeconds = 1.0f;
constexpr std::string_view kMetDot = "#5A627A";
constexpr std::string_view kUnmetDot = "#D05589";

struct PendingLevelUp {
    std::string id;
    Callback<> onLevelUp;
};

std::vector<DefaultGoods> LevelUpGoods(const ShopManagerCfg_Lv& row) {
    return DefaultGoods::Parse({row.RankupGoodsID1, row.RankupGoodsCount1, row.RankupGoodsID2,
                                row.RankupGoodsCount2, row.RankupGoodsID3, row.RankupGoodsCount3});
}

} // namespace

Ref<StackPop_SubbranchShopManagerLevelUp>
StackPop_SubbranchShopManagerLevelUp::Open(const std::string& characterID, Callback<> onLevelUp) {
    // RefreshView needs the saved record for the level and leaves every widget untouched without
    // one, so an unowned id is stopped here.
    if (!SubbranchShopManagerUtility::GetShopManagerUserData(characterID)) {
        LLog::e("分店", "未购买 角色ID=<" + characterID + ">的角色，不应显示升级弹窗");
        return {};
    }
    App::Get<PendingLevelUp>() = {.id = characterID, .onLevelUp = std::move(onLevelUp)};
    return StackPopManager::Instance().Open<StackPop_SubbranchShopManagerLevelUp>(
        StackPopEnum::StackPop_SubbranchShopManagerLevelUp);
}

void StackPop_SubbranchShopManagerLevelUp::OnEnable() {
    StackPopBase::OnEnable();
    m_Button->onClick.Add(this, [this] { MLevelUp(false); });
    m_AdsButton->onClick.Add(this, [this] {
        // The advert pays whether or not this screen is still open when it ends.
        AdsPlayManager::Reward().Play(
            Callback<>::Unowned([id = m_CharacterID] {
                // The id is the one shown when the button was tapped. By now the popup may be
                // closed or showing another manager, so it is looked up afresh and redraws
                // whichever manager it holds. Unlike MLevelUp, this path plays no flash and does
                // not call m_OnLevelUp.
                const auto outcome = SubbranchShopManagerActions::LevelUp(id, true);
                if (!outcome.message.empty())
                    TellPlayer(outcome.message);
                if (const auto shown =
                        StackPopManager::Instance().GetInstance<StackPop_SubbranchShopManagerLevelUp>(
                            StackPopEnum::StackPop_SubbranchShopManagerLevelUp))
                    shown->RefreshView();
            }),
            "看广告补充升级钱");
    });
}

void StackPop_SubbranchShopManagerLevelUp::OnDisable() {
    StackPopBase::OnDisable();
    m_Button->onClick.RemoveAllOf(this);
    m_AdsButton->onClick.RemoveAllOf(this);
    StopAllRoutines();
}

void StackPop_SubbranchShopManagerLevelUp::Opened() {
    PendingLevelUp& pending = App::Get<PendingLevelUp>();
    if (pending.id.empty()) {
        // Opened by itself, as the screens' gallery does: the first manager owned.
        const auto& owned = GameDataManager::SubbranchShopManagerUserData().mgrs;
        pending.id = owned.empty() ? std::string() : owned.front().id;
    }
    m_CharacterID = pending.id;
    m_OnLevelUp = std::move(pending.onLevelUp);
    // Empties the slot, so that a later opening without Open does not pick up this id and callback
    // again.
    pending = {};
    // OnDisable stops the routine that turns the flash off, so closing during a flash can leave it
    // lit for the next opening.
    m_LevelUpFlash->SetActive(false);
    RefreshView();
}

void StackPop_SubbranchShopManagerLevelUp::RefreshView() {
    const ShopManagerCfg* config = GameDataManager::ShopManagerCfgs().FindConfig(m_CharacterID);
    const SubbranchShopManagerUserDataArgs* owned =
        SubbranchShopManagerUtility::GetShopManagerUserData(m_CharacterID);
    if (!config || !owned)
        return;
    const ShopManagerCfg_Lv* cur =
        SubbranchShopManagerUtility::GetShopManagerConfigLevel(config->ID, owned->level);
    // A null here is taken as the top level: it shows m_AreadyMaxLevel and hides the next-level
    // column, the goods, both buttons and the condition.
    const ShopManagerCfg_Lv* next =
        SubbranchShopManagerUtility::GetShopManagerConfigLevel(config->ID, owned->level + 1);
    if (!cur)
        return;
    m_AreadyMaxLevel->SetActive(!next);
    m_CharacterIcon->SetSprite(config->IconResName);
    m_Figure->Show(config->ItemPrefab);
    m_RankIcon->SetSprite(SubbranchShopManagerLooks::RankSprite(config->Rank));
    m_NameText->SetText(SubbranchShopManagerLooks::ColouredName(ToLanguage(config->Name), config->Rank));
    m_PlacePos->SetText(
        SubbranchShopManagerUtility::GetFormat(SubbranchShopManagerUtility::GetUsing(config->ID)));

    ShopManagerLevelTexts{*m_CurrentLevelText, *m_CurrentBusinessAmountText, *m_CurrentNegotiateAmountText,
                          *m_CurrentManagementAmountText, *m_CurrentSkillText}
        .Show(*config, cur->Level, false);
    m_NextLevel->SetActive(next != nullptr);
    if (next)
        ShopManagerLevelTexts{*m_NextLevelText, *m_NextBusinessAmountText, *m_NextNegotiateAmountText,
                              *m_NextManagementAmountText, *m_NextSkillText}
            .Show(*config, next->Level, false);

    // The cost of a step stands in the row being left, not the one being reached. Going from level
    // 3 to 4 takes the goods, diamond price and condition from row 3.
    const std::vector<DefaultGoods> goods = LevelUpGoods(*cur);
    m_Items->SetActive(next && !goods.empty());
    m_GoodsGroup->SetGoodsNoCheck(goods);
    m_Button->GetNode().SetActive(next != nullptr);
    // A step that asks for goods is labelled as an advancement, and one without goods as a plain
    // level-up.
    m_Button->SetPriceWithFix_Diamond(cur->LvUpDiamondPrice, goods.empty() ? "升级" : "进阶", kAdTopUpShare);
    const int adsLeft = GameDataManager::DailyUserData().DailySubbranch_.adLevelUpShopManagerDayCount;
    m_AdsButton->GetNode().SetActive(next && SubbranchShopManagerActions::CanTopUpByAd(config->ID));
    m_AdsButton->SetRewardText("补足差价");
    m_AdsLeft->SetText(Format(ToLanguage("UI_ShopManager_AdLeft_Format1"), adsLeft));

    const DefaultConditioin condition(cur->LevelUpcondition, cur->Value);
    // A row may carry no condition; unless both its type and its values are filled in, the whole
    // line is hidden.
    const bool showCondition =
        next && !condition.GetConditionType().empty() && !condition.GetConditionValues().empty();
    m_UpLevelCondGameObj->SetActive(showCondition);
    if (showCondition) {
        // This changes only the colours of the dot and text. The button stays active when the
        // condition is unmet, and the outcome of LevelUp decides what a tap does.
        const bool met = ConditionHelper::IsMeetCondition(condition);
        m_CondDot->SetColor(Color::Parse(met ? kMetDot : kUnmetDot).value_or(Color{}));
        m_CondTxt->SetText("<color=" + std::string(met ? "#FFFFFF" : "#FF5FA1") + ">" +
                           ConditionHelper::ConvertToString(condition) + "</color>");
    }
}

// The outcome's message is shown on success and failure alike. Redraw, flash and callback follow
// only when the level-up was done.
void StackPop_SubbranchShopManagerLevelUp::MLevelUp(bool ads) {
    const auto outcome = SubbranchShopManagerActions::LevelUp(m_CharacterID, ads);
    if (!outcome.message.empty())
        TellPlayer(outcome.message);
    if (!outcome.done)
        return;
    RefreshView();
    // Without this, a second level-up 0.6 seconds after the first would lose its flash after 0.4
    // seconds, when the first routine's one-second wait ran out.
    StopAllRoutines();
    StartRoutine(PlayUpLevelAnim());
    // Called last, so the listener runs after the level-up is done and this screen has been
    // redrawn.
    m_OnLevelUp();
}

Routine StackPop_SubbranchShopManagerLevelUp::PlayUpLevelAnim() {
    MAudioManager::Instance().PlaySound("SoundEffect_LevelUp");
    m_LevelUpFlash->SetActive(true);
    co_await WaitSeconds(kFlashSeconds);
    m_LevelUpFlash->SetActive(false);
}

} // namespace quorin
