#pragma once

#include "characters/customers/CustomConfigFilter.h"
#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quorin {

class CustomerNode;
class ISpecialCustomerBehaviour;
class Node;
class SpecialCustomerNode;

/// Chooses who comes next, brings him to the door, and dresses every character of the game.
class CustomerFactory : public Object {
public:
    CustomerFactory();

    /// The id of an unlocked ordinary customer, drawn by weight.
    std::string GetRandCustomer_FromCanCome();
    /// The same for a guest on his way in, drawn among the kinds of whom fewer than `kLooksPerKind` are
    /// inside, and in sight elsewhere as `inSight` counts, so that he finds a look that nobody near him
    /// wears; among all where every kind is that full.
    std::string GetRandArrival(const std::function<int(const std::string&)>& inSight = {});
    /// Different ids; fewer than `count`, with an error, if there are not enough.
    std::vector<std::string>
    GetRandCustomer_FromCanCome(int count,
                                const std::function<bool(const std::string&)>& whereCondition = {});
    CustomConfigFilter& GetCustomerFilter() { return m_CustomerFilter; }
    CustomConfigFilter& GetSpecialCustomerFilter() { return m_SpecialCustomerFilter; }

    /// He stands at the entrance until the caller sets the condition that starts his visit.
    Ref<CustomerNode> SpawnCustom(const std::string& customID);
    Ref<CustomerNode> SpawnCustom_ByPublicity(const std::string& customID);
    Ref<CustomerNode> SpawnCustom_ToVIPRoom(const std::string& customID);
    /// Fills the free seats with extras who do nothing. The caller destroys them.
    std::vector<Ref<CustomerNode>> SpawnRandCusForAllNightEffect();
    /// Of the line at the counter.
    bool IsCustomerQueueFull(bool showMessage) const;

    /// Empty in a build under review.
    Ref<SpecialCustomerNode> SpawnSpecialCustom(const std::string& spCustomID);
    Ref<SpecialCustomerNode> SpawnStudent();
    /// Null for an id that no behaviour answers to.
    std::shared_ptr<ISpecialCustomerBehaviour> NewSpecialCustomBehaviour(const std::string& id) const;

    // Those in the hall, in order of arrival. Copies, so that a routine may walk them over many frames.
    std::vector<Ref<CustomerNode>> HallCustoms() const { return HallCustoms_; }
    std::vector<Ref<SpecialCustomerNode>> SpecialCustomers() const { return SpecialCustomers_; }

    /// Each kind of customer comes in this many looks: its skin, and the skin with `_2`, `_3` and so on.
    static constexpr int kLooksPerKind = 6;
    static std::vector<std::string> LooksOf(const std::string& skin);
    /// One of the kind's looks, at random among those that nobody in the hall wears. Where every one is worn,
    /// one of those worn least, by guests as far from `at` as can be, where the new guest comes in.
    std::string PickLook(const std::string& skin, Vec2 at) const;

    /// The bundle of a skin, or of one of its looks.
    static std::string GetCusAB(std::string_view resName);
    /// `onLoaded` gets a new skin without a parent: at once if the bundle is loaded, or else when it is.
    /// Nothing is made if the callback's owner is gone by then.
    void SpawnSkin(const std::string& abName, const std::string& res, Callback<Node&> onLoaded);
    void SpawnSkinByCustomResConfig(const std::string& res, Callback<Node&> onLoaded);
    void UnSpawnSkin(const Ref<Node>& skin);

private:
    Routine LoadSkin(std::string abName, std::string res, Callback<Node&> onLoaded);

    std::vector<Ref<CustomerNode>> HallCustoms_;
    std::vector<Ref<SpecialCustomerNode>> SpecialCustomers_;
    CustomConfigFilter m_CustomerFilter;
    CustomConfigFilter m_SpecialCustomerFilter;
    /// The skins alive, by bundle.
    std::map<std::string, std::vector<Ref<Node>>> m_BundleRef;
};

} // namespace quorin
