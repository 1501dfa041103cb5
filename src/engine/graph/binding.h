// Turns saved classes (saved.h) into the bytes of a file and back. Heavy: include it only where a file is made or read.
#pragma once

#include <bit>
#include <limits>
#include <unordered_map>

#include "engine/core/big_integer.h"
#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/graph/nrbf.h"
#include "engine/graph/saved.h"
#include "engine/graph/types.h"
#include "engine/graph/unpacker.h"

namespace engine::graph {

// Having kSavedName is what opts a class in and selects the record bindings at the end.
template <class T>
concept SavedClass = requires {
    T::kSavedName;
};

// Collects one graph. Bindings add the parts of an object before the object itself and hand back
// the Value that stands for it.
struct Packer {
    Graph graph;
    /// Shared records that are in the graph already.
    std::unordered_map<const void*, Value> packed;
};

/// For each kind of field: Describe() its type in the file, Pack a value, and Unpack one that isn't null.
template <class T>
struct Binding;

template <class T>
const Type& TypeOf() {
    // Describe() returns either a reference or a temporary, and a static reference keeps both
    // alive. Each T so has one Type at one address, which matters because the writer tells classes
    // apart by address, not by name. A class that held its own kind would come back here while its
    // static is still being made.
    static const Type& type = Binding<T>::Describe();
    return type;
}

template <class T>
Value Pack(Packer& out, const T& value) {
    return Binding<T>::Pack(out, value);
}

/// What a file lacks, or holds as null, becomes zero or empty.
template <class T>
T Unpack(Unpacker& in, Value value) {
    // A stored zero isn't null, because its Value still carries the primitive's code.
    return value.IsNull() ? T{} : Binding<T>::Unpack(in, value);
}

// The value passes through an unsigned type of its own size, so widening to 64 bits adds zeros and
// no sign: the int -1 is held as 0xFFFFFFFF, the float 1 as 0x3F800000. Unpack narrows to the same
// size before it turns the bits back.
template <class T, Primitive kCode, class Bits>
struct PrimitiveBinding {
    static const Type& Describe() { return PrimitiveType(kCode); }
    static Value Pack(Packer&, T value) { return {kCode, std::bit_cast<Bits>(value)}; }
    static T Unpack(Unpacker& in, Value value) { return std::bit_cast<T>(static_cast<Bits>(in.Bits(value, kCode))); }
};

template <>
struct Binding<int> : PrimitiveBinding<int, Primitive::Int32, std::uint32_t> {};
template <>
struct Binding<std::uint32_t> : PrimitiveBinding<std::uint32_t, Primitive::UInt32, std::uint32_t> {};
template <>
struct Binding<std::int64_t> : PrimitiveBinding<std::int64_t, Primitive::Int64, std::uint64_t> {};
template <>
struct Binding<float> : PrimitiveBinding<float, Primitive::Single, std::uint32_t> {};

template <>
struct Binding<bool> : PrimitiveBinding<bool, Primitive::Boolean, std::uint8_t> {
    // A file may hold any byte here, and copying one such as 2 straight into a bool would be
    // undefined, so whatever isn't 0 reads as true.
    static bool Unpack(Unpacker& in, Value value) { return in.Bits(value, Primitive::Boolean) != 0; }
};

template <>
struct Binding<DateTime> {
    // The kind lies in the top 2 bits and the ticks in the 62 below.
    static constexpr int kKindShift = 62;

    static const Type& Describe() { return PrimitiveType(Primitive::DateTime); }
    static Value Pack(Packer&, DateTime time) {
        // The ticks must not be negative, or their sign would spill into the bits of the kind.
        return {Primitive::DateTime, static_cast<std::uint64_t>(time.kind) << kKindShift | time.ticks};
    }
    static DateTime Unpack(Unpacker& in, Value value) {
        const std::uint64_t bits = in.Bits(value, Primitive::DateTime);
        const auto ticks = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << kKindShift) - 1));
        if (ticks > DateTime::kMostTicks) Fail("a date lies beyond the calendar");
        // Two bits can hold 0 to 3, and a number above Local is read as Local.
        return {ticks, std::min(static_cast<DateTime::Kind>(bits >> kKindShift), DateTime::Kind::Local)};
    }
};

