/*
 * Sums one kind of effect over the decorations the player has bought, and turns a single effect
 * into a sentence in the player's language. Effects carry their type and value as text, so the
 * type is parsed to an enum, the enum picks a text id, and the value fills the placeholder. An
 * effect with no text id is logged and worded as having no effect.
 */
#include "economy/rules/AffectHelper.h"

#include "config/hall/HallDecoratCfgs.h"
#include "config/vip/VipGameCfgs.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"

#include <string_view>

namespace quorin {

namespace {

/// Empty for an effect that the player is not told of.
std::string_view AffectTextID(AffectTypeEnum type) {
    using enum AffectTypeEnum;
    switch (type) {
    case PCUseTimeReduce:
        return "timebuff_Format1";
    case placeAward:
        return "minmoney_Format1";
    case vipPlaceAward:
        return "UI_VIPRoomPlaceAward_Format1";
    case simpleConsumePayCoin:
        return "simpleConsumePayCoin_Format1";
    case barCounterWorkInterval:
        return "workinterval_Format1";
    case placeAwardLimit:
        return "moneylimit_Format1";
    case vipPlaceAwardLimit:
        return "UI_AddCoinLimit_Format1";
    case playAgainProb:
        return "playAgainProb";
    case addVIPAfterPlayPC:
        return "addVIPAfterPlayPC";
    case UnlockVIPGame:
        return "UI_VIPRoomUnlockGame_Format1";
    case AddVIPGame:
        return "UI_VIPRoomAddGame";
    default:
        return {};
    }
}

} // namespace

// The sum runs in float, so very large totals are not exact. A plain cast of a float outside
// int64's range would be undefined behaviour, hence the saturating one. Owned decorations without
// a config row add nothing.
std::int64_t AffectHelper::GetPurchasedAwardTotal(AffectTypeEnum affect) {
    float total = 0;
    for (const auto* decoration : GameDataManager::HallDecorationUserData().GetList_Purchased()) {
        if (const HallDecorateCfg* row = GameDataManager::HallDecoratCfgs().FindConfig(decoration->ID))
            total += GetValueTotal(row->Affects, affect);
    }
    return SaturatingCast<std::int64_t>(total);
}

std::string AffectHelper::ConvertToString(const IAffect& affect) {
    const auto type = ParseEnum<AffectTypeEnum>(affect.GetAffectType());
    const std::string_view textID = type ? AffectTextID(*type) : "";
    if (textID.empty()) {
        LLog::e("", "ToImplement,未实现的作用类型，affectType = " + affect.GetAffectType());
        return ToLanguage("无效果");
    }
    // UnlockVIPGame carries a game id as its value, not a number, so it is worded with the game's
    // name; an unknown id gives an empty text.
    if (type != AffectTypeEnum::UnlockVIPGame)
        return Format(ToLanguage(textID), ShownDecimal(affect.GetAffectValue()));
    const VipGameCfg* game = GameDataManager::VipGameCfgs().FindConfig(affect.GetAffectValue());
    return game ? Format(ToLanguage(textID), ToLanguage(game->Name)) : "";
}

} // namespace quorin
