#pragma once

#include <string>

namespace quorin {

/// How a download or an upload ended.
struct CosRet {
    static constexpr int kFailed = -1;

    bool IsSuc() const { return code == 0; }

    /// 0 for success, the storage service's HTTP status, or `kFailed` when it gave none.
    int code = 0;
    std::string msg;
};

/// Whether an object exists. Its absence is an answer, not an error, and so is an object larger than any
/// backup of ours (`TooLarge`), which no retry can fetch.
struct CosHeadRet {
    enum class HeadRetType { HasData = 0, NoData = 1, Error = 2, TooLarge = 3 };

    bool IsSuc() const { return Type == HeadRetType::HasData; }

    HeadRetType Type = HeadRetType::Error;
    /// The storage service's HTTP status, when that was not a success.
    int statusCode = 0;
    /// `CosRet::kFailed` when the storage service was never reached.
    int errorCode = 0;
};

} // namespace quorin
