/*
 * Writes a Graph as a header, one record for each class or array that the root leads to, and an
 * end mark. Run schedules the root and then works through `waiting`, which grows as WriteValue
 * meets objects that have no id yet. An object that nothing leads to is left out. Objects,
 * strings, structs and libraries all draw their ids from the one counter `lastId`, so no two
 * clash.
 */
#include <unordered_map>

#include "engine/graph/nrbf.h"
#include "engine/graph/nrbf_codes.h"

namespace engine::graph {

namespace {

using Kind = Type::Kind;

// The order of the tests matters: arrays of primitives and of strings have codes of their own, and
// an array of anything else is named like a class, by its own name and library.
BinaryType BinaryTypeOf(const Type& type) {
    if (type.kind == Kind::Primitive) return BinaryType::Primitive;
    if (type.kind == Kind::String) return BinaryType::String;
    if (type.element && type.element->kind == Kind::Primitive) return BinaryType::PrimitiveArray;
    if (type.element && type.element->kind == Kind::String) return BinaryType::StringArray;
    return type.library.empty() ? BinaryType::SystemClass : BinaryType::Class;
}

/// Strings and structs are written where they are used; classes and arrays are referred to and follow in turn.
class Writer {
public:
    // One more than there are objects, because object numbers start at 1 and 0 stands for null.
    explicit Writer(const Graph& graph) : graph(graph), ids(graph.objects.size() + 1) {}

    Bytes Run() {
        constexpr std::int32_t kNoHeaders = -1;
        out.Write(Record::Header);
        for (const std::int32_t field : {Schedule(graph.root), kNoHeaders, kMajorVersion, kMinorVersion}) {
            out.Write(field);
        }
        // Goes by index and copies the reference, since writing an object may add to `waiting` and
        // move its contents.
        for (std::size_t next = 0; next < waiting.size(); ++next) {
            const Value reference = waiting[next];
            const Object& object = graph.At(reference);
            if (object.type->kind == Kind::Array) {
                WriteArray(ids[reference.bits], object);
            } else {
                WriteClass(ids[reference.bits], object);
            }
        }
        out.Write(Record::MessageEnd);
        return std::move(out.bytes);
    }

private:
    std::int32_t Schedule(Value reference) {
        std::int32_t& id = ids.at(reference.bits);
        // 0 means not met yet. Later mentions get the same id and don't queue the object again, so
        // it is written once and a cycle of references comes to an end.
        if (id == 0) {
            id = ++lastId;
            waiting.push_back(reference);
        }
        return id;
    }

    void WriteText(std::string_view text) {
        std::size_t length = text.size();
        // Seven bits at a time, lowest first, with the high bit set on all but the last byte: 300
        // is written as AC 02.
        for (; length >= 0x80; length >>= 7) out.Write(static_cast<std::uint8_t>(length | 0x80));
        out.Write(static_cast<std::uint8_t>(length));
        out.WriteRaw(text.data(), text.size());
    }

    /// A library must be declared before the record that names it.
    void DeclareLibrary(const Type& type) {
        if (type.library.empty() || libraries.contains(type.library)) return;
        out.Write(Record::Library);
        out.Write(libraries[type.library] = ++lastId);
        WriteText(type.library);
    }

    void WriteTypeDetail(const Type& type) {
        switch (BinaryTypeOf(type)) {
            case BinaryType::Primitive: out.Write(type.primitive); break;
            case BinaryType::PrimitiveArray: out.Write(type.element->primitive); break;
            case BinaryType::SystemClass: WriteText(type.name); break;
            case BinaryType::Class:
                WriteText(type.name);
                // Throws if the library has no id yet, so DeclareLibrary must have run for this
                // type.
                out.Write(libraries.at(type.library));
                break;
            default: break;
        }
    }

    void DeclareClass(std::int32_t id, const Type& type) {
        DeclareLibrary(type);
        // The members' libraries are declared now as well, because no other record may come
        // between the parts of this one.
        for (const Type::Member& member : type.members) DeclareLibrary(*member.type);
        out.Write(type.library.empty() ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes);
        out.Write(id);
        WriteText(type.name);
        out.WriteCount(type.members.size());
        for (const Type::Member& member : type.members) WriteText(member.name);
        // The kinds of all members go before the first detail, the order in which ReadLayout takes
        // them.
        for (const Type::Member& member : type.members) out.Write(BinaryTypeOf(*member.type));
        for (const Type::Member& member : type.members) WriteTypeDetail(*member.type);
        if (!type.library.empty()) out.Write(libraries.at(type.library));
    }

    void WriteClass(std::int32_t id, const Object& object) {
        // Only the first object of a type carries the names and types of its members. Later ones
        // give that object's id instead, so the description isn't repeated.
        const auto [first, isFirst] = firstOfClass.try_emplace(object.type, id);
        if (isFirst) {
            DeclareClass(id, *object.type);
        } else {
            out.Write(Record::ClassWithId);
            out.Write(id);
            out.Write(first->second);
        }
        for (const Value value : object.values) WriteValue(value);
    }

    void WriteArray(std::int32_t id, const Object& array) {
        const Type& element = *array.type->element;
        if (element.kind == Kind::Primitive) {
            out.Write(Record::ArraySinglePrimitive);
            out.Write(id);
            out.WriteCount(array.values.size());
        } else {
            constexpr std::int32_t kRank = 1;
            // Has to come before the array's record begins, as the element's detail looks up the
            // library's id.
            DeclareLibrary(element);
            out.Write(Record::BinaryArray);
            out.Write(id);
            out.Write(element.kind == Kind::Array ? ArrayShape::Jagged : ArrayShape::Single);
            out.Write(kRank);
            out.WriteCount(array.values.size());
            out.Write(BinaryTypeOf(element));
        }
        // Both branches end with this: a bare primitive code for the first, and for the second a
        // name, a code or nothing, as the element's kind requires.
        WriteTypeDetail(element);
        for (const Value value : array.values) WriteValue(value);
    }

    void WriteValue(Value value) {
        // No record goes in front, because the class or array has already stated the primitive.
        // The value's primitive must match that one, or the reader would take the wrong number of
        // bytes. An Int32 of 5 is written as 05 00 00 00.
        if (value.primitive != Primitive::None) return out.WriteRaw(&value.bits, SizeOf(value.primitive));
        if (value.IsNull()) return out.Write(Record::Null);
        const Object& object = graph.At(value);
        if (object.type->kind == Kind::Struct) {
            // A negative id says that nothing refers to it.
            WriteClass(-++lastId, object);
        } else if (object.type->kind == Kind::String) {
            out.Write(Record::String);
            out.Write(++lastId);
            WriteText(object.text);
        } else {
            out.Write(Record::MemberReference);
            // The id is given out here even if the object is still to be written, so references
            // may point forward in the file.
            out.Write(Schedule(value));
        }
    }

    const Graph& graph;
    ByteWriter out;
    /// By object number.
    std::vector<std::int32_t> ids;
    std::int32_t lastId = 0;
    std::vector<Value> waiting;
    // Keyed by address, so two equal Types at different addresses would each be declared.
    std::unordered_map<const Type*, std::int32_t> firstOfClass;
    // The keys are views of the names inside the Types, which must stay in place while the writer
    // runs.
    std::unordered_map<std::string_view, std::int32_t> libraries;
};

}  // namespace

Bytes Encode(const Graph& graph) {
    return Writer(graph).Run();
}

}  // namespace engine::graph
