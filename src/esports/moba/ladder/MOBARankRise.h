#pragma once

#include "core/base/GameBase.h"
#include "core/base/Singleton.h"
#include "engine/scene/Routine.h"
#include "esports/moba/model/MOBALadderPersonModel.h"

namespace quorin {

class Animator;
class Image;
class Text;

/// What a risen rank shows: the player's card from before, the opponent whose place he took, and whether
/// it is his best rank ever.
struct MOBARankRiseViewModel {
    MOBALadderPerson rankingPlayer;
    MOBALadderPerson rankingEnemy;
    bool isBestRanking = false;

    bool HasRankUpInfo() const { return rankingPlayer && rankingEnemy; }
};

/// One side of the rise: name, battle points and portrait.
class RankRiseViewRect : public GameBase {
public:
    void Set(const MOBALadderPersonModel& person);

private:
    FIELDS(m_Name, m_BattlePoint, m_HeadIcon)

    Ref<Text> m_Name;
    Ref<Text> m_BattlePoint;
    Ref<Image> m_HeadIcon;
};

/// The celebration of a risen rank inside the ladder: it plays in, loops, and ends at the next press.
class MOBARankRiseView : public GameBase {
public:
    static constexpr float kEnterSeconds = 4;
    static constexpr float kLoopSeconds = 1;

    void Init(bool isBestScore, const MOBALadderPersonModel& playerBefore,
              const MOBALadderPersonModel& enemyToReplace);
    void PlayAnim(Callback<> onComplete);

private:
    FIELDS(m_Player, m_Enemy, m_Anim, m_PrevRank, m_NextRank, m_ShowBestScore)

    Routine IPlayAnim(Callback<> onComplete);

    Ref<RankRiseViewRect> m_Player;
    Ref<RankRiseViewRect> m_Enemy;
    Ref<Animator> m_Anim;
    Ref<Text> m_PrevRank;
    Ref<Text> m_NextRank;
    Ref<Node> m_ShowBestScore;
};

/// Keeps a rise until the ladder opens, and plays it there once.
class MOBARankRiseViewController : public Singleton<MOBARankRiseViewController> {
public:
    static constexpr const char* kTemplate = "MOBARankRiseView";

    MOBARankRiseViewModel& model() { return m_Model; }
    void PrepareToShowRankRise(bool isBestRanking, MOBALadderPerson rankingPlayer,
                               MOBALadderPerson rankingEnemy);
    /// Skipped while a tutorial runs: the rise then waits for a later opening.
    void OpenView(const Ref<Node>& viewParent, Callback<> onComplete);
    void CloseView();
    void Clear() { m_Model = {}; }
    Ref<MOBARankRiseView> View() const { return m_View; }

private:
    friend Singleton;
    MOBARankRiseViewController() = default;
    /// A season's reset forgets the rise.
    void OnSingletonInit() override;

    MOBARankRiseViewModel m_Model;
    Ref<MOBARankRiseView> m_View;
};

} // namespace quorin
