/*
 * Merges the player into the list of rival cafes and writes the result to the rows of the popup.
 * UpdateUI takes the scores and the player's place from the benchmark controller, RankEntries
 * makes one list of six, and GetRankText turns an entry into a line. There are five places for six
 * entries, so whoever comes last has no row.
 */
#include "screens/hardware/StackPop_RankingList.h"

#include "config/settings/GameSettings.h"
#include "core/language/LanguageManager.h"
#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "hall/hardware/PCRunScoreController.h"
#include "save/GameDataManager.h"
#include "save/records/profile/UserDataModel.h"

#include <algorithm>

namespace quorin {

namespace {

/// A rival's name is a text id; a player's own name is shown as he typed it.
std::string NameText(const std::string& name) {
    return LanguageManager::Instance().HasText(name) ? ToLanguage(name) : name;
}

} // namespace

REGISTER_COMPONENT(RankingItem)
REGISTER_COMPONENT(StackPop_RankingList)

void RankingItem::SetItem(const std::string& text, bool isSelect) {
    m_Text->SetText(NameText(text));
    m_Frame->SetActive(isSelect);
}

void RankingItem::SetItem(const std::string& text, int rank, bool isSelect) {
    SetItem(text, isSelect);
    // Ranks count from 1 and icons from 0: rank 2 lights icon 1 and turns the others off. Rank 0,
    // or one beyond the icons, turns them all off.
    for (std::size_t index = 0; index < RankingIcons.size(); ++index)
        RankingIcons[index]->SetActive(static_cast<int>(index) == rank - 1);
}

void StackPop_RankingList::OnBuilt() {
    StackPopBase::OnBuilt();
    // Rows that were set beforehand are kept. Otherwise the order in which the children are found
    // decides which row shows which place.
    if (m_TargetsScore.empty())
        m_TargetsScore = GetNode().GetAllInChildren<RankingItem>(Search::All);
}

std::vector<RankEntry> StackPop_RankingList::RankEntries(const std::vector<std::string>& rivalNames,
                                                         const std::vector<std::int64_t>& rivalScores,
                                                         RankEntry player, int rankIndex) {
    std::vector<RankEntry> entries;
    // Short lists are filled up with an empty name and "0", so there are five rivals whatever the
    // settings hold, and UpdateUI can index the entries without a check of its own.
    for (int index = 0; index < kRows; ++index) {
        const auto at = static_cast<std::size_t>(index);
        entries.push_back({at < rivalNames.size() ? rivalNames[at] : std::string(),
                           at < rivalScores.size() ? Format("{0}", rivalScores[at]) : std::string("0")});
    }
    // The upper bound is kRows itself, as inserting at the end is valid. With index 2 the player
    // comes third, the third rival moves to fourth and the fifth rival to sixth; with index 5 or
    // more the player is last.
    const int place = std::clamp(rankIndex, 0, kRows);
    entries.insert(entries.begin() + place, std::move(player));
    return entries;
}

std::string StackPop_RankingList::GetRankText(int index, const std::string& name, const std::string& score) {
    // The index counts from 0 but the prefix ids from 1, so index 0 asks for
    // "UI_Ranking_Prefix_1".
    return Format(ToLanguage("UI_Ranking_Item_Format3"),
                  ToLanguage(Format("UI_Ranking_Prefix_{0}", index + 1)), NameText(name), score);
}

void StackPop_RankingList::UpdateUI() {
    const PCRunScoreController& benchmark = PCRunScoreController::Instance();
    m_AverageScore->SetText(
        Format(ToLanguage("UI_Ranklist_AverageScore_Format1"), std::int64_t{benchmark.GetAverageScore()}));

    const int rankIndex = benchmark.GetPlayerRankIndex();
    const std::string name = GameDataManager::UserDataModel().GetShownName();
    const std::vector<RankEntry> entries = RankEntries(
        GameDataManager::GameSetting().TargetsBarName, benchmark.GetTargetsRankScore(),
        {name.empty() ? std::string("Common_Default_UserName") : name, Format("{0}", benchmark.GetMyScore())},
        rankIndex);
    // Both limits matter: the popup may have fewer rows than places, and a row beyond the fifth is
    // left untouched. With a rankIndex of 5 no row matches, so none is framed.
    for (std::size_t row = 0; row < m_TargetsScore.size() && row < static_cast<std::size_t>(kRows); ++row) {
        const auto index = static_cast<int>(row);
        m_TargetsScore[row]->SetItem(GetRankText(index, entries[row].name, entries[row].score), index + 1,
                                     index == rankIndex);
    }

    m_ScoreText->SetText(Format(ToLanguage("UI_Ranking_ScoreFormat1"), benchmark.GetMyScore()));
    // Index 4 still reads as rank 5; from 5 on the text for being outside the list is used.
    m_RankOrderText->SetText(rankIndex < kRows
                                 ? Format(ToLanguage("UI_Ranking_RankOrderIn1_5_Format1"), rankIndex + 1)
                                 : ToLanguage("UI_Ranking_RankOrderOut_Format1"));
}

} // namespace quorin
