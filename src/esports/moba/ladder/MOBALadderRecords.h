#pragma once

#include "engine/base/Object.h"
#include "esports/moba/model/MOBALadderPersonModel.h"

#include <optional>

namespace quorin {

class MOBAModel;

/// The ladder's part of the match model kept in step with the saved records: today's challenges and those
/// an advert may add, and the rank, with what a new rank does (the best kept, its rise left to be shown,
/// the funnel told).
class MOBALadderRecords : public Object {
public:
    explicit MOBALadderRecords(MOBAModel& model) : m_Model(model) {}

    /// Writes every change of the model's counters and rank to the records from now on, and reads them back
    /// at every start of the game and every new day. The model's owner calls it once.
    void Bind();
    /// Listens for the game's start and day boundary. A restore of the save drops every listener, so every
    /// start of the game calls this before it announces itself.
    void ListenToGame();
    /// Reads the counters and the rank from the records, without running their change actions.
    void MInitModel();

    /// A rank that rose and waits for its view: whether it is the best ever, the player's card from before
    /// and the opponent that was beaten.
    struct RankRise {
        bool isBest = false;
        MOBALadderPerson before;
        MOBALadderPerson enemy;
    };
    const std::optional<RankRise>& PendingRankRise() const { return m_PendingRankRise; }
    void ClearPendingRankRise() { m_PendingRankRise.reset(); }

    /// What a watched advert gives: one more challenge for one of today's extra ones. Refused, with its
    /// message, when none are left.
    bool AddLadderTimesByAd();
    /// Tells the funnel how far up the ladder the player's best rank has come.
    static void TrySendStatistics(int bestRank);

private:
    /// Binds the ladder's counters and rank to their records; again after every start and day.
    void InitCtrl();
    /// What a new rank does: keeps the best, saves, and leaves the rise to be shown.
    void OnLadderRankChanged();

    MOBAModel& m_Model;
    std::optional<RankRise> m_PendingRankRise;
};

} // namespace quorin
