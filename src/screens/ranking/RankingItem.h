#pragma once

#include "core/base/GameBase.h"

#include <string>
#include <vector>

namespace quorin {

class Text;

/// One line of a ranking: its words, a frame when it is the player's, and a medal for the first places.
class RankingItem : public GameBase {
public:
    void SetItem(const std::string& text, bool isSelect);
    /// Shows the medal of that place, if there is one.
    void SetItem(const std::string& text, int rank, bool isSelect);

private:
    FIELDS(m_Text, m_Frame, RankingIcons)

    Ref<Text> m_Text;
    Ref<Node> m_Frame;
    /// The first is for first place.
    std::vector<Ref<Node>> RankingIcons;
};

} // namespace quorin
