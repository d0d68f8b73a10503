/*
 * Loads a table from its encoded file and falls back on its JSON text. Convert builds a whole
 * message and gives an empty result if both forms fail. LoadRows goes through ReadEncoded and then
 * RequireText, which throws instead. Each failed form leaves a log line, so the log tells why both
 * were refused.
 */
#include "config/loading/ProtobufLoader.h"

#include "config/loading/TableError.h"
#include "config/loading/TableFiles.h"
#include "engine/base/App.h"

#include <stdexcept>
#include <string>

namespace quorin {

namespace {

using TableParser = TableMessage (*)(std::string_view table, std::string_view content);

// Turns a missing file and a runtime_error from the parser into the same empty result, so callers
// can simply try the next form.
std::optional<TableMessage> TryForm(std::string_view table, const std::optional<std::string>& content,
                                    TableParser parse) {
    if (!content) {
        LogInfo("=={0}:the file is missing", table);
        return std::nullopt;
    }
    try {
        return parse(table, *content);
    } catch (const std::runtime_error& error) {
        LogInfo("=={0}:{1}", table, error.what());
        return std::nullopt;
    }
}

} // namespace

std::optional<TableMessage> ProtobufLoader::Convert(std::string_view table) {
    const TableFiles& files = App::Get<TableFiles>();
    if (auto message = TryForm(table, files.ReadEncoded(table), TableMessage::Decode))
        return message;
    return TryForm(table, files.ReadText(table), TableMessage::ParseJson);
}

bool ProtobufLoader::ReadEncoded(std::string_view table, const std::function<void(const WireReader&)>& read) {
    const std::optional<std::string> bytes = App::Get<TableFiles>().ReadEncoded(table);
    if (!bytes) {
        LogInfo("=={0}:the file is missing", table);
        return false;
    }
    try {
        // The throw lands in the handler below, so a table outside the schema is logged and gives
        // false, like a damaged one.
        if (!TableMessage::IsInSchema(table))
            throw std::runtime_error("the schema has no table " + std::string(table));
        // If this throws midway, the caller's rows may be partly filled; LoadRows then drops them
        // and returns those of the text.
        read(WireReader(*bytes));
        return true;
    } catch (const std::runtime_error& error) {
        LogInfo("=={0}:{1}", table, error.what());
        return false;
    }
}

TableMessage ProtobufLoader::RequireText(std::string_view table) {
    if (auto message = TryForm(table, App::Get<TableFiles>().ReadText(table), TableMessage::ParseJson))
        return std::move(*message);
    throw TableError(table, "it is missing or damaged in both of its forms");
}

} // namespace quorin
