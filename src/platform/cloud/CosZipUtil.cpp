#include "platform/cloud/CosZipUtil.h"

#include "core/io/FileUtil.h"
#include "core/io/ZipArchive.h"
#include "core/io/ZipHelper.h"
#include "core/log/Log.h"
#include "platform/cloud/CosConst.h"
#include "platform/cloud/CosMgr.h"
#include "platform/cloud/CosTips.h"
#include "platform/cloud/FileTransaction.h"
#include "save/files/GameDataSaveBufferHelper.h"

namespace quorin::CosZipUtil {
namespace {

namespace fs = std::filesystem;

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

std::vector<fs::path> TopLevelFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    return files;
}

void Stage(const fs::path& source, const fs::path& staging) {
    GameDataSaveBufferHelper::Flush();
    fs::remove_all(staging);
    fs::create_directories(staging);
    if (source != CosConst::SaveFolder())
        FileUtil::CopyFolder(source, staging, true);
    FileUtil::CopyFolder(CosConst::SaveFolder(), staging, false);
}

bool IsSmallEnough(const fs::path& archive) {
    std::error_code error;
    return fs::file_size(archive, error) <= kMaxArchiveBytes && !error;
}

/// Throws unless what was unpacked looks like a backup and nothing else.
void CheckIsBackup(const fs::path& archive, const fs::path& unpacked) {
    if (ZipArchive::HasEscapingEntry(archive))
        throw std::runtime_error("The archive reaches outside the save folder");
    for (const fs::path& reserved : {App::Get<DataFolder>().Private(), CosConst::WorkFolder()})
        if (fs::exists(unpacked / reserved.filename()))
            throw std::runtime_error("The archive reaches into this device's own files");
    if (TopLevelFiles(unpacked).empty())
        throw std::runtime_error("The archive holds no saves");
}

void ReplaceSaves(const fs::path& unpacked) {
    // A save that is still queued would land among the restored ones.
    GameDataSaveBufferHelper::Flush();

    const fs::path saves = CosConst::SaveFolder();
    FileTransaction transaction(CosConst::WorkFolder() / "replaced");
    for (const char* name : {"data", "db"}) {
        if (fs::is_directory(unpacked / name)) {
            transaction.Empty(CosConst::SdkFolder() / name);
            transaction.CopyInto(unpacked / name, CosConst::SdkFolder() / name);
        }
    }
    for (const fs::path& file : TopLevelFiles(saves))
        transaction.Remove(file);
    transaction.Empty(saves / "Backup");
    transaction.CopyInto(unpacked, saves);
    transaction.Commit();
}

bool Restore(const fs::path& archive, const fs::path& unpacked) {
    return Attempt([&] {
        CheckIsBackup(archive, unpacked);
        ReplaceSaves(unpacked);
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
            Log::i("==测试解压完成!:" + zipPath);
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
            Log::i("==解压完成!:" + archive.string());
        else
            CosAnalytics::CosExc("UnZipData", error);
        if (!moveData)
            return onUnZipCallBack(isUnpacked);
        const bool isRestored = isUnpacked && Restore(archive, unpacked);
        Discard(unpacked);
        onUnZipCallBack(isRestored);
    };
    // What an earlier attempt left would be restored along with this archive.
    Discard(unpacked);
    ZipHelper::AsyncUnZip(archive, unpacked, ZipHelper::UnZipCallback::Unowned(onUnpacked));
}

} // namespace quorin::CosZipUtil
