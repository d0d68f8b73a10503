/*
 * Turns a JSON text into weight lists for two ad formats and draws entries from such lists at
 * random. The text comes from the shipped asset or from a server reply, and both take the same
 * path, where weights are clamped and scaled before they are stored. The draws are static and work
 * only on the list they are given, so loading weights does not affect a draw under way.
 */
#include "platform/ads/choice/AdRandomCtr.h"

#include "core/crypto/Digest.h"
#include "core/log/Log.h"
#include "core/net/HttpClient.h"
#include "core/tools/Tools.h"
#include "platform/sdk/SdkAsset.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace quorin {
namespace {

/// Scaling the weights up makes a roll on a border rare.
constexpr int kWeightScale = 100;
/// Keeps the sum of the scaled weights within an int.
constexpr int kMaxConfiguredWeight = 100'000;

// Two parallel arrays: `value[i]` is the weight of the network `key[i]`.
struct AdConfigItem {
    std::vector<ADTYPE> key;
    std::vector<int> value;

    FIELDS(key, value)
};

// The root of the text has this shape and holds the rewarded weights; an optional nested record of
// the same shape holds the interstitial ones.
struct AdConfig {
    AdConfigItem cn;
    AdConfigItem other;
    int oneAdPlayMaxCount = 2;
    int InterstitialAdTime = 240;

    FIELDS(cn, other, oneAdPlayMaxCount, InterstitialAdTime)
};

std::vector<ItemRandomObject> ReadWeightList(const AdConfigItem& item) {
    // The loop below indexes `value` by the position in `key`. Surplus weights are ignored.
    if (item.value.size() < item.key.size())
        throw std::runtime_error("a network has no weight");
    std::vector<ItemRandomObject> list;
    // A weight of 250 becomes 25000, and a negative one becomes 0.
    for (std::size_t i = 0; i < item.key.size(); ++i)
        list.push_back({item.key[i], std::clamp(item.value[i], 0, kMaxConfiguredWeight) * kWeightScale});
    return list;
}

AdWeights ReadWeights(const AdConfig& config) {
    return {ReadWeightList(config.cn), ReadWeightList(config.other), config.oneAdPlayMaxCount};
}

std::int64_t TotalWeight(const std::vector<ItemRandomObject>& list) {
    std::int64_t total = 0;
    for (const ItemRandomObject& item : list)
        total += item.Weight;
    return total;
}

Random UnseededRandom() {
    return Random(static_cast<std::uint32_t>(AdRandomCtr::GetRandomSeed()));
}

} // namespace

void AdRandomCtr::InitRandomConfig(const std::string& configJson) {
    Log::i(configJson.empty() ? "=======使用广告默认配置!" : "=======使用广告服务器配置!");
    // Only the run limit survives the reset; both lists of each format start out empty.
    m_Rewarded = {.oneAdPlayMaxCount = m_Rewarded.oneAdPlayMaxCount};
    m_Interstitial = {.oneAdPlayMaxCount = m_Interstitial.oneAdPlayMaxCount};
    Guarded("the ad weights", [&] {
        ReadConfig(configJson.empty() ? SdkAsset::ReadText("adsdkconfig").value_or("") : configJson);
    });
}

void AdRandomCtr::ReadConfig(const std::string& json) {
    const Value config = JsonUtil::Parse(json);
    m_Rewarded = ReadWeights(FromValue<AdConfig>(config));
    // Without this record the interstitial lists stay as the caller reset them, and the wait time
    // keeps its earlier value.
    if (const Value* nested = config.Find("InterstitialAd"); nested && !nested->IsNull()) {
        const auto interstitial = FromValue<AdConfig>(*nested);
        m_Interstitial = ReadWeights(interstitial);
        m_InterstitialAdWaitTime = interstitial.InterstitialAdTime;
    }
}

void AdRandomCtr::InitRandomConfigUrl(const std::string& url) {
    const auto onReply = [this](const HttpRet& result) {
        if (result.isOk()) {
            Log::i("SeverConfig:" + result.text);
            InitRandomConfig(result.text);
        }
    };
    HttpClient::Get(url, HttpClient::kSmallReplyBytes, {this, onReply});
}

ItemRandomObject AdRandomCtr::GetItemRandom3(const std::vector<ItemRandomObject>& list) {
    // With weights 5000 and 3000, a roll of 6000 misses the first item, drops to 1000 and hits the
    // second. A roll of 5000 drops to 0 and matches neither, so the shuffle below decides. It also
    // decides when all weights are zero.
    std::int64_t roll = App::Get<Random>().Range(std::int64_t(0), TotalWeight(list));
    for (const ItemRandomObject& item : list) {
        if (roll > 0 && roll < item.Weight)
            return item;
        roll -= item.Weight;
    }
    return Tools::RandomSortList(list).at(0);
}

ItemRandomObject AdRandomCtr::GetRandomItem2(const std::vector<ItemRandomObject>& list) {
    std::int64_t roll = UnseededRandom().Range(std::int64_t(0), TotalWeight(list));
    // The roll is captured by reference, so the subtraction carries over from item to item. Here a
    // border belongs to the earlier item: with weights 5000 and 3000, 5000 gives the first and
    // 5001 the second.
    const auto found =
        std::ranges::find_if(list, [&roll](const auto& item) { return (roll -= item.Weight) <= 0; });
    const ItemRandomObject drawn = found == list.end() ? list.at(0) : *found;
    Log::i(Format("恭喜获得一个{0}", drawn.adtype));
    return drawn;
}

std::vector<ItemRandomObject> AdRandomCtr::GetRandomList(std::vector<ItemRandomObject> list, int count) {
    // A count of zero or less gives the whole list too, not an empty one.
    if (count <= 0 || count >= std::ssize(list))
        return list;
    Random random = UnseededRandom();
    // Adding the list's size keeps the spread above zero even when every weight is zero.
    const std::int64_t spread = TotalWeight(list) + std::ssize(list);
    // A multimap keeps items whose scores tie. A map would drop one, and the loop below could then
    // run past the end.
    std::multimap<std::int64_t, ItemRandomObject, std::greater<>> ranking;
    for (const ItemRandomObject& item : list)
        ranking.emplace(item.Weight + random.Range(std::int64_t(0), spread), item);

    list.clear();
    for (auto place = ranking.begin(); std::ssize(list) < count; ++place)
        list.push_back(place->second);
    return list;
}

int AdRandomCtr::GetRandomSeed() {
    int seed = 0;
    std::memcpy(&seed, Crypto::RandomBytes(sizeof seed).data(), sizeof seed);
    return seed;
}

} // namespace quorin
