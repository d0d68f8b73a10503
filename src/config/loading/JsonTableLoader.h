#pragma once

#include "engine/base/TypeName.h"
#include "engine/data/Codec.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace quorin {

/// Reads the tables of the chain stores: `{"storefrontCfgs": [rows]}`, plain or enciphered like a save.
class JsonTableLoader {
public:
    /// Empty, and reported, for a damaged table. Throws `TableError` for a missing one.
    template <class Row>
    static std::optional<std::vector<Row>> LoadFromAB(std::string_view table) {
        std::vector<Row> rows;
        if (ReadRows(table, [&](const Value& list) { rows = FromValue<std::vector<Row>>(list); }))
            return rows;
        LogLoadFail(TypeName<Row>());
        return std::nullopt;
    }

    /// The key of a table's rows: its name, starting in lower case.
    static std::string RowsKey(std::string_view table);

private:
    static bool ReadRows(std::string_view table, const std::function<void(const Value&)>& read);
    static void LogLoadFail(std::string_view rowType);
};

} // namespace quorin
