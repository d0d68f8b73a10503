#pragma once

#include "ui/popups/StackPopBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

class Text;

/// One row of a ranking. The player's own is framed.
class RankingItem : public GameBase {
public:
    void SetItem(const std::string& text, bool isSelect);
    /// Also shows the icon of the rank, counted from 1; none outside the icons.
    void SetItem(const std::string& text, int rank, bool isSelect);

private:
    FIELDS(m_Text, m_Frame, RankingIcons)

    Ref<Text> m_Text;
    Ref<Node> m_Frame;
    std::vector<Ref<Node>> RankingIcons;
};

/// A competitor of the ranking, or the player among them.
struct RankEntry {
    std::string name;
    std::string score;
};

/// The cafe's benchmark score among five rival cafes of its size.
class StackPop_RankingList : public StackPopBase {
public:
    static constexpr int kRows = 5;

    /// The rivals in their order, with the player put in at his place; six entries.
    static std::vector<RankEntry> RankEntries(const std::vector<std::string>& rivalNames,
                                              const std::vector<std::int64_t>& rivalScores, RankEntry player,
                                              int rankIndex);
    static std::string GetRankText(int index, const std::string& name, const std::string& score);
    void UpdateUI();

private:
    FIELDS(m_TargetsScore, m_AverageScore, m_ScoreText, m_RankOrderText)

    PopName ParentPop() const override { return PopName::Pop_PCLevelUp; }
    void OnBuilt() override;
    void Opened() override { UpdateUI(); }

    std::vector<Ref<RankingItem>> m_TargetsScore;
    Ref<Text> m_AverageScore;
    Ref<Text> m_ScoreText;
    Ref<Text> m_RankOrderText;
};

} // namespace quorin
