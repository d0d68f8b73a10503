/*
 * Records unlocked skins with their expiry and worn flag, and judges expiry against the server's
 * time.
 */
#include "save/records/hall/HallSkinUserData.h"

#include "core/text/Conversions.h"
#include "engine/base/Saturate.h"
#include "save/records/RecordItems.h"
#include "save/time/TimeHelper.h"

namespace quorin {

void HallSkinUserData::SetBuySkin(const std::string& id, std::string expTime) {
    HallSkinItem* skin = FindItem(dataList, &HallSkinItem::ID, id);
    if (!skin)
        skin = &dataList.emplace_back();
    *skin = {.ID = id, .ExpirationTime = std::move(expTime)};
    SaveData();
}

void HallSkinUserData::SetOnOff(std::string_view id, bool flag) {
    if (HallSkinItem* skin = FindItem(dataList, &HallSkinItem::ID, id))
        skin->IsOff = flag ? 1 : 0;
    SaveData();
}

HallSkinItem* HallSkinUserData::GetBuySkin() {
    if (dataList.empty())
        return nullptr;
    if (GetCDTimeRemain() > 0)
        return &dataList.front();
    // Asking is what takes an expired skin off; the change is not saved here.
    dataList.front().IsOff = 0;
    return nullptr;
}

std::int64_t HallSkinUserData::GetCDTimeRemain() const {
    if (dataList.empty())
        return 0;
    // An expiry of 1000 at time 1030 gives -30. Saturating keeps an extreme stored number from
    // overflowing.
    return SaturatingSubtract(ToLong(dataList.front().ExpirationTime), TimeHelper::GetServerTime_Now());
}

} // namespace quorin
