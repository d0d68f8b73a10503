/*
 * Makes a temporary data folder when given none, and deletes that one alone on destruction.
 */
#include "engine/storage/DataFolder.h"

#include "engine/host/Files.h"

namespace quorin {

DataFolder::DataFolder() : m_Root(MakeTemporaryFolder()), m_IsTemporary(true) {}

DataFolder::~DataFolder() {
    if (m_IsTemporary) {
        // With an error code, a failed removal does not throw from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_Root, ignored);
    }
}

} // namespace quorin
