#pragma once

#include "config/schema/TableMessage.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quorin {

/// Reads the tables that the schema describes.
class ProtobufLoader {
public:
    /// Tries the encoded file and then the JSON text, with a log line for each that fails.
    static std::optional<TableMessage> Convert(std::string_view table);

    /// Throws `TableError` when neither form can be read.
    template <class Row>
    static std::vector<Row> LoadRows(std::string_view table) {
        return Require(table).Rows<Row>();
    }

private:
    static TableMessage Require(std::string_view table);
};

} // namespace quorin
