/*
 * Turns the bytes of a file into a Graph, one record after another. Run checks the header and
 * gives each record to ReadObject, which reads members or elements through ReadValue, which calls
 * ReadObject again for a record nested in place. Objects find their place through `references`,
 * while class layouts and libraries are kept by id for the records that name them later. Announced
 * counts are paid for from `valuesLeft` before values are read, and nesting has a limit, so a
 * short file can't claim much memory or stack.
 */
#include <map>

#include "engine/graph/nrbf.h"
#include "engine/graph/nrbf_codes.h"

namespace engine::graph {

namespace {

// ReadObject and ReadValue call each other, so this bounds the stack. A top record has depth 0.
constexpr int kMostDepth = 32;
constexpr std::size_t kMostNameLength = 2048;
/// A value takes at least a byte, except in a run of nulls, such as the unused end of a list.
constexpr std::size_t kSpareValues = 1 << 16;

const Type kString{.kind = Type::Kind::String, .name = "System.String"};
// Arrays read from a file all get this one type. Its element stays null, since the element type is
// used for reading and then dropped.
const Type kArray{.kind = Type::Kind::Array, .name = "an array"};

class Reader {
public:
    // The allowance is for the whole file, not for each object: 1000 bytes may announce 66536
    // values in all.
    explicit Reader(ByteSpan bytes) : in(bytes), valuesLeft(bytes.size() + kSpareValues) {}

    Graph Run() {
        if (in.Read<Record>() != Record::Header) Fail("not an object graph");
        // The header names the root before the root is read, so this reserves the first place in
        // the graph for it.
        graph.root = Reference(ReadInt());
        ReadInt();
        if (ReadInt() != kMajorVersion || ReadInt() != kMinorVersion) Fail("unknown version of the format");
        for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord()) ReadObject(record, 0);
        // References may point forward, so only now is it certain which were never defined. A
        // reserved place without a type is one of those.
        for (const Object& object : graph.objects) {
            if (!object.type) Fail("a reference leads nowhere");
        }
        // Moving a deque leaves its elements where they are, so the objects' pointers into
        // `declared` stay valid.
        return std::move(graph);
    }

private:
    /// For each member, the primitive that is stored bare, or None where a record follows.
    struct Layout {
        const Type* type = nullptr;
        std::vector<Primitive> members;
    };

    std::int32_t ReadInt() { return in.Read<std::int32_t>(); }

    // The length comes in groups of 7 bits, lowest first, and a high bit says that another byte
    // follows. AC 02 gives 0x2C + (2 << 7) = 300. Five bytes are the most, and size_t holds their
    // 35 bits.
    std::string_view ReadText() {
        std::size_t length = 0;
        for (int shift = 0; shift <= 28; shift += 7) {
            const auto byte = in.Read<std::uint8_t>();
            length |= std::size_t{byte & 0x7fu} << shift;
            if (byte < 0x80) return AsText(in.ReadRaw(length));
        }
        Fail("a text's length never ends");
    }

    std::string_view ReadName() {
        const std::string_view name = ReadText();
        if (name.size() > kMostNameLength) Fail("a name is too long");
        return name;
    }

    std::string_view ReadLibraryId() {
        const auto library = libraries.find(ReadInt());
        if (library == libraries.end()) Fail("a library was never declared");
        return library->second;
    }

    /// Libraries may be declared before any record.
    Record NextRecord() {
        auto record = in.Read<Record>();
        for (; record == Record::Library; record = in.Read<Record>()) {
            const std::int32_t id = ReadInt();
            libraries[id] = ReadName();
        }
        return record;
    }

    /// An object may be referred to before it is read, so its first mention reserves its place.
    Value Reference(std::int32_t id) {
        Value& reference = references[id];
        if (reference.IsNull()) reference = graph.Add({});
        return reference;
    }

    Value Define(std::int32_t id, Object object) {
        // Called once the object has been read in full, so a mention of it from inside has already
        // reserved its place. The address is taken after Reference(), which may enlarge the vector
        // and move its objects.
        const Value reference = Reference(id);
        Object& place = graph.objects[reference.bits - 1];
        if (place.type) Fail("two objects have the id {}", id);
        place = std::move(object);
        return reference;
    }

    void Spend(std::size_t count) {
        // Compared before subtracting, as the unsigned remainder would otherwise wrap round to a
        // huge allowance.
        if (count > valuesLeft) Fail("more values are announced than the data can hold");
        valuesLeft -= count;
    }

    Primitive ReadPrimitiveType() {
        const auto primitive = in.Read<Primitive>();
        // Called for its error alone: an unknown code must stop here, before it is taken for the
        // type of a member.
        SizeOf(primitive);
        return primitive;
    }

    Value ReadPrimitive(Primitive primitive) {
        Value value{primitive};
        const ByteSpan raw = in.ReadRaw(SizeOf(primitive));
        // The bytes fill the low end of the bits and the rest stays 0. An Int16 of -2, FE FF,
        // becomes 0xFFFE.
        std::memcpy(&value.bits, raw.data(), raw.size());
        return value;
    }

