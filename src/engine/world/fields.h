// The one list per component that drives loading from content, copying and saving.
//
//     void StallSign::Bind(Fields& fields) {
//         Sign::Bind(fields);
//         BIND(title, icons, swing);
//         BIND_OPTIONAL(glow);
//     }
//
// A field may be anything Parse reads, a Handle, an AssetRef, a struct with a Bind of its own, or a vector of those.
// A type of your own needs `void Parse(std::string_view, T&)` in its namespace, and `std::string ToText(const T&)` if
// scenes that hold it are ever saved. docs/content.md has the content's side.
#pragma once

#include "engine/assets/library.h"
#include "engine/core/element.h"
#include "engine/world/node.h"

#define BIND(...) fields.AddAll(#__VA_ARGS__, false, __VA_ARGS__)
/// For handles that content may leave unset.
#define BIND_OPTIONAL(...) fields.AddAll(#__VA_ARGS__, true, __VA_ARGS__)

namespace engine {

/// Takes an object inside a tree being copied to its twin, and leaves any other as it is.
using Remap = std::function<Object*(Object*)>;

struct FieldOps {
    /// `owner` is the node that references are relative to.
    void (*read)(void* field, std::string_view name, const Element& source, Node& owner, bool optional);
    void (*copy)(const void* from, void* to, const Remap& remap);
    void (*write)(const void* field, std::string_view name, Element& target, const Node& owner);
};

class Fields {
public:
    struct Field {
        std::string_view name;
        void* address;
        const FieldOps* ops;
        bool optional;
    };

    /// For a field whose name in content differs from the member's.
    template <class T>
    void Add(std::string_view name, T& field, bool optional = false);

    template <class... T>
    void AddAll(std::string_view names, bool optional, T&... each) {
        (Add(TakeName(names), each, optional), ...);
    }

    /// An Error, with file and line, for a bad value, a broken reference or a name that is no field.
    void Read(const Element& source, Node& owner) const;
    void CopyFrom(const Fields& original, const Remap& remap) const;
    void Write(Element& target, const Node& owner) const;

