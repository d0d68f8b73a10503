#pragma once

#include "engine/tween/Tween.h"
#include "subbranch/rivals/SubbranchShopManagerUtility.h"
#include "ui/popups/StackPopBase.h"

#include <string>
#include <vector>

namespace quorin {

class GoodsItems;
class Text;
class UIButton;

/// The shards that a hire can draw, the highest rank first; those whose condition does not hold yet are
/// covered and say why. The first opening of a game explains the draw.
class StackPop_DebrisItemsGrid_4 : public StackPopBase {
public:
    static Ref<StackPop_DebrisItemsGrid_4> Open(std::vector<SubbranchShopManagerDebrisModel> pool);
    static Ref<StackPop_DebrisItemsGrid_4> ShowMorePop(std::vector<SubbranchShopManagerDebrisModel> pool) {
        return Open(std::move(pool));
    }

private:
    FIELDS(m_Topic, m_Cells, m_Masks, m_InfoMask, m_InfoPanel, m_InfoButton, m_HideInfoButton)

    void OnEnable() override;
    void OnDisable() override;
    void Opened() override;
    void OnClickCell(std::size_t cell);
    void ShowInfo();
    void HideInfo();

    Ref<Text> m_Topic;
    std::vector<Ref<GoodsItems>> m_Cells;
    std::vector<Ref<UIButton>> m_Masks;
    Ref<Node> m_InfoMask;
    Ref<Node> m_InfoPanel;
    Ref<UIButton> m_InfoButton;
    Ref<UIButton> m_HideInfoButton;
    std::vector<std::string> m_LockedText;
    Tween m_InfoTween;
};

} // namespace quorin
