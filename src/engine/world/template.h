// A tree of nodes from content, to be copied into the world: a panel, an effect, a customer or a whole scene.
#pragma once

#include "engine/assets/asset.h"
#include "engine/core/bytes.h"
#include "engine/world/node.h"

namespace engine {

struct Element;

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
    Handle<Node> prototype;
};

/// Copies a subtree with its components' bound fields; references inside it lead to the copies. The copy keeps its
/// name and local place, and has woken by the time this returns if it is active.
Handle<Node> Instantiate(Handle<Node> original, Handle<Node> parent = {});
Handle<Node> Instantiate(const AssetRef<Template>& source, Handle<Node> parent = {});

/// The subtree as content again.
Element SaveNodes(const Node& root);

}  // namespace engine
