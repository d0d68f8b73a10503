#pragma once

#include "ui/popups/PopBase.h"

#include <vector>

namespace quorin {

class BagGrid_4;
class SubbranchShopManagerView;
class Text;
class UIButton;

/// Every manager of the chain on one page, owned ones first; on the other, the shards in the bag. A tap on
/// an owned manager opens his level-up.
class Pop_SubbranchShopManagerInfoList : public PopBase {
public:
    static Ref<Pop_SubbranchShopManagerInfoList> Open();
    void TurnToggle(int index);
    const std::vector<Ref<SubbranchShopManagerView>>& GetCells() const { return m_Cells; }

private:
    FIELDS(m_Pages, m_PageLooks, m_ShopManagerSVTran, m_ShopManagerDebrisSVTran, m_Cells, m_DebrisGrid,
           m_NoDebris, m_Owned)

    void OnEnable() override;
    void OnDisable() override;
    void FillManagers();
    void FillDebris();
    void OnClickCell(std::size_t cell);

    std::vector<Ref<UIButton>> m_Pages;
    std::vector<Ref<Node>> m_PageLooks;
    Ref<Node> m_ShopManagerSVTran;
    Ref<Node> m_ShopManagerDebrisSVTran;
    std::vector<Ref<SubbranchShopManagerView>> m_Cells;
    /// The shards held, four to a row.
    Ref<BagGrid_4> m_DebrisGrid;
    Ref<Node> m_NoDebris;
    Ref<Text> m_Owned;
    int m_Page = -1;
};

/// Every manager of the chain, owned ones first, where a lost duel sends the player to strengthen them: a
/// tap on an owned manager opens his level-up.
class Pop_SubbranchShopManagerList : public PopBase {
public:
    static Ref<Pop_SubbranchShopManagerList> Open();
    const std::vector<Ref<SubbranchShopManagerView>>& GetCells() const { return m_Cells; }

private:
    FIELDS(m_Cells, m_Owned)

    void OnEnable() override;
    void OnDisable() override;
    void FillManagers();

    std::vector<Ref<SubbranchShopManagerView>> m_Cells;
    Ref<Text> m_Owned;
};

} // namespace quorin
