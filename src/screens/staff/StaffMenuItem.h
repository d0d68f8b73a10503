#pragma once

#include "core/base/GameBase.h"
#include "engine/base/NamedEnum.h"
#include "ui/pages/IScrollViewItem.h"

#include <optional>
#include <string>

namespace quorin {

class CustomImageText;
class DisplayObjectGroup;
class Image;
class ProgressBar;
class Text;
class UIButton;
struct ModelCountdownInfo;
struct StaffDataGroup;

/// What a staff card shows.
NAMED_ENUM(StaffStateEnum, Null = 0, Unfind = 1, NeedBuy = 2, HasBuy = 3, LevelMax = 4)

/// A member of staff in the menu: who he is, his level and price, and what his shift is doing now. A tap
/// opens his page, where he is hired and promoted.
class StaffMenuItem : public GameBase, public IScrollViewItem {
public:
    static constexpr const char* c_RepareMan = "staff_1006";

    /// `data` is a staff id, or nothing for an empty slot.
    void UpdateItem(int index, const std::any& data) override;
    void SetID(const std::string& id);
    void UpdateItem();

    static StaffStateEnum CheckState(const std::string& goodsID);
    /// Whether the shop shows him; if not, with `showMessage`, tells the player what it takes.
    static bool CheckFinds(const std::string& id, bool showMessage);

    void OnClick();
    const std::string& GetID() const { return m_ReadID; }
    StaffStateEnum GetState() const { return _State; }

private:
    FIELDS(_Visible, _Name, m_LvText, m_LevelPurchaseStateText, _WorkState, _WorkReaminTime, _Price,
           _LvUpPrice, _Icon, m_LvUpBar, _Button, _Group, m_LockCaption, m_Introduce)

    void OnCreate() override;
    void OnEnable() override { UpdateItem(); }
    void OnDestroy() override;
    void OnUpdate() override;

    void OnClicked();
    void UpdateButtonConsume();
    void UpdateWorkDuration(const ModelCountdownInfo& info);
    void UpdateWorkRestCD(const ModelCountdownInfo& info);
    /// Shows a shift's time left, cutting back one that is longer than his level allows.
    void ShowSkillTime(const ModelCountdownInfo& info, bool isWorking);
    void Hide();

    Ref<Node> _Visible;
    Ref<Text> _Name;
    Ref<Text> m_LvText;
    Ref<Text> m_LevelPurchaseStateText;
    Ref<Text> _WorkState;
    Ref<Text> _WorkReaminTime;
    Ref<CustomImageText> _Price;
    Ref<CustomImageText> _LvUpPrice;
    Ref<Image> _Icon;
    Ref<ProgressBar> m_LvUpBar;
    Ref<UIButton> _Button;
    /// A look for each `StaffStateEnum`.
    Ref<DisplayObjectGroup> _Group;
    /// What it takes before the shop shows him.
    OptionalRef<CustomImageText> m_LockCaption;
    /// What he does, where the wait for his next promotion is not shown.
    OptionalRef<Text> m_Introduce;

    StaffStateEnum _State = StaffStateEnum::Null;
    std::string m_ReadID;
};

} // namespace quorin
