/*
 * Reads a disk address completely inside the constructor, while any other address becomes an
 * exchange that IsDone polls.
 */
#include "core/assets/BundleDownload.h"

#include "core/io/FileUtil.h"
#include "core/net/HttpClient.h"
#include "engine/base/App.h"

namespace quorin {

BundleDownload::BundleDownload(std::string url, std::chrono::seconds timeout) {
    constexpr std::string_view kFileScheme = "file://";
    if (url.starts_with(kFileScheme))
        m_Bytes = FileUtil::ReadFileByPathToByte(url.substr(kFileScheme.size()));
    else if (url.find("://") == std::string::npos)
        m_Bytes = FileUtil::ReadFileByPathToByte(url);
    else
        m_Exchange = App::Get<NetworkTransport>().Send({.url = std::move(url), .timeout = timeout});
}

// Defined here because the header only declares NetworkExchange, and unique_ptr needs the full
// type to delete it.
BundleDownload::~BundleDownload() = default;

bool BundleDownload::IsDone() {
    // True for disk reads and for every call after the reply was taken.
    if (!m_Exchange)
        return true;
    std::optional<NetworkReply> reply = m_Exchange->Poll();
    if (!reply)
        return false;
    // A failed reply also counts as done; only the empty m_Bytes tells it apart.
    if (reply->error.empty() && HttpRet{.code = reply->status}.isOk())
        m_Bytes = std::move(reply->body);
    m_Exchange.reset();
    return true;
}

} // namespace quorin
