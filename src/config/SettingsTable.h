#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quorin {

/// A table of which only the first row counts.
template <class TRow>
class SettingsTable {
public:
    using Row = TRow;

    /// Throws without a row: nothing sensible can run on settings that are all zero.
    void Init(std::vector<Row> rows) {
        if (rows.empty())
            throw std::runtime_error("it has no row");
        m_Row = std::move(rows.front());
    }

    const Row& Setting() const { return m_Row; }
    /// Writable, so that a test can tune one value.
    Row& Setting() { return m_Row; }

private:
    Row m_Row;
};

} // namespace quorin
