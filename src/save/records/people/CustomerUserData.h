#pragma once

#include "engine/base/OrderedMap.h"
#include "save/files/BaseUserData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

/// One kind of customer.
struct CustomerUserDataArgs {
    FIELDS(ID, IsUnlock, IsCome, FirstGainTimeStamp)

    /// Notes the first visit, and is true only then. The caller saves.
    bool SetCome();

    std::string ID;
    bool IsUnlock = false;
    bool IsCome = false;
    std::int64_t FirstGainTimeStamp = 0;
};

class CustomerUserData final : public BaseUserData<CustomerUserData> {
public:
    /// Null only when the table has no such customer.
    CustomerUserDataArgs* GetOrNewCustomer(const std::string& id);
    std::vector<CustomerUserDataArgs*> GetList();

private:
    FIELDS(Customers_)

    OrderedMap<std::string, CustomerUserDataArgs> Customers_;
};

} // namespace quorin
