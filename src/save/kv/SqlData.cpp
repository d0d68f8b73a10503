/*
 * Keeps typed values under text keys in an SQLite table, with a copy of them in memory. Opening
 * loads the table into `dataHashTable`; from then on the getters read only that map, while
 * `SetValue` and `DeleteValue` change both. When the database cannot be opened, `m_Connection` is
 * null and the map alone serves for the run. Apart from this, `m_Reader` holds the one statement
 * that `SQL_Select` and the `Execute` methods share, so starting any of them ends a reading under
 * way.
 */
#include "save/kv/SqlData.h"

#include "core/io/FileUtil.h"
#include "core/log/Log.h"
#include "core/text/Conversions.h"
#include "core/text/Strings.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <optional>
#include <sqlite3.h>

namespace quorin {

namespace {

// These numbers are stored in the rows, so changing one makes existing databases read wrongly.
// `WriteDatum` derives them from the position in `Datum`, whose alternatives must therefore keep
// this order.
enum class SqlValueType { String = 1, Int = 2, Long = 3, Float = 4 };

/// The columns, as `SELECT *` gives them. A statement's parameter ?N is column N - 1.
enum SqlColumn { kKeyColumn, kTypeColumn, kIntColumn, kStringColumn, kFloatColumn, kLongColumn };

static_assert(SqlData::COL_NAMES.size() == SqlData::COL_TYPES.size());
// The last column has index 5, so six names are expected. Only the count is checked; the order of
// the names has to match `SqlColumn` by hand.
static_assert(SqlData::COL_NAMES.size() == kLongColumn + 1);

std::string CreateTableCommand() {
    std::string columns;
    for (std::size_t column = 0; column < SqlData::COL_NAMES.size(); ++column)
        columns +=
            Format("{}{} {}", column ? ", " : "", SqlData::COL_NAMES[column], SqlData::COL_TYPES[column]);
    return Format("CREATE TABLE {} ({})", SqlData::tableName, columns);
}

// Both commands number their parameters alike, so `WriteDatum` can fill either without knowing
// which it got.
constexpr const char* kInsertRow = "INSERT INTO data VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* kUpdateRow = "UPDATE data SET valueType = ?2, valueInt = ?3, valueString = ?4, "
                                   "valueFloat = ?5, valueLong = ?6 WHERE key = ?1";

/// A prepared statement. A failure is logged, and the statement then gives no rows.
class SqlStatement {
public:
    SqlStatement(sqlite3* connection, const char* sql, const char* tag = "SqlData ExecuteNonQuery")
        : m_Connection(connection), m_Tag(tag) {
        // A failed prepare leaves the handle null. SQLite then refuses the binds without harm, and
        // `Step` reports no row.
        if (sqlite3_prepare_v2(connection, sql, -1, &m_Handle, nullptr) != SQLITE_OK)
            LogFailure();
    }
    // A copy would finalize the same handle a second time.
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    ~SqlStatement() { sqlite3_finalize(m_Handle); }

