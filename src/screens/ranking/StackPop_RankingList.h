#pragma once

#include "ui/popups/StackPopBase.h"

#include <string>
#include <vector>

namespace quorin {

class RankingItem;
class Text;

/// How the player's PCs compare with five rival cafes, by run score.
class StackPop_RankingList : public StackPopBase {
public:
    static std::string GetRankText(int index, const std::string& name, const std::string& score);

private:
    FIELDS(m_TargetsScore, m_AverageScore, m_ScoreText, m_RankOrderText)

    void Opened() override { UpdateUI(); }
    void UpdateUI();

    std::vector<Ref<RankingItem>> m_TargetsScore;
    Ref<Text> m_AverageScore;
    Ref<Text> m_ScoreText;
    Ref<Text> m_RankOrderText;
};

} // namespace quorin
