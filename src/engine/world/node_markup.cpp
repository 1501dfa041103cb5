/*
 * Turns node elements into nodes with components, and back again. NodeBuild works from two queues:
 * pending holds elements whose nodes are still to be made, unread the components already attached
 * whose fields are still to be read. Step empties the first before it touches the second, and can
 * stop between any two entries. BuildNodes drives it to the end in one call, and SaveNodes writes
 * a tree in a form these readers accept.
 */
#include "engine/world/node_markup.h"

#include "engine/world/fields.h"
#include "engine/world/registry.h"
#include "engine/world/template.h"

namespace engine {
namespace {

struct Anchor {
    std::string_view name;
    Vec2 min, max;
};

// Corners as fractions of the parent's rectangle. Where min and max differ on an axis the node
// stretches along it: "stretch-top" spans the full width at the top edge.
const Anchor kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},       {"stretch-right", {1, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
};

// Null if the attribute is missing or isn't one of the names, which leaves the caller to try it as
// numbers.
const Anchor* NamedAnchor(const Element& source, std::string_view attribute) {
    const auto found = std::ranges::find(kAnchors, source.Get(attribute, ""), &Anchor::name);
    return found == std::end(kAnchors) ? nullptr : found;
}

std::size_t NumberCount(const Element& source, std::string_view attribute) {
    const std::string* text = source.Find(attribute);
    return text ? Words(*text).size() : 0;
}

/// Four numbers, or two that stand for both pairs.
Vec4 ReadPairs(const Element& source, std::string_view attribute) {
    // So "0.5 1" reads as (0.5, 1, 0.5, 1). Any other count is left to the four-number read.
    if (NumberCount(source, attribute) != 2) return source.Get<Vec4>(attribute);
    const auto pair = source.Get<Vec2>(attribute);
    return {pair, pair};
}

void ApplyMargin(const Element& source, Node& node) {
    const Vec4 margin = ReadPairs(source, "margin");
    // The order written is left, top, right, bottom. A positive margin shrinks the node, so right
    // and top are negated: "10 20" on a stretched node moves the low corner by (10, 20) and the
    // high one by (-10, -20).
    const Vec2 low(margin[0], margin[3]), high(-margin[2], -margin[1]);
    Vec2 min = node.OffsetMin(), max = node.OffsetMax();
    if (node.AnchorMin() == node.AnchorMax()) source.Refuse("a margin needs a stretched anchor");
    for (int axis = 0; axis < 2; ++axis) {
        // An axis that isn't stretched keeps its size and place, so with "stretch-top" just left
        // and right count.
        if (node.AnchorMin()[axis] == node.AnchorMax()[axis]) continue;
        min[axis] += low[axis];
        max[axis] += high[axis];
    }
    node.SetOffsets(min, max);
}

// The order matters: a named anchor sets a pivot that the pivot attribute may replace, and the
// margin comes last because it is added to offsets that follow from position, size and pivot.
void ReadRect(const Element& source, Node& node) {
    if (const Anchor* anchor = NamedAnchor(source, "anchor")) {
        node.SetAnchors(anchor->min, anchor->max);
        // The pivot goes to the middle of the anchors: (0.5, 1) for "top", (0.5, 0.5) for
        // "stretch". Anchors given as numbers leave the pivot as it was.
        node.SetPivot((anchor->min + anchor->max) * 0.5f);
    } else if (source.Has("anchor")) {
        const Vec4 corners = ReadPairs(source, "anchor");
        node.SetAnchors({corners[0], corners[1]}, {corners[2], corners[3]});
    }
    if (const Anchor* pivot = NamedAnchor(source, "pivot")) {
        node.SetPivot(pivot->min);
    } else if (source.Has("pivot")) {
        node.SetPivot(source.Get<Vec2>("pivot"));
    }
    if (source.Has("size")) node.SetSizeDelta(source.Get<Vec2>("size"));
    if (source.Has("margin")) ApplyMargin(source, node);
}

void ReadAttributes(const Element& source, Node& node) {
    source.AllowOnly({"name", "tag", "layer", "active", "pos", "rot", "scale", "anchor", "pivot", "size", "margin"});
    node.name = source.Get("name", "");
    node.tag = source.Get("tag", "");
    node.layer = source.Get("layer", 0);
    if (node.layer < 0 || node.layer > 31) source.Refuse("a layer is from 0 to 31");
    node.SetActive(source.Get("active", true));
    // Stored relative to the anchors, so it can be set before ReadRect chooses them.
    node.SetAnchoredPosition3D(source.Get("pos", Vec3(0)));
    // With a single number x and y are cleared, which leaves a turn about z, in the plane of the
    // screen.
    node.SetLocalEuler(source.Get("rot", Vec3(0)) * (NumberCount(source, "rot") == 1 ? Vec3(0, 0, 1) : Vec3(1)));
    // With two numbers 1 is added in z, the axis the text left out.
    node.SetLocalScale(source.Get("scale", Vec3(1)) + Vec3(0, 0, NumberCount(source, "scale") == 2 ? 1 : 0));
    ReadRect(source, node);
}

/// A component's share of the work of reading, which grows with what is written in it: a walk graph lists hundreds of
/// nodes.
int Weight(const Element& source) {
    constexpr std::size_t kBytesPerPiece = 64;
    std::size_t bytes = 0;
    for (const Element::Attribute& attribute : source.attributes) bytes += attribute.value.size();
    // 200 bytes of attributes weigh 1 + 200 / 64 = 4, and two empty children would make it 6.
    int weight = 1 + static_cast<int>(bytes / kBytesPerPiece);
    for (const Element& child : source.children) weight += Weight(child);
    return weight;
}

bool IsComponent(const Element& element) {
    // An upper-case tag counts as a component even when unregistered, so that AddComponent can
    // refuse it by name.
    return !element.tag.empty() &&
           (std::isupper(static_cast<unsigned char>(element.tag.front())) || Components().Find(element.tag));
}

}  // namespace

NodeBuild::NodeBuild(const Element& source, Node& root) {
    pending.push_back({&source, nullptr, &root});
}

bool NodeBuild::Step(int pieces) {
    for (; pieces > 0 && !pending.empty(); --pieces) {
        // Copied and popped first, since Build pushes this node's children onto the same list.
        const Pending next = pending.back();
        pending.pop_back();
        // Made as it is reached, so that nodes are numbered in the order of the tree, which breaks ties in drawing.
        Build(*next.source, next.node ? *next.node : *Node::Create("", *next.parent));
    }
    // Pieces are left over only if pending ran empty, so no field is read before the last node
    // stands.
    for (; pieces > 0 && read < unread.size(); ++read) {
        auto& [component, source] = unread[read];
        // May go below zero: a component of weight 10 is read whole even with one piece left, and
        // the step ends after it.
        pieces -= Weight(source);
        component->SetEnabled(source.Get("enabled", true));
        FieldsOf(*component).Read(source, *component->node);
        // Let go as it goes, so that the end is no long piece either.
        source = {};
    }
    return pending.empty() && read == unread.size();
}

// Depth first, in the order written, as components are read in that order.
void NodeBuild::Build(const Element& source, Node& node) {
    if (source.tag != "node") source.Refuse(fmt::format("<{}> is not a node, a component or a piece", source.tag));
    ReadAttributes(source, node);
    // Marks where this node's components begin, so that AddComponent merges within the node and
    // not with its parent's.
    const std::size_t first = unread.size();
    for (const Element& child : source.children) {
        if (IsComponent(child)) AddComponent(child, node, first);
    }
    const std::size_t firstChild = pending.size();
    for (const Element& child : source.children) {
        if (!IsComponent(child)) pending.push_back({&child, &node, nullptr});
    }
    // Step takes from the back, so children written a, b must lie as b, a. Then a comes off first
    // and puts its own children on top, ahead of b.
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(firstChild), pending.end());
}

