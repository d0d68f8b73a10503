#pragma once

#include <string>

namespace quorin {

/// A bonus that a decoration gives, such as "placeAward 12".
class IAffect {
public:
    virtual ~IAffect() = default;

    /// An AffectTypeEnum name.
    virtual const std::string& GetAffectType() const = 0;
    virtual std::string GetAffectValue() const = 0;
    /// The second of exactly two values, otherwise "0".
    virtual std::string GetAffectValue1_2() const = 0;
    virtual std::string GetAffectValue2() const = 0;
};

} // namespace quorin
