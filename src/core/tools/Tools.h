#pragma once

#include "core/crypto/Cipher.h"
#include "core/time/TrustedTime.h"
#include "engine/base/App.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Random.h"

#include <string>
#include <vector>

namespace quorin {
enum class ChannelID;
}

/// The SDK layer's toolbox. Main thread only.
namespace quorin::Tools {

// Chance

/// A copy in which every order is equally likely.
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& list) {
    std::vector<T> shuffled;
    shuffled.reserve(list.size());
    for (const T& item : list) {
        const int places = static_cast<int>(shuffled.size()) + 1;
        shuffled.insert(shuffled.begin() + App::Get<Random>().Range(0, places), item);
    }
    return shuffled;
}

template <class T>
std::vector<T> RandomSort(const std::vector<T>& array) {
    return RandomSortList(array);
}

/// Letters only.
std::string RandomString(int size, bool lowerCase);

// Texts and colours

/// 0 unless the text is a whole number.
int Str2Int(std::string_view text);
/// Transparent black when the text is no colour.
Color GetColorHex(std::string_view strHexColor);
Color GetColorFloat(float r, float g, float b, float a = 1);
Color GetColor255(int r, int g, int b, int a = 255);

// Digests and ciphers. Those that read Base64 or take a key throw `Crypto::Error`.

/// Lower-case hexadecimal. The empty text stays empty, with a warning.
std::string md5(std::string_view source);
/// Throws when the file cannot be read.
std::string md5file(const std::string& file);
std::string Base64Encode(std::string_view message);
std::string Base64Decode(std::string_view message);
/// Base64 of the cipher text; empty for an empty text or key.
std::string AesEncrypt(std::string_view text, std::string_view key, CipherMode mode = CipherMode::ECB);
std::string AesDecrypt(std::string_view text, std::string_view key, CipherMode mode = CipherMode::ECB);

// The build and its channel

ChannelID GetChannelID();
/// Detects the channel afresh.
void GetChannel();
/// The name of the channel id, such as "C_TapTap".
std::string GetChannelStr();
std::string ChannelName();
bool IsGooglePlayOrIOS();
bool IsShowLuckyBtn();
bool IsHardCore();
bool IsDev();
std::string GetAppVersion();
std::string GetAppVersionCode();

// The device

/// Whether the system's language, not the game's, is any kind of Chinese.
bool IsChinese();
/// "Android", "IOS", "OSX", "Windows" or "WebGL".
std::string GetPlatformName();
/// The key under which the cloud save and the real-name record know this device.
std::string GetTkID();
/// An id kept in three places; it is replaced when they contradict each other.
std::string GetDeviceID();
std::string GetIdfa();
/// The advertising id, once the native side has reported it.
std::string& IOSADFA();
/// Seconds played on this device.
int GameTotalTime();
int GetDiskFreeSpace();
/// The app's permissions, separated by commas.
std::string GetPermisions();

// Requests to the native side

void RequestPermissions(const std::string& permissions);
bool IsNotificationOpen();
void OpenNotificationSetting();
void CopyToClipboard(const std::string& input);
bool isAppInstalled(const std::string& packageName);
void InitSelfCrash();
void TestCrash();
void ExitGame();
void ReStart();
/// A later alert takes the answer away from an earlier one.
void ShowNativeAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                     const std::string& sTwoBtn = {}, Callback<> btnOneCall = {}, Callback<> btnTwoCall = {});

} // namespace quorin::Tools
