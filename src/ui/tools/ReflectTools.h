#pragma once

#include "engine/base/TypeName.h"

#include <algorithm>
#include <concepts>
#include <memory>
#include <vector>

namespace quorin {

/// Finds the subclasses of a base without a hand-written list. A class enrols in its own source file:
///
///     REGISTER_SUBCLASS(GoodsUseRealizer, EnergyDrinkRealizer)
class ReflectTools {
public:
    template <class Base>
    struct Subclass {
        std::string name;
        std::shared_ptr<Base> (*create)();
    };

    /// In the order of their names, so that it does not depend on the linker.
    template <class Base>
    static const std::vector<Subclass<Base>>& GetInherit() {
        return Enrolled<Base>();
    }

    /// One new object of each subclass.
    template <class Base>
    static std::vector<std::shared_ptr<Base>> CreateInherit() {
        std::vector<std::shared_ptr<Base>> objects;
        for (const Subclass<Base>& subclass : GetInherit<Base>())
            objects.push_back(subclass.create());
        return objects;
    }

    template <class Base, std::derived_from<Base> Derived>
    static bool Enrol() {
        auto& subclasses = Enrolled<Base>();
        const std::string name = TypeName<Derived>();
        subclasses.insert(std::ranges::upper_bound(subclasses, name, {}, &Subclass<Base>::name),
                          {name, []() -> std::shared_ptr<Base> { return std::make_shared<Derived>(); }});
        return true;
    }

private:
    /// Filled before main runs, and only read afterwards.
    template <class Base>
    static std::vector<Subclass<Base>>& Enrolled() {
        static std::vector<Subclass<Base>> subclasses;
        return subclasses;
    }
};

#define REGISTER_SUBCLASS(Base, Derived)                                                                     \
    [[maybe_unused]] static const bool kEnrolled##Derived = ::quorin::ReflectTools::Enrol<Base, Derived>();

} // namespace quorin
