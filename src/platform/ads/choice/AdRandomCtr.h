#pragma once

#include "engine/base/Object.h"
#include "platform/ads/networks/IAdInterface.h"

#include <vector>

namespace quorin {

struct ItemRandomObject {
    ADTYPE adtype = ADTYPE::A_Auto;
    int Weight = 0;
};

/// How one format is shared out among the networks.
struct AdWeights {
    /// For a device in Simplified Chinese.
    std::vector<ItemRandomObject> cn;
    std::vector<ItemRandomObject> other;
    /// The most times in a row that the draw may give one network.
    int oneAdPlayMaxCount = 2;
};

/// The networks' weights, and draws by weight. Reach it with `App::Get<AdRandomCtr>()`.
class AdRandomCtr : public Object {
public:
    /// Without a text, takes the shipped weights. Faulty ones are logged and leave no weights at all.
    void InitRandomConfig(const std::string& configJson = {});
    /// Keeps the present weights when the request fails.
    void InitRandomConfigUrl(const std::string& url);

    const AdWeights& Rewarded() const { return m_Rewarded; }
    const AdWeights& Interstitial() const { return m_Interstitial; }
    int InterstitialAdWaitTime() const { return m_InterstitialAdWaitTime; }

    /// The draw behind every pick. A roll on the border between two items goes to any item at all.
    static ItemRandomObject GetItemRandom3(const std::vector<ItemRandomObject>& list);
    /// A draw that the game's seed does not foretell.
    static ItemRandomObject GetRandomItem2(const std::vector<ItemRandomObject>& list);
    /// `count` different items, heavier ones more likely; the whole list when `count` does not narrow it.
    static std::vector<ItemRandomObject> GetRandomList(std::vector<ItemRandomObject> list, int count);
    static int GetRandomSeed();

private:
    void ReadConfig(const std::string& json);

    AdWeights m_Rewarded;
    AdWeights m_Interstitial;
    int m_InterstitialAdWaitTime = 240;
};

} // namespace quorin
