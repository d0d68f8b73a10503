#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

struct sqlite3;

namespace quorin {

/// A table of typed values in an SQLite file, with a copy in memory that answers every read. A database
/// error is only logged: the value then lasts until the game ends.
class SqlData {
public:
    /// In the order of their stored type codes, which count from 1.
    using Datum = std::variant<std::string, int, std::int64_t, float>;

    /// Opens the database, creating it if need be, and loads it.
    SqlData();

    /// Creates the folder, and takes over a database that lies at the old place.
    static std::filesystem::path GetDataPath();

    /// Null for an absent key.
    const Datum* Find(const std::string& key) const;
    void SetValue(const std::string& key, Datum value);
    void DeleteValue(const std::string& key);

private:
    struct CloseConnection {
        void operator()(sqlite3* connection) const;
    };

    void LoadData();

    std::unique_ptr<sqlite3, CloseConnection> m_Connection;
    std::map<std::string, Datum> dataHashTable;
};

} // namespace quorin