template <>
struct Binding<std::string> {
    static const Type& Describe() { return StringType(); }
    // Each string becomes an object of its own, even if the same text was packed before. An empty
    // one is still an object, not a null.
    static Value Pack(Packer& out, const std::string& text) { return out.graph.Add({&StringType(), {}, text}); }
    static std::string Unpack(Unpacker& in, Value value) { return in.Open(value, StringType()).text; }
};

// It has the type of a plain T in the file, and only null tells that it is empty. Such a null is
// answered by graph::Unpack with an empty optional before this Unpack is reached, so it doesn't
// turn into a zero T.
template <class T>
struct Binding<std::optional<T>> {
    static const Type& Describe() { return TypeOf<T>(); }
    static Value Pack(Packer& out, const std::optional<T>& value) { return value ? graph::Pack(out, *value) : Value{}; }
    static std::optional<T> Unpack(Unpacker& in, Value value) { return graph::Unpack<T>(in, value); }
};

template <class T>
struct Binding<SavedArray<T>> {
    static Type Describe() { return ArrayType(TypeOf<T>()); }
    // Takes any container with a size, so that lists and maps are packed without first being
    // copied into a SavedArray.
    static Value Pack(Packer& out, const auto& elements) {
        Object array{&TypeOf<SavedArray<T>>()};
        array.values.reserve(elements.size());
        // Binding<T> is named instead of deduced, since the elements of another container may have
        // a type that only resembles T.
        for (const auto& element : elements) array.values.push_back(Binding<T>::Pack(out, element));
        return out.graph.Add(std::move(array));
    }
    static SavedArray<T> Unpack(Unpacker& in, Value value) {
        SavedArray<T> elements;
        for (const Value element : in.Open(value, TypeOf<SavedArray<T>>()).values) {
            elements.push_back(graph::Unpack<T>(in, element));
        }
        return elements;
    }
};

template <class T>
struct Binding<std::vector<T>> {
    static Type Describe() { return ListType(TypeOf<SavedArray<T>>()); }
    static Value Pack(Packer& out, const std::vector<T>& list) {
        const Value size = graph::Pack(out, static_cast<int>(list.size())), version = graph::Pack(out, 0);
        // The writer puts values down by position, so they must stand in the order of the members
        // that ListType names.
        return out.graph.Add({&TypeOf<std::vector<T>>(), {Binding<SavedArray<T>>::Pack(out, list), size, version}});
    }
    static std::vector<T> Unpack(Unpacker& in, Value value) {
        const Object& object = in.Open(value, TypeOf<std::vector<T>>());
        std::vector<T> list = graph::Unpack<SavedArray<T>>(in, in.Member(object, "_items"));
        const int size = graph::Unpack<int>(in, in.Member(object, "_size"));
        // The array may have spare room at its end: with 4 elements and a _size of 3, the first 3
        // are kept. A null _size reads as 0 and gives an empty list. The check also keeps resize()
        // from adding elements that the file doesn't hold.
        if (size < 0 || size > std::ssize(list)) Fail("a list is longer than its array");
        list.resize(size);
        return list;
    }
};

template <class K, class V>
struct Binding<std::pair<K, V>> {
    static Type Describe() { return PairType(TypeOf<K>(), TypeOf<V>()); }
    static Value Pack(Packer& out, const auto& pair) {
        // Braces are evaluated from left to right, so the key's objects enter the graph before the
        // value's.
        return out.graph.Add(
            {&TypeOf<std::pair<K, V>>(), {graph::Pack(out, pair.first), graph::Pack(out, pair.second)}});
    }
    static std::pair<K, V> Unpack(Unpacker& in, Value value) {
        const Object& pair = in.Open(value, TypeOf<std::pair<K, V>>());
        return {graph::Unpack<K>(in, in.Member(pair, "key")), graph::Unpack<V>(in, in.Member(pair, "value"))};
    }
};

