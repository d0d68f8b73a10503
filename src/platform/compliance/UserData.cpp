/*
 * Keeps the identity record in memory and mirrors it to one encrypted file. Changes go through
 * StartWrite to IdentityFile, which writes on a background task and holds back at most one newer
 * content. The identity setters then flush and so block until the write is over, while play time
 * is left to finish on its own. Reading flushes first, so a reload sees the latest change.
 */
#include "platform/compliance/UserData.h"

#include <future>

#include "core/io/FileUtil.h"
#include "core/io/JsonUtil.h"
#include "platform/cloud/CosConst.h"
#include "save/files/SecretHelper.h"

namespace quorin {
namespace {

/// Writes one content at a time, so that an older one never lands on a newer.
class IdentityFile {
public:
    ~IdentityFile() { Flush(); }

    /// Never waits: while a write is under way, the content is left for the next call or for `Flush`.
    void Write(std::string content) {
        // Replaces any content still waiting. If A is being written when B and then C arrive, B is
        // dropped and C waits.
        m_Waiting = std::move(content);
        // A zero wait only polls. Starting a task only when the last one is ready also matters
        // because assigning over an unfinished std::async future would block. The captures are
        // taken on the calling thread, so the task touches no member.
        if (!m_Write.valid() || m_Write.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            m_Write = std::async(std::launch::async, [path = m_Path, text = *std::exchange(m_Waiting, {})] {
                FileUtil::WriteFileByPath(path, text);
            });
    }

    void Flush() {
        // The running write must end first, or its older content could land after the waiting one.
        if (m_Write.valid())
            m_Write.wait();
        if (m_Waiting)
            FileUtil::WriteFileByPath(m_Path, *std::exchange(m_Waiting, {}));
    }

private:
    std::string m_Path = UserData::FilePath();
    std::optional<std::string> m_Waiting;
    std::future<void> m_Write;
};

struct CachedIdentity {
    std::optional<UserData> userData;
};

void StartWrite(const UserData& record) {
    App::Get<IdentityFile>().Write(SecretHelper::AesEncrypt_ECB(JsonUtil::ToJson(record)).value_or(""));
}

// A missing text and an empty one both count as lacking.
void FillIfEmpty(std::optional<std::string>& text, const std::optional<std::string>& from) {
    if (!text || text->empty())
        text = from;
}

} // namespace

UserData& UserData::GetData(bool reload) {
    std::optional<UserData>& cached = App::Get<CachedIdentity>().userData;
    // A reload assigns into the same object, so references handed out earlier show the new values,
    // and changes made only in memory, as by FillFrom, are lost.
    if (!cached || reload)
        cached = ParseData().value_or(UserData());
    return *cached;
}

std::optional<UserData> UserData::ParseData() {
    Flush();
    const std::string text = FileUtil::ReadFileByPathToByte(FilePath()).value_or("");
    if (text.empty())
        return std::nullopt;
    try {
        // Early versions wrote plain JSON.
        return JsonUtil::FromJson<UserData>(
            text.starts_with('{') ? text : SecretHelper::AesDecrypt_ECB(text).value_or(""));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string UserData::FilePath() {
    return CosConst::SdkFolder() / "morvane.data";
}

void UserData::Flush() {
    App::Get<IdentityFile>().Flush();
}

void UserData::FillFrom(const UserData& other) {
    FillIfEmpty(tkId, other.tkId);
    FillIfEmpty(idName, other.idName);
    FillIfEmpty(idNumber, other.idNumber);
}

void UserData::SetTkId(std::string value) {
    tkId = std::move(value);
    Save();
}

void UserData::SetIDName(std::string value) {
    idName = std::move(value);
    Save();
}

void UserData::SetIDNumber(std::string value) {
    idNumber = std::move(value);
    Save();
}

void UserData::Save() const {
    StartWrite(*this);
    Flush();
}

void UserData::AddTotalTime(int seconds) {
    if (seconds <= 0)
        return;
    // Adds in 64 bits and stops at the largest int: 2147483000 + 1000 becomes 2147483647 instead
    // of overflowing.
    gameTotalTime = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{gameTotalTime} + seconds, std::numeric_limits<int>::max()));
    StartWrite(*this);
}

} // namespace quorin
