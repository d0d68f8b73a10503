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
    StaffStateEnum GetState() const { return State_; }

private:
    FIELDS(Visible_, Name_, m_LvText, m_LevelPurchaseStateText, WorkState_, WorkReaminTime_, Price_,
           LvUpPrice_, Icon_, m_LvUpBar, Button_, Group_, m_LockCaption, m_Introduce)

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

    Ref<Node> Visible_;
    Ref<Text> Name_;
    Ref<Text> m_LvText;
    Ref<Text> m_LevelPurchaseStateText;
    Ref<Text> WorkState_;
    Ref<Text> WorkReaminTime_;
    Ref<CustomImageText> Price_;
    Ref<CustomImageText> LvUpPrice_;
    Ref<Image> Icon_;
    Ref<ProgressBar> m_LvUpBar;
    Ref<UIButton> Button_;
    /// A look for each `StaffStateEnum`.
    Ref<DisplayObjectGroup> Group_;
    /// What it takes before the shop shows him.
    OptionalRef<CustomImageText> m_LockCaption;
    /// What he does, where the wait for his next promotion is not shown.
    OptionalRef<Text> m_Introduce;

    StaffStateEnum State_ = StaffStateEnum::Null;
    std::string m_ReadID;
};

} // namespace quorin
