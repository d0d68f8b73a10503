#pragma once

namespace quorin {

/// Litters the hall.
class RubbishFactory {
public:
    bool IsFullRubbishCount() const;
    /// Makes no more than the limit at once, however much lies about already.
    void CreateRubbish(int createNumber);
};

} // namespace quorin
