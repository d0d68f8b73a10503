#pragma once

#include "config/RowSearch.h"

#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorin {

inline constexpr std::string_view kConfigLogTag = "配置文件";

/// Logs that a table of the given class was searched before it had rows.
void LogTableNotIndexed(const std::type_info& table);

/// A table: its rows in file order, found by their `ID`.
///
/// Tables are filled once at start-up and then only read, so a pointer to a row is good for as
/// long as the game runs.
template <class TRow>
class BaseCfgs {
public:
    using Row = TRow;

    BaseCfgs() = default;
    BaseCfgs(const BaseCfgs&) = delete;
    BaseCfgs& operator=(const BaseCfgs&) = delete;
    virtual ~BaseCfgs() = default;

    /// Replaces the rows. Of several rows with one id, the first is the one that is found.
    void Init(std::vector<Row> rows) {
        m_Dictionary.clear();
        m_Rows = std::move(rows);
        DoAfterConfigLoaded(m_Rows);
        for (const Row& row : m_Rows)
            m_Dictionary.emplace(row.ID, &row);
        m_IsIndexed = true;
    }

    /// Null for an unknown id.
    const Row* FindConfig(std::string_view id) const {
        if (!m_IsIndexed)
            LogTableNotIndexed(typeid(*this));
        const auto found = m_Dictionary.find(id);
        return found == m_Dictionary.end() ? nullptr : found->second;
    }

    const std::vector<Row>& DesList() const { return m_Rows; }

    /// A list that the caller may sort, shuffle or shorten.
    std::vector<const Row*> GetListCopy() const {
        return Where([](const Row&) { return true; });
    }

    /// The rows that pass the test, in table order.
    template <class Test>
    std::vector<const Row*> Where(Test test) const {
        return RowsWhere(m_Rows, test);
    }

protected:
    /// The one chance to sort or complete the rows. They cannot be found by id yet.
    virtual void DoAfterConfigLoaded(std::vector<Row>& /*rows*/) {}

private:
    std::vector<Row> m_Rows;
    std::unordered_map<std::string_view, const Row*> m_Dictionary;
    bool m_IsIndexed = false;
};

} // namespace quorin
