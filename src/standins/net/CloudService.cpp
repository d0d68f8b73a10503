/*
 * Plays the cloud store and the key service in front of it, with a local folder as the bucket
 * store. A client first trades an encrypted credential for temporary keys, then signs its storage
 * requests with them. The token carries the grant itself, and the secret is derived from it, so
 * nothing has to be remembered between the two requests. Both handlers build the service afresh
 * from the settings for each request.
 */
#include "standins/net/CloudService.h"

#include <algorithm>

#include "core/crypto/Cipher.h"
#include "core/crypto/Digest.h"
#include "core/crypto/Encoding.h"
#include "core/io/FileUtil.h"
#include "core/io/JsonUtil.h"
#include "core/net/Url.h"
#include "core/text/Conversions.h"
#include "core/text/Strings.h"
#include "engine/base/App.h"
#include "engine/base/Clock.h"
#include "engine/data/Settings.h"
#include "engine/storage/DataFolder.h"
#include "standins/net/StandInTransport.h"

namespace quorin {
namespace {

/// What a token allows.
struct StorageGrant {
    FIELDS(action, accessPath, expires)

    std::string action;
    // The folder below the bucket that the keys open, taken from the credential and not from the
    // request's own words.
    std::string accessPath;
    std::int64_t expires = 0;
};

struct KeyRequest {
    FIELDS(action, credential)

