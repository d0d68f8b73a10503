#pragma once

#include "economy/goods/Goods.h"

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

namespace quorin {

/// An entry of a doubled claim: whether the player has seen it offered.
template <class Entry>
concept ClaimEntry = std::copyable<Entry> && requires(const Entry& entry) {
    { entry.Shown() } -> std::same_as<bool>;
};

/// Goods as one entry of a doubled claim, shown to the player.
struct ClaimedGoods {
    std::vector<DefaultGoods> goods;

    bool Shown() const { return true; }
};

/// "Claim, or watch an advert for double", without a scene. The offer outlives the screen that shows it, so
/// that an advert which pays after the screen has closed still finds it, and no part of it is paid more
/// often than its rule says.
///
/// The offer is a list of entries, each paid by `Pay(entry, times)`. `Claim` pays every entry open or parked
/// once. `Begin` parks the open entries while the advert plays; `Complete`, once it has paid, pays the parked
/// entries twice and those offered meanwhile once, except that those the player has seen offered meanwhile
/// stay open, to be offered again; `Cancel` opens the parked entries again.
template <ClaimEntry Entry>
class DoubledClaim {
public:
    using Pay = std::function<void(const Entry&, int times)>;

    enum class Rule {
        /// The first answer pays: a claim once, or the advert twice; after a claim the advert pays nothing.
        Either,
        /// The advert makes it twice whenever it pays: after a claim, or over goods given with the offer, it
        /// pays them once more.
        TopUp,
    };

    /// What `Complete` paid.
    struct Doubled {
        std::vector<Entry> twice;
        std::vector<Entry> once;
    };

    explicit DoubledClaim(Pay pay, Rule rule = Rule::Either) : m_Pay(std::move(pay)), m_Rule(rule) {}

    void Offer(Entry entry) { m_Open.push_back(std::move(entry)); }
    /// An entry that went into the bag with the offer: a claim pays it nothing more. Under `TopUp` the advert
    /// pays it once more.
    void OfferPaid(Entry entry) {
        if (m_Rule == Rule::TopUp)
            m_PaidOnce.push_back(std::move(entry));
    }

    /// Pays every entry open or parked once, and gives them.
    std::vector<Entry> Claim() {
        std::vector<Entry> paid = std::exchange(m_Parked, {});
        paid.insert(paid.end(), m_Open.begin(), m_Open.end());
        m_Open.clear();
        for (const Entry& entry : paid)
            m_Pay(entry, 1);
        if (m_Rule == Rule::TopUp)
            m_PaidOnce.insert(m_PaidOnce.end(), paid.begin(), paid.end());
        return paid;
    }

    /// The advert starts: the entries open now are the ones that it doubles.
    void Begin() {
        m_Parked.insert(m_Parked.end(), m_Open.begin(), m_Open.end());
        m_Open.clear();
    }

    /// The advert paid.
    Doubled Complete() {
        Doubled paid{.twice = std::exchange(m_Parked, {}), .once = std::exchange(m_PaidOnce, {})};
        std::vector<Entry> kept;
        for (Entry& entry : m_Open)
            (entry.Shown() ? kept : paid.once).push_back(std::move(entry));
        m_Open = std::move(kept);
        for (const Entry& entry : paid.twice)
            m_Pay(entry, 2);
        for (const Entry& entry : paid.once)
            m_Pay(entry, 1);
        return paid;
    }

    /// The advert did not pay: the parked entries can be claimed again, before those offered since.
    void Cancel() {
        m_Open.insert(m_Open.begin(), m_Parked.begin(), m_Parked.end());
        m_Parked.clear();
    }

    /// Forgets everything, paid or not, for a new offer.
    void Clear() {
        m_Open.clear();
        m_Parked.clear();
        m_PaidOnce.clear();
    }

    const std::vector<Entry>& Open() const { return m_Open; }
    const std::vector<Entry>& Parked() const { return m_Parked; }
    bool IsEmpty() const { return m_Open.empty() && m_Parked.empty(); }

private:
    Pay m_Pay;
    Rule m_Rule;
    std::vector<Entry> m_Open;
    std::vector<Entry> m_Parked;
    /// Under `TopUp`, what was paid once and waits for the advert's second.
    std::vector<Entry> m_PaidOnce;
};

/// Pays goods `times` over, without a word: the screen that offered them says what came.
void PayClaimedGoods(const ClaimedGoods& entry, int times);

} // namespace quorin
