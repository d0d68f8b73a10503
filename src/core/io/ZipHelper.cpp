/*
 * Wraps the archive work so that its exceptions become a result for a callback. The asynchronous
 * calls copy their arguments into a background job, which does the work and then queues the
 * callback on the main thread. The synchronous call does the same unpacking on the caller's
 * thread.
 */
#include "core/io/ZipHelper.h"

#include "core/io/ZipArchive.h"
#include "core/log/Log.h"
#include "core/timers/MainDispatcher.h"

#include <filesystem>
#include <optional>

namespace quorin::ZipHelper {
namespace {

constexpr std::string_view kLogTag = "ZipHelper";

bool TryPack(std::string folder, const std::string& zipFilePath) {
    try {
        // An empty path is no directory either, so both cases end here and differ only in the
        // message.
        if (!std::filesystem::is_directory(folder)) {
            Log::w(kLogTag, folder.empty() ? "==要压缩的文件夹不能为空！" : "==要压缩的文件夹不存在！");
            return false;
        }
        // Without this, "/data/save/" would give the default archive "/data/save/.zip", inside the
        // folder, instead of "/data/save.zip". The size test keeps a lone "/" whole.
        if (folder.size() > 1 && folder.ends_with('/'))
            folder.pop_back();
        ZipArchive::Pack(folder, zipFilePath.empty() ? folder + ".zip" : zipFilePath);
        return true;
    } catch (const std::exception& error) {
        Log::w(kLogTag, error.what());
        return false;
    }
}

/// Returns the error's message, if there was one.
std::optional<std::string> TryUnpack(const std::string& zipFile, const std::string& target,
                                     const std::string& filter) {
    // Success is the missing value, not an empty text, so an error with an empty message still
    // counts as a failure.
    try {
        ZipArchive::Unpack(zipFile, target, filter);
        return std::nullopt;
    } catch (const std::exception& error) {
        Log::e(std::string("==解压错误:") + error.what());
        return error.what();
    }
}

} // namespace

void AsyncZip(const std::string& folder, const std::string& zipFilePath, Callback<bool> callBack) {
    // Captured by value, because the caller's strings may be gone when the job runs.
    MainDispatcher::RunAsync([folder, zipFilePath, callBack] {
        Log::w(kLogTag, "==开始异步压缩!");
        const bool isPacked = TryPack(folder, zipFilePath);
        MainDispatcher::QueueOnMainThread([callBack, isPacked] { callBack(isPacked); });
    });
}

void AsyncUnZip(const std::string& zipFile, const std::string& targetDirectory, UnZipCallback callBack,
                const std::string& filterFileName) {
    MainDispatcher::RunAsync([zipFile, targetDirectory, callBack, filterFileName] {
        Log::w(kLogTag, "==开始异步解压!");
        const std::optional<std::string> error = TryUnpack(zipFile, targetDirectory, filterFileName);
        // The message is a temporary that lives only during the call, so a callback that needs it
        // later must copy it.
        MainDispatcher::QueueOnMainThread([callBack, error] { callBack(!error, error.value_or("")); });
    });
}

void UnZip(const std::string& zipFile, const std::string& targetDirectory, const UnZipCallback& callBack) {
    Log::w(kLogTag, "==开始主线程解压!");
    const std::optional<std::string> error = TryUnpack(zipFile, targetDirectory, {});
    // Runs on the calling thread, so call this from the main thread to have the callback there.
    callBack(!error, error.value_or(""));
}

} // namespace quorin::ZipHelper
