#pragma once

#include "config/schema/MessageReader.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// One table as the protobuf message "PB_" + its name, read from either of its two forms.
class TableMessage {
public:
    /// The field of a table's message that holds its rows.
    static constexpr int kRowsField = 1;

    /// Both throw for a table that the schema lacks and for malformed input. JSON is also refused
    /// for a key that names no field, while the binary form skips unknown fields.
    static TableMessage Decode(std::string_view table, std::string_view bytes);
    static TableMessage ParseJson(std::string_view table, std::string_view json);

    /// Whether the schema describes this table. Those of the chain stores are plain JSON instead.
    static bool IsInSchema(std::string_view table);

    std::string Encode() const;

    template <class Row>
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        MessageReader(*m_Message).Read(kRowsField, rows);
        return rows;
    }

private:
    explicit TableMessage(std::string_view table);

    std::shared_ptr<google::protobuf::Message> m_Message;
};

} // namespace quorin
