#include "engine/world/template.h"

#include <unordered_map>

#include "engine/world/fields.h"
#include "engine/world/node_markup.h"
#include "engine/world/world.h"

namespace engine {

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

    Handle<Node> Copy(const Node& original, Handle<Node> parent) {
        Node& root = MakeDormantRoot();
        CopyNode(original, root);
        const Remap remap = [this](Object* object) {
            const auto twin = twins.find(object);
            return twin == twins.end() ? object : twin->second;
        };
        Fields from, to;
        for (const auto& [source, copy] : components) {
            from.list.clear();
            to.list.clear();
            source->Bind(from);
            copy->Bind(to);
            to.CopyFrom(from, remap);
        }

        const Handle<Node> handle(root);
        root.Unlink();
        root.dormant = false;
        root.Link(parent.Get());
        root.RefreshActive();
        return handle;
    }

private:
    void CopyNode(const Node& from, Node& to) {
        twins[&from] = &to;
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

        for (const auto& component : from.components) {
            Component& copy = to.Attach(component->GetFactory());
            copy.SetEnabled(component->IsEnabled());
            twins[component.get()] = &copy;
            components.emplace_back(component.get(), &copy);
        }
        to.children.reserve(from.children.size());
        for (const Node* child : from.children) CopyNode(*child, *Node::Create("", to));
    }

    std::unordered_map<const Object*, Object*> twins;
    std::vector<std::pair<Component*, Component*>> components;
};

std::shared_ptr<Template> Template::Decode(Bytes bytes, Package&) {
    return std::make_shared<Template>(Element::Decode(bytes));
}

Template::Template(const Element& root) : prototype(NodeCopier::MakeDormantRoot()) {
    try {
        BuildNodes(root, *prototype);
    } catch (...) {
        prototype->Destroy();
        throw;
    }
}

Template::~Template() {
    if (prototype) prototype->Destroy();
}

Handle<Node> Instantiate(Handle<Node> original, Handle<Node> parent) {
    return NodeCopier().Copy(*original, parent);
}

Handle<Node> Instantiate(const AssetRef<Template>& source, Handle<Node> parent) {
    if (!source) Fail("used a Template that is missing");
    return Instantiate(source->Prototype(), parent);
}

}  // namespace engine
