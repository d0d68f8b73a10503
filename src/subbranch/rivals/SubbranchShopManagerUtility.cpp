/*
 * Answers questions that the manager screens and actions share: which level row applies, where a
 * manager works, what a hire can draw, and how a skill or a post is worded. It reads the config
 * tables and the saved records and changes neither, though GetShopManagerUserData hands out a
 * pointer through which callers can. A hire takes two steps: Pool collects the entries open to the
 * player, then ChooseHire draws one. Lookups that find nothing return a null, an empty value or
 * the null model, so callers test the result first.
 */
#include "subbranch/rivals/SubbranchShopManagerUtility.h"

#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/ShopManagerDebrisCfgs.h"
#include "config/subbranch/StorefrontCfgs.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/math/MathTools.h"
#include "core/text/Conversions.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/base/Format.h"
#include "save/GameDataManager.h"
#include "save/records/progress/InBagItemUserData.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData_City.h"

#include <array>
#include <cstdio>

namespace quorin {

namespace {

constexpr const char* kManagerTag = "分店";
constexpr float kPerMille = 0.001f;
constexpr int kNormalPool = 0;
constexpr int kBossPool = 1;

std::vector<SubbranchShopManagerDebrisModel> Pool(int pool, bool isAll) {
    std::vector<SubbranchShopManagerDebrisModel> list;
    for (const ShopManagerDebrisCfg& row : GameDataManager::ShopManagerDebrisCfgs().DesList()) {
        if (row.Pool != pool)
            continue;
        SubbranchShopManagerDebrisModel model{
            .DebrisID = row.DebrisID,
            .Pow = row.Pow,
            .count = row.ValueNum,
            .condition = {DefaultConditioin(row.CondType, row.CondValue)},
            .rank = GameDataManager::ShopManagerCfgs().GetRankOfDebris(row.DebrisID)};
        // With `isAll` the condition is not tested at all, so the full list also holds entries
        // that the player cannot draw yet.
        if (isAll || ConditionHelper::IsMeetCondition(model.condition))
            list.push_back(std::move(model));
    }
    return list;
}

} // namespace

const ShopManagerCfg_Lv* SubbranchShopManagerUtility::GetShopManagerConfigLevel(std::string_view id,
                                                                                int level) {
    const ShopManagerCfg* manager = GameDataManager::ShopManagerCfgs().FindConfig(id);
    if (!manager || manager->Lv.empty()) {
        LLog::e(kManagerTag, Format("GetShopManagerLevel Fail id={0} level = {1}", id, level));
        return nullptr;
    }
    // Rows are taken by position, not by their `Level` field: with 5 rows, level 1 is the first,
    // and levels 0 and 6 both give null. Nothing is logged here, as LevelUp and CanTopUpByAd
    // regularly ask for the row past the last to detect the top level.
    if (level < 1 || level > std::ssize(manager->Lv))
        return nullptr;
    return &manager->Lv[static_cast<std::size_t>(level - 1)];
}

SubbranchShopManagerUserDataArgs* SubbranchShopManagerUtility::GetShopManagerUserData(std::string_view id) {
    return GameDataManager::SubbranchShopManagerUserData().GetShopManagerByID(id);
}

SubbranchShopManagerPlacingModel SubbranchShopManagerUtility::GetUsing(std::string_view id) {
    for (const SubbranchPlacingShopManagerUserDataArgs& placed :
         GameDataManager::SubbranchShopManagerUserData().placing) {
        if (placed.id != id)
            continue;
        // Posts store the city by its enum name. A name that does not parse reads as ChengDu, so
        // the manager still counts as working.
        const auto city = ParseEnum<SubbranchCity>(placed.city);
        return {.IsNull = false,
                .city = city.value_or(SubbranchCity::ChengDu),
                .floor = placed.floor,
                .id = placed.id};
    }
    return {};
}

std::vector<SubbranchShopManagerDebrisModel> SubbranchShopManagerUtility::GetDebrisPool1(bool isAll) {
    return Pool(kNormalPool, isAll);
}

std::vector<SubbranchShopManagerDebrisModel> SubbranchShopManagerUtility::GetDebrisPool2(bool isAll) {
    return Pool(kBossPool, isAll);
}

std::int64_t SubbranchShopManagerUtility::DebrisStillNeeded(const ShopManagerCfg& manager) {
    const SubbranchShopManagerUserDataArgs* owned = GetShopManagerUserData(manager.ID);
    // Counting starts at the row of the current level, since that row pays for the next step. With
    // rows of 10, 20 and 30 shards for levels 1 to 3, a manager at level 2 needs 50, and one not
    // owned needs all 60.
    const int level = owned ? owned->level : 0;
    std::int64_t need = 0;
    for (const ShopManagerCfg_Lv& row : manager.Lv)
        if (row.Level >= level)
            need += ToInt(row.RankupGoodsCount1, 0);
    return need;
}

bool SubbranchShopManagerUtility::IsDebrisComplete(const ShopManagerCfg& manager) {
    const InBagItemUserDataArgs* item = GameDataManager::InBagItemUserData().Find(manager.UnlockGoodsID);
    // Holding exactly the number needed is already complete.
    return item && item->Count >= DebrisStillNeeded(manager);
}

std::optional<SubbranchShopManagerDebrisModel>
SubbranchShopManagerUtility::ChooseHire(const std::vector<SubbranchShopManagerDebrisModel>& pool) {
    if (pool.empty()) {
        LLog::e(kManagerTag, "当前 特殊奖池 满足条件的奖池数量为0 无法抽取碎片");
        return std::nullopt;
    }
    // Works on a copy, because the full pool is needed again if everyone drops out. Of three
    // managers with one complete, the draw is between the other two; with all three complete, all
    // three are back in. Entries that belong to no manager stay in.
    std::vector<SubbranchShopManagerDebrisModel> open = pool;
    std::erase_if(open, [](const SubbranchShopManagerDebrisModel& entry) {
        const ShopManagerCfg* manager =
            GameDataManager::ShopManagerCfgs().GetShopManagerCfgByGoodsID(entry.DebrisID);
        return manager && IsDebrisComplete(*manager);
    });
    if (open.empty())
        open = pool;
    return MathTools::ChooseDataByWeight(open);
}

std::string SubbranchShopManagerUtility::GetSkillFormat2(const SubbranchShopManagerSkillLevelModel& skill,
                                                         bool isSuitable) {
    constexpr int kFirstType = 1;
    constexpr int kLastType = 6;
    std::string id;
    if (skill.skillBenefit >= kFirstType && skill.skillBenefit <= kLastType)
        id = Format("UI_ManagerEffect_{0}_{1}_Format1", skill.skillBenefit, isSuitable ? 1 : 0);
    return Format(ToLanguage(id), ShownFixed(skill.m_BenefitMul * 100.0f, 2));
}

std::optional<SubbranchShopManagerSkillLevelModel>
SubbranchShopManagerUtility::SkillAt(const ShopManagerCfg& manager, int level) {
    const ShopManagerCfg_Lv* row = GetShopManagerConfigLevel(manager.ID, level);
    if (!row)
        return std::nullopt;
    // The table gives the benefit in thousandths: 125 becomes a multiplier of 0.125, which
    // GetSkillFormat2 shows as 12.5 percent.
    return SubbranchShopManagerSkillLevelModel{.skillBenefit = row->SkillBenefitType,
                                               .SkillLevel = row->Level,
                                               .shopManagerRank = manager.Rank,
                                               .m_BenefitMul =
                                                   static_cast<float>(row->SkillBenefitValue) * kPerMille};
}

std::string SubbranchShopManagerUtility::GetFormat(const SubbranchShopManagerPlacingModel& placing) {
    if (placing.IsNull)
        return ToLanguage("当前无任职");
    // The style's name takes two lookups: the saved storefront gives the style's id, and the
    // config gives the name for it. If either fails, the text is empty and the log tells which
    // step it was.
    const SubbranchUserData_City_Storefront* floor =
        Subbranch::GetCityStorefrontUserData(placing.city, placing.floor);
    if (!floor) {
        LLog::e(kManagerTag, Format("尝试获得 {0} {1} 的描述，但未正确获得对应门店的存档数据 ",
                                    EnumName(placing.city), placing.floor));
        return {};
    }
    const StorefrontCfg* style = Subbranch::GetStorefonrtConfig(floor->id);
    if (!style) {
        LLog::e(kManagerTag, Format("尝试获得 {0} {1} 的描述,存档中 门店ID={2}, 但未获得对应设施的配置",
                                    EnumName(placing.city), placing.floor, floor->id));
        return {};
    }
    return Format("{0} {1}", ToLanguage(EnumName(placing.city)), ToLanguage(style->NameID));
}

} // namespace quorin
