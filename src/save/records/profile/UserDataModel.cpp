/*
 * Derives the idle income of the hall and the VIP room, and keeps the profile's login count,
 * leaving time and shown name. The two place-award records store no rate or cap of their own: each
 * call asks AffectHelper again, so a change in the totals shows at once. Their SaveData saves the
 * whole profile, of which they are fields.
 */
#include "save/records/profile/UserDataModel.h"

#include "core/language/LanguageManager.h"
#include "core/lifecycle/GameLifecycle.h"
#include "economy/rules/AffectHelper.h"
#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <string_view>

namespace quorin {

namespace {

// A default name stored in a language that is not listed here would be shown as it was stored.
constexpr MultiLanguageType kLanguages[] = {MultiLanguageType::Chinese, MultiLanguageType::English,
                                            MultiLanguageType::German,  MultiLanguageType::Russian,
                                            MultiLanguageType::French,  MultiLanguageType::Japanese,
                                            MultiLanguageType::Korean};

std::string DefaultNameIn(MultiLanguageType language) {
    const LanguageManager& texts = LanguageManager::Instance();
    return texts.GetText("豪华", language) + texts.GetText("Common_ForceNameSuffix", language);
}

/// Earlier versions wrote the given name with a blank between its words ("Deluxe Cafe"), which the name field
/// refuses; saves may still hold it so.
bool IsSameNameBarBlanks(std::string_view a, std::string_view b) {
    // Only the plain space is skipped; letter case and all other characters must still match.
    const auto blanks = [](char c) { return c == ' '; };
    return std::ranges::equal(a | std::views::filter(std::not_fn(blanks)),
                              b | std::views::filter(std::not_fn(blanks)));
}

// The totals are per minute. The cast comes before the division to keep the fraction: 90 a minute
// gives 1.5 a second, not 1.
float PerSecondTotal(AffectTypeEnum perMinuteAffect) {
    return static_cast<float>(AffectHelper::GetPurchasedAwardTotal(perMinuteAffect)) / 60;
}

} // namespace

std::int64_t HallPlaceAwardUserData::GetLimitAwardCount() const {
    return AffectHelper::GetPurchasedAwardTotal(AffectTypeEnum::placeAwardLimit);
}

float HallPlaceAwardUserData::GetPerSecondAward() const {
    return PerSecondTotal(AffectTypeEnum::placeAward);
}

void HallPlaceAwardUserData::SaveData() {
    GameDataManager::UserDataModel().SaveData();
}

std::int64_t VIPPlaceAwardUserData::GetLimitAwardCount() const {
    constexpr std::int64_t kLowestLimit = 5;
    // A total of 3 still gives a cap of 5, while 8 gives 8.
    return std::max(kLowestLimit, AffectHelper::GetPurchasedAwardTotal(AffectTypeEnum::vipPlaceAwardLimit));
}

float VIPPlaceAwardUserData::GetPerSecondAward() const {
    return PerSecondTotal(AffectTypeEnum::vipPlaceAward);
}

std::int64_t VIPPlaceAwardUserData::GetMinuteAward() const {
    return AffectHelper::GetPurchasedAwardTotal(AffectTypeEnum::vipPlaceAward);
}

void VIPPlaceAwardUserData::SaveData() {
    GameDataManager::UserDataModel().SaveData();
}

void UserDataModel::AfterLoaded() {
    // At the largest int the count stays there instead of overflowing.
    LoginTimes = SaturatingAdd(LoginTimes, 1);
}

void UserDataModel::RecordAFKTime() {
    // If the server time is unknown, the earlier stamp stays.
    if (GameLifecycle::HasEnteredHall())
        LastAFKTimeStamp = GameDataManager::GetServerTimeStamp().value_or(LastAFKTimeStamp);
}

std::int64_t UserDataModel::GetLastAFKTimeStamp() {
    // 0 stands for "never left". If the time is unknown it stays 0, so the next call tries again.
    if (LastAFKTimeStamp == 0)
        LastAFKTimeStamp = GameDataManager::GetServerTimeStamp().value_or(0);
    return LastAFKTimeStamp;
}

std::string UserDataModel::DefaultName() {
    return DefaultNameIn(LanguageManager::Instance().Language);
}

std::string UserDataModel::GetShownName() const {
    if (Name.empty())
        return Name;
    // A player who typed the default name himself is matched too, and sees it change with the
    // language.
    for (const MultiLanguageType language : kLanguages)
        if (IsSameNameBarBlanks(Name, DefaultNameIn(language)))
            return DefaultName();
    return Name;
}

} // namespace quorin
