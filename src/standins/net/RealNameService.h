#pragma once

#include <map>
#include <string>

#include "core/net/NetworkTransport.h"

namespace quorin {

class StandInTransport;
class Value;

/// The real-name service. It has no register of citizens, and so verifies whoever gives a name and a
/// well-formed ID number.
class RealNameService {
public:
    static void Install(StandInTransport& network);

    /// Takes its credentials from the settings "standIns.realName", and from their `pendingAnswers` how
    /// often a check is reported as still in progress.
    RealNameService();

    /// The check, the query and the behaviour report, also in their test forms.
    NetworkReply Answer(const HttpRequest& request);
    /// The credentials, as the game's web service hands them out.
    NetworkReply AnswerSetting() const;

private:
    struct Check {
        bool isVerified = false;
        int pendingAnswers = 0;
    };

    /// 0, or the code of the service's refusal.
    int CheckSender(const HttpRequest& request) const;
    Value Unseal(const std::string& body) const;
    NetworkReply StartCheck(const Value& identity);
    NetworkReply ReportResult(const std::string& ai);

    std::string m_AppID;
    std::string m_BizId;
    std::string m_SecretKey;
    int m_PendingAnswers = 0;
    std::map<std::string, Check> m_ChecksByAi;
};

} // namespace quorin
