#pragma once

#include "core/base/ISetData.h"
#include "core/enums/HallEnums.h"
#include "ui/popups/StackPopBase.h"
#include "ui/widgets/text/UIDescriptionLines.h"

#include <optional>
#include <string>
#include <vector>

namespace quorin {

class DoubleEffects;
class PCGameInfoBorad;
class PreinstallButton;
class Text;
struct GameLVs;
struct PCGameDataGroup;

/// Sells a PC game, and then its levels.
class StackPop_BuyGame : public StackPopBase, public ISetData {
public:
    static Ref<StackPop_BuyGame> Open(const std::string& gameID);

    void SetID(const std::string& targetID) override;
    void UpdateRender();
    PreinstallButton& GetPurchaseButton() const { return *PurchaseButton_; }

private:
    FIELDS(ButtonFieldDiff_, PCGameInfoBorad_, m_SingleDescripion, m_DoubleDesc, m_DiffLevelUp, Desc2_,
           PurchaseButton_, AdsPurchaseButton_, m_Level)

    void OnCreate() override;
    void Opened() override;
    void Closed() override;

    static std::vector<UIDescriptionLinesInfo> GetDesc(const GameLVs* lv, bool removeLines);
    void SetDesc(const PCGameDataGroup& game);
    /// The line for what a level takes. If it is unmet, a tap on it leads to where it can be met.
    std::optional<UIDescriptionLinesInfo> DescribeCondition(const GameLVs& lv);
    void UpdateButtonView();
    void SetNeedCoinCallback(bool isAllowFixCoin);

    void OnClick();
    void OnRewardClick();
    void LeadToDecorations();
    void LeadToUpgrades();

    /// The buttons of each `PCGameStateEnum`.
    Ref<DisplayObjectGroup> ButtonFieldDiff_;
    Ref<PCGameInfoBorad> PCGameInfoBorad_;
    Ref<UIDescriptionLines> m_SingleDescripion;
    Ref<DoubleEffects> m_DoubleDesc;
    /// "Single" describes one level; "Double" sets the next beside it.
    Ref<DisplayObjectGroup> m_DiffLevelUp;
    Ref<UIDescriptionLines> Desc2_;
    Ref<PreinstallButton> PurchaseButton_;
    Ref<PreinstallButton> AdsPurchaseButton_;
    Ref<Text> m_Level;

    std::string m_GameID;
    PCGameStateEnum State_ = PCGameStateEnum::Null;
};

} // namespace quorin
