#include "platform/cloud/CosZipUtil.h"

#include "core/io/FileUtil.h"
#include "core/io/ZipArchive.h"
#include "core/io/ZipHelper.h"
#include "core/log/Log.h"
#include "platform/cloud/CosConst.h"
#include "platform/cloud/CosMgr.h"
#include "platform/cloud/CosTips.h"
#include "save/GameDataManager.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "save/files/SaveSwap.h"

#include <set>

namespace quorin::CosZipUtil {
namespace {

namespace fs = std::filesystem;

/// Below the data folder, whose place differs from one machine and one run to the next: a log reads the
/// same on each.
std::string InDataFolder(const fs::path& file) {
    const fs::path inside = file.lexically_relative(CosConst::SaveFolder());
    return (inside.empty() ? file : inside).generic_string();
}

/// Work files that cannot be deleted are no reason to fail.
void Discard(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

/// Runs steps that throw, and tells whether they all worked.
template <class Steps>
bool Attempt(Steps steps) {
    try {
        steps();
        return true;
    } catch (const std::exception& error) {
        Log::w("CosZipUtil", error.what());
        return false;
    }
}

void Stage(const fs::path& source, const fs::path& staging) {
    GameDataSaveBufferHelper::Flush();
    fs::remove_all(staging);
    fs::create_directories(staging);
    if (source != CosConst::SaveFolder())
        FileUtil::CopyFolder(source, staging, true);
    // Only the records: whatever else lies there is no part of the game, and may be large.
    for (const std::string& name : GameDataManager::RecordFileNames())
        if (const fs::path file = CosConst::SaveFolder() / name; fs::is_regular_file(file))
            fs::copy_file(file, staging / name, fs::copy_options::overwrite_existing);
}

bool IsSmallEnough(const fs::path& archive) {
    std::error_code error;
    return fs::file_size(archive, error) <= kMaxArchiveBytes && !error;
}

/// Throws unless the archive holds what a backup can and nothing else: records' files, each once, at the
/// top. A folder where a record's file goes would keep that record from ever being saved.
void CheckIsBackup(const fs::path& archive) {
    constexpr std::size_t kLongestNameShown = 80;
    const std::vector<std::string>& records = GameDataManager::RecordFileNames();
    const std::set<std::string> known(records.begin(), records.end());
    std::set<std::string> names;
    for (std::string& name : ZipArchive::EntryNames(archive, records.size())) {
        if (!known.contains(name))
            throw std::runtime_error("The archive holds \"" + name.substr(0, kLongestNameShown) +
                                     "\", which no backup does");
        if (!names.insert(std::move(name)).second)
            throw std::runtime_error("The archive holds a record twice");
    }
    if (names.empty())
        throw std::runtime_error("The archive holds no saves");
}

bool Restore(const fs::path& unpacked) {
    return Attempt([&] {
        // A save that is still queued would land among the restored ones.
        GameDataSaveBufferHelper::Flush();
        SaveSwap::Replace(
            App::Get<DataFolder>(), unpacked,
            {CosConst::WorkFolder().filename().string(), CosConst::SdkFolder().filename().string()});
    });
}

} // namespace

void ZipData(Callback<bool> onZipCallBack, bool isLog) {
    const CosMgr& cloud = CosMgr::Instance();
    if (!cloud.IsInit())
        return;
    const fs::path source = isLog ? CosConst::SdkFolder() / "CrashLog" : fs::path(cloud.Config().dataPath);
    const fs::path archive = isLog ? CosConst::LogArchive() : CosConst::SaveArchive();
    const fs::path staging = archive.parent_path() / "waitzipfolder";

    const auto onPacked = [=](bool isPacked) {
        Log::i(isPacked ? "== 压缩成功" : "== 压缩失败");
        Discard(staging);
        if (isPacked && IsSmallEnough(archive))
            return TestZipFile(archive, onZipCallBack);
        Discard(archive);
        onZipCallBack(false);
    };
    if (Attempt([&] { Stage(source, staging); }))
        ZipHelper::AsyncZip(staging, archive, Callback<bool>::Unowned(onPacked));
    else
        onPacked(false);
}

void TestZipFile(const std::string& zipPath, Callback<bool> callBack) {
    const fs::path folder = CosConst::WorkFolder() / "testzip";
    const auto onUnpacked = [=](bool isUnpacked, const std::string&) {
        if (isUnpacked)
            Log::i("==测试解压完成!:" + InDataFolder(zipPath));
        Discard(folder);
        callBack(isUnpacked);
    };
    Log::i("== 开始测试解压");
    ZipHelper::AsyncUnZip(zipPath, folder, ZipHelper::UnZipCallback::Unowned(onUnpacked));
}

void UnZipData(Callback<bool> onUnZipCallBack, bool moveData) {
    const fs::path archive = CosConst::DownloadedArchive();
    const fs::path unpacked = archive.parent_path() / "temp";
    const auto onUnpacked = [=](bool isUnpacked, const std::string& error) {
        if (isUnpacked)
            Log::i("==解压完成!:" + InDataFolder(archive));
        else
            CosAnalytics::CosExc("UnZipData", error);
        if (!moveData)
            return onUnZipCallBack(isUnpacked);
        const bool isRestored = isUnpacked && Restore(unpacked);
        Discard(unpacked);
        onUnZipCallBack(isRestored);
    };
    // What an earlier attempt left would be restored along with this archive.
    Discard(unpacked);
    if (moveData && !Attempt([&] { CheckIsBackup(archive); }))
        return onUnZipCallBack(false);
    ZipHelper::AsyncUnZip(archive, unpacked, ZipHelper::UnZipCallback::Unowned(onUnpacked));
}

} // namespace quorin::CosZipUtil
