#pragma once

#include <optional>
#include <string>

#include "engine/data/Fields.h"

namespace quorin {

/// Links this device with the verified identity of its player, and counts his play time. It has an
/// enciphered file of its own, apart from the saves, and a copy in the cloud that outlives the installation.
struct UserData {
    /// The record in memory, read on first use or with `reload`; an empty one when the file gives none.
    static UserData& GetData(bool reload = false);
    /// What the file holds; nothing when it is missing or damaged.
    static std::optional<UserData> ParseData();
    static std::string FilePath();
    /// Returns once the file is up to date.
    static void Flush();

    bool HasIdentity() const { return !idName.value_or("").empty() && !idNumber.value_or("").empty(); }
    /// Takes over the texts that this record lacks, in memory only.
    void FillFrom(const UserData& other);

    // These save at once.
    void SetTkId(std::string value);
    void SetIDName(std::string value);
    void SetIDNumber(std::string value);
    void Save() const;
    /// Saves in the background, since it is called all through the game.
    void AddTotalTime(int seconds);

    FIELDS(tkId, idName, idNumber, authID, gameTotalTime)

    std::optional<std::string> tkId;
    std::optional<std::string> idName;
    std::optional<std::string> idNumber;
    /// Unused, and kept as it was read.
    std::optional<std::string> authID;
    int gameTotalTime = 0;
};

} // namespace quorin
