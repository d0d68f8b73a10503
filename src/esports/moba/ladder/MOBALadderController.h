#pragma once

#include "config/moba/MOBARuneEnum.h"
#include "core/base/Singleton.h"
#include "engine/base/Ref.h"
#include "esports/moba/model/MOBALadderPersonModel.h"

namespace quorin {

class MOBAModel;
class Pop_MOBALadder;

/// The ladder's screens: the ladder's popup with its offers, top ten and runes, a rune's level-up and the
/// extra challenges; a challenge from an offer starts the match.
class MOBALadderController : public Singleton<MOBALadderController> {
public:
    /// The ladder's popup: the season check, the attacks while away, the rise of the rank, the offers, the
    /// top ten and the runes.
    void OpenLadderSelectPop();
    void OpenLadderRunePop(MOBARuneEnum runeType);
    void OpenLadderTimesAddPop();
    /// The rune is below its top level and the bag holds its next level's price.
    static bool CanLevelUpRune(MOBARuneEnum runeType);
    /// What a challenge from the offer at `order` (1 to 3, best rank first) multiplies its award by; 0 off
    /// it.
    static float LadderAwardMul(int order);

private:
    friend Singleton;
    MOBALadderController() = default;

    static MOBAModel& Model();
    void OnLadderChallenge(int order, const MOBALadderPerson& enemy);
    /// The ranks and battle points of the open ladder, in the language now chosen; its names stay.
    void RenumberLadderPop();
    void FillLadderRunes();
    void FillLadderRemainTimes();
    void SetLadderSeasonButtons();
    void FillRunePop(MOBARuneEnum runeType);
    void OnRuneLevelUp(MOBARuneEnum runeType);

    /// The ladder's popup while it is open.
    Ref<Pop_MOBALadder> m_LadderPop;
};

} // namespace quorin
