/*
 * Copies fields of a protobuf message into plain C++ values, addressed by field number through
 * reflection. The type of the target selects the Read overload and has to agree with the field's
 * declared type. Count and Element let a caller walk a repeated field of nested messages.
 */
#include "config/schema/MessageReader.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <stdexcept>

namespace quorin {

namespace {

const google::protobuf::FieldDescriptor* FieldOf(const google::protobuf::Message& message, int number) {
    const auto* field = message.GetDescriptor()->FindFieldByNumber(number);
    // Checks only that the number exists. A field of another type gets past this test, and
    // protobuf treats the mismatched getter as a fatal error.
    if (!field)
        throw std::logic_error(message.GetTypeName() + " is read as a row of another kind");
    return field;
}

} // namespace

void MessageReader::Read(int field, std::string& value) const {
    // A field that is not set yields its default, so the old content of value is replaced either
    // way.
    value = m_Message.GetReflection()->GetString(m_Message, FieldOf(m_Message, field));
}

void MessageReader::Read(int field, int& value) const {
    value = m_Message.GetReflection()->GetInt32(m_Message, FieldOf(m_Message, field));
}

void MessageReader::Read(int field, std::int64_t& value) const {
    value = m_Message.GetReflection()->GetInt64(m_Message, FieldOf(m_Message, field));
}

void MessageReader::Read(int field, float& value) const {
    value = m_Message.GetReflection()->GetFloat(m_Message, FieldOf(m_Message, field));
}

void MessageReader::Read(int field, std::vector<std::string>& values) const {
    // Drops what a reused vector held; an empty field leaves it empty.
    values.clear();
    for (int i = 0, count = Count(field); i < count; ++i)
        values.push_back(
            m_Message.GetReflection()->GetRepeatedString(m_Message, FieldOf(m_Message, field), i));
}

void MessageReader::Read(int field, std::vector<int>& values) const {
    values.clear();
    for (int i = 0, count = Count(field); i < count; ++i)
        values.push_back(
            m_Message.GetReflection()->GetRepeatedInt32(m_Message, FieldOf(m_Message, field), i));
}

// Meant for repeated fields; FieldSize does not accept a singular one.
int MessageReader::Count(int field) const {
    return m_Message.GetReflection()->FieldSize(m_Message, FieldOf(m_Message, field));
}

// The index runs from 0 to Count(field) - 1. The element belongs to the parent message, so the new
// reader must not outlive that message.
MessageReader MessageReader::Element(int field, int index) const {
    return MessageReader(
        m_Message.GetReflection()->GetRepeatedMessage(m_Message, FieldOf(m_Message, field), index));
}

} // namespace quorin