    // Each kind of member is followed by different details, which must be read even where they
    // aren't kept, or the next read would start in the wrong place. A primitive array gives None,
    // because the array itself comes as a record.
    Primitive ReadTypeDetail(BinaryType type) {
        if (type > BinaryType::PrimitiveArray) Fail("unknown kind of member");
        if (type == BinaryType::Primitive) return ReadPrimitiveType();
        if (type == BinaryType::PrimitiveArray) ReadPrimitiveType();
        if (type == BinaryType::SystemClass || type == BinaryType::Class) ReadName();
        if (type == BinaryType::Class) ReadLibraryId();
        return Primitive::None;
    }

    const Layout& ReadLayout(std::int32_t id, bool hasLibrary) {
        const auto [entry, isNew] = layouts.try_emplace(id);
        if (!isNew) Fail("two classes have the id {}", id);
        Type& type = graph.declared.emplace_back();
        type.name = ReadName();
        // Two bytes are the least a member takes: one for the length of its name and one for its
        // kind.
        type.members.resize(in.ReadCount(2));
        for (Type::Member& member : type.members) member.name = ReadName();
        Layout& layout = entry->second;
        // `declared` is a deque, so this pointer holds while nested objects declare further
        // classes. The map likewise keeps the returned layout in place.
        layout.type = &type;
        // The kinds of all the members come first and their details after, so the kinds are taken
        // in one piece before any detail is read.
        for (const std::uint8_t code : in.ReadRaw(type.members.size())) {
            layout.members.push_back(ReadTypeDetail(BinaryType{code}));
        }
        if (hasLibrary) type.library = ReadLibraryId();
        return layout;
    }

    const Layout& ReadLayoutId() {
        const auto layout = layouts.find(ReadInt());
        if (layout == layouts.end()) Fail("a class was never declared");
        return layout->second;
    }

    /// Appends one value, or a run of nulls; `count` is the size of the whole object.
    void ReadValue(std::vector<Value>& values, std::size_t count, Primitive bare, int depth) {
        if (bare != Primitive::None) return values.push_back(ReadPrimitive(bare));
        const Record record = NextRecord();
        std::size_t nulls = 1;
        switch (record) {
            case Record::MemberReference: return values.push_back(Reference(ReadInt()));
            case Record::MemberPrimitiveTyped: return values.push_back(ReadPrimitive(ReadPrimitiveType()));
            case Record::Null: break;
            case Record::NullMultiple256: nulls = in.Read<std::uint8_t>(); break;
            case Record::NullMultiple: nulls = in.Read<std::uint32_t>(); break;
            default: return values.push_back(ReadObject(record, depth + 1));
        }
        // Callers stop once `values` has `count` entries, so the subtraction can't wrap. With 4 of
        // 10 values read, a run may cover 6 at most.
        if (nulls > count - values.size()) Fail("a run of nulls is longer than its object");
        values.resize(values.size() + nulls);
    }

    Object ReadMembers(const Layout& layout, int depth) {
        const std::size_t count = layout.members.size();
        Spend(count);
        Object object{layout.type};
        while (object.values.size() < count) {
            // The number of values so far says which member is next, which stays right when a run
            // of nulls fills several at once.
            ReadValue(object.values, count, layout.members[object.values.size()], depth);
        }
        return object;
    }

    Object ReadArray(Record record, int depth) {
        // The shape and the rank are read by the condition itself, in this order, and only for a
        // BinaryArray; the other array records go straight on to the count.
        if (record == Record::BinaryArray && (in.Read<ArrayShape>() > ArrayShape::Jagged || ReadInt() != 1)) {
            Fail("an array has more than one dimension");
        }
        const std::size_t count = in.Read<std::uint32_t>();
        Spend(count);
        Primitive bare = Primitive::None;
        // The element type follows the count in these two records. The other two have none, so
        // their elements are read as records.
        if (record == Record::BinaryArray) bare = ReadTypeDetail(in.Read<BinaryType>());
        if (record == Record::ArraySinglePrimitive) bare = ReadPrimitiveType();
        Object array{&kArray};
        while (array.values.size() < count) ReadValue(array.values, count, bare, depth);
        return array;
    }

    Value ReadObject(Record record, int depth) {
        if (depth > kMostDepth) Fail("objects are nested too deeply");
        const std::int32_t id = ReadInt();
        switch (record) {
            case Record::ClassWithId: return Define(id, ReadMembers(ReadLayoutId(), depth));
            // The object's id also becomes the id of its class, by which a later ClassWithId finds
            // the layout.
            case Record::SystemClassWithMembersAndTypes: return Define(id, ReadMembers(ReadLayout(id, false), depth));
            case Record::ClassWithMembersAndTypes: return Define(id, ReadMembers(ReadLayout(id, true), depth));
            case Record::String: return Define(id, {.type = &kString, .text = std::string(ReadText())});
            case Record::BinaryArray:
            case Record::ArraySinglePrimitive:
            case Record::ArraySingleObject:
            case Record::ArraySingleString: return Define(id, ReadArray(record, depth));
            default: Fail("unexpected record {}", static_cast<int>(record));
        }
    }

    ByteReader in;
    std::size_t valuesLeft;
    Graph graph;
    // Trees, since the file chooses the keys and could make a hash table crawl.
    std::map<std::int32_t, Value> references;
    std::map<std::int32_t, Layout> layouts;
    std::map<std::int32_t, std::string_view> libraries;
};

}  // namespace

Graph Decode(ByteSpan bytes) {
    return Reader(bytes).Run();
}

}  // namespace engine::graph