template <class K, class V>
struct Binding<OrderedMap<K, V>> {
    using Map = OrderedMap<K, V>;
    using Pairs = SavedArray<std::pair<K, V>>;

    // No C++ type stands for the comparer, so TypeOf can't hold its Type. This static gives it a
    // fixed address instead, shared by the dictionary's description and the objects packed with
    // it.
    static const Type& Comparer() {
        static const Type type = ComparerType(TypeOf<K>());
        return type;
    }
    static Type Describe() { return DictionaryType(Comparer(), TypeOf<Pairs>()); }
    static Value Pack(Packer& out, const Map& map) {
        const Value version = graph::Pack(out, 0), hashSize = graph::Pack(out, static_cast<int>(map.size()));
        const Value comparer = out.graph.Add({&Comparer()});
        // The version is written as 0 and the hash size as the number of entries. Unpack reads
        // neither, nor the comparer: the pairs alone rebuild the map, in their order in the file.
        return out.graph.Add({&TypeOf<Map>(), {version, comparer, hashSize, Binding<Pairs>::Pack(out, map)}});
    }
    static Map Unpack(Unpacker& in, Value value) {
        Map map;
        for (auto& [key, entry] : graph::Unpack<Pairs>(in, in.Member(in.Open(value, TypeOf<Map>()), "KeyValuePairs"))) {
            if (!map.Add(key, std::move(entry))) Fail("a dictionary has a key twice");
        }
        return map;
    }
};

/// A small value is stored in place of the sign, with no words.
template <>
struct Binding<BigInteger> {
    using Words = std::optional<SavedArray<std::uint32_t>>;

    static const Type& Describe() { return BigIntegerType(); }
    static Value Pack(Packer& out, const BigInteger& number) {
        // The size is compared without the sign, so the lowest int counts as large. 5 is stored as
        // sign 5 without words, 3000000000 as sign 1 with the one word 3000000000, and -2147483648
        // as sign -1 with the word 2147483648.
        const bool isSmall = number.Abs() <= std::numeric_limits<int>::max();
        const Value sign = graph::Pack(out, isSmall ? number.ToInt() : number.Sign());
        return out.graph.Add({&BigIntegerType(), {sign, graph::Pack(out, isSmall ? Words() : number.Magnitude())}});
    }
    static BigInteger Unpack(Unpacker& in, Value value) {
        const Object& number = in.Open(value, BigIntegerType());
        const int sign = graph::Unpack<int>(in, in.Member(number, "_sign"));
        const auto words = graph::Unpack<Words>(in, in.Member(number, "_bits"));
        if (words && words->size() > BigInteger::kMostWords) Fail("a number is too large");
        // Null words mean that _sign is the number itself; with words, only whether it is negative
        // counts. Words is optional so that null and an empty array stay apart.
        return words ? BigInteger::FromMagnitude(*words, sign < 0) : sign;
    }
};

// An enum is an object with the single member value__, not a bare number, and passes through int
// both ways.
template <class Enum>
requires std::is_enum_v<Enum>
struct Binding<Enum> {
    static Type Describe() { return EnumType(SavedEnum<Enum>::kName); }
    static Value Pack(Packer& out, Enum value) {
        return out.graph.Add({&TypeOf<Enum>(), {graph::Pack(out, static_cast<int>(value))}});
    }
    static Enum Unpack(Unpacker& in, Value value) {
        return static_cast<Enum>(graph::Unpack<int>(in, in.Member(in.Open(value, TypeOf<Enum>()), "value__")));
    }
};

/// A class whose default constructor does real work offers T(T::Blank) as well.
template <SavedClass T>
T MakeBlank() {
    // FieldsBinding needs a T merely to look at its fields or to overwrite them, so the cheaper
    // constructor is taken where there is one.
    if constexpr (requires { typename T::Blank; }) {
        return T(typename T::Blank());
    } else {
        return T();
    }
}

