// A table reaches the game in two forms, the protobuf encoding among the resources and the JSON text
// among the data, and a modded or torn install may hold anything in either. The input is a table's name,
// a line break and the file's bytes, read as both forms: each is refused with an error or gives rows. The
// encoded form is also read straight from its bytes, as the game reads it, which refuses or gives the same.
#include "QuietApp.h"
#include "config/loading/PackedTables.h"
#include "config/schema/TableMessage.h"
#include "config/schema/WireReader.h"
#include "engine/base/App.h"
#include "engine/base/Clock.h"

#include <google/protobuf/stubs/logging.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace quorin;

std::optional<App> g_App;

/// The rows of a form that gave a message, or of none; the encoded bytes, when given, read straight to the
/// same rows or refused alike.
template <class Row>
void ReadRowsAs(const std::optional<TableMessage>& message, std::optional<std::string_view> bytes) {
    std::optional<std::vector<Row>> rows;
    if (message)
        rows = message->Rows<Row>();
    if (!bytes)
        return;
    std::optional<std::vector<Row>> straight;
    try {
        WireReader(*bytes).Read(TableMessage::kRowsField, straight.emplace());
    } catch (const std::runtime_error&) {
        straight.reset();
    }
    // A row with a NaN in a float is unequal even to itself: of such rows, both readers must read or refuse.
    const bool isComparable = rows && *rows == *rows;
    if (straight.has_value() != rows.has_value() || (isComparable && !(straight == rows)))
        std::abort();
}

void ReadRowsOf(std::string_view name, const std::optional<TableMessage>& message,
                std::optional<std::string_view> bytes) {
    bool isKnown = false;
    VisitPackedTables([&]<class Row>(const std::string& table) {
        if (table == name) {
            isKnown = true;
            ReadRowsAs<Row>(message, bytes);
        }
    });
    if (!isKnown)
        std::abort(); // The schema has a table that the game does not read.
}

template <auto Parse>
void TryForm(std::string_view name, std::string_view content) {
    std::optional<TableMessage> message;
    try {
        message.emplace(Parse(name, content));
    } catch (const std::runtime_error&) {
        message.reset();
    }
    constexpr bool isEncoded = Parse == &TableMessage::Decode;
    ReadRowsOf(name, message, isEncoded ? std::optional(content) : std::nullopt);
    if (!message)
        return;
    // What was read encodes and decodes to the same bytes.
    const std::string bytes = message->Encode();
    if (TableMessage::Decode(name, bytes).Encode() != bytes)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    google::protobuf::SetLogHandler(nullptr); // Every string that is not UTF-8 would have a line.
    StartQuietApp(g_App);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto lineBreak = input.find('\n');
    if (lineBreak == std::string_view::npos || !TableMessage::IsInSchema(input.substr(0, lineBreak)))
        return -1; // Not worth keeping in the corpus.
    const std::string_view name = input.substr(0, lineBreak);
    const std::string_view content = input.substr(lineBreak + 1);
    TryForm<TableMessage::Decode>(name, content);
    TryForm<TableMessage::ParseJson>(name, content);
    return 0;
}
