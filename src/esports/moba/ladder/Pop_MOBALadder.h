#pragma once

#include "esports/moba/ladder/MOBALadderCards.h"
#include "ui/pages/BaseSubPage.h"
#include "ui/popups/PopBase.h"

#include <functional>
#include <string>
#include <vector>

namespace quorin {

class Image;
class PreinstallButton;
class Text;
class Toggle;
class UIButton;

/// The four runes with their levels, and the rune shards the player owns.
class MOBARuneView : public GameBase {
public:
    Ref<MOBARuneRectView> Operation() const { return m_Operation; }
    Ref<MOBARuneRectView> Support() const { return m_Support; }
    Ref<MOBARuneRectView> Consciousness() const { return m_Consciousness; }
    Ref<MOBARuneRectView> Coordination() const { return m_Coordination; }
    Ref<Text> OwnRuneCount() const { return m_OwnRuneCount; }

private:
    FIELDS(m_Operation, m_Support, m_Consciousness, m_Coordination, m_OwnRuneCount)

    Ref<MOBARuneRectView> m_Operation;
    Ref<MOBARuneRectView> m_Support;
    Ref<MOBARuneRectView> m_Consciousness;
    Ref<MOBARuneRectView> m_Coordination;
    Ref<Text> m_OwnRuneCount;
};

/// The challenge page: the player's card, up to three opponents to challenge, the season's end and the
/// challenges left today.
class MOBALadderChooseView : public BaseSubPage {
public:
    using OnChallenge = std::function<void(int, const MOBALadderPerson&)>;

    void SetPlayerInfo();
    void ShowEnemys(const std::vector<MOBALadderPerson>& enemyModels, const MOBALadderPerson& playerModel,
                    OnChallenge onClick);
    /// The shown cards' ranks and battle points again, in the language now chosen.
    void RenumberCards();
    void SetSeasonEndTime(const std::string& text);
    void SetTextTimeRemain(int times);
    /// What the day allows, after the count left; and what a win against the last offer pays in rune dust,
    /// over the opponents (the better offers pay more, as their badges say).
    void SetChallengeTerms(int timesPerDay, std::int64_t winPays);
    void SetPlusButton(bool visible, Callback<> onClick);
    /// The season-bonus button in the header, like the one on the top-ten page.
    void SetSeasonButton(const std::string& lanID, Callback<> onClick);
    Ref<UIButton> GetFirstChallengeButton() const;
    Ref<MOBARuneView> RuneStrip() const { return m_RuneStrip; }
    void OnClickTop10Button();
    const std::vector<MOBALadderPerson>& Shown() const { return m_Shown; }

private:
    FIELDS(m_PlayerCard, m_Layout, m_SeasonEndText, m_TimeRemainText, m_PlusButton, m_Top10Button,
           m_RuneStrip, m_SeasonButton, m_SeasonButtonText, m_TimesPerDayText, m_WinPaysText)

    ItemDatas ProvideDatas() override { return {}; }
    void OnEnable() override;
    void OnDisable() override;

    Ref<MOBALadderTargetEnemyRectView> m_PlayerCard;
    Ref<Node> m_Layout;
    Ref<Text> m_SeasonEndText;
    Ref<Text> m_TimeRemainText;
    Ref<UIButton> m_PlusButton;
    OptionalRef<UIButton> m_Top10Button;
    OptionalRef<MOBARuneView> m_RuneStrip;
    OptionalRef<UIButton> m_SeasonButton;
    OptionalRef<Text> m_SeasonButtonText;
    OptionalRef<Text> m_TimesPerDayText;
    OptionalRef<Text> m_WinPaysText;
    std::vector<MOBALadderPerson> m_Shown;
    Callback<> m_OnPlus;
    Callback<> m_OnSeason;
};

/// The season's top ten, the season's end and the season-bonus button on the player's own card.
class MOBALadderTop10 : public BaseSubPage {
public:
    void SetPersons(const std::vector<MOBALadderPerson>& persons);
    void SetPersonEmpty();
    void SetSeasonEndTime(const std::string& text);
    void SetSeasonButton(const std::string& lanID, Callback<> onClick);
    Ref<MOBALadderTargetEnemyRectView> Player() const { return m_Player; }
    void OnClickLadderChooseButton();
    void SetRedPointActiveWhenNewBonusCreate();
    int ShownCount() const { return static_cast<int>(m_Shown.size()); }

private:
    FIELDS(m_Player, m_Layout, m_Preparing, m_SeasonEndText, m_SeasonButton, m_SeasonButtonText,
           m_ChooseButton, m_RedPoint, m_RedPoint2)

    ItemDatas ProvideDatas() override { return {}; }
    void OnEnable() override;
    void OnDisable() override;
    void OnPageSelected() override;
    void Clear();

    Ref<MOBALadderTargetEnemyRectView> m_Player;
    Ref<Node> m_Layout;
    Ref<Node> m_Preparing;
    Ref<Text> m_SeasonEndText;
    Ref<UIButton> m_SeasonButton;
    Ref<Text> m_SeasonButtonText;
    OptionalRef<UIButton> m_ChooseButton;
    OptionalRef<Node> m_RedPoint;
    OptionalRef<Node> m_RedPoint2;
    std::vector<Ref<Node>> m_Shown;
    Callback<> m_OnSeason;
    bool m_HasShownRedPoint = false;
};

/// The rune page: the same runes in larger cards.
class MOBARunePage : public BaseSubPage {
public:
    Ref<MOBARuneView> View() const { return m_RuneView; }

private:
    FIELDS(m_RuneView)

    ItemDatas ProvideDatas() override { return {}; }

    Ref<MOBARuneView> m_RuneView;
};

/// The ladder: challenge, top ten and runes, each on its own tab.
class Pop_MOBALadder : public PopBase {
public:
    Ref<MOBALadderChooseView> LadderChoose() const { return m_LadderChoose; }
    Ref<MOBALadderTop10> MOBALadderTop10() const { return m_MOBALadderTop10; }
    Ref<quorin::MOBARuneView> MOBARuneView() const { return m_RunePage ? m_RunePage->View() : nullptr; }
    Ref<Toggle> RuneTag() const { return m_RuneTag; }
    /// Where the rank-rise view plays.
    Ref<Node> RiseParent() const { return m_RiseParent; }

    /// Runs at the next close, then is forgotten.
    void AddOnClosed(Callback<> callback) { m_OnClosed.push_back(std::move(callback)); }
    /// Fills again what code put together, in the language now chosen.
    void SetOnLanguageChanged(Callback<> callback) { m_OnLanguageChanged = std::move(callback); }

private:
    FIELDS(m_LadderChoose, m_MOBALadderTop10, m_RunePage, m_RuneTag, m_RiseParent)

    void Closed() override;
    void OnLanguageChanged() override;

    Ref<MOBALadderChooseView> m_LadderChoose;
    Ref<quorin::MOBALadderTop10> m_MOBALadderTop10;
    Ref<MOBARunePage> m_RunePage;
    Ref<Toggle> m_RuneTag;
    Ref<Node> m_RiseParent;
    std::vector<Callback<>> m_OnClosed;
    Callback<> m_OnLanguageChanged;
};

} // namespace quorin
