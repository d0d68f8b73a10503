// Turns the table schema into plain structs, so that game code never sees a protobuf header.
//
// Usage: rowgen SCHEMA.proto OUTPUT_FOLDER
// The schema is one file that imports the others, a part of the game each. Writes Rows.h (one struct per
// row message), Descriptor.inc (the bytes of the schema, its files' messages as one file, in the order of
// the imports) and TableNames.inc (the name of each table, to be told without building the schema).

#include <google/protobuf/compiler/importer.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace pb = google::protobuf;

class ErrorPrinter : public pb::compiler::MultiFileErrorCollector {
    void AddError(const std::string& file, int line, int column, const std::string& message) override {
        std::cerr << file << ':' << line + 1 << ':' << column + 1 << ": " << message << '\n';
    }
};

bool IsTableWrapper(const pb::Descriptor& message) {
    return message.name().starts_with("PB_");
}

/// "ChatIDs_Wander" becomes "ChatIDsWander", and "lotterygold" becomes "Lotterygold".
std::string MemberName(const pb::FieldDescriptor& field) {
    std::string name = field.json_name();
    name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return name;
}

std::string ElementType(const pb::FieldDescriptor& field) {
    switch (field.cpp_type()) {
    case pb::FieldDescriptor::CPPTYPE_STRING:
        return "std::string";
    case pb::FieldDescriptor::CPPTYPE_INT32:
        return "int";
    case pb::FieldDescriptor::CPPTYPE_INT64:
        return "std::int64_t";
    case pb::FieldDescriptor::CPPTYPE_FLOAT:
        return "float";
    case pb::FieldDescriptor::CPPTYPE_MESSAGE:
        // The hand-written struct, so that nested rows come with their rules.
        return "quorin::" + field.message_type()->name();
    default:
        throw std::runtime_error(field.full_name() + ": rows cannot hold a " + field.type_name());
    }
}

std::string MemberType(const pb::FieldDescriptor& field) {
    return field.is_repeated() ? "std::vector<" + ElementType(field) + ">" : ElementType(field);
}

void WriteStruct(std::ostream& out, const pb::Descriptor& message) {
    out << "struct " << message.name() << " {\n";
    for (int i = 0; i < message.field_count(); ++i)
        out << "    " << MemberType(*message.field(i)) << ' ' << MemberName(*message.field(i))
            << (message.field(i)->is_repeated() ? ";\n" : "{};\n");

    out << "\n    bool operator==(const " << message.name() << "&) const = default;\n\n"
        << "    template <class Reader>\n    void ReadFrom(const Reader& message) {\n";
    for (int i = 0; i < message.field_count(); ++i)
        out << "        message.Read(" << message.field(i)->number() << ", " << MemberName(*message.field(i))
            << ");\n";
    out << "    }\n};\n\n";
}

/// Every message of the schema's files, each imported file's before those of the file that imports it.
std::vector<const pb::Descriptor*> Messages(const pb::FileDescriptor& file,
                                            std::vector<const pb::FileDescriptor*>& seen) {
    std::vector<const pb::Descriptor*> messages;
    if (std::ranges::find(seen, &file) != seen.end())
        return messages;
    seen.push_back(&file);
    for (int i = 0; i < file.dependency_count(); ++i)
        std::ranges::copy(Messages(*file.dependency(i), seen), std::back_inserter(messages));
    for (int i = 0; i < file.message_type_count(); ++i)
        messages.push_back(file.message_type(i));
    return messages;
}

/// The schema as the game carries it: one file without imports. Its files share one namespace, and a
/// field names its message by its full name, so the messages stand together as they are.
pb::FileDescriptorProto Merged(const pb::FileDescriptor& schema,
                               const std::vector<const pb::Descriptor*>& messages) {
    pb::FileDescriptorProto merged;
    schema.CopyTo(&merged);
    merged.clear_dependency();
    merged.clear_public_dependency();
    merged.clear_weak_dependency();
    for (const pb::Descriptor* message : messages) {
        if (message->file()->package() != schema.package())
            throw std::runtime_error(message->full_name() +
                                     ": every part of the schema needs the same package");
        message->CopyTo(merged.add_message_type());
    }
    pb::DescriptorPool check;
    if (!check.BuildFile(merged))
        throw std::runtime_error("the schema's parts do not stand together as one file");
    return merged;
}

std::string RowsHeader(const pb::FileDescriptor& schema, const std::vector<const pb::Descriptor*>& messages) {
    std::ostringstream structs;
    std::ostringstream declarations;
    for (const pb::Descriptor* message : messages) {
        if (IsTableWrapper(*message))
            continue;
        declarations << "struct " << message->name() << ";\n";
        WriteStruct(structs, *message);
    }
    return "// Generated by rowgen from " + schema.name() +
           ".\n#pragma once\n\n#include <cstdint>\n#include <string>\n#include <vector>\n\n"
           "namespace quorin {\n" +
           declarations.str() + "}\n\nnamespace quorin::schema {\n\n" + structs.str() + "}\n";
}

std::string DescriptorBytes(const pb::FileDescriptorProto& descriptor) {
    constexpr int kBytesPerLine = 32;
    std::ostringstream out;
    int written = 0;
    for (const unsigned char byte : descriptor.SerializeAsString())
        out << static_cast<int>(byte) << (++written % kBytesPerLine == 0 ? ",\n" : ",");
    out << '\n';
    return out.str();
}

std::string TableNames(const std::vector<const pb::Descriptor*>& messages) {
    std::ostringstream out;
    for (const pb::Descriptor* message : messages)
        if (IsTableWrapper(*message))
            out << '"' << message->name().substr(3) << "\",\n";
    return out.str();
}

/// An untouched file keeps its time, so editing a comment of the schema rebuilds nothing.
void WriteIfChanged(const fs::path& path, const std::string& text) {
    std::ostringstream old;
    old << std::ifstream(path).rdbuf();
    if (old.str() == text)
        return;
    fs::create_directories(path.parent_path());
    if (!(std::ofstream(path) << text << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

void Generate(const fs::path& schemaPath, const fs::path& output) {
    pb::compiler::DiskSourceTree sources;
    sources.MapPath("config", schemaPath.parent_path());
    ErrorPrinter errors;
    pb::compiler::Importer importer(&sources, &errors);

    const pb::FileDescriptor* schema = importer.Import("config" / schemaPath.filename());
    if (!schema)
        throw std::runtime_error("cannot read " + schemaPath.string());
    std::vector<const pb::FileDescriptor*> seen;
    const std::vector<const pb::Descriptor*> messages = Messages(*schema, seen);
    WriteIfChanged(output / "Rows.h", RowsHeader(*schema, messages));
    WriteIfChanged(output / "Descriptor.inc", DescriptorBytes(Merged(*schema, messages)));
    WriteIfChanged(output / "TableNames.inc", TableNames(messages));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: rowgen SCHEMA.proto OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        Generate(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "rowgen: " << error.what() << '\n';
        return 1;
    }
}