void NodeBuild::AddComponent(const Element& source, Node& node, std::size_t firstOfNode) {
    // A tag repeated on one node doesn't add a second component. The later element overrides
    // attributes of the same name, keeps the others and appends its children: size 1 followed by
    // size 2 gives one component of size 2.
    for (std::size_t i = firstOfNode; i < unread.size(); ++i) {
        Element& earlier = unread[i].source;
        if (earlier.tag != source.tag) continue;
        for (const auto& [name, value] : source.attributes) earlier.Set(name, value);
        earlier.children.insert(earlier.children.end(), source.children.begin(), source.children.end());
        earlier.where = source.where;
        return;
    }
    const Component::Factory factory = Components().Find(source.tag);
    if (!factory) source.Refuse(fmt::format("no component called {} is registered", source.tag));
    // The element is copied, since a later one may be merged into it and Step clears it after
    // reading.
    unread.push_back({&node.Attach(factory), source});
}

void BuildNodes(const Element& source, Node& root) {
    NodeBuild build(source, root);
    while (!build.Step(std::numeric_limits<int>::max())) {
    }
}

Element SaveNodes(const Node& root) {
    Element saved;
    saved.tag = "node";
    saved.where = root.Path();
    // The usual values here must match the fallbacks in ReadAttributes. An attribute left out is
    // read back as the fallback, so changing one side alone would alter saved trees.
    const auto unlessDefault = [&](std::string_view name, const auto& value, const auto& usual) {
        if (value != usual) saved.Set(name, ToText(value));
    };
    unlessDefault("name", root.name, "");
    unlessDefault("tag", root.tag, "");
    unlessDefault("layer", root.layer, 0);
    unlessDefault("active", root.IsActive(), true);
    unlessDefault("pos", root.AnchoredPosition3D(), Vec3(0));
    unlessDefault("rot", root.LocalEuler(), Vec3(0));
    unlessDefault("scale", root.LocalScale(), Vec3(1));
    // Written even at their default values, since reading them is what marks the node as having a
    // rectangle. Four numbers for the anchor keep it from implying a pivot.
    if (root.HasRect()) {
        saved.Set("anchor", ToText(Vec4(root.AnchorMin(), root.AnchorMax())));
        saved.Set("pivot", ToText(root.Pivot()));
        saved.Set("size", ToText(root.SizeDelta()));
    }

    for (const auto& component : root.ComponentList()) {
        Element& element = saved.children.emplace_back();
        element.tag = Components().NameOf(*component);
        element.where = saved.where;
        if (element.tag.empty()) Fail("{} has a component that isn't registered", root.Path());
        // Step takes a missing attribute as true.
        if (!component->IsEnabled()) element.Set("enabled", "false");
        FieldsOf(*component).Write(element, root);
    }
    for (const Node* child : root.ChildList()) saved.children.push_back(SaveNodes(*child));
    return saved;
}

}  // namespace engine
