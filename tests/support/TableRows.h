#pragma once

#include "config/loading/JsonTableLoader.h"
#include "config/schema/TableMessage.h"
#include "engine/base/App.h"
#include "engine/base/TypeName.h"

namespace quorin {

/// Rows of a table of the schema, from the JSON of their list without its brackets.
template <class Table>
std::vector<typename Table::Row> ParseRows(std::string_view rows) {
    const std::string table = TypeName<Table>();
    const std::string json = "{\"" + JsonTableLoader::RowsKey(table) + "\": [" + std::string(rows) + "]}";
    return TableMessage::ParseJson(table, json).Rows<typename Table::Row>();
}

/// Gives the game these rows in place of the table's own.
template <class Table>
Table& SetRows(std::string_view rows) {
    Table& table = App::Get<Table>();
    table.Init(ParseRows<Table>(rows));
    return table;
}

} // namespace quorin
