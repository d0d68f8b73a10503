#pragma once

#include "core/enums/HallEnums.h"
#include "engine/base/OrderedMap.h"
#include "save/files/BaseUserData.h"
#include "save/time/IUserDataCD.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class HallDecorationUserDataArgs_DeliverCD final : public IUserDataCD {
public:
    FIELDS(CompleteTimestamp, CDRecoverCycle)

    void SaveData() override;
};

/// One decoration that the player owns.
struct HallDecorationUserDataArgs {
    FIELDS(ID, DeliverCD)

    /// `Null` when the table has no such decoration.
    HallDecorateTypeEnum decType() const;
    bool isEquiping() const;

    std::string ID;
    HallDecorationUserDataArgs_DeliverCD DeliverCD;
};

/// The decorations owned, and the one that stands in each slot of the hall and the VIP room.
class HallDecorationUserData final : public BaseUserData<HallDecorationUserData> {
public:
    void OnLoadFailAndNew() override;
    void AfterLoaded() override;

    /// False for one that is owned or unknown. The caller saves.
    bool AddDec(const std::string& decID, bool hasDeliverCD);
    /// Puts an owned and delivered decoration into its slot; false if nothing changed. The caller saves.
    bool UseDecoration(const std::string& id);

    bool HasDecoration(std::string_view id) const;
    HallDecorationUserDataArgs* FindDec(std::string_view decID) { return Decorations.Find(decID); }
    bool IsUsed(std::string_view id) const;
    /// The id of the owned decoration in the slot; nothing for an empty slot.
    std::optional<std::string> GetUsedDecoration(HallDecorateTypeEnum decType) const;
    /// Whether the shop reveals it.
    static bool CheckFind(std::string_view id);
    HallDecStateEnum CheckState(std::string_view goodsID) const;
    /// In the order of purchase.
    std::vector<HallDecorationUserDataArgs*> GetList_Purchased();

private:
    FIELDS(decorationsData, usingDecorations)

    void BeforeSave() override;

    /// The stored form of `Decorations`, current only during a load or a save.
    std::vector<HallDecorationUserDataArgs> decorationsData;
    /// Decoration ids by the name of their slot.
    OrderedMap<std::string, std::string> usingDecorations;
    OrderedMap<std::string, HallDecorationUserDataArgs> Decorations;
};

} // namespace quorin