    std::vector<Field> list;

private:
    static std::string_view TakeName(std::string_view& names);
};

template <class T>
concept Bindable = requires(T& value, Fields& fields) {
    value.Bind(fields);
};

template <Bindable T>
Fields FieldsOf(const T& value) {
    Fields fields;
    const_cast<T&>(value).Bind(fields);
    return fields;
}

/// The nodes that "@name/child" or "@grid/*" means, seen from `owner`. An Error if it is broken.
std::vector<Node*> ResolveReference(std::string_view reference, Node& owner);
/// A reference that leads from `owner` to `target`.
std::string ReferenceTo(const Node& target, const Node& owner);

std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(const std::string& value);
std::string ToText(Vec2 value);
std::string ToText(Vec3 value);
std::string ToText(Vec4 value);
std::string ToText(Color value);

namespace detail {

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;
template <class T>
inline constexpr bool kIsHandle = false;
template <class T>
inline constexpr bool kIsHandle<Handle<T>> = true;
template <class T>
inline constexpr bool kIsAsset = false;
template <class T>
inline constexpr bool kIsAsset<AssetRef<T>> = true;
/// Lists that are read a word at a time.
template <class T>
inline constexpr bool kIsHandleList = false;
template <class T>
inline constexpr bool kIsHandleList<std::vector<T>> = kIsHandle<T>;
template <class T>
inline constexpr bool kIsAssetList = false;
template <class T>
inline constexpr bool kIsAssetList<std::vector<T>> = kIsAsset<T>;

/// Too rich for an attribute, so written as child elements.
template <class T>
inline constexpr bool kIsNested = Bindable<T>;
template <class T>
inline constexpr bool kIsNested<std::vector<T>> = Bindable<T> || kIsList<T>;

[[noreturn]] void FailNoComponent(const Node& node, std::string_view type);
Node& ResolveOne(std::string_view reference, Node& owner);
Node& FindByFieldName(std::string_view name, Node& owner);

template <class T>
void PointAt(Node& node, Handle<T>& handle) {
    if constexpr (std::is_same_v<T, Node>) {
        handle = node;
    } else {
        handle = node.Get<T>();
        if (!handle) FailNoComponent(node, TypeName<T>());
    }
}

template <class T>
void ReadText(std::string_view text, T& value, Node& owner) {
    if constexpr (kIsHandle<T>) {
        text.empty() ? void(value = nullptr) : PointAt(ResolveOne(text, owner), value);
    } else if constexpr (kIsAsset<T>) {
        value = text.empty() ? nullptr : LoadAsset<std::remove_const_t<typename T::element_type>>(text);
    } else if constexpr (kIsHandleList<T>) {
        value.clear();
        for (const std::string_view word : ListItems(text, true)) {
            for (Node* node : ResolveReference(word, owner)) PointAt(*node, value.emplace_back());
        }
    } else if constexpr (kIsAssetList<T>) {
        value.clear();
        for (const std::string_view word : ListItems(text, true)) ReadText(word, value.emplace_back(), owner);
    } else {
        Parse(text, value);
    }
}

template <class T>
std::string WriteText(const T& value, const Node& owner) {
    if constexpr (std::is_same_v<T, Handle<Node>>) {
        return value ? ReferenceTo(*value, owner) : "";
    } else if constexpr (kIsHandle<T>) {
        return value ? ReferenceTo(*value->node, owner) : "";
    } else if constexpr (kIsAsset<T>) {
        return value ? value->packageName + "/" + value->name : "";
    } else if constexpr (kIsList<T>) {
        std::string text;
        for (const typename T::value_type& item : value) text += WriteText(item, owner) + "; ";
        return text;
    } else if constexpr (std::is_enum_v<T>) {
        return std::string(kEnumNames<T>.at(static_cast<std::size_t>(value)));
    } else if constexpr (requires { ToText(value); }) {
        return ToText(value);
    } else {
        Fail("a {} has no ToText, so it can't be saved", TypeName<T>());
    }
}

template <class T>
void ReadField(T& value, std::string_view name, const Element& source, Node& owner, bool optional);
template <class T>
void WriteField(const T& value, std::string_view name, Element& target, const Node& owner);

template <class T>
void ReadChild(T& value, const Element& child, Node& owner) {
    if constexpr (Bindable<T>) {
        FieldsOf(value).Read(child, owner);
    } else {
        ReadField(value, "items", child, owner, true);
    }
}

template <class T>
void WriteChild(const T& value, std::string_view name, Element& target, const Node& owner) {
    Element& child = target.children.emplace_back();
    child.tag = name;
    if constexpr (Bindable<T>) {
        FieldsOf(value).Write(child, owner);
    } else {
        WriteField(value, "items", child, owner);
    }
}

template <class T>
void ReadField(T& value, std::string_view name, const Element& source, Node& owner, bool optional) {
    if constexpr (kIsNested<T>) {
        if constexpr (kIsList<T>) {
            if (source.Child(name)) value.clear();
        }
        for (const Element& child : source.children) {
            if (child.tag != name) continue;
            if constexpr (kIsList<T>) {
                ReadChild(value.emplace_back(), child, owner);
            } else {
                ReadChild(value, child, owner);
            }
        }
    } else if (const std::string* text = source.Find(name)) {
        ReadText(*text, value, owner);
    } else if constexpr (kIsHandle<T>) {
        if (!optional) PointAt(FindByFieldName(name, owner), value);
    }
}

template <class T>
void WriteField(const T& value, std::string_view name, Element& target, const Node& owner) {
    if constexpr (!kIsNested<T>) {
        target.Set(name, WriteText(value, owner));
    } else if constexpr (kIsList<T>) {
        for (const auto& item : value) WriteChild(item, name, target, owner);
    } else {
        WriteChild(value, name, target, owner);
    }
}

template <class T>
void CopyField(const T& from, T& to, const Remap& remap) {
    if constexpr (kIsHandle<T>) {
        to = static_cast<decltype(from.Get())>(remap(from.Get()));
    } else if constexpr (Bindable<T>) {
        FieldsOf(to).CopyFrom(FieldsOf(from), remap);
    } else if constexpr (kIsList<T> && !std::is_same_v<T, std::vector<bool>>) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], remap);
    } else {
        to = from;
    }
}

template <class T>
inline constexpr FieldOps kFieldOps{
    [](void* field, std::string_view name, const Element& source, Node& owner, bool optional) {
        ReadField(*static_cast<T*>(field), name, source, owner, optional);
    },
    [](const void* from, void* to, const Remap& remap) {
        CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), remap);
    },
    [](const void* field, std::string_view name, Element& target, const Node& owner) {
        WriteField(*static_cast<const T*>(field), name, target, owner);
    }};

// The commonest kinds are compiled once, in fields.cpp.
#define ENGINE_COMMON_FIELD_TYPES(X) \
    X(bool) X(int) X(float) X(std::string) X(Vec2) X(Vec3) X(Color) X(Handle<Node>) X(std::vector<Handle<Node>>)

}  // namespace detail

template <class T>
void Fields::Add(std::string_view name, T& field, bool optional) {
    list.push_back({name, &field, &detail::kFieldOps<T>, optional});
}

#define ENGINE_DECLARE_FIELD_TYPE(T) extern template void Fields::Add(std::string_view, T&, bool);
ENGINE_COMMON_FIELD_TYPES(ENGINE_DECLARE_FIELD_TYPE)
#undef ENGINE_DECLARE_FIELD_TYPE

}  // namespace engine
