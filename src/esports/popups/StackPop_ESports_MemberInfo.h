#pragma once

#include "core/base/GameBase.h"
#include "core/enums/ESportsEnums.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/popups/StackPopBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

class Animator;
class CustomImageText;
class DisplayObjectGroup;
class GoodsItemsGroup;
class Image;
class PreinstallButton;
class Text;
class UIDescriptionLines;
class UIProgressBar;
class UITimerTraceInfo;

/// A member's card: portrait, name, level, rank and stars, and what his next level takes. Every part is
/// optional, so the list and the member page share it.
class UITeamMemberInfo : public GameBase {
public:
    void SetID(const std::string& memberID);
    void UpdateInfo();
    void ShowRankBadge(bool visible);
    const std::string& GetID() const { return ReadID_; }

private:
    FIELDS(Icon_, Level_, Name_, Introduce_, RankCustomImageText_, RankImage_, RankName_,
           PriceCustomImageText_, Progress_, Countdown_, VideoFixCoinText_, ShowOnVideoFixCoin_,
           NeedItemGroup_, ShowIfNeedItem_, HideIfNeedItem_, BattlePoint_)

    int WaitLeft() const;
    /// Fills the bar as the rest before the next level runs out, after each redraw of its label.
    void ShowWaitFill();

    OptionalRef<Image> Icon_;
    OptionalRef<Text> Level_;
    OptionalRef<Text> Name_;
    OptionalRef<Text> Introduce_;
    OptionalRef<CustomImageText> RankCustomImageText_;
    OptionalRef<Image> RankImage_;
    OptionalRef<Text> RankName_;
    OptionalRef<CustomImageText> PriceCustomImageText_;
    OptionalRef<UIProgressBar> Progress_;
    /// The rest before the next level, on the bar's label.
    OptionalRef<UITimerTraceInfo> Countdown_;
    OptionalRef<Text> VideoFixCoinText_;
    std::vector<Ref<Node>> ShowOnVideoFixCoin_;
    OptionalRef<GoodsItemsGroup> NeedItemGroup_;
    std::vector<Ref<Node>> ShowIfNeedItem_;
    std::vector<Ref<Node>> HideIfNeedItem_;
    OptionalRef<Text> BattlePoint_;
    std::string ReadID_;
    bool m_CountdownBegun = false;
};

/// The member's battle points, which roll up to their new value after a level-up.
class TeamMemberBattlePointUI : public GameBase {
public:
    void SetID(const std::string& memberID);
    void UpdateInfo();
    /// Rolls the number up and flashes it.
    void LevelUP();

private:
    FIELDS(m_BattlePoint, m_LevelUPEffecet)

    void Show(std::int64_t value);

    Ref<Text> m_BattlePoint;
    OptionalRef<Animator> m_LevelUPEffecet;
    std::int64_t m_ReadedBattleP = 0;
    std::string m_ReadID;
    Tween m_Roll;
};

/// The rank badge that grows from the old rank into the new one: the old badge lights up and flashes white,
/// and the new one springs out of the flash and glows.
class TeamMemberRankUpAnim : public GameBase {
public:
    void Play(TeamMemberRankEnum from, TeamMemberRankEnum to);
    /// Run by the clip's end.
    void Complete();
    /// Ends a rise at once without its callback, as when the page closes in the middle of one.
    void Cut();

    Callback<> onComplete;

private:
    FIELDS(Animator_, RankFrom_, RankFrom_Light_, RankFrom_White_, RankTo_, RankTo_Light_, RankTo_White_)

    Ref<Animator> Animator_;
    /// Each badge is its picture, its lit picture and its white one, stacked.
    Ref<Image> RankFrom_;
    Ref<Image> RankFrom_Light_;
    Ref<Image> RankFrom_White_;
    Ref<Image> RankTo_;
    Ref<Image> RankTo_Light_;
    Ref<Image> RankTo_White_;
};

/// The page of one team member, with his level-up.
class StackPop_ESports_MemberInfo : public StackPopBase {
public:
    static Ref<StackPop_ESports_MemberInfo> Open(const std::string& memberID);

    void SetID(const std::string& memberID);
    void UpdateInfo();
    void OnLevelUp();
    PopName ParentPop() const override { return PopName::Pop_ESports_AreaAndTeamMember; }
    Ref<PreinstallButton> GetLevelUpButton() const { return m_Button1; }

private:
    FIELDS(MemberInfo_, m_Button1, m_Button2, RankUpAnim_, m_LevelUpAnim, m_LevelUpConsume, m_ConsumeText,
           m_LevelMaxDis, m_ProgressBar, m_ConditionArea, m_ConditionLines, m_TeamMemberBattlePointUI)

    void OnEnable() override;
    void OnDisable() override;
    Routine PerSecond();
    void OnClickButton1();
    void OnClickButton2();
    void UpdateRank(TeamMemberRankEnum prevRank, TeamMemberRankEnum newRank);

    Ref<UITeamMemberInfo> MemberInfo_;
    Ref<PreinstallButton> m_Button1;
    Ref<PreinstallButton> m_Button2;
    Ref<TeamMemberRankUpAnim> RankUpAnim_;
    OptionalRef<Animator> m_LevelUpAnim;
    Ref<GoodsItemsGroup> m_LevelUpConsume;
    Ref<Text> m_ConsumeText;
    Ref<DisplayObjectGroup> m_LevelMaxDis;
    Ref<Node> m_ProgressBar;
    Ref<Node> m_ConditionArea;
    Ref<UIDescriptionLines> m_ConditionLines;
    Ref<TeamMemberBattlePointUI> m_TeamMemberBattlePointUI;
    std::string ReadID_;
    bool m_IsInCd = false;
};

} // namespace quorin
