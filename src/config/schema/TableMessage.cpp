/*
 * Turns a table's binary or JSON form into a protobuf message, and a message into bytes, without a
 * generated class per table. The first message made builds the schema from the embedded
 * descriptor, and later ones start from the prototypes kept there. Messages rely on that schema's
 * factory, so none may be used once the schema is destroyed at exit.
 */
#include "config/schema/TableMessage.h"

#include <algorithm>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/json_util.h>
#include <map>
#include <stdexcept>

namespace quorin {

namespace {

namespace pb = google::protobuf;

constexpr unsigned char kSchemaBytes[] = {
#include "config/schema/Descriptor.inc"
};

/// Known without building the schema, which only the messages need and the game's own reading does not.
constexpr std::string_view kTableNames[] = {
#include "config/schema/TableNames.inc"
};

/// The schema, built from the descriptor that the program carries. Messages are made by
/// reflection, which spares every build the code of 82 generated classes.
class ProtoBufConfigDataReflection {
public:
    static const ProtoBufConfigDataReflection& Get() {
        // Built on the first call; if the constructor throws, the next call tries again.
        static const ProtoBufConfigDataReflection schema;
        return schema;
    }

    const pb::Message* FindWrapper(std::string_view table) const {
        const auto found = m_Prototypes.find("PB_" + std::string(table));
        return found == m_Prototypes.end() ? nullptr : found->second;
    }

private:
    ProtoBufConfigDataReflection() {
        pb::FileDescriptorProto bytes;
        // The pool is still empty here, so BuildFile gives null for a file that imports another,
        // just as it does for an invalid one.
        const pb::FileDescriptor* file =
            bytes.ParseFromArray(kSchemaBytes, sizeof kSchemaBytes) ? m_Pool.BuildFile(bytes) : nullptr;
        if (!file)
            throw std::logic_error("The built-in table schema is damaged");
        for (int i = 0; i < file->message_type_count(); ++i)
            m_Prototypes[file->message_type(i)->name()] = m_Factory.GetPrototype(file->message_type(i));
    }

    // Members are destroyed in reverse order, so the factory, which owns the prototypes, goes
    // before the pool that describes them.
    pb::DescriptorPool m_Pool;
    pb::DynamicMessageFactory m_Factory{&m_Pool};
    std::map<std::string, const pb::Message*> m_Prototypes;
};

} // namespace

TableMessage::TableMessage(std::string_view table) {
    const pb::Message* wrapper = ProtoBufConfigDataReflection::Get().FindWrapper(table);
    if (!wrapper)
        throw std::runtime_error("the schema has no table " + std::string(table));
    // New gives an empty message of the wrapper's type, owned by this object; the prototype itself
    // is shared and must stay unchanged.
    m_Message.reset(wrapper->New());
}

TableMessage TableMessage::Decode(std::string_view table, std::string_view bytes) {
    TableMessage result(table);
    if (!result.m_Message->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        throw std::runtime_error("the encoded table is damaged");
    return result;
}

TableMessage TableMessage::ParseJson(std::string_view table, std::string_view json) {
    TableMessage result(table);
    const auto status = pb::util::JsonStringToMessage({json.data(), json.size()}, result.m_Message.get());
    if (!status.ok())
        throw std::runtime_error(status.message().ToString());
    return result;
}

bool TableMessage::IsInSchema(std::string_view table) {
    return std::ranges::find(kTableNames, table) != std::end(kTableNames);
}

std::string TableMessage::Encode() const {
    return m_Message->SerializeAsString();
}

} // namespace quorin
