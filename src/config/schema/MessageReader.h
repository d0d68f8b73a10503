/*
 * Reads protobuf fields by number into plain values and rows, giving each nested row a reader over
 * its own element.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace quorin {

/// Copies the fields of a parsed message, by number, into the generated row structs.
class MessageReader {
public:
    explicit MessageReader(const google::protobuf::Message& message) : m_Message(message) {}

    void Read(int field, std::string& value) const;
    void Read(int field, int& value) const;
    void Read(int field, std::int64_t& value) const;
    void Read(int field, float& value) const;
    void Read(int field, std::vector<std::string>& values) const;
    void Read(int field, std::vector<int>& values) const;

    template <class Row>
    void Read(int field, std::vector<Row>& rows) const {
        // Rows already there are read over, not recreated; a count of 3 reads elements 0, 1 and 2,
        // and a count of 0 empties the vector.
        rows.resize(Count(field));
        int index = 0;
        for (Row& row : rows)
            row.ReadFrom(Element(field, index++));
    }

private:
    int Count(int field) const;
    MessageReader Element(int field, int index) const;

    // Held by reference, so the message must outlive the reader.
    const google::protobuf::Message& m_Message;
};

} // namespace quorin
