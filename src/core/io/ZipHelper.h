#pragma once

#include "engine/base/Callback.h"

#include <string>

/// Packs and unpacks zip archives. Nothing throws: the callback is the only result, and it always runs
/// on the main thread. Jobs are independent of each other.
namespace quorin::ZipHelper {

/// Whether it worked, and the error's message when it did not.
using UnZipCallback = Callback<bool, const std::string&>;

/// Packs in the background. Without `zipFilePath`, the archive lies beside the folder and takes its name.
void AsyncZip(const std::string& folder, const std::string& zipFilePath, Callback<bool> callBack);

/// Unpacks in the background the entries whose names contain `filterFileName`. Nothing is ever written
/// outside `targetDirectory`; after a failure, the files written so far stay.
void AsyncUnZip(const std::string& zipFile, const std::string& targetDirectory, UnZipCallback callBack,
                const std::string& filterFileName = {});

/// Unpacks everything, and calls back before it returns.
void UnZip(const std::string& zipFile, const std::string& targetDirectory, const UnZipCallback& callBack);

} // namespace quorin::ZipHelper
