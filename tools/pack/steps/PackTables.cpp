/*
 * Packs JSON tables, first those generated by other steps, then those in each root's "tables"
 * folder. A table goes out as plain JSON, and one that the schema knows goes out in encoded form
 * as well. `PackTexts` fills the generated tables, so it has to run before this step.
 */
#include "config/loading/TableFiles.h"
#include "config/schema/TableMessage.h"
#include "core/io/JsonUtil.h"
#include "pack/PackFiles.h"
#include "pack/steps/Steps.h"

#include <algorithm>
#include <regex>

namespace quorin {

namespace {

/// Where in the text a parser's error lies. One names a byte, the other the key that it does not know.
std::size_t OffsetOfError(std::string_view json, const std::string& error) {
    // An error with "at byte 57" gives 57. One with "colour: Cannot find field" gives the first
    // place where "colour" stands in quotes.
    std::smatch found;
    if (std::regex_search(error, found, std::regex(R"(at byte (\d+))")))
        return std::stoul(found[1]);
    if (std::regex_search(error, found, std::regex(R"((\w+): Cannot find field)")))
        return json.find('"' + found.str(1) + '"');
    return std::string_view::npos;
}

int LineOfError(std::string_view json, const std::string& error) {
    const std::size_t offset = OffsetOfError(json, error);
    return offset == std::string_view::npos
               ? 1
               : 1 + static_cast<int>(std::ranges::count(json.substr(0, offset), '\n'));
}

void AddTable(PackJob& job, const std::string& table, const std::string& json, const SourcePlace& source) {
    try {
        // Syntax first, because protobuf does not say where such a mistake is.
        JsonUtil::Parse(json);
        // Encoding comes before either form is complete in the output: if it throws, the plain
        // JSON is not added.
        if (TableMessage::IsInSchema(table))
            job.output.Add({.name = TableFiles::EncodedPath(table),
                            .source = source,
                            .body = TableMessage::ParseJson(table, json).Encode()});
        job.output.Add({.kind = AssetKind::Data, .name = table, .source = source, .body = json});
    } catch (const std::runtime_error& error) {
        job.faults.Report({source.file, LineOfError(json, error.what())}, error.what());
    }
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
