/*
 * Reads and writes the compliance answers as separate entries in Preferences. Name and ID number
 * pass through WriteSecret and ReadSecret; the other entries are stored as they are.
 * SaveAuthentication with a name and number writes the full record of a verified player, and the
 * overload without parameters feeds it a fixed name and a number from the settings.
 */
#include "platform/compliance/AuthData.h"

#include "core/crypto/Encoding.h"
#include "core/text/Conversions.h"
#include "engine/base/App.h"
#include "engine/data/Settings.h"
#include "engine/storage/Preferences.h"
#include "platform/analytics/AnalyzeInit.h"
#include "save/files/SecretHelper.h"

namespace quorin::AuthData {
namespace {

// These keys name entries on players' devices: renaming one would lose the answer stored under the
// old name.
constexpr char kAgreementKey[] = "IsAgreement";
constexpr char kAuthenticatedKey[] = "AuthenticationSuc";
constexpr char kNameKey[] = "AuthenticationName";
constexpr char kIdNumberKey[] = "AuthenticationIdNumber";
constexpr char kPiKey[] = "AuthenticationPi";
constexpr char kCloudAskedKey[] = "AuthCosGetUser";

Preferences& Stored() {
    return App::Get<Preferences>();
}

void WriteSecret(std::string_view key, std::string_view text) {
    // If enciphering yields nothing, an empty text is stored instead of the clear one.
    Stored().SetString(key, SecretHelper::AesEncrypt_ECB(text).value_or(""));
}

std::string ReadSecret(std::string_view key) {
    std::string stored = Stored().GetString(key);
    try {
        return SecretHelper::AesDecrypt_ECB(stored).value_or("");
    } catch (const Crypto::Error&) {
        // Early versions stored it in the clear.
        WriteSecret(key, stored);
        return stored;
    }
}

} // namespace

bool IsAgreement() {
    // A missing entry reads as "0", which is no consent; "1" or "2" would both give it.
    return ToInt(Stored().GetString(kAgreementKey, "0")) > 0;
}

void SaveAgreement(std::string status) {
    Stored().SetString(kAgreementKey, std::move(status));
}

bool IsAuthenticated() {
    // The key's presence counts, not its value.
    return Stored().HasKey(kAuthenticatedKey);
}

void SaveAuthentication(const std::string& name, const std::string& idNumber) {
    WriteSecret(kNameKey, name);
    WriteSecret(kIdNumberKey, idNumber);
    SaveAgreement("1");
    SaveAuthenticationSuc();
    // Comes last, so that consent and identity are on record before analytics starts.
    TalkingDataInit::Init();
}

void SaveAuthentication() {
    SaveAuthentication("TapTap实名", App::Get<Settings>().Get<std::string>("compliance.placeholderIdNumber"));
}

void SaveAuthenticationSuc() {
    Stored().SetString(kAuthenticatedKey, "1");
}

std::string GetName() {
    return ReadSecret(kNameKey);
}

std::string GetIDNumber() {
    return ReadSecret(kIdNumberKey);
}

std::string GetPi() {
    return Stored().GetString(kPiKey);
}

void SavePi(std::string pi) {
    Stored().SetString(kPiKey, std::move(pi));
}

bool IsGetCosUser() {
    return Stored().GetInt(kCloudAskedKey) > 0;
}

void SaveGetCosUserState() {
    Stored().SetInt(kCloudAskedKey, 1);
}

} // namespace quorin::AuthData
