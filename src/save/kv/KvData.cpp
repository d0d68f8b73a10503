/*
 * Writes each value as text to every selected store and reads it back from the first that gives
 * something other than the default. The numeric setters and getters only convert and go through
 * `SetString` and `GetString`, so the choice of stores is made in one place for all of them. The
 * config is looked up anew on each call.
 */
#include "save/kv/KvData.h"

#include "core/io/FileUtil.h"
#include "core/text/Conversions.h"
#include "engine/base/App.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "save/kv/SqlMgr.h"

#include <filesystem>

namespace quorin {

namespace {

bool UsesStore(KvDataSaveType stores) {
    // One shared bit is enough. With `Preferences | Sql`, which is 6, the file test against 1 | 8
    // = 9 gives 0, and the test for `Sql` gives 4.
    return (static_cast<int>(App::Get<KvDataConfig>().saveType) & static_cast<int>(stores)) != 0;
}

/// Nothing when the file store is off, has no folder, or the key would lead out of it.
std::optional<std::string> FileOfKey(const std::string& key) {
    if (!UsesStore(KvDataSaveType::Default | KvDataSaveType::File))
        return std::nullopt;
    const std::filesystem::path folder = App::Get<KvDataConfig>().fileSavePath;
    if (folder.empty()) {
        LogError("未配置存档路径");
        return std::nullopt;
    }
    // Normalising first brings any way out to the front: "a/../b" becomes "b" and is accepted,
    // "a/../../b" becomes "../b" and is refused. The zero byte is refused because a system call
    // would end the path there.
    const std::filesystem::path name = std::filesystem::path(key).lexically_normal();
    if (name.empty() || name.is_absolute() || name == "." || *name.begin() == ".." ||
        key.find('\0') != std::string::npos) {
        LogError("The key \"{}\" names no file inside the store", key);
        return std::nullopt;
    }
    return folder / name;
}

} // namespace

void KvData::SetString(const std::string& key, const std::string& value) {
    // A key refused here is still written to the other selected stores.
    if (const auto file = FileOfKey(key))
        FileUtil::WriteFileByPath(*file, value);
    if (UsesStore(KvDataSaveType::Sql))
        SqlMgr::Instance().SetString(key, value);
    if (UsesStore(KvDataSaveType::Preferences))
        App::Get<Preferences>().SetString(key, value);
}

void KvData::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void KvData::SetLong(const std::string& key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

void KvData::SetFloat(const std::string& key, float value) {
    // `std::to_string` would keep only six decimals and turn 1e-7 into "0.000000".
    SetString(key, Format("{}", value));
}

std::string KvData::GetString(const std::string& key, const std::string& defaultValue) {
    std::string value = defaultValue;
    if (const auto file = FileOfKey(key); file && FileUtil::FileExists(*file))
        value = FileUtil::ReadFileByPath(*file);
    // A stored value equal to the default counts as no answer, so the next store is asked as well.
    if (value == defaultValue && UsesStore(KvDataSaveType::Sql))
        value = SqlMgr::Instance().GetString(key, defaultValue);
    if (value == defaultValue && UsesStore(KvDataSaveType::Preferences))
        value = App::Get<Preferences>().GetString(key, defaultValue);
    return value;
}

int KvData::GetInt(const std::string& key, int defaultValue) {
    return ToInt(GetString(key, std::to_string(defaultValue)));
}

std::int64_t KvData::GetLong(const std::string& key, std::int64_t defaultValue) {
    return ToLong(GetString(key, std::to_string(defaultValue)));
}

float KvData::GetFloat(const std::string& key, float defaultValue) {
    return ToFloat(GetString(key, Format("{}", defaultValue)));
}

bool KvData::HasKey(const std::string& key) {
    return SqlMgr::Instance().HasKey(key) || App::Get<Preferences>().HasKey(key);
}

} // namespace quorin
