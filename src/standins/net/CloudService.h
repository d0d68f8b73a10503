#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/net/NetworkTransport.h"
#include "core/net/RequestSignature.h"

namespace quorin {

class StandInTransport;

/// The key service and the object store behind it, which keeps its objects in a folder.
///
/// Neither remembers the keys that were handed out: a token says what it allows, and its secret key is
/// derived from it with the store's own secret, so that an altered token signs nothing.
struct CloudService {
    static constexpr std::int64_t kCredentialSeconds = 300;
    static constexpr std::int64_t kKeySeconds = 1800;

    static void Install(StandInTransport& network);
    /// The store is the setting "standIns.store", or else a folder beside the data folder.
    static CloudService FromSettings();

    /// Trades a recent credential for keys to its access path.
    NetworkReply AnswerKeys(const HttpRequest& request) const;
    /// Heads, gets and puts "/BUCKET/OBJECT".
    NetworkReply AnswerStorage(const HttpRequest& request) const;

    std::filesystem::path store;
    std::string storeSecret;
    std::string credentialPrefix;
    std::string credentialKey;

private:
    /// The access path that a credential asks for, if it is genuine and recent.
    std::optional<std::string> ReadCredential(const std::string& credential) const;
    RequestSignature::Keys KeysOf(const std::string& token) const;
};

} // namespace quorin
