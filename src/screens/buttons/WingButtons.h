#pragma once

#include "screens/hud/FuncButton.h"
#include "ui/wings/WingLinks.h"

namespace quorin {

class Text;
class UITimerTraceInfo;

/// A button that leads into a wing. Its template gives it a `WingGate`, which hides it in a game without
/// that wing.
template <class T, WingLink kLink>
class WingButton : public FuncButton<T> {
public:
    void OnClickButton() override { WingLinks::Follow(kLink); }
};

class FuncButton_ESportsTeamManagement
    : public WingButton<FuncButton_ESportsTeamManagement, WingLink::ESportsTeam> {};
class FuncButton_Sponsor : public WingButton<FuncButton_Sponsor, WingLink::Sponsor> {};
class FuncButton_VipRanking : public WingButton<FuncButton_VipRanking, WingLink::VipRanking> {};

/// Leads to the tournaments, and shows the stage of the one under way and the wait for it.
class FuncButton_Match : public WingButton<FuncButton_Match, WingLink::ESportsMatch> {
private:
    FIELDS(BtnText_, m_CDInfo)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh() const;

    Ref<Text> BtnText_;
    Ref<UITimerTraceInfo> m_CDInfo;
};

class FuncButton_MOBALadder : public FuncButton<FuncButton_MOBALadder> {
public:
    void OnClickButton() override;

private:
    FIELDS(m_ShowIfLocked)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh() const;

    Ref<Node> m_ShowIfLocked;
};

/// Leads to the city map once a certain tournament is won.
class FuncButton_Subbranch : public FuncButton<FuncButton_Subbranch> {
public:
    void OnClickButton() override;

private:
    FIELDS(m_LockImg)

    void OnStart() override;
    static bool IsUnlocked();

    Ref<Node> m_LockImg;
};

/// Starts the VIP room's arcade game, and shows the plays that are left.
class FuncButton_VipChallengeGame : public FuncButton<FuncButton_VipChallengeGame> {
public:
    void OnClickButton() override;

private:
    FIELDS(m_ChallengeTimeText, m_TimerTraceInfo)

    void OnStart() override;
    void OnDestroy() override;
    void Refresh() const;

    Ref<Text> m_ChallengeTimeText;
    Ref<UITimerTraceInfo> m_TimerTraceInfo;
};

} // namespace quorin
