#pragma once

#include "config/BaseCfgs.h"
#include "config/rules/CfgCondition.h"

namespace quorin {

struct CustomerCfg_Tags : schema::CustomerCfg_Tags {};

struct CustomerCfg : schema::CustomerCfg {
    /// Whether the row comes from the table SpecialCustomerCfgs.
    bool isSpecialCustomer = false;

    /// Its weight among arriving customers.
    int GetPow() const;
};

/// Every customer: the ordinary ones, followed by those of the table SpecialCustomerCfgs.
class CustomerCfgs : public BaseCfgs<CustomerCfg> {
public:
    /// A row without chat lines of its own takes the defaults of the settings, so load those first.
    void Init(std::vector<Row> customers, std::vector<Row> specialCustomers = {});

    bool IsSpecialCustomer(std::string_view id) const;
    std::vector<const CustomerCfg*> GetSimpleCustomerCfgsList() const;
    std::vector<const CustomerCfg*> GetSpecialCustomerCfgsList() const;

    /// True, and logged, when the customer has no clues for the find-the-pupil game.
    bool IsNullTag(std::string_view id) const;

private:
    void DoAfterConfigLoaded(std::vector<Row>& rows) override;
};

} // namespace quorin
