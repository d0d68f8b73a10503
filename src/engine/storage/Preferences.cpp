/*
 * Keeps settings in a map in memory and mirrors them to a JSON file. Setters only change the map
 * and raise m_IsChanged; Save turns the map into text and hands it to a background write, at most
 * one at a time. FinishWrite collects the result of that write and raises the flag again if it
 * failed, so the next Save tries again.
 */
#include "engine/storage/Preferences.h"

#include <climits>
#include <cstdint>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/host/Files.h"

namespace quorin {

Preferences::Preferences(std::filesystem::path file) : m_File(std::move(file)) {
    std::ifstream stream(m_File);
    if (!stream) {
        return;
    }
    // Without exceptions, a parse failure gives a discarded value, which fails the object test
    // below.
    const auto stored = nlohmann::json::parse(stream, nullptr, /*allow_exceptions=*/false);
    if (!stored.is_object()) {
        LogWarning("The preferences in {} are damaged; starting without them", m_File.string());
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer()) {
            // A number that an int cannot hold was never written by the game: leave it out rather
            // than read it as another.
            const auto number = value.get<std::int64_t>();
            // Unsigned values are tested as such: 18446744073709551615 read as a signed 64-bit
            // number would be -1 and seem to fit.
            const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= INT_MAX
                                                         : number >= INT_MIN && number <= INT_MAX;
            if (fits) {
                m_Entries.emplace(key, static_cast<int>(number));
            }
        } else if (value.is_string()) {
            m_Entries.emplace(key, value.get<std::string>());
        }
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = m_Entries.find(key);
    // get_if gives null for an entry of the other type, which leads to the fallback.
    const auto* value = found == m_Entries.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = m_Entries.find(key);
    const auto* value = found == m_Entries.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Set(std::string_view key, Entry value) {
    const auto found = m_Entries.find(key);
    // Setting an equal value raises no flag and so causes no write.
    if (found == m_Entries.end() || found->second != value) {
        m_Entries.insert_or_assign(std::string(key), std::move(value));
        m_IsChanged = true;
    }
}

void Preferences::DeleteKey(std::string_view key) {
    m_IsChanged |= m_Entries.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    m_Entries.clear();
    m_IsChanged = true;
}

void Preferences::Save() {
    // Replacing the future of a running std::async task would block until it ends, so changes wait
    // for a later call.
    if (m_Write.valid() && m_Write.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    FinishWrite();
    if (std::exchange(m_IsChanged, false) && !m_File.empty()) {
        // The text is made here, on the calling thread, so the writing thread never touches
        // m_Entries.
        m_Write = std::async(std::launch::async,
                             [file = m_File, text = Serialize()] { WriteFileAtomically(file, text); });
    }
}

// The first wait keeps Save from returning early because of a write under way; the second covers
// the write that Save starts.
void Preferences::Flush() {
    FinishWrite();
    Save();
    FinishWrite();
}

std::string Preferences::Serialize() const {
    constexpr int kIndent = 2;
    auto stored = nlohmann::json::object();
    for (const auto& [key, entry] : m_Entries) {
        std::visit([&](const auto& value) { stored[key] = value; }, entry);
    }
    // Invalid UTF-8 in a text is replaced; by default dump would throw.
    return stored.dump(kIndent, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

// Blocks while a write is running. A row of failures is warned of once, until a write succeeds.
void Preferences::FinishWrite() {
    if (!m_Write.valid()) {
        return;
    }
    try {
        m_Write.get();
        m_HasWarned = false;
    } catch (const std::exception& error) {
        m_IsChanged = true;
        if (!std::exchange(m_HasWarned, true)) {
            LogWarning("The preferences are not saved yet: {}", error.what());
        }
    }
}

} // namespace quorin
