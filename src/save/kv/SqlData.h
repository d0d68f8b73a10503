#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace quorin {

/// A table of typed values in an SQLite file, with a copy in memory that answers every read. A database
/// error is only logged: the value then lasts until the game ends.
class SqlData {
public:
    /// In the order of their stored type codes, which count from 1.
    using Datum = std::variant<std::string, int, std::int64_t, float>;

    /// The file of older builds, which is taken over once.
    static constexpr const char* PATH_DATABASE = "morvane.db";
    static constexpr const char* tableName = "data";
    static constexpr std::array<const char*, 6> COL_NAMES = {"key",         "valueType",  "valueInt",
                                                             "valueString", "valueFloat", "valueLong"};
    static constexpr std::array<const char*, 6> COL_TYPES = {"TEXT", "INTEGER", "INTEGER",
                                                             "TEXT", "REAL",    "TEXT"};

    /// Opens the database, creating it if need be, and loads it.
    SqlData();
    ~SqlData();
    SqlData(const SqlData&) = delete;
    SqlData& operator=(const SqlData&) = delete;

    /// Creates the folder, and takes over a database that lies at the old place.
    static std::filesystem::path GetDataPath();

    /// Null for an absent key.
    const Datum* Find(const std::string& key) const;
    bool ContainsKey(const std::string& key) const { return Find(key) != nullptr; }
    /// A key keeps its row; the row takes the type of the newest value.
    void SetValue(const std::string& key, Datum value);
    void DeleteValue(const std::string& key);

    void SetValue_String(const std::string& key, std::string value) { SetValue(key, std::move(value)); }
    void SetValue_Int(const std::string& key, int value) { SetValue(key, value); }
    void SetValue_Long(const std::string& key, std::int64_t value) { SetValue(key, value); }
    void SetValue_Float(const std::string& key, float value) { SetValue(key, value); }

    // A value of another type is converted; an absent key gives the default.
    std::string GetValue_String(const std::string& key, const std::string& defaultValue = {}) const;
    int GetValue_Int(const std::string& key, int defaultValue = 0) const;
    std::int64_t GetValue_Long(const std::string& key, std::int64_t defaultValue = 0) const;
    float GetValue_Float(const std::string& key, float defaultValue = 0) const;

    /// Asks the catalogue of the database.
    bool ExistTable(const std::string& table);
    /// Reads one column of every row. Only the names of `COL_NAMES` are run; any other is false and leaves no
    /// reader.
    bool SQL_Select(const std::string& column);
    /// The first column of the reader's next row; nothing once the rows are through.
    std::optional<std::string> ReadNext();

    // Each first releases the previous statement. A failure is logged and gives false.
    bool ExecuteReader(const std::string& command);
    bool ExecuteNonQuery(const std::string& command);
    /// True when the single result is a whole number above 0.
    bool ExecuteScalar(const std::string& command);
    void ReleaseCommand();
    void Close();

private:
    struct CloseConnection {
        void operator()(sqlite3* connection) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };

    void LoadData();
    bool Prepare(const std::string& command, const char* tag);

    std::unique_ptr<sqlite3, CloseConnection> m_Connection;
    std::unique_ptr<sqlite3_stmt, FinalizeStatement> m_Reader;
    std::map<std::string, Datum> dataHashTable;
};

} // namespace quorin
