/*
 * Rebuilds the board whenever the popup opens. UpdateUI takes the rivals' names from the settings
 * and their scores from PCRunScoreController, slots the player in at his rank, and fills as many
 * rows as there are items, up to five. His own score and place are then written apart from the
 * rows.
 */
#include "screens/ranking/StackPop_RankingList.h"

#include "config/settings/GameSettings.h"
#include "core/language/ToLanguage.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "hall/hardware/PCRunScoreController.h"
#include "save/GameDataManager.h"
#include "save/records/profile/UserDataModel.h"
#include "screens/ranking/RankingItem.h"

namespace quorin {

REGISTER_COMPONENT(StackPop_RankingList)

namespace {

constexpr int kRivals = 5;

struct Entry {
    std::string name;
    std::string score;
};

} // namespace

std::string StackPop_RankingList::GetRankText(int index, const std::string& name, const std::string& score) {
    return Format(ToLanguage("UI_Ranking_Item_Format3"),
                  ToLanguage(Format("UI_Ranking_Prefix_{0}", index + 1)), ToLanguage(name), score);
}

void StackPop_RankingList::UpdateUI() {
    const PCRunScoreController& scores = PCRunScoreController::Instance();
    m_AverageScore->SetText(Format(ToLanguage("UI_Ranklist_AverageScore_Format1"), scores.GetAverageScore()));

    const std::vector<std::string>& names = GameDataManager::GameSetting().TargetsBarName;
    const std::vector<std::int64_t> targets = scores.GetTargetsRankScore();
    std::vector<Entry> entries;
    // A missing name becomes empty and a missing score "0", so there are five rivals whatever the
    // lists hold, and the insert and reads below stay in range.
    for (int i = 0; i < kRivals; ++i)
        entries.push_back({i < std::ssize(names) ? names[i] : std::string(),
                           i < std::ssize(targets) ? Format("{0}", targets[i]) : std::string("0")});
    // Rank 2 puts the player third and pushes the fifth rival off the rows. Rank 5 puts him sixth,
    // so no row is framed and the other text is used.
    const int rank = std::clamp(scores.GetPlayerRankIndex(), 0, kRivals);
    entries.insert(entries.begin() + rank,
                   {GameDataManager::UserDataModel().Name, Format("{0}", scores.GetMyScore())});

    for (int i = 0; i < kRivals && i < std::ssize(m_TargetsScore); ++i)
        m_TargetsScore[i]->SetItem(GetRankText(i, entries[i].name, entries[i].score), i + 1, i == rank);
    m_ScoreText->SetText(Format(ToLanguage("UI_Ranking_ScoreFormat1"), scores.GetMyScore()));
    m_RankOrderText->SetText(rank < kRivals
                                 ? Format(ToLanguage("UI_Ranking_RankOrderIn1_5_Format1"), rank + 1)
                                 : ToLanguage("UI_Ranking_RankOrderOut_Format1"));
}

} // namespace quorin
