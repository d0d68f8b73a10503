#include "save/kv/SqlData.h"

#include "core/io/FileUtil.h"
#include "core/log/Log.h"
#include "core/text/Conversions.h"
#include "engine/base/Log.h"

#include <optional>
#include <sqlite3.h>

namespace quorin {

namespace {

enum class SqlValueType { String = 1, Int = 2, Long = 3, Float = 4 };

/// The columns, as `SELECT *` gives them. A statement's parameter ?N is column N - 1.
enum SqlColumn { kKeyColumn, kTypeColumn, kIntColumn, kStringColumn, kFloatColumn, kLongColumn };

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS data (key TEXT, valueType INTEGER, valueInt "
                                     "INTEGER, valueString TEXT, valueFloat REAL, valueLong TEXT)";
constexpr const char* kInsertRow = "INSERT INTO data VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* kUpdateRow = "UPDATE data SET valueType = ?2, valueInt = ?3, valueString = ?4, "
                                   "valueFloat = ?5, valueLong = ?6 WHERE key = ?1";

/// A prepared statement. A failure is logged, and the statement then gives no rows.
class SqlStatement {
public:
    SqlStatement(sqlite3* connection, const char* sql) : m_Connection(connection) {
        if (sqlite3_prepare_v2(connection, sql, -1, &m_Handle, nullptr) != SQLITE_OK)
            LogFailure();
    }
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    ~SqlStatement() { sqlite3_finalize(m_Handle); }

    void Bind(SqlColumn column, const std::string& text) {
        sqlite3_bind_text64(m_Handle, column + 1, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    void Bind(SqlColumn column, int number) { sqlite3_bind_int(m_Handle, column + 1, number); }
    void Bind(SqlColumn column, float number) { sqlite3_bind_double(m_Handle, column + 1, number); }

    /// Runs it up to the next row, and is false when there is none.
    bool Step() {
        const int result = m_Handle ? sqlite3_step(m_Handle) : SQLITE_DONE;
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            LogFailure();
        return result == SQLITE_ROW;
    }

    int Int(SqlColumn column) const { return sqlite3_column_int(m_Handle, column); }
    float Float(SqlColumn column) const {
        return static_cast<float>(sqlite3_column_double(m_Handle, column));
    }
    std::string Text(SqlColumn column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_Handle, column));
        return {bytes, bytes + sqlite3_column_bytes(m_Handle, column)};
    }

private:
    void LogFailure() const { Log::w("SqlData ExecuteNonQuery", sqlite3_errmsg(m_Connection)); }

    sqlite3* m_Connection;
    sqlite3_stmt* m_Handle = nullptr;
};

std::optional<SqlData::Datum> ReadDatum(const SqlStatement& row) {
    switch (static_cast<SqlValueType>(row.Int(kTypeColumn))) {
    case SqlValueType::String:
        return row.Text(kStringColumn);
    case SqlValueType::Int:
        return row.Int(kIntColumn);
    case SqlValueType::Long:
        return ToLong(row.Text(kLongColumn));
    case SqlValueType::Float:
        return row.Float(kFloatColumn);
    }
    return std::nullopt;
}

/// The other value columns stay null.
void WriteDatum(SqlStatement& statement, const std::string& key, const SqlData::Datum& value) {
    statement.Bind(kKeyColumn, key);
    statement.Bind(kTypeColumn, static_cast<int>(value.index()) + 1);
    if (const auto* text = std::get_if<std::string>(&value))
        statement.Bind(kStringColumn, *text);
    else if (const auto* number = std::get_if<int>(&value))
        statement.Bind(kIntColumn, *number);
    else if (const auto* real = std::get_if<float>(&value))
        statement.Bind(kFloatColumn, *real);
    else
        statement.Bind(kLongColumn, std::to_string(std::get<std::int64_t>(value)));
    statement.Step();
}

} // namespace

void SqlData::CloseConnection::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

SqlData::SqlData() {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(GetDataPath().c_str(), &connection);
    m_Connection.reset(connection);
    if (result == SQLITE_OK) {
        LoadData();
    } else {
        LogInfo("{}", sqlite3_errmsg(connection));
        m_Connection.reset();
    }
}

std::filesystem::path SqlData::GetDataPath() {
    const auto folder = std::filesystem::path(FileUtil::DataFolder()) / "morvane";
    const auto file = folder / "db" / "data.db";
    // Opening the file reports whatever goes wrong here.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::filesystem::copy_file(folder / "morvane.db", file, std::filesystem::copy_options::skip_existing,
                               ignored);
    return file;
}

void SqlData::LoadData() {
    SqlStatement(m_Connection.get(), kCreateTable).Step();
    SqlStatement rows(m_Connection.get(), "SELECT * FROM data");
    while (rows.Step()) {
        if (auto value = ReadDatum(rows))
            dataHashTable[rows.Text(kKeyColumn)] = std::move(*value);
    }
}

const SqlData::Datum* SqlData::Find(const std::string& key) const {
    const auto found = dataHashTable.find(key);
    return found == dataHashTable.end() ? nullptr : &found->second;
}

void SqlData::SetValue(const std::string& key, Datum value) {
    if (m_Connection) {
        SqlStatement statement(m_Connection.get(), Find(key) ? kUpdateRow : kInsertRow);
        WriteDatum(statement, key, value);
    }
    dataHashTable[key] = std::move(value);
}

void SqlData::DeleteValue(const std::string& key) {
    dataHashTable.erase(key);
    if (!m_Connection)
        return;
    SqlStatement statement(m_Connection.get(), "DELETE FROM data WHERE key = ?1");
    statement.Bind(kKeyColumn, key);
    statement.Step();
}

} // namespace quorin
