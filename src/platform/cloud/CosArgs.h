#pragma once

#include <cstdint>
#include <string>

#include "engine/data/Fields.h"

namespace quorin {

/// Where a project keeps its objects.
struct CosArgsConfig {
    std::string region;
    std::string bucket;
    /// The key service's address.
    std::string url;
    std::string projectName;
    /// The folder whose files a backup packs.
    std::string dataPath;
};

/// The key service's reply. The keys open one access path for a few minutes, and are never logged.
struct CosKeys {
    FIELDS(secretid, secretkey, token, start_time, expire_time, err_msg, err_code)

    std::string secretid;
    std::string secretkey;
    std::string token;
    std::int64_t start_time = 0;
    std::int64_t expire_time = 0;
    std::string err_msg;
    int err_code = 0;
};

/// One storage operation.
struct CosArgs {
    enum class Type { Data = 0, CrashLog = 1, User = 2 };

    /// The folder of the bucket that the keys are asked for.
    std::string GetAccessPath() const;
    /// The object's name in the bucket. A crash log's holds the present time.
    std::string MakeCosPath() const;

    Type type = Type::Data;
    std::string region;
    std::string bucket;
    std::string url;
    /// The owner: an account, or the device for `User`.
    std::string unionID;
    /// The file that an upload sends, or that a download replaces.
    std::string filePath;
    bool showLoading = true;

    // Set when the keys arrive.
    CosKeys keys;
    std::string cosPath;
};

} // namespace quorin
