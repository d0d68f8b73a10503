#pragma once

#include "engine/base/NamedEnum.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/popups/PopBase.h"

#include <string>
#include <vector>

namespace quorin {

class SubbranchShopManagerView;
class Text;

/// Choosing for an empty floor, or changing the manager of a manned one.
NAMED_ENUM(SelectListMode, Select, Change)

/// The owned managers, highest rank first, for one floor: those whose skill suits its trade are marked, and
/// the floor's income per cycle stands below. A choice opens the manager's card, or the swap.
class Pop_SubbranchShopManagerSelectList : public PopBase {
public:
    /// `onChange` runs after every change of the floor's manager made from here.
    static Ref<Pop_SubbranchShopManagerSelectList> Open(SubbranchCity city, int floor,
                                                        SelectListMode mode = SelectListMode::Select,
                                                        Callback<> onChange = {});
    void RefreshView();
    const std::vector<Ref<SubbranchShopManagerView>>& GetCells() const { return m_Cells; }

private:
    FIELDS(m_Topic, m_RoomName, m_Income, m_Cells, m_Empty)

    void OnEnable() override;
    void OnDisable() override;
    void TakePending();
    void OnClickCell(std::size_t cell);
    void OnChanged();

    Ref<Text> m_Topic;
    Ref<Text> m_RoomName;
    Ref<Text> m_Income;
    std::vector<Ref<SubbranchShopManagerView>> m_Cells;
    Ref<Node> m_Empty;
    SubbranchCity m_City = SubbranchCity::ChengDu;
    int m_Floor = 0;
    SelectListMode m_Mode = SelectListMode::Select;
    Callback<> m_OnChange;
};

} // namespace quorin
