// A tree of nodes from content, to be copied into the world: a panel, an effect, a customer or a whole scene.
#pragma once

#include <unordered_map>

#include "engine/assets/asset.h"
#include "engine/core/bytes.h"
#include "engine/world/node.h"

namespace engine {

struct Element;
class NodeBuild;

class Template : public Asset {
public:
    static constexpr const char* kExtension = "nodes";
    static std::shared_ptr<Template> Decode(Bytes bytes, Package& package);

    /// An Error, with file and line, for anything broken.
    explicit Template(const Element& root);
    ~Template() override;
    Template(const Template&) = delete;

    /// The original. Nothing in it ever wakes, which is what an editor wants too.
    Handle<Node> Prototype() const { return prototype; }

private:
    friend class TemplateReader;
    Template() = default;

    Handle<Node> prototype;
};

/// Reads a template over several calls, for one too large to read in a single frame.
class TemplateReader {
public:
    /// The bytes as a package holds them.
    explicit TemplateReader(Bytes bytes);
    ~TemplateReader();
    TemplateReader(const TemplateReader&) = delete;

    /// Does up to this many pieces of the work, a node or a component each, after a first call that only decodes;
    /// true once the template is complete. An Error, with file and line, for anything broken.
    bool Step(int pieces);
    /// Once Step has said it is complete.
    std::shared_ptr<Template> Take();

private:
    Bytes bytes;
    std::unique_ptr<Element> root;
    std::unique_ptr<NodeBuild> build;
    std::shared_ptr<Template> result;
};

/// Copies a subtree over several calls, as Instantiate does at once. Until it is placed, nothing in the copy wakes.
class Instantiation {
public:
    explicit Instantiation(AssetRef<Template> source);
    /// The original must outlive the copying.
    explicit Instantiation(const Node& original);
    /// A copy that was never placed goes with it.
    ~Instantiation();
    Instantiation(const Instantiation&) = delete;

    /// Copies up to this many nodes, or as many components' fields; true once the copy is complete.
    bool Step(int pieces);
    /// Once Step has said it is complete: the copy keeps its name and local place, and has woken by the time this
    /// returns if it is active.
    Handle<Node> Place(Handle<Node> parent = {});

private:
    void CopyNode(const Node& from, Node& to);

    AssetRef<Template> source;
    Handle<Node> root;
    /// What is still to copy, the next last: into the root, or into a new child of a copied parent.
    struct Pending {
        const Node* from;
        Node* parent;
        Node* to;
    };
    std::vector<Pending> pending;
    std::unordered_map<const Object*, Object*> twins;
    std::vector<std::pair<Component*, Component*>> components;
    std::size_t copied = 0;
};

/// Copies a subtree with its components' bound fields; references inside it lead to the copies. The copy keeps its
/// name and local place, and has woken by the time this returns if it is active.
Handle<Node> Instantiate(Handle<Node> original, Handle<Node> parent = {});
Handle<Node> Instantiate(const AssetRef<Template>& source, Handle<Node> parent = {});

/// The subtree as content again.
Element SaveNodes(const Node& root);

}  // namespace engine
