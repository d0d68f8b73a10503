#pragma once

#include "config/moba/MOBARuneEnum.h"
#include "economy/goods/Goods.h"
#include "esports/moba/ladder/MOBAOfflineController.h"
#include "ui/popups/StackPopBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

class Animator;
class GoodsItemsGroup;
class Image;
class PreinstallButton;
class Text;

/// One rune's level, what it does, and what the next level costs.
class StackPop_MOBARune : public StackPopBase {
public:
    void SetText(MOBARuneEnum type, int level, bool isLevelMax, const std::string& desc,
                 std::int64_t ownCount, const std::vector<DefaultGoods>& needs);
    void SetLevelUpButton(int price, const std::string& priceText, Callback<> onClick);
    void PlayLevelUp();
    Ref<PreinstallButton> PurchaseButton() const { return m_PurchaseButton; }
    MOBARuneEnum Rune() const { return m_Rune; }

private:
    FIELDS(m_NameText, m_LevelText, m_DescText, m_Icon, m_Costs, m_CostArea, m_MaxArea, m_PurchaseButton,
           m_LevelUpEffect)

    void OnEnable() override;
    void OnDisable() override;

    Ref<Text> m_NameText;
    Ref<Text> m_LevelText;
    Ref<Text> m_DescText;
    Ref<Image> m_Icon;
    Ref<GoodsItemsGroup> m_Costs;
    Ref<Node> m_CostArea;
    Ref<Node> m_MaxArea;
    Ref<PreinstallButton> m_PurchaseButton;
    OptionalRef<Animator> m_LevelUpEffect;
    Callback<> m_OnClick;
    MOBARuneEnum m_Rune = MOBARuneEnum::operation;
};

/// One more challenge today for a watched advert, while the day's adverts last.
class StackPop_MOBALadderAddTimes : public StackPopBase {
public:
    static constexpr const char* kAdName = "看广告补充天梯赛挑战资格";

    void SetTimes(int curTimes, int maxTimes);
    /// Told at the close whether an advert was watched to the end.
    void SetCallback(Callback<bool> onClose) { m_OnClose = std::move(onClose); }
    Ref<PreinstallButton> AdButton() const { return m_AdButton; }

private:
    FIELDS(m_AdButton, m_Text, m_ZeroText, m_ZeroMark)

    void Opened() override { m_IsWatched = false; }
    void Closed() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClickAd();
    void OnRewarded();

    Ref<PreinstallButton> m_AdButton;
    Ref<Text> m_Text;
    Ref<Text> m_ZeroText;
    Ref<Node> m_ZeroMark;
    Callback<bool> m_OnClose;
    bool m_IsWatched = false;
};

/// The challenges that came while the player was away, and what they did to his rank.
class StackPop_MOBALadderOffline : public StackPopBase {
public:
    void SetPersons(const std::vector<MOBAOfflineModel::AttackPlayerPerson>& attacks);
    void SetRank(int prev, int current);

private:
    FIELDS(m_EnemyLayout, m_RankChangeText, m_RankChangeText2)

    void Closed() override;
    /// The ranks and battle points again; the names stay as the change of language left them.
    void OnLanguageChanged() override;
    void ClearCards();
    void ShowRank();

    Ref<Node> m_EnemyLayout;
    Ref<Text> m_RankChangeText;
    Ref<Text> m_RankChangeText2;
    std::vector<Ref<Node>> m_CreateInstance;
    std::vector<MOBALadderPerson> m_Attackers;
    int m_PrevRank = 0;
    int m_Rank = 0;
};

} // namespace quorin