/// Fields are matched by name, so a file from before a field was added still reads.
template <SavedClass T, Type::Kind kKind>
struct FieldsBinding {
    using Self = std::conditional_t<kKind == Type::Kind::Class, std::shared_ptr<T>, T>;

    static Type Describe() {
        std::vector<const Type*> types;
        // Only the types of the blank's fields are used. They are paired with kSavedFields by
        // position, so VisitFields must visit in the order of those names.
        MakeBlank<T>().VisitFields([&]<class... Field>(Field&...) { types = {&TypeOf<Field>()...}; });
        return RecordType(kKind, T::kSavedName, T::kSavedFields, types);
    }
    static Value Pack(Packer& out, const T& record) {
        Object object{&TypeOf<Self>()};
        // VisitFields isn't const, but the lambda takes each field as const, so the record stays
        // unchanged. The braces keep the values in the order of the described members.
        const_cast<T&>(record).VisitFields([&](const auto&... field) { object.values = {graph::Pack(out, field)...}; });
        return out.graph.Add(std::move(object));
    }
    static T Unpack(Unpacker& in, Value value) {
        const Object& object = in.Open(value, TypeOf<Self>());
        auto member = TypeOf<Self>().members.begin();
        T record = MakeBlank<T>();
        // `member` moves on by one with each field, as the comma runs from left to right, and
        // gives the name to look up. Each field is assigned, so one that the file lacks ends up
        // zero or empty even if the constructor gave it another value.
        record.VisitFields([&]<class... Field>(Field&... field) {
            ((field = graph::Unpack<Field>(in, in.Member(object, member++->name))), ...);
        });
        return record;
    }
};

/// Held by value, a saved class is one of the format's value types.
template <SavedClass T>
struct Binding<T> : FieldsBinding<T, Type::Kind::Struct> {};

template <SavedClass T>
struct Binding<std::shared_ptr<T>> {
    using Fields = FieldsBinding<T, Type::Kind::Class>;

    static Type Describe() { return Fields::Describe(); }
    static Value Pack(Packer& out, const std::shared_ptr<T>& record) {
        if (!record) return {};
        // The reference outlasts the packing of nested records, because an unordered_map doesn't
        // move its elements when it grows. Two holders of one record get the same Value, so the
        // file keeps it once. Records are known by address and must stay alive until packing ends.
        Value& packed = out.packed[record.get()];
        if (packed.IsNull()) packed = Fields::Pack(out, *record);
        return packed;
    }
    static std::shared_ptr<T> Unpack(Unpacker& in, Value value) {
        std::shared_ptr<void>& made = in.Made(value, TypeOf<std::shared_ptr<T>>());
        // The first holder to be unpacked fills the object's slot and later ones share that
        // pointer, which restores the sharing that Pack kept. The slot stays empty until the whole
        // record has been read.
        if (!made) made = std::make_shared<T>(Fields::Unpack(in, value));
        return std::static_pointer_cast<T>(made);
    }
};

/// No class may hold its own kind, however indirectly: that is what bounds the depth of a file.
template <SavedClass T>
Bytes Serialize(const T& root) {
    Packer out;
    // The root is described as a class, as Deserialize expects, although it comes by reference and
    // not in a shared_ptr. It isn't entered in `packed`.
    out.graph.root = FieldsBinding<T, Type::Kind::Class>::Pack(out, root);
    return Encode(out.graph);
}

/// An Error unless the bytes are a whole graph with a T at its root.
template <SavedClass T>
std::shared_ptr<T> Deserialize(ByteSpan bytes) {
    const Graph graph = Decode(bytes);
    // The unpacker works on `graph`, which therefore has to live until the last field is read.
    Unpacker in(graph, TypeOf<std::shared_ptr<T>>());
    return Unpack<std::shared_ptr<T>>(in, graph.root);
}

}  // namespace engine::graph
