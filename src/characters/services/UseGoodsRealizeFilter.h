#pragma once

#include "economy/operations/UseConsumeGoodsItemOperation.h"

#include <map>
#include <memory>
#include <string>

/// In a realizer's source file: makes it the effect of the bag item with that id.
#define REALIZE_GOODS(Class, bindingID)                                                                      \
    [[maybe_unused]] static const bool kRealizes##Class =                                                    \
        ::quorin::UseGoodsRealizeFilter::Bind<Class>(bindingID);

namespace quorin {

/// Finds the class that does what a bag item promises.
class UseGoodsRealizeFilter : public UseGoodsRealizers {
public:
    std::unique_ptr<IUseConsumeRealize> Find(std::string_view id) override;
    /// Throws `std::bad_cast` for a realizer of another kind.
    template <std::derived_from<IUseConsumeRealize> T>
    std::unique_ptr<T> Find(std::string_view id) {
        std::unique_ptr<IUseConsumeRealize> realizer = Find(id);
        if (!realizer)
            return nullptr;
        T& typed = dynamic_cast<T&>(*realizer);
        realizer.release();
        return std::unique_ptr<T>(&typed);
    }

    template <std::derived_from<IUseConsumeRealize> T>
    static bool Bind(std::string bindingID) {
        Bindings()[std::move(bindingID)] = []() -> std::unique_ptr<IUseConsumeRealize> {
            return std::make_unique<T>();
        };
        return true;
    }

private:
    using Makers = std::map<std::string, std::unique_ptr<IUseConsumeRealize> (*)(), std::less<>>;

    /// Filled before main runs, and only read afterwards.
    static Makers& Bindings();
};

} // namespace quorin
