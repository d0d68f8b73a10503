/*
 * Brings the tables and saved records into memory for a run, and answers questions about goods
 * types, trusted time and existing saves. InitData loads everything through LoadAll in its first
 * frame and sets m_IsInit at that frame's end. StopRun and LoadAll work as a pair around a
 * restart, linked by m_IsRestarting. The tables must be loaded before the goods manifest, which is
 * built from four of them and serves the static lookups.
 */
#include "save/GameDataManager.h"

#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/InBagItemCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/people/StaffCfgs.h"
#include "core/io/FileUtil.h"
#include "core/log/LLog.h"
#include "engine/base/App.h"
#include "engine/scene/Wait.h"
#include "save/DayBoundaryChecks.h"
#include "save/KeyValueTools.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "save/records/profile/TempUserData.h"
#include "save/time/TimeHelper.h"

#include <utility>

namespace quorin {

namespace {

constexpr std::string_view kCloudCheckKey = "CheckCloudData";

} // namespace

GameDataManager& GameDataManager::Instance() {
    return App::Get<GameDataManager>();
}

Routine GameDataManager::InitData() {
    if (m_IsInit)
        co_return;
    LoadAll();
    co_await WaitEndOfFrame();
    m_IsInit = true;
    co_await WaitFrame();
    register24TimeCheck();
}

void GameDataManager::LoadAll() {
    // Whoever read a flag during the restart read it from the files that have been replaced since.
    if (std::exchange(m_IsRestarting, false))
        m_TempUserData.reset();
    LoadConfig();
    Init_GlobalGoodsManifest();
    LoadUserData();
}

void GameDataManager::ForgetTempUserData() {
    Instance().m_TempUserData.reset();
}

void GameDataManager::StopRun() {
    m_IsInit = false;
    m_IsRestarting = true;
    GameDataSaveBufferHelper::Clear();
    m_TempUserData.reset();
}

void GameDataManager::register24TimeCheck() {
    // Without a registered DayBoundaryChecks the count is not reset here.
    if (auto* checks = App::Find<DayBoundaryChecks>())
        checks->register24TimeCheck({this, [] { TempUserData().Set("ReplaceShareCount", "0"); }});
}

void GameDataManager::Init_GlobalGoodsManifest() {
    // Replaces any earlier list, so loading again after a restart does not report every id as a
    // duplicate.
    auto& manifest = GlobalGoodsManifest_.emplace();
    const auto inject = [&manifest](const auto& table) {
        for (const IGoodsConfig& row : table.DesList()) {
            // The first table to name an id wins: one in both StaffCfgs and PcGameCfgs keeps its
            // type from StaffCfgs, and the clash is logged.
            if (!manifest.emplace(row.GetGoodsID(), row.GetConfigGoodsType()).second)
                LLog::e("", "在物品初始化时 遇到重复ID" + row.GetGoodsID());
        }
    };
    inject(HallDecoratCfgs());
    inject(StaffCfgs());
    inject(PcGameCfgs());
    inject(InBagItemCfgs());
}

GoodsTypeEnum GameDataManager::FindGoodsType(std::string_view id) {
    const auto& manifest = Instance().GlobalGoodsManifest_;
    if (!manifest)
        return GoodsTypeEnum::Nil;
    const auto found = manifest->find(id);
    return found == manifest->end() ? GoodsTypeEnum::Nil : found->second;
}

// Nil has three causes: an empty id passes quietly once the manifest exists, an unknown id logs an
// error, and a missing manifest logs its own error whatever the id.
GoodsTypeEnum GameDataManager::GoodsID2GoodsType(std::string_view id) {
    const GoodsTypeEnum type = FindGoodsType(id);
    if (!Instance().GlobalGoodsManifest_)
        LLog::e("", "初始化尚未完成，但开始尝试获取GoodsType");
    else if (type == GoodsTypeEnum::Nil && !id.empty())
        LLog::e("", Format("id为{0} 的类型，查找结果为 Nil，是否未将对应数据加入全局物品清单中？", id));
    return type;
}

std::optional<std::int64_t> GameDataManager::GetServerTimeStamp() {
    return TimeHelper::IsServerTimeSynced() ? std::optional(NowTimeStamp()) : std::nullopt;
}

std::int64_t GameDataManager::NowTimeStamp() {
    return TimeHelper::GetServerTime_Now();
}

bool GameDataManager::HasData() {
    return FileUtil::FileExists(FileUtil::DataFolder() + "/DailyUserData");
}

bool GameDataManager::HasCheckCloudData() {
    // The fallback "-1" stands for a key that was not stored, so any other value counts as
    // checked.
    return KeyValueTools::GetString(kCloudCheckKey, "-1") != "-1";
}

void GameDataManager::MarkCloudDataChecked() {
    KeyValueTools::SetString(kCloudCheckKey, "1");
}

} // namespace quorin
