#pragma once

#include "engine/base/Format.h"
#include "pack/Faults.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace quorin {

/// Reports mistakes in the tables at the line of the row that has them.
class TableFaults {
public:
    /// A row of a table; an empty id stands for the table as a whole.
    struct Row {
        std::string_view table;
        std::string_view id = {};
    };

    TableFaults(std::filesystem::path folder, Faults& faults)
        : m_Folder(std::move(folder)), m_Faults(faults) {}

    const std::filesystem::path& GetFolder() const { return m_Folder; }

    void Report(Row row, const std::string& message);

    /// Answers with `holds`, so that a rule can stop short of those that depend on it.
    template <class... Args>
    bool Expect(bool holds, Row row, std::string_view rule, const Args&... arguments) {
        if (!holds)
            Report(row, Format(rule, arguments...));
        return holds;
    }

private:
    std::filesystem::path m_Folder;
    Faults& m_Faults;
};

} // namespace quorin
