/*
 * Loads, copies and saves a component's listed fields, and turns references between nodes into
 * nodes and back. Read, CopyFrom and Write walk the list and hand each field's address to the
 * functions kept for its type. Those reach ResolveReference when loading a handle, which walks the
 * tree from the owner a segment at a time, and ReferenceTo when saving one. An Error from a single
 * field passes through Read, which adds the element's tag and the field's name.
 */
#include "engine/world/fields.h"

#include <charconv>

namespace engine {
namespace {

/// The nearest node of this name: in `owner`'s own subtree, then in each parent's.
Node* FindNearest(std::string_view name, Node& owner) {
    // Each round widens the search to the parent's subtree, and a scope's own name is tried only
    // after those below it.
    for (Node* scope = &owner; scope; scope = scope->Parent().Get()) {
        if (const Handle<Node> below = scope->FindDeep(name)) return below.Get();
        if (scope->name == name) return scope;
    }
    return nullptr;
}

/// "[2]" takes a child by position, which is how a saved scene tells namesakes apart.
Node* Step(Node& from, std::string_view segment) {
    if (segment == ".") return &from;
    if (segment == "..") return from.Parent().Get();
    if (!segment.starts_with('[')) return from.Find(segment).Get();
    // from_chars stops at the bracket, so "[2]" gives 2; text that is no number leaves the -1.
    int index = -1;
    std::from_chars(segment.begin() + 1, segment.end(), index);
    return from.Child(index).Get();
}

}  // namespace

#define ENGINE_DEFINE_FIELD_TYPE(T) template void Fields::Add(std::string_view, T&, bool);
ENGINE_COMMON_FIELD_TYPES(ENGINE_DEFINE_FIELD_TYPE)

std::string_view Fields::TakeName(std::string_view& names) {
    // With no comma left, the last name takes all the rest. "title, icons" gives "title" and
    // leaves " icons", whose leading space is dropped on the next call.
    const std::size_t comma = std::min(names.find(','), names.size());
    const std::string_view name = names.substr(0, comma);
    names.remove_prefix(std::min(comma + 1, names.size()));
    return name.starts_with(' ') ? name.substr(1) : name;
}

void Fields::Read(const Element& source, Node& owner) const {
    const auto require = [&](std::string_view name) {
        if (name == "enabled" || std::ranges::find(list, name, &Field::name) != list.end()) return;
        std::string known;
        for (const Field& field : list) known.append(" ").append(field.name);
        source.Refuse(fmt::format("{} has no field {}; it has:{}", source.tag, name, known));
    };
    // Names are checked before any field is read, so a misspelt one is reported first.
    for (const Element::Attribute& attribute : source.attributes) require(attribute.name);
    for (const Element& child : source.children) require(child.tag);

    for (const Field& field : list) {
        try {
            field.ops->read(field.address, field.name, source, owner, field.optional);
        } catch (const Error& error) {
            source.Refuse(fmt::format("{}.{}: {}", source.tag, field.name, error.what()));
        }
    }
}

void Fields::CopyFrom(const Fields& original, const Remap& remap) const {
    // Fields are paired by position, so both lists must come from the same Bind, in the same
    // order.
    for (std::size_t i = 0; i < list.size(); ++i) list[i].ops->copy(original.list[i].address, list[i].address, remap);
}

void Fields::Write(Element& target, const Node& owner) const {
    for (const Field& field : list) field.ops->write(field.address, field.name, target, owner);
}

std::vector<Node*> ResolveReference(std::string_view reference, Node& owner) {
    if (!reference.starts_with('@')) Fail("a reference to a node starts with @, unlike \"{}\"", reference);
    std::vector<Node*> nodes{&owner};
    std::string_view rest = reference.substr(1);
    for (bool first = true; first || !rest.empty(); first = false) {
        const std::string_view segment = rest.substr(0, rest.find('/'));
        // No slash follows the last segment, so the min stops the cut at the end of the text.
        rest.remove_prefix(std::min(segment.size() + 1, rest.size()));

        std::vector<Node*> next;
        for (Node* node : nodes) {
            if (segment == "*") {
                // A node without children adds nothing here and is no error, while a named step
                // must find its node.
                next.insert(next.end(), node->ChildList().begin(), node->ChildList().end());
                continue;
            }
            const bool searches = first && !segment.starts_with('.') && !segment.starts_with('[');
            next.push_back(searches ? FindNearest(segment, *node) : Step(*node, segment));
            if (!next.back()) Fail("there is no node \"{}\" for {}", segment, reference);
        }
        nodes = std::move(next);
    }
    return nodes;
}

std::string ReferenceTo(const Node& target, const Node& owner) {
    // The leading dot makes ResolveReference start at the owner and not search by name. From one
    // child to its sibling "stall" the result is "@./../stall".
    std::string up = "@.";
    Handle<Node> shared = const_cast<Node*>(&owner);
    for (; shared && !target.IsWithin(shared); shared = shared->Parent()) up += "/..";
    if (!shared) Fail("{} refers to {}, which is in another tree", owner.Path(), target.Path());

    std::string down;
    for (const Node* node = &target; node != shared.Get(); node = node->Parent().Get()) {
        // A name serves only if it has none of the marks that references and lists use, and if
        // Find leads back to this very node; a second namesake gets its position instead.
        const bool nameWillDo = !node->name.empty() && node->name.find_first_of(" ,;/[.*") == std::string::npos &&
                                node->Parent()->Find(node->name).Get() == node;
        down.insert(0, nameWillDo ? "/" + node->name : fmt::format("/[{}]", node->SiblingIndex()));
    }
    return up + down;
}

void detail::FailNoComponent(const Node& node, std::string_view type) {
    Fail("the node {} has no {}", node.Path(), type);
}

Node& detail::ResolveOne(std::string_view reference, Node& owner) {
    const std::vector<Node*> nodes = ResolveReference(reference, owner);
    // A * can yield none or several, and a single handle can hold neither.
    if (nodes.size() != 1) Fail("{} is {} nodes, not one", reference, nodes.size());
    return *nodes.front();
}

Node& detail::FindByFieldName(std::string_view name, Node& owner) {
    const Handle<Node> found = owner.FindDeep(name);
    if (!found) Fail("it isn't set, and no node below {} is called {}", owner.Path(), name);
    return *found;
}

std::string ToText(bool value) {
    return value ? "true" : "false";
}

std::string ToText(int value) {
    return std::to_string(value);
}

std::string ToText(float value) {
    // By default fmt writes the shortest text that reads back as the same value: 0.1f becomes 0.1.
    return fmt::format("{}", value);
}

std::string ToText(double value) {
    return fmt::format("{}", value);
}

std::string ToText(const std::string& value) {
    return value;
}

std::string ToText(Vec2 value) {
    return fmt::format("{} {}", value.x, value.y);
}

std::string ToText(Vec3 value) {
    return fmt::format("{} {} {}", value.x, value.y, value.z);
}

std::string ToText(Vec4 value) {
    return fmt::format("{} {} {} {}", value.x, value.y, value.z, value.w);
}

std::string ToText(Color value) {
    return ColorText(value);
}

}  // namespace engine
