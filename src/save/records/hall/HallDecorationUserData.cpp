/*
 * Keeps the owned decorations in a map by id, and beside it a map from slot name to the id in use.
 * The first is filled from the stored list after a load and written back to it before a save.
 * Owning comes before using: AddDec enters the item, and UseDecoration accepts it once its
 * delivery time has run out. The config row names the slot of an id, so an id without a row can be
 * neither added nor used.
 */
#include "save/records/hall/HallDecorationUserData.h"

#include "config/hall/HallDecoratCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "core/tools/Tools.h"
#include "economy/rules/ConditionHelper.h"
#include "save/GameDataManager.h"
#include "save/records/RecordItems.h"

namespace quorin {

namespace {

const HallDecorateCfg* DecorationRow(std::string_view id) {
    return GameDataManager::HallDecoratCfgs().FindConfig(id);
}

} // namespace

// The cooldown is stored inside its decoration, so saving it writes the whole record.
void HallDecorationUserDataArgs_DeliverCD::SaveData() {
    GameDataManager::HallDecorationUserData().SaveData();
}

HallDecorateTypeEnum HallDecorationUserDataArgs::decType() const {
    const HallDecorateCfg* row = DecorationRow(ID);
    return row ? row->GetDecType() : HallDecorateTypeEnum::Null;
}

bool HallDecorationUserDataArgs::isEquiping() const {
    return GameDataManager::HallDecorationUserData().IsUsed(ID);
}

void HallDecorationUserData::OnLoadFailAndNew() {
    // Starting pieces come without a delivery time, because UseDecoration refuses a piece that is
    // still on its way.
    for (const std::string& id : GameDataManager::GameSetting().DefaultDecorationsIDs) {
        if (AddDec(id, false))
            UseDecoration(id);
    }
}

void HallDecorationUserData::AfterLoaded() {
    for (const HallDecorationUserDataArgs& item : decorationsData)
        Decorations[item.ID] = item;
    // The map holds one item per id and the last entry wins: a list of A, B, A leaves 2 items
    // against 3 entries, so the shorter list is saved.
    const bool hadDuplicates = Decorations.size() != decorationsData.size();
    // A slot that names a decoration which the tables lack or the player does not own, as after a save
    // from a broken or newer version, gets its starting piece back: a hall without its counter or its door
    // cannot be played.
    bool isMended = false;
    for (const std::string& id : GameDataManager::GameSetting().DefaultDecorationsIDs) {
        const HallDecorateCfg* row = DecorationRow(id);
        const std::string* usedID = row ? usingDecorations.Find(row->DecType) : nullptr;
        // Passes over a default without a row, a slot that has no entry, and a slot whose piece is
        // both known and owned.
        if (!usedID || (DecorationRow(*usedID) && Decorations.contains(*usedID)))
            continue;
        // Writes to both maps directly, since AddDec and UseDecoration would broadcast events in
        // the middle of a load.
        GetOrNewItem(Decorations, id);
        usingDecorations[row->DecType] = id;
        isMended = true;
    }
    if (hadDuplicates || isMended)
        SaveData();
}

void HallDecorationUserData::BeforeSave() {
    // The list still holds what the load or the last save put there; without the clear each item
    // would be stored again.
    decorationsData.clear();
    for (const auto& [id, item] : Decorations)
        decorationsData.push_back(item);
}

bool HallDecorationUserData::AddDec(const std::string& decID, bool hasDeliverCD) {
    const HallDecorateCfg* row = DecorationRow(decID);
    // An owned piece is turned away before its item is touched, so a second call cannot restart a
    // delivery.
    if (!row || Decorations.contains(decID))
        return false;
    HallDecorationUserDataArgs& item = GetOrNewItem(Decorations, decID);
    if (hasDeliverCD)
        item.DeliverCD.SetIntoCD(row->DeliverSecond);
    // Sent when the item is already in the map, so a handler that asks HasDecoration gets true.
    MEventCentre::Broadcast(MEventType::OnAddDecoratSuc, OnAddDecoratSucArgs{decID});
    return true;
}

bool HallDecorationUserData::UseDecoration(const std::string& id) {
    const HallDecorateCfg* row = DecorationRow(id);
    if (!row)
        return false;
    const HallDecorationUserDataArgs* item = FindDec(id);
    if (!item) {
        LLog::e("", "尝试使用物品，但是尚未拥有该物品ID=" + id);
        return false;
    }
    // Choosing the piece that already stands there changes nothing and sends no event.
    if (IsUsed(id) || item->DeliverCD.GetCDTimeRemain() > 0)
        return false;
    // A slot holds one id. The former piece loses its place but stays in Decorations, so it can be
    // chosen again.
    usingDecorations[row->DecType] = id;
    MEventCentre::Broadcast(MEventType::OnUseDecoratSuc,
                            OnUseDecoratSucArgs{.ID = id, .HallDecorateType_ = row->GetDecType()});
    return true;
}

bool HallDecorationUserData::HasDecoration(std::string_view id) const {
    if (id.empty())
        return false;
    if (Decorations.contains(id))
        return true;
    // The check below is a developer's; a banner asks this of the same id on every frame.
    if (!Tools::IsDev())
        return false;
    // Reports a slot that names a piece the player does not own; the answer stays false.
    for (const auto& [slot, usedID] : usingDecorations) {
        if (usedID == id)
            LLog::e("", Format("拥有物品未包含 ID={0} ，但是使用物品中却包含了", id));
    }
    return false;
}

bool HallDecorationUserData::IsUsed(std::string_view id) const {
    const HallDecorateCfg* row = HasDecoration(id) ? DecorationRow(id) : nullptr;
    // The slot comes from the row, and the id must match what stands in it. An id that a slot
    // names without being owned never gets this far, as HasDecoration has already failed.
    const std::string* usedID = row ? usingDecorations.Find(row->DecType) : nullptr;
    return usedID && *usedID == id;
}

std::optional<std::string> HallDecorationUserData::GetUsedDecoration(HallDecorateTypeEnum decType) const {
    // UseDecoration files ids under the row's DecType text, so the enum's name has to be spelled
    // the same for this lookup to hit.
    const std::string* usedID = usingDecorations.Find(EnumName(decType));
    return usedID && HasDecoration(*usedID) ? std::optional(*usedID) : std::nullopt;
}

bool HallDecorationUserData::CheckFind(std::string_view id) {
    const HallDecorateCfg* row = DecorationRow(id);
    return row && ConditionHelper::IsMeetCondition(row->Finds);
}

HallDecStateEnum HallDecorationUserData::CheckState(std::string_view goodsID) const {
    // The order matters, as a piece in use is also an owned one. Of the owned rest, 40 seconds of
    // delivery left gives Deliver and 0 gives HasBuy; the shop's conditions count only for a piece
    // not owned.
    if (IsUsed(goodsID))
        return HallDecStateEnum::Using;
    if (const HallDecorationUserDataArgs* item = Decorations.Find(goodsID))
        return item->DeliverCD.GetCDTimeRemain() > 0 ? HallDecStateEnum::Deliver : HallDecStateEnum::HasBuy;
    return CheckFind(goodsID) ? HallDecStateEnum::NeedBuy : HallDecStateEnum::Unfind;
}

std::vector<HallDecorationUserDataArgs*> HallDecorationUserData::GetList_Purchased() {
    return ItemsOf(Decorations);
}

} // namespace quorin
