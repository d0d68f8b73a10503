#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace quorin {

class StandInBridge;

/// Stands in for the phone's share sheet. It keeps what was shared in memory, sends it nowhere, and
/// answers on a later frame as if the player had picked an app. Reach it with
/// `App::Get<ShareSheetRecorder>()`.
class ShareSheetRecorder {
public:
    enum class Reply {
        Shares,
        /// The player backs out of the sheet.
        Cancels,
        /// The phone has no share sheet.
        Missing,
    };

    struct Shared {
        std::string type;
        std::string text;
        /// The file's bytes as they were when it was shared; empty without a picture.
        std::vector<std::uint8_t> picture;
    };

    static void Install(StandInBridge& bridge);

    void SetReply(Reply reply) { m_Reply = reply; }
    /// Oldest first; cancelled ones too.
    const std::deque<Shared>& Shares() const { return m_Shares; }

private:
    void Record(Shared shared);

    Reply m_Reply = Reply::Shares;
    std::deque<Shared> m_Shares;
};

} // namespace quorin
