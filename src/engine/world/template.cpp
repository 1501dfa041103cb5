/*
 * Builds templates from content and copies their nodes into the world, at once or in steps. A
 * template's nodes hang from a dormant root. Instantiation copies them under a dormant root of its
 * own: first nodes and components, then the bound fields, with references led to the copies
 * through twins. Place then links the finished copy to its parent and wakes it. TemplateReader
 * spreads the building over calls to Step in the same way, and Take hands over the result.
 */
#include "engine/world/template.h"

#include "engine/world/fields.h"
#include "engine/world/node_markup.h"
#include "engine/world/world.h"

namespace engine {

/// What copying and building may do to a node that no one else may.
class NodeCopier {
public:
    static Node& MakeDormantRoot() {
        Node& root = *Node::Create();
        root.Unlink();
        root.dormant = true;
        root.activeInTree = false;
        root.Link(nullptr);
        return root;
    }

    static void Wake(Node& root, Node* parent) {
        root.Unlink();
        root.dormant = false;
        root.Link(parent);
        root.RefreshActive();
    }

    static void CopyAttributes(const Node& from, Node& to) {
        to.name = from.name;
        to.tag = from.tag;
        to.layer = from.layer;
        to.active = from.active;
        to.position = from.position;
        to.euler = from.euler;
        to.rotation = from.rotation;
        to.scale = from.scale;
        to.hasRect = from.hasRect;
        to.anchorMin = from.anchorMin;
        to.anchorMax = from.anchorMax;
        to.pivot = from.pivot;
        to.sizeDelta = from.sizeDelta;
        to.RefreshRect();
    }

    static void Reserve(Node& node, std::size_t children) { node.children.reserve(children); }
};

Instantiation::Instantiation(AssetRef<Template> source) : source(std::move(source)) {
    if (!this->source) Fail("used a Template that is missing");
    root = NodeCopier::MakeDormantRoot();
    // The top node is copied into the root made above; nodes below it have a parent instead, and
    // are created when reached.
    pending.push_back({this->source->Prototype().Get(), nullptr, root.Get()});
}

Instantiation::Instantiation(const Node& original) : root(NodeCopier::MakeDormantRoot()) {
    pending.push_back({&original, nullptr, root.Get()});
}

Instantiation::~Instantiation() {
    // Place empties root, so a placed copy is spared.
    if (root) root->Destroy();
}

bool Instantiation::Step(int pieces) {
    if (!root) Fail("the copy being made was destroyed");
    // Depth first, as the original is laid out, with every node made before any reference is copied.
    for (; pieces > 0 && !pending.empty(); --pieces) {
        // By value, as CopyNode pushes onto pending.
        const Pending next = pending.back();
        pending.pop_back();
        // Made as it is reached, so that the copy is numbered in the order of the tree, as the original is.
        CopyNode(*next.from, next.to ? *next.to : *Node::Create("", *next.parent));
    }
    const Remap remap = [this](Object* object) {
        const auto twin = twins.find(object);
        // An object outside the subtree has no twin, so the copy refers to the same one as the
        // original.
        return twin == twins.end() ? object : twin->second;
    };
    Fields from, to;
    // Spends what the nodes left of the budget: with 4 nodes and 8 components, Step(10) does 4
    // nodes and the fields of 6 components, and the next call does the last 2.
    for (; pieces > 0 && copied < components.size(); --pieces, ++copied) {
        const auto [source, copy] = components[copied];
        source->Bind(from);
        copy->Bind(to);
        to.CopyFrom(from, remap);
        from.list.clear();
        to.list.clear();
    }
    const bool complete = pending.empty() && copied == components.size();
    if (complete) {
        // With both lists empty, a further Step still reports completion and Place accepts the
        // copy.
        twins = {};
        components = {};
        copied = 0;
    }
    return complete;
}

Handle<Node> Instantiation::Place(Handle<Node> parent) {
    if (!root || !pending.empty() || copied < components.size()) Fail("placed a copy before it was complete");
    NodeCopier::Wake(*root, parent.Get());
    return std::exchange(root, {});
}

void Instantiation::CopyNode(const Node& from, Node& to) {
    twins[&from] = &to;
    NodeCopier::CopyAttributes(from, to);
    for (const auto& component : from.ComponentList()) {
        Component& copy = to.Attach(component->GetFactory());
        copy.SetEnabled(component->IsEnabled());
        twins[component.get()] = &copy;
        components.emplace_back(component.get(), &copy);
    }
    NodeCopier::Reserve(to, from.ChildList().size());
    const std::size_t first = pending.size();
    for (const Node* child : from.ChildList()) pending.push_back({child, &to, nullptr});
    // The next is taken from the back: children A, B are stored as B, A, so A and everything below
    // it come before B.
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
}

// Plain new, since make_shared can't reach the private constructor.
TemplateReader::TemplateReader(Bytes bytes) : bytes(std::move(bytes)), result(new Template) {}

TemplateReader::~TemplateReader() {
    // The nodes made before a failure go with the template.
    build.reset();
    // After build, which was given the prototype that ~Template destroys. Left to the order of the
    // members, result would go first.
    result.reset();
}

bool TemplateReader::Step(int pieces) {
    if (!result) Fail("read a template that was taken");
    if (!root) {
        root = std::make_unique<Element>(Element::Decode(std::exchange(bytes, {})));
        result->prototype = NodeCopier::MakeDormantRoot();
        build = std::make_unique<NodeBuild>(*root, *result->prototype);
        return false;
    }
    return build->Step(pieces);
}

std::shared_ptr<Template> TemplateReader::Take() {
    if (!build || !build->Step(0)) Fail("took a template before it was read");
    return std::move(result);
}

std::shared_ptr<Template> Template::Decode(Bytes bytes, Package&) {
    return std::make_shared<Template>(Element::Decode(bytes));
}

Template::Template(const Element& root) : prototype(NodeCopier::MakeDormantRoot()) {
    try {
        BuildNodes(root, *prototype);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the nodes made so far are
        // destroyed here.
        prototype->Destroy();
        throw;
    }
}

Template::~Template() {
    // Empty when a reader was dropped before its first Step.
    if (prototype) prototype->Destroy();
}

Handle<Node> Instantiate(Handle<Node> original, Handle<Node> parent) {
    Instantiation copy(*original);
    copy.Step(std::numeric_limits<int>::max());
    return copy.Place(parent);
}

Handle<Node> Instantiate(const AssetRef<Template>& source, Handle<Node> parent) {
    if (!source) Fail("used a Template that is missing");
    return Instantiate(source->Prototype(), parent);
}

}  // namespace engine
