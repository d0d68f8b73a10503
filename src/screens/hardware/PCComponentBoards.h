#pragma once

#include "core/base/GameBase.h"
#include "core/base/ISetData.h"
#include "save/models/DataGroups.h"

#include <optional>
#include <string>

namespace quorin {

class DisplayObjectGroup;
class GoodsItemsGroup;
class PreinstallButton;
class StackPopBase;
class Text;
class UIDescriptionLines;

/// A part of the popup that sells one model. It is told the model by id or by a data group.
class PCComponentBoard : public GameBase, public ISetData {
public:
    void SetID(const std::string& targetID) override;
    virtual void SetData(const PcComponentDataGroup& dataGroup);
    virtual void UpdateItem() = 0;

protected:
    /// Empty until the board is told its model.
    std::optional<PcComponentDataGroup> DataGroup_;
};

/// The purchase itself: for coins, or for an advert that makes up for missing coins. Models that are in use
/// or outgrown say so instead.
class PCComonentButtonAreaInfoBorad : public PCComponentBoard {
public:
    /// Only the id is taken: the group is built afresh.
    void SetData(const PcComponentDataGroup& dataGroup) override;
    void UpdateItem() override;

    PreinstallButton& GetPurchaseButton() const { return *PurchaseButton_; }
    PreinstallButton& GetFixCoinButton() const { return *m_FixCoinButton; }

    void OnClickButton();
    void OnClick_FixCoinButton();

private:
    FIELDS(DiffStyle_, DisableText_, BasePop_, PurchaseButton_, m_FixCoinButton)

    void OnEnable() override;
    void OnDisable() override;
    void SetFixCoinVisible(bool isAllowFixCoin);
    void OpenCheckPannel();
    void OnCheckPanel();

    /// "Able" or "Disable".
    Ref<DisplayObjectGroup> DiffStyle_;
    Ref<Text> DisableText_;
    Ref<StackPopBase> BasePop_;
    Ref<PreinstallButton> PurchaseButton_;
    Ref<PreinstallButton> m_FixCoinButton;
    std::string m_ReadID;
};

/// What a model asks of the cafe before it can be bought.
class PCComonentConditionAreaInfoBorad : public PCComponentBoard {
public:
    void UpdateItem() override;

private:
    FIELDS(Affect_)

    Ref<UIDescriptionLines> Affect_;
};

/// The materials that a model costs besides its coins.
class PCComonentConsumeAreaInfoBorad : public PCComponentBoard {
public:
    void UpdateItem() override;

private:
    FIELDS(AbleConsumes_)

    Ref<GoodsItemsGroup> AbleConsumes_;
};

} // namespace quorin
