/*
 * Strips colour tags from each line and counts the bytes written, so that a file about to pass its
 * limit is set aside before the line is written. Opening empties the file, hence the count
 * restarts at zero.
 */
#include "engine/host/FileLog.h"

#include <iostream>
#include <string>

namespace quorin {

std::string WithoutColorTags(std::string_view line) {
    std::string plain(line);
    for (const std::string_view tag : {"<Color=", "</Color"}) {
        // The search resumes at `start`, where the remaining text has moved up. A tag without '>'
        // takes the rest of the line with it.
        for (auto start = plain.find(tag); start != std::string::npos; start = plain.find(tag, start)) {
            const auto end = plain.find('>', start);
            plain.erase(start, end == std::string::npos ? end : end - start + 1);
        }
    }
    return plain;
}

void FileLog::Open(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    m_Path = file;
    m_File.open(file);
    m_Written = 0;
}

std::filesystem::path FileLog::OldFileOf(const std::filesystem::path& file) {
    std::filesystem::path old = file;
    return old.replace_extension(".old" + file.extension().string());
}

void FileLog::StartAgain() {
    m_File.close();
    std::error_code ignored;
    std::filesystem::rename(m_Path, OldFileOf(m_Path), ignored);
    m_File.open(m_Path);
    m_Written = 0;
}

void FileLog::Write(Severity severity, std::string_view line) {
    const std::string plain = WithoutColorTags(line);
    // The 1 is the line break: with a limit of 10 and 6 written, 4 more characters make 11 and
    // start a new file. An empty file is never set aside, however long the line.
    if (m_File.is_open() && m_Written > 0 && m_Written + plain.size() + 1 > m_MaxFileBytes)
        StartAgain();
    // Flushed line by line: the last one is the one that explains a crash.
    m_File << plain << std::endl;
    m_Written += plain.size() + 1;
    if (severity >= (m_File.is_open() ? Severity::Error : Severity::Warning))
        std::cerr << plain << '\n';
}

} // namespace quorin
