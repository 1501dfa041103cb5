/*
 * Searches and edits the attributes of an element, and packs a whole tree into bytes and back.
 * Write and Read mirror each other: a change to the fields or their order in one needs the same
 * change in the other, and makes bytes packed earlier unreadable.
 */
#include "engine/core/element.h"

#include <algorithm>

namespace engine {
namespace {

// Bounds the recursion in Read, so that damaged data can't use up the stack. The root has depth 0.
constexpr int kMaxDepth = 100;

void Write(const Element& element, ByteWriter& out) {
    out.WriteString(element.tag);
    out.WriteString(element.text);
    out.WriteString(element.where);
    out.WriteCount(element.attributes.size());
    for (const auto& [name, value] : element.attributes) {
        out.WriteString(name);
        out.WriteString(value);
    }
    out.WriteCount(element.children.size());
    for (const Element& child : element.children) Write(child, out);
}

Element Read(ByteReader& in, int depth) {
    if (depth > kMaxDepth) Fail("the elements are nested too deeply");
    Element element;
    element.tag = in.ReadString();
    element.text = in.ReadString();
    element.where = in.ReadString();
    // Even an empty name and value take a 4-byte count each, so 20 bytes can't hold more than 2
    // attributes.
    element.attributes.resize(in.ReadCount(2 * sizeof(std::uint32_t)));
    for (auto& [name, value] : element.attributes) {
        name = in.ReadString();
        value = in.ReadString();
    }
    // An Element in memory is far larger than the one byte per child that ReadCount checks for.
    // Growing the list child by child makes a false count fail at the first missing child, before
    // memory is taken for the rest.
    for (std::size_t left = in.ReadCount(); left > 0; --left) element.children.push_back(Read(in, depth + 1));
    return element;
}

}  // namespace

// The pointer leads into `attributes`, so adding or erasing an attribute may leave it dangling.
const std::string* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

// A known name keeps its place in the list, and a new one goes to the end.
void Element::Set(std::string_view name, std::string value) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) {
        attributes.push_back({std::string(name), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

void Element::Erase(std::string_view name) {
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
}

const Element* Element::Child(std::string_view childTag) const {
    const auto found = std::ranges::find(children, childTag, &Element::tag);
    return found == children.end() ? nullptr : &*found;
}

void Element::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const Attribute& attribute : attributes) {
        if (std::ranges::find(names, attribute.name) != names.end()) continue;
        Refuse(fmt::format("<{}> has no attribute {}; it takes {}", tag, attribute.name, fmt::join(names, ", ")));
    }
}

void Element::Refuse(std::string_view cause) const {
    Fail("{}: {}", where, cause);
}

Bytes Element::Encode() const {
    ByteWriter out;
    Write(*this, out);
    // A member isn't moved out by a plain return, which would copy all the bytes.
    return std::move(out.bytes);
}

Element Element::Decode(ByteSpan bytes) {
    ByteReader in(bytes);
    return Read(in, 0);
}

}  // namespace engine
