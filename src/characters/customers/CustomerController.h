#pragma once

#include "core/base/Singleton.h"

#include <string>

namespace quorin {

/// Keeps the record of which kinds of customer have been to the cafe.
class CustomerController : public Singleton<CustomerController> {
public:
    /// Notes a visit. The first of its kind is announced a few seconds later.
    void SetCusCome(const std::string& id);

private:
    void Announce(const std::string& id);
};

} // namespace quorin
