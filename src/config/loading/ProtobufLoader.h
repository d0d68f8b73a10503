#pragma once

#include "config/schema/TableMessage.h"
#include "config/schema/WireReader.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace quorin {

/// Reads the tables that the schema describes.
class ProtobufLoader {
public:
    /// Tries the encoded file and then the JSON text, with a log line for each that fails.
    static std::optional<TableMessage> Convert(std::string_view table);

    /// As `Convert` and then the message's rows, but the encoded file's rows are read straight from its
    /// bytes. Throws `TableError` when neither form can be read.
    template <class Row>
    static std::vector<Row> LoadRows(std::string_view table) {
        std::vector<Row> rows;
        if (ReadEncoded(table, [&rows](const WireReader& message) { message.Read(kRowsField, rows); }))
            return rows;
        return RequireText(table).Rows<Row>();
    }

private:
    static constexpr int kRowsField = TableMessage::kRowsField;

    /// False, with a log line, when the file is missing or damaged.
    static bool ReadEncoded(std::string_view table, const std::function<void(const WireReader&)>& read);
    static TableMessage RequireText(std::string_view table);
};

} // namespace quorin
