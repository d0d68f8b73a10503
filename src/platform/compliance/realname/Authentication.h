#pragma once

#include <string>
#include <string_view>

#include "core/base/Singleton.h"
#include "core/net/NetworkTransport.h"
#include "core/net/Url.h"
#include "engine/base/Callback.h"

namespace quorin {

struct HttpRet;

/// The client of the national real-name service. Requests are signed and their bodies enciphered. Neither
/// they nor the replies are logged: even `ai`, the digest of an ID number, gives the number away.
///
/// A `testCode` picks one of the service's test cases, and counts only with test credentials. A build
/// without credentials sends nothing and gives no answer.
class Authentication : public Singleton<Authentication> {
public:
    struct ResponseData {
        // Of `errcode`, beside the service's own codes.
        static constexpr int kAccepted = 0;
        static constexpr int kNoReply = -1;
        static constexpr int kRejectedLocally = -2;
        // Of `status`.
        static constexpr int kVerified = 0;
        static constexpr int kInProgress = 1;
        static constexpr int kFailed = 2;

        int errcode = kNoReply;
        int status = -1;
        /// The service's identifier of a verified player.
        std::string pi;
        /// The whole reply, or a local message.
        std::string errmsg;
    };
    using Done = Callback<const ResponseData&>;

    enum class Behaviour { Offline = 0, Online = 1 };

    static ResponseData GetResult(const std::string& reply);

    /// Asks the web service for current credentials until it answers, unless the player needs no check.
    void FetchRemoteSetting();

    /// Submits an identity. It shows the wait indicator, which the caller hides.
    void GetIdCard(const std::string& name, const std::string& cardID, const std::string& ai, Done callAction,
                   const std::string& testCode = {});
    /// Asks for the result of a check that was still in progress.
    void QueryIdCard(const std::string& ai, Done callAction, const std::string& testCode = {});
    void Loginout(const std::string& ai, const std::string& pi, Behaviour bt,
                  const std::string& testCode = {});

private:
    struct Endpoint;

    void RequestSetting(bool isSecondTry);
    void ApplySetting(const std::string& reply);
    bool InitConfig();
    std::string UrlOf(const Endpoint& endpoint, const std::string& testCode) const;
    std::string Seal(std::string_view plainBody) const;
    HttpHeaders SignedHeaders(const FormFields& query, std::string_view body) const;

    std::string secretKey;
    std::string appID;
    std::string bizId;
    bool isTest = false;
};

} // namespace quorin
