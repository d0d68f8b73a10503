#include "economy/operations/DoubledClaim.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace quorin {
namespace {

struct Entry {
    std::string name;
    bool shown = true;

    bool Shown() const { return shown; }
};

using Claim = DoubledClaim<Entry>;

/// Plays `steps` on a claim and gives how often each entry was paid. A step is `O` and a name for an offer
/// the player sees, `U` for one he does not, `P` for one paid with the offer; `C` claims, `B` begins the
/// advert, `X` completes it and `N` cancels it.
std::map<std::string, int> Paid(Claim::Rule rule, const std::string& steps) {
    std::map<std::string, int> paid;
    Claim claim([&paid](const Entry& entry, int times) { paid[entry.name] += times; }, rule);
    std::istringstream words(steps);
    for (std::string step; words >> step;) {
        const std::string name = step.substr(1);
        switch (step[0]) {
        case 'O':
            claim.Offer({name});
            break;
        case 'U':
            claim.Offer({name, false});
            break;
        case 'P':
            claim.OfferPaid({name});
            break;
        case 'C':
            claim.Claim();
            break;
        case 'B':
            claim.Begin();
            break;
        case 'X':
            claim.Complete();
            break;
        case 'N':
            claim.Cancel();
            break;
        default:
            ADD_FAILURE() << step;
        }
    }
    return paid;
}

TEST(DoubledClaimTest, EachRulePaysAnEntryAtMostTwice) {
    using enum Claim::Rule;
    struct Case {
        Claim::Rule rule;
        const char* steps;
        std::map<std::string, int> paid;
    };
    const Case cases[] = {
        {Either, "Oa C", {{"a", 1}}},
        {Either, "Oa B X", {{"a", 2}}},
        {Either, "Oa C C B X", {{"a", 1}}},
        // A claim while the advert plays pays once, and the advert then pays nothing.
        {Either, "Oa B C X", {{"a", 1}}},
        {Either, "Oa B X X C", {{"a", 2}}},
        {Either, "Oa B N C", {{"a", 1}}},
        {Either, "Oa B N B X", {{"a", 2}}},
        // What comes in while the advert plays: once if unseen; what was seen is offered again.
        {Either, "Oa B Ob Uc X", {{"a", 2}, {"c", 1}}},
        {Either, "Oa B Ob Uc X C", {{"a", 2}, {"b", 1}, {"c", 1}}},
        {TopUp, "Oa C", {{"a", 1}}},
        {TopUp, "Oa C B X", {{"a", 2}}},
        {TopUp, "Oa B C X", {{"a", 2}}},
        {TopUp, "Oa B X C X", {{"a", 2}}},
        {TopUp, "Pa C", {}},
        {TopUp, "Pa B X X", {{"a", 1}}},
        {Either, "Pa B X", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Paid(c.rule, c.steps), c.paid) << c.steps << (c.rule == TopUp ? " (top-up)" : "");
}

} // namespace
} // namespace quorin
