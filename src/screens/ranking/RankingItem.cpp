/*
 * Fills one ranking row; the overload with a rank sets text and frame through the shorter one,
 * then picks the medal.
 */
#include "screens/ranking/RankingItem.h"

#include "core/language/ToLanguage.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"

namespace quorin {

REGISTER_COMPONENT(RankingItem)

void RankingItem::SetItem(const std::string& text, bool isSelect) {
    m_Text->SetText(ToLanguage(text));
    m_Frame->SetActive(isSelect);
}

void RankingItem::SetItem(const std::string& text, int rank, bool isSelect) {
    SetItem(text, isSelect);
    // Rank 2 shows only the second icon; a rank past the list hides them all.
    for (std::size_t i = 0; i < RankingIcons.size(); ++i)
        RankingIcons[i]->SetActive(static_cast<int>(i) + 1 == rank);
}

} // namespace quorin
