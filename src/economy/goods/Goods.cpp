/*
 * Resolves goods ids to config rows and does the arithmetic on goods, whose counts are kept as
 * decimal text. A goods type picks the table to search. The BaseGoods getters look their row up
 * anew on each call and store nothing, so a changed goodsID takes effect at once.
 */
#include "economy/goods/Goods.h"

#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/InBagItemCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/people/StaffCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "economy/goods/GoodsIDs.h"
#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"

namespace quorin {

namespace {

const IGoodsConfig* FindGoodsRow(GoodsTypeEnum type, std::string_view id) {
    switch (type) {
    case GoodsTypeEnum::inBagItem:
        return GameDataManager::InBagItemCfgs().FindConfig(id);
    case GoodsTypeEnum::halldec:
        return GameDataManager::HallDecoratCfgs().FindConfig(id);
    case GoodsTypeEnum::pcgame:
        return GameDataManager::PcGameCfgs().FindConfig(id);
    case GoodsTypeEnum::hallstaff:
        return GameDataManager::StaffCfgs().FindConfig(id);
    // Nil has no table and ends in the null below. Without a default label, a compiler that checks
    // enum switches can point out a new type that lacks a case.
    case GoodsTypeEnum::Nil:
        break;
    }
    return nullptr;
}

} // namespace

const IGoodsConfig* GetGoodsConfig(std::string_view id) {
    // Calls FindGoodsRow directly, so a miss is not logged; callers can use this overload to test
    // whether an id has a row.
    return FindGoodsRow(GameDataManager::FindGoodsType(id), id);
}

const IGoodsConfig* GetGoodsConfig(GoodsTypeEnum type, std::string_view id) {
    const IGoodsConfig* row = FindGoodsRow(type, id);
    if (!row)
        LLog::e("", Format("未能成功获得配置 type={0} , id={1}", type, id));
    return row;
}

const IGoodsConfig* BaseGoods::GetConfig() const {
    // Uses the logging overload, so every name, description or icon request for an unknown id
    // writes another error.
    return GetGoodsConfig(GetConfigGoodsType(), goodsID);
}

std::int64_t BaseGoods::Count() const {
    return ToLong(goodsCount);
}

GoodsTypeEnum BaseGoods::GetConfigGoodsType() const {
    return GameDataManager::GoodsID2GoodsType(goodsID);
}

std::string BaseGoods::GetGoodsName() const {
    const IGoodsConfig* row = GetConfig();
    return row ? ToLanguage(row->GetGoodsName()) : "";
}

std::string BaseGoods::GetGoodsDescription() const {
    const IGoodsConfig* row = GetConfig();
    return row ? ToLanguage(row->GetGoodsDescription()) : "";
}

std::string BaseGoods::GetIconResName() const {
    const IGoodsConfig* row = GetConfig();
    return row ? row->GetIconResName() : "";
}

// Going through a number and back gives the text one form, which matters because operator== and
// IsEmptyGoods compare text. A count of "abc" becomes "0" and so counts as empty.
DefaultGoods::DefaultGoods(std::string id, std::string_view count)
    : DefaultGoods(std::move(id), ToLong(count)) {}

std::vector<DefaultGoods> DefaultGoods::Parse(const std::vector<std::string>& config_ID_Count) {
    std::vector<DefaultGoods> goods;
    // Testing i + 1 avoids size() - 1, which would wrap around on an empty list. From {"a", "2",
    // "", "5", "b"} only a with 2 is read: the second pair has no id, and b has no count.
    for (std::size_t i = 0; i + 1 < config_ID_Count.size(); i += 2) {
        if (!config_ID_Count[i].empty() && !config_ID_Count[i + 1].empty())
            goods.emplace_back(config_ID_Count[i], config_ID_Count[i + 1]);
    }
    return goods;
}

DefaultConsume GetCoinConsume(std::int64_t count) {
    return {GoodsIDs::kCoin, std::to_string(count)};
}

DefaultConsume GetVIPConsume(std::int64_t count) {
    return {GoodsIDs::kVIP, std::to_string(count)};
}

DefaultConsume GetExpConsume(std::int64_t count) {
    return {GoodsIDs::kExp, std::to_string(count)};
}

std::vector<DefaultGoods> SumByGoodsID(const std::vector<DefaultGoods>& goods) {
    std::vector<DefaultGoods> sums;
    for (const DefaultGoods& item : goods) {
        const auto sum = std::ranges::find(sums, item.goodsID, &DefaultGoods::goodsID);
        // A repeated id is added into its first entry, so coin 5, exp 1, coin 7 gives coin 12, exp
        // 1. SaturatingAdd holds a sum beyond 64 bits at the limit.
        if (sum == sums.end())
            sums.push_back(item);
        else
            *sum = DefaultGoods(item.goodsID, SaturatingAdd(sum->Count(), item.Count()));
    }
    return sums;
}

} // namespace quorin
