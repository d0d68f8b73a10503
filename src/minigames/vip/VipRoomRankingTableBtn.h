#pragma once

#include "core/base/GameBase.h"
#include "engine/base/Callback.h"

#include <string>

namespace quorin {

class Text;

/// A tab of the VIP leaderboards: a game's icon and name, lit while its board is shown.
class VipRoomRankingTableBtn : public GameBase {
public:
    void SetInfo(const std::string& btnText, int index, const std::string& iconName, Callback<int> onClick);
    void Btn_OnClick();
    void Select();
    void CancelSelect();
    bool IsSelect() const { return m_IsSelect; }

private:
    FIELDS(m_BtnText, m_SelectImg)

    void OnEnable() override;
    void OnDisable() override;

    Ref<Text> m_BtnText;
    /// Holds a label named "Text" that repeats the name.
    Ref<Node> m_SelectImg;
    int m_index = -1;
    Callback<int> m_OnClick;
    bool m_IsSelect = false;
};

} // namespace quorin