    void Bind(SqlColumn column, const std::string& text) {
        // SQLite numbers parameters from 1 but result columns from 0, hence the + 1.
        // `SQLITE_TRANSIENT` makes it copy the bytes, which lets `WriteDatum` pass a temporary
        // string. The explicit size keeps zero bytes inside the text.
        sqlite3_bind_text64(m_Handle, column + 1, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    void Bind(SqlColumn column, int number) { sqlite3_bind_int(m_Handle, column + 1, number); }
    void Bind(SqlColumn column, float number) { sqlite3_bind_double(m_Handle, column + 1, number); }

    /// Runs it up to the next row, and is false when there is none.
    bool Step() {
        // A null handle counts as finished, since the constructor has already logged why.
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
        // A NULL column gives a null pointer and size 0, which makes an empty string.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_Handle, column));
        return {bytes, bytes + sqlite3_column_bytes(m_Handle, column)};
    }

private:
    // The message belongs to the connection's latest call, so it has to be read before anything
    // else uses the connection.
    void LogFailure() const { Log::w(m_Tag, sqlite3_errmsg(m_Connection)); }

    sqlite3* m_Connection;
    const char* m_Tag;
    sqlite3_stmt* m_Handle = nullptr;
};

std::string ReadColumnText(sqlite3_stmt* statement) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    return {bytes, bytes + sqlite3_column_bytes(statement, 0)};
}

std::optional<SqlData::Datum> ReadDatum(const SqlStatement& row) {
    switch (static_cast<SqlValueType>(row.Int(kTypeColumn))) {
    case SqlValueType::String:
        return row.Text(kStringColumn);
    case SqlValueType::Int:
        return row.Int(kIntColumn);
    case SqlValueType::Long:
        // `WriteDatum` stores a 64-bit number as decimal text, so it is read as text and converted
        // back.
        return ToLong(row.Text(kLongColumn));
    case SqlValueType::Float:
        return row.Float(kFloatColumn);
    }
    // Reached for a type number outside 1 to 4; `LoadData` leaves such a row out of the map.
    return std::nullopt;
}

/// The other value columns stay null.
void WriteDatum(SqlStatement& statement, const std::string& key, const SqlData::Datum& value) {
    statement.Bind(kKeyColumn, key);
    // The index counts from 0 and the stored type from 1, so a string, at index 0, is written as
    // 1.
    statement.Bind(kTypeColumn, static_cast<int>(value.index()) + 1);
    // A parameter that is not bound is NULL. An update that turns the number 5 into a text
    // therefore also clears `valueInt`.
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
    // A failed open usually still yields a connection, which has to be closed and which holds the
    // error message. It is owned before the result is looked at, and let go only after the message
    // is logged.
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
    // Seeds the database from the file one folder up when there is none yet. `skip_existing`
    // matters on later starts: without it the values saved since would be overwritten. If there is
    // nothing to copy, SQLite creates the file on opening.
    std::filesystem::copy_file(folder / "morvane.db", file, std::filesystem::copy_options::skip_existing,
                               ignored);
    return file;
}

SqlData::~SqlData() {
    Close();
}

void SqlData::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void SqlData::LoadData() {
    // A new table has no rows, so there is nothing to load after creating it.
    if (!ExistTable(tableName)) {
        ExecuteNonQuery(CreateTableCommand());
        return;
    }
    SqlStatement rows(m_Connection.get(), "SELECT * FROM data");
    while (rows.Step()) {
        if (auto value = ReadDatum(rows))
            dataHashTable[rows.Text(kKeyColumn)] = std::move(*value);
    }
}

const SqlData::Datum* SqlData::Find(const std::string& key) const {
    const auto found = dataHashTable.find(key);
    // Points into the map, so it is to be used before the map changes.
    return found == dataHashTable.end() ? nullptr : &found->second;
}

void SqlData::SetValue(const std::string& key, Datum value) {
    if (m_Connection) {
        // `Find` has to run before the map is changed below, as it tells an update from an insert.
        // A failed write is only logged, and the map still takes the value.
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

std::string SqlData::GetValue_String(const std::string& key, const std::string& defaultValue) const {
    const Datum* value = Find(key);
    if (!value)
        return defaultValue;
    // Going through text lets an entry be read as another type than it was stored with: the int 42
    // reads as "42". The numeric getters build on this.
    return std::visit([](const auto& held) { return Format("{}", held); }, *value);
}

int SqlData::GetValue_Int(const std::string& key, int defaultValue) const {
    return ContainsKey(key) ? ToInt(GetValue_String(key), defaultValue) : defaultValue;
}

std::int64_t SqlData::GetValue_Long(const std::string& key, std::int64_t defaultValue) const {
    return ContainsKey(key) ? ToLong(SubString(GetValue_String(key), '.'), defaultValue) : defaultValue;
}

float SqlData::GetValue_Float(const std::string& key, float defaultValue) const {
    return ContainsKey(key) ? ToFloat(GetValue_String(key), defaultValue) : defaultValue;
}

bool SqlData::ExistTable(const std::string& table) {
    if (!m_Connection)
        return false;
    SqlStatement count(m_Connection.get(),
                       "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1",
                       "SqlData ExecuteScalar");
    // `kKeyColumn` serves here just as index 0: parameter ?1, and below the single result column.
    count.Bind(kKeyColumn, table);
    return count.Step() && count.Int(kKeyColumn) > 0;
}

bool SqlData::SQL_Select(const std::string& column) {
    // A column name cannot be a bound parameter, so only known names get into the command text.
    // Releasing on an unknown one keeps `ReadNext` from going on with an earlier selection.
    if (std::find(COL_NAMES.begin(), COL_NAMES.end(), column) == COL_NAMES.end()) {
        ReleaseCommand();
        return false;
    }
    return ExecuteReader(Format("SELECT {} FROM {}", column, tableName));
}

std::optional<std::string> SqlData::ReadNext() {
    if (!m_Reader)
        return std::nullopt;
    const int result = sqlite3_step(m_Reader.get());
    if (result != SQLITE_ROW) {
        if (result != SQLITE_DONE)
            Log::w("SqlData ExecuteReader", sqlite3_errmsg(m_Connection.get()));
        // Stepped once more, a finished statement would start over.
        ReleaseCommand();
        return std::nullopt;
    }
    // A NULL in the column comes back as an empty string, so an empty optional means the end of
    // the rows, a failure or no open reader.
    return ReadColumnText(m_Reader.get());
}

bool SqlData::Prepare(const std::string& command, const char* tag) {
    ReleaseCommand();
    if (!m_Connection)
        return false;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_Connection.get(), command.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        Log::w(tag, sqlite3_errmsg(m_Connection.get()));
        sqlite3_finalize(statement);
        return false;
    }
    m_Reader.reset(statement);
    // Text without a statement, such as a lone comment, prepares without error but gives a null
    // handle, which counts as failure here.
    return m_Reader != nullptr;
}

bool SqlData::ExecuteReader(const std::string& command) {
    // Nothing runs yet; each `ReadNext` fetches one row.
    return Prepare(command, "SqlData ExecuteReader");
}

bool SqlData::ExecuteNonQuery(const std::string& command) {
    if (!Prepare(command, "SqlData ExecuteNonQuery"))
        return false;
    // One step completes a command that returns no rows. Of one that does, only the first row is
    // reached, and it is dropped.
    const int result = sqlite3_step(m_Reader.get());
    if (result != SQLITE_DONE && result != SQLITE_ROW)
        Log::w("SqlData ExecuteNonQuery", sqlite3_errmsg(m_Connection.get()));
    ReleaseCommand();
    return result == SQLITE_DONE || result == SQLITE_ROW;
}

bool SqlData::ExecuteScalar(const std::string& command) {
    if (!Prepare(command, "SqlData ExecuteScalar"))
        return false;
    const int result = sqlite3_step(m_Reader.get());
    if (result != SQLITE_DONE && result != SQLITE_ROW)
        Log::w("SqlData ExecuteScalar", sqlite3_errmsg(m_Connection.get()));
    // The text belongs to the statement, so it is read before the release. A missing row and a
    // failed step both give false.
    const bool positive =
        result == SQLITE_ROW && ToLong(SubString(ReadColumnText(m_Reader.get()), '.'), 0) > 0;
    ReleaseCommand();
    return positive;
}

void SqlData::ReleaseCommand() {
    m_Reader.reset();
}

void SqlData::Close() {
    // The statement goes first, because `sqlite3_close` refuses to close a connection that still
    // has one. Calling this twice does no harm, as both pointers are then null.
    ReleaseCommand();
    m_Connection.reset();
}

} // namespace quorin
