/*
 * Finds the line of a faulty row by searching the table's JSON file for its ID.
 */
#include "pack/tables/TableFaults.h"
#include "pack/PackFiles.h"

#include <algorithm>

namespace quorin {

void TableFaults::Report(Row row, const std::string& message) {
    SourcePlace place{m_Folder / (std::string(row.table) + ".json")};
    if (row.id.empty()) {
        m_Faults.Report(place, message);
        return;
    }
    const std::string json = ReadWholeFile(place.file);
    // An ID after two line feeds moves the place down two lines; without a match the place keeps
    // its line.
    if (const std::size_t at = json.find(Format("\"ID\": \"{0}\"", row.id)); at != std::string::npos)
        place.line += static_cast<int>(std::ranges::count(std::string_view(json).substr(0, at), '\n'));
    m_Faults.Report(place, Format("{0}: {1}", row.id, message));
}

} // namespace quorin
