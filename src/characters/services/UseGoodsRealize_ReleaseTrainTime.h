#pragma once

#include "core/enums/ESportsEnums.h"
#include "economy/operations/UseConsumeGoodsItemOperation.h"

#include <optional>
#include <string>

namespace quorin {

struct GoodsAffectInESportsCfg;

/// Port: the training page that the player has open in the e-sports wing.
class OpenTrainingArea {
public:
    virtual ~OpenTrainingArea() = default;
    /// Its area; nothing while no training page is open.
    virtual std::optional<ESportsAreaTypeEnum> GetOpenTrainingArea() const = 0;
};

/// An item that cuts the training of the member in the open training area short. Each item is a class
/// that names itself, and is bound with REALIZE_GOODS:
///
///     class UseGoodsRealize_item1001 final : public UseGoodsRealize_ReleaseTrainTime {
///     public:
///         UseGoodsRealize_item1001() : UseGoodsRealize_ReleaseTrainTime("item1001") {}
///     };
///     REALIZE_GOODS(UseGoodsRealize_item1001, "item1001")
class UseGoodsRealize_ReleaseTrainTime : public IUseConsumeRealize {
public:
    bool CanUse() override;
    bool Use() override;

    bool showMessage = true;

protected:
    /// Looks up the item's row and the open area at once: the item applies to where the player is.
    explicit UseGoodsRealize_ReleaseTrainTime(std::string itemID);

    const std::string m_ItemID;
    ESportsAreaTypeEnum m_Type = ESportsAreaTypeEnum::Nil;
    const GoodsAffectInESportsCfg* m_Item = nullptr;
};

} // namespace quorin
