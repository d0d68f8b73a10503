/*
 * Reads and raises the levels of the four runes, and finds season awards by id. RuneLevelField
 * maps a rune to its member, so the level methods share one switch.
 */
#include "save/records/esports/MOBAUserData.h"

#include "config/moba/NewMOBARuneLevelUpCfgs.h"
#include "save/GameDataManager.h"
#include "save/records/RecordItems.h"

namespace quorin {

namespace {

/// Null for a value that is no rune.
int MOBAUserData::* RuneLevelField(MOBARuneEnum type) {
    switch (type) {
    case MOBARuneEnum::operation:
        return &MOBAUserData::operation;
    case MOBARuneEnum::support:
        return &MOBAUserData::support;
    case MOBARuneEnum::consciousness:
        return &MOBAUserData::consciousness;
    case MOBARuneEnum::coordination:
        return &MOBAUserData::coordination;
    }
    return nullptr;
}

} // namespace

int MOBAUserData::GetLevel(MOBARuneEnum type) const {
    const auto level = RuneLevelField(type);
    return level ? this->*level : 0;
}

bool MOBAUserData::HasLevelBy(MOBARuneEnum type, int plus) const {
    // A rise is all or nothing: at level 4 with plus 2, a row for level 6 must exist, even if
    // there is one for 5.
    return RuneLevelField(type) &&
           GameDataManager::NewMOBARuneLevelUpCfgs().FindConfigByType(type, GetLevel(type) + plus);
}

void MOBAUserData::AddLevel(MOBARuneEnum type, int plus) {
    if (!HasLevelBy(type, plus))
        return;
    // HasLevelBy has already ruled out a null member pointer, which must not be dereferenced here.
    this->*RuneLevelField(type) += plus;
    // Listeners run after the level has changed but before it is saved.
    onUpdateRuneLevel(type);
    SaveData();
}

const NewMOBARankAward* MOBAUserData::GetAwardGoodsById(std::string_view id) const {
    return FindItem(fixedRankAward, &NewMOBARankAward::ID, id);
}

} // namespace quorin
