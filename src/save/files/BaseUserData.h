#pragma once

#include "engine/base/Object.h"
#include "engine/base/TypeName.h"
#include "engine/data/Codec.h"

#include <cstdint>
#include <string>

namespace quorin {

/// A record's data at one moment. It shares nothing with the record, so any thread may write it out.
struct RecordSnapshot {
    std::string fileName;
    Value data;
    /// Counts up over all snapshots, so that a late write cannot undo a newer one.
    std::uint64_t serial = 0;
};

/// A piece of the player's state that has a file of its own. Derive from `BaseUserData`.
class SavedRecord : public Object {
public:
    SavedRecord() = default;
    SavedRecord(const SavedRecord&) = delete;
    SavedRecord& operator=(const SavedRecord&) = delete;

    virtual std::string DefaultFileName() const = 0;
    /// Hands a snapshot of the whole record to the save thread. Call it after every change.
    virtual void SaveData();
    RecordSnapshot TakeSnapshot();
    /// Takes the keys that `data` has, and leaves the other members as they are. Throws if they do not fit.
    virtual void Read(const Value& data, ReadContext& context) = 0;
    /// Whether `data` is a map with at least one of this record's keys. A file without any is no state
    /// of this record, however well it parses.
    bool HoldsAnyField(const Value& data) const;

    // The two load hooks run before `GameDataManager` holds the record. They may use the tables and the
    // records that load earlier.

    /// No file could be read: this is a new game.
    virtual void OnLoadFailAndNew() {}
    /// Throwing from here makes the file count as unreadable.
    virtual void AfterLoaded() {}

protected:
    virtual void BeforeSave() {}
    virtual Value Write() const = 0;
};

/// The base of the record class T, whose FIELDS are its file's keys and whose name is its file's name.
/// Renaming either loses the players' data.
template <class T>
class BaseUserData : public SavedRecord {
public:
    std::string DefaultFileName() const final { return TypeName<T>(); }
    void Read(const Value& data, ReadContext& context) final {
        ReadValue(data, static_cast<T&>(*this), context);
    }

private:
    Value Write() const final { return ToValue(static_cast<const T&>(*this)); }
};

} // namespace quorin
