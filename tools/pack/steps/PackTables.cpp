#include "config/loading/TableFiles.h"
#include "config/schema/TableMessage.h"
#include "core/io/JsonUtil.h"
#include "pack/PackFiles.h"
#include "pack/steps/Steps.h"

#include <algorithm>

namespace quorin {

namespace {

/// The parser names no line, but a table has one row to a line and its errors quote the culprit.
int GuessLine(std::string_view json, std::string_view error) {
    const std::size_t end = error.find(": Cannot find field");
    if (end == std::string_view::npos)
        return 1;
    const std::size_t start = error.find_last_of(" )", end) + 1;
    const std::size_t at = json.find('"' + std::string(error.substr(start, end - start)) + '"');
    return at == std::string_view::npos ? 1
                                        : 1 + static_cast<int>(std::ranges::count(json.substr(0, at), '\n'));
}

std::string EncodeTable(const std::string& table, const std::string& json, const SourcePlace& source) {
    try {
        return TableMessage::ParseJson(table, json).Encode();
    } catch (const std::runtime_error& error) {
        throw ContentError({source.file, GuessLine(json, error.what())}, error.what());
    }
}

void AddTable(PackJob& job, const std::string& table, const std::string& json, const SourcePlace& source) {
    job.faults.Guard(source, [&] {
        // Syntax first, because this parser says where the mistake is.
        JsonUtil::Parse(json);
        if (TableMessage::IsInSchema(table))
            job.output.Add({.name = TableFiles::EncodedPath(table),
                            .source = source,
                            .body = EncodeTable(table, json, source)});
        job.output.Add({.kind = AssetKind::Data, .name = table, .source = source, .body = json});
    });
}

} // namespace

void PackTables(PackJob& job) {
    for (const auto& [table, json] : job.generatedTables)
        AddTable(job, table, json, {job.roots.front()});
    for (const std::filesystem::path& root : job.roots) {
        for (const std::filesystem::path& file : ListFiles(root / "tables", ".json"))
            AddTable(job, file.stem(), ReadWholeFile(file), {file});
    }
}

} // namespace quorin
