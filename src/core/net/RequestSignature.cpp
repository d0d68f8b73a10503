/*
 * Signs requests with AWS Signature Version 4 for S3, and checks such signatures. Both ways go
 * through `Authorization`, which rebuilds the whole header value from the request, keys, region
 * and date. `Sign` appends that value, while `Verify` computes it again from the region and date
 * that the request carries and compares the two.
 */
#include "core/net/RequestSignature.h"

#include "core/crypto/Digest.h"
#include "core/crypto/Encoding.h"
#include "core/dates/DateTimeExtension.h"
#include "core/net/Url.h"
#include "core/text/Strings.h"
#include "engine/base/Format.h"

namespace quorin::RequestSignature {
namespace {

constexpr char kAlgorithm[] = "AWS4-HMAC-SHA256";
constexpr char kDateHeader[] = "x-amz-date";
constexpr char kBodyHashHeader[] = "x-amz-content-sha256";
constexpr char kAuthorizationHeader[] = "Authorization";

std::string HexSha256(std::string_view bytes) {
    return Crypto::ToHex(Crypto::Sha256(bytes));
}

std::string Authorization(const HttpRequest& request, const Keys& keys, const std::string& region,
                          const std::string& date) {
    const UrlParts url = SplitUrl(request.url);
    const std::string bodyHash = HexSha256(request.body);
    // The scheme wants these names in lower case and sorted, so a further header must go in at its
    // place in the alphabet.
    const HttpHeaders covered{
        {"host", url.host}, {kBodyHashHeader, bodyHash}, {kDateHeader, date}, {kTokenHeader, keys.token}};
    std::string lines;
    std::string names;
    for (const auto& [name, value] : covered) {
        lines += Format("{0}:{1}\n", name, value);
        names += (names.empty() ? "" : ";") + name;
    }
    // `lines` ends in a line break of its own, which together with the next one makes the blank
    // line before the names.
    const std::string canonical =
        Format("{0}\n{1}\n\n{2}\n{3}\n{4}", MethodName(request.type), url.path, lines, names, bodyHash);

    const std::string scope = Format("{0}/{1}/s3/aws4_request", date.substr(0, date.find('T')), region);
    // Each result is the key for the next step: first the day, then the region, "s3" and
    // "aws4_request". The key is therefore good for one day and one region.
    std::string key = "AWS4" + keys.secret;
    for (const std::string& part : Split(scope, '/'))
        key = Crypto::HmacSha256(key, part);
    const std::string signature =
        Crypto::HmacSha256(key, Format("{0}\n{1}\n{2}\n{3}", kAlgorithm, date, scope, HexSha256(canonical)));
    return Format("{0} Credential={1}/{2}, SignedHeaders={3}, Signature={4}", kAlgorithm, keys.id, scope,
                  names, Crypto::ToHex(signature));
}

} // namespace

// The body and URL must be final by now, since a later change to the body, host or path no longer
// matches the signature. Headers are appended and not replaced, so sign a request once.
void Sign(HttpRequest& request, const Keys& keys, const std::string& region, std::int64_t unixSeconds) {
    const std::string date = ToDateTime(unixSeconds).value_or(DateTime()).ToString("yyyyMMddTHHmmssZ");
    request.headers.emplace_back(kBodyHashHeader, HexSha256(request.body));
    request.headers.emplace_back(kDateHeader, date);
    request.headers.emplace_back(kTokenHeader, keys.token);
    request.headers.emplace_back(kAuthorizationHeader, Authorization(request, keys, region, date));
}

bool Verify(const HttpRequest& request, const Keys& keys) {
    // The header reads "... Credential=ID/DAY/REGION/...".
    constexpr std::size_t kRegionPlace = 2;
    const std::string given = FindHeader(request.headers, kAuthorizationHeader);
    const std::vector<std::string> parts = Split(given, '/');
    return parts.size() > kRegionPlace &&
           Crypto::SecureEquals(given, Authorization(request, keys, parts[kRegionPlace],
                                                     FindHeader(request.headers, kDateHeader)));
}

} // namespace quorin::RequestSignature