    std::string action;
    std::string credential;
};

// Errors come as XML with a code and a message, while the key service answers in JSON.
NetworkReply StorageError(int status, std::string_view code, std::string_view message) {
    return {.status = status,
            .body = Format("<Error><Code>{0}</Code><Message>{1}</Message></Error>", code, message)};
}

/// Whether a piece of a path names something inside its folder.
bool IsPlainName(const std::string& name) {
    // An empty name comes from a doubled or trailing slash; "." and ".." would move the path to
    // another folder.
    return !name.empty() && name != "." && name != ".." && name.find('\0') == std::string::npos;
}

NetworkReply ServeFile(const HttpRequest& request, const std::filesystem::path& file) {
    // A Put writes, and other request types read. A Head for an object of 12 bytes answers "12" as
    // its length and sends no body.
    if (request.type == ReqType::Put) {
        return FileUtil::WriteFileToByte(file, request.body)
                   ? NetworkReply{.status = 200}
                   : StorageError(500, "InternalError", "The object cannot be stored");
    }
    const std::optional<std::string> bytes = FileUtil::ReadFileByPathToByte(file);
    if (!bytes)
        return StorageError(404, "NoSuchKey", "There is no such object");
    // A HEAD tells the object's length, as a real store does.
    if (request.type == ReqType::Head)
        return {.status = 200, .headers = {{"Content-Length", std::to_string(bytes->size())}}};
    return {.status = 200, .body = *bytes};
}

} // namespace

void CloudService::Install(StandInTransport& network) {
    // The three key services share one handler, so keys from one are as good as keys from another.
    for (const char* service : {"keys-mainland", "keys-overseas", "keys-shared"})
        network.Serve(service, [](const HttpRequest& request) { return FromSettings().AnswerKeys(request); });
    network.Serve("storage",
                  [](const HttpRequest& request) { return FromSettings().AnswerStorage(request); });
}

CloudService CloudService::FromSettings() {
    const Settings& settings = App::Get<Settings>();
    // The separator makes "a" and "a/" alike.
    const std::filesystem::path saves = (std::filesystem::absolute(App::Get<DataFolder>().Persistent()) / "")
                                            .lexically_normal()
                                            .parent_path();
    // The store lies beside the save folder: saves in "/data/saves" or "/data/saves/" both give
    // "/data/saves-cloud".
    return {.store = settings.Get("standIns.store", saves.string() + "-cloud"),
            .storeSecret = settings.Get<std::string>("standIns.storeSecret"),
            .credentialPrefix = settings.Get<std::string>("cloud.credentialPrefix"),
            .credentialKey = settings.Get<std::string>("cloud.credentialKey")};
}

NetworkReply CloudService::AnswerKeys(const HttpRequest& request) const {
    if (request.type != ReqType::Post || SplitUrl(request.url).path != "/cos/tmpkey")
        return {.status = 404};
    // A body that cannot be parsed becomes an empty request, which goes on to the credential check
    // like the others.
    const KeyRequest asked = JsonUtil::FromJson<KeyRequest>(request.body).value_or(KeyRequest());
    const std::optional<std::string> accessPath = ReadCredential(asked.credential);
    // A refusal is still status 200; the client has to look at err_code.
    if (!accessPath)
        return {.status = 200, .body = R"({"err_code":1,"err_msg":"The credential is refused"})"};

    const std::int64_t now = App::Get<Clock>().UnixSeconds();
    const StorageGrant grant{asked.action, *accessPath, now + kKeySeconds};
    // The token is the grant's JSON in hex, which AnswerStorage decodes again to learn what was
    // allowed.
    const RequestSignature::Keys keys = KeysOf(Crypto::ToHex(JsonUtil::ToJson(grant)));
    return {.status = 200,
            .body = JsonUtil::Write(Value::Map{{"secretid", keys.id},
                                               {"secretkey", keys.secret},
                                               {"token", keys.token},
                                               {"start_time", now},
                                               {"expire_time", grant.expires}})};
}

std::optional<std::string> CloudService::ReadCredential(const std::string& credential) const {
    try {
        const std::vector<std::string> parts =
            Split(Crypto::AesDecrypt(Crypto::FromBase64(credential), credentialKey, CipherMode::ECB), ':');
        // The decrypted text is prefix, time and access path, as in "prefix:1700000000:player7".
        // The path must be a single plain name, as it is compared with one piece of the object's
        // path later.
        if (parts.size() != 3 || parts[0] != credentialPrefix || !IsPlainName(parts[2]))
            return std::nullopt;
        const std::int64_t time = ToLong(parts[1]);
        const std::int64_t now = App::Get<Clock>().UnixSeconds();
        // The time may differ from this clock by kCredentialSeconds either way, both ends
        // included, which allows for a client whose clock runs ahead.
        const bool isRecent = time >= now - kCredentialSeconds && time <= now + kCredentialSeconds;
        return isRecent ? std::optional(parts[2]) : std::nullopt;
    } catch (const Crypto::Error&) {
        return std::nullopt;
    }
}

// Derives the same keys from the same token when they are handed out and when a request is
// checked. A token changed on the way leads to another secret, so its signature no longer fits.
RequestSignature::Keys CloudService::KeysOf(const std::string& token) const {
    return {.id = Crypto::ToHex(Crypto::Md5(token)),
            .secret = Crypto::ToHex(Crypto::HmacSha256(storeSecret, token)),
            .token = token};
}

NetworkReply CloudService::AnswerStorage(const HttpRequest& request) const {
    const std::string token = FindHeader(request.headers, RequestSignature::kTokenHeader);
    // The signature is checked before the token is decoded, because the value() below counts on a
    // token that AnswerKeys made and throws on one that holds no grant.
    if (!RequestSignature::Verify(request, KeysOf(token)))
        return StorageError(403, "SignatureDoesNotMatch", "The signature is wrong");
    const StorageGrant grant = JsonUtil::FromJson<StorageGrant>(Crypto::FromHex(token)).value();
    // The keys still work in the very second in which they expire.
    if (App::Get<Clock>().UnixSeconds() > grant.expires)
        return StorageError(403, "ExpiredToken", "The keys have expired");

    // The bucket, the access path, and the rest of the object's name.
    const std::string path = UrlDecode(SplitUrl(request.url).path).erase(0, 1);
    const std::vector<std::string> names = Split(path, '/');
    // A path that still starts with a slash is absolute, and joining it to the store would replace
    // the store's folder instead of extending it.
    if (names.size() < 3 || !std::ranges::all_of(names, IsPlainName) || path.starts_with('/'))
        return StorageError(400, "InvalidURI", "The name leads out of the store");
    // The grant and the request must agree on writing: keys for "put" cannot read, and keys for
    // another action cannot write. With access path "player7", an object under "bucket/player8" is
    // refused.
    if (names[1] != grant.accessPath || (request.type == ReqType::Put) != (grant.action == "put"))
        return StorageError(403, "AccessDenied", "The keys are for something else");
    return ServeFile(request, store / path);
}

} // namespace quorin
