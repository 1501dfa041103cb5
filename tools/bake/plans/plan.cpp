/*
 * Turns the element tree of a floor plan into a Plan with its scene, its models and the map of its
 * solids. A first pass copies the scene, collects solids and named spots, and sets aside the
 * elements that need them, with the origin they inherit. Finish then handles those in document
 * order, so a line can go round a solid or name a spot written after it, and can be put into a
 * node that an earlier element added. The aisles are inserted last, group by group.
 */
#include "bake/plans/plan.h"

#include <map>

#include "bake/plans/walk_graphs.h"
#include "engine/world/fields.h"

namespace bake {
namespace {

Element NamedNode(std::string name) {
    return {.tag = "node", .attributes = {{"name", std::move(name)}}};
}

// Goes depth first, so of several nodes with one name the first in document order wins. The parent
// itself isn't compared.
Element* FindNode(Element& parent, std::string_view name) {
    for (Element& child : parent.children) {
        if (child.tag != "node") continue;
        if (child.Get("name", "") == name) return &child;
        if (Element* below = FindNode(child, name)) return below;
    }
    return nullptr;
}

/// Adds empty nodes until there is one at that index.
Element& ChildNode(Element& parent, int index) {
    // Counts only children tagged node. With two of them, index 4 adds nodes named 2, 3 and 4 and
    // returns the last. The additions can move the parent's children, so earlier references to
    // them must not be used afterwards.
    int count = 0;
    for (Element& child : parent.children) {
        if (child.tag == "node" && count++ == index) return child;
    }
    for (; count <= index; ++count) parent.children.push_back(NamedNode(std::to_string(count)));
    return parent.children.back();
}

Vec3 OnFloor(Vec2 point) {
    return {point.x, 0, point.y};
}

// Holds pointers to elements of root from the constructor until Finish ends, so root must outlive
// that call. Finish moves the plan out, which is why it can be called only on a temporary or a
// moved reader.
class Reader {
public:
    explicit Reader(const Element& root) {
        plan.chapter = root.Get<int>("chapter");
        plan.models = {.tag = "models", .attributes = {{"package", root.Get("package")}}, .where = root.where};
        Gather(root, Vec3(0));
        if (plan.scene.tag.empty()) root.Refuse("a plan needs a scene");
    }

    /// Everything solid stands by now, so ways can be found round it.
    Plan Finish() && {
        for (const auto& [element, origin] : placed) {
            if (element->tag == "put") Put(*element, origin);
            if (element->tag == "shell") AddShell(*element, origin);
            if (element->tag == "line") AddLine(*element, origin);
            if (element->tag == "lattice") AddLattice(*element, origin);
            if (element->tag == "aisle") AddAisle(*element, origin);
        }
        // AisleGraph gets the aisles of one holder together, so this must wait until the last of
        // them has been read.
        for (auto& [first, each] : aisles) Insert(*first, AisleGraph(each));
        return std::move(plan);
    }

private:
    struct Placed {
        const Element* element;
        Vec3 origin;
    };
    struct Aisles {
        const Element* first;
        std::vector<Aisle> each;
    };

    void Gather(const Element& group, Vec3 origin) {
        for (const Element& child : group.children) {
            const auto place = [&] { return origin + OnFloor(child.Get("pos", Vec2(0))); };
            if (child.tag == "at") {
                child.AllowOnly({"pos", "y"});
                // Nested groups add up: pos 2 3 with y 4 inside a group at 1 0 gives the origin
                // (3, 4, 3).
                Gather(child, place() + Vec3(0, child.Get("y", 0.f), 0));
            } else if (child.tag == "node") {
                plan.scene = child;
            } else if (child.tag == "solid") {
                AddSolid(child, place());
            } else if (child.tag == "spot") {
                if (!spots.emplace(child.Get("name"), place()).second) child.Refuse("there is such a spot already");
            } else if (std::ranges::count(kPlacedTags, child.tag) > 0) {
                // Its own pos isn't added, as it is for solids and spots; the origin is that of
                // the enclosing groups.
                placed.push_back({&child, origin});
            } else {
                child.Refuse(fmt::format("<{}> is no part of a plan", child.tag));
            }
        }
    }

    void AddSolid(const Element& source, Vec3 middle) {
        source.AllowOnly({"name", "pos", "size", "seat", "stairs"});
        // pos is the middle: size 4 2 at 5 1 covers x from 3 to 7 and z from 0 to 2.
        const Vec2 half = source.Get<Vec2>("size") / 2.f;
        plan.map.solids.push_back({fmt::format("{} ({})", source.Get("name", "something"), source.where),
                                   {Flat(middle) - half, Flat(middle) + half},
                                   middle.y,
                                   source.Get("seat", false),
                                   source.Get("stairs", false)});
    }

    /// "name/2/name": a node anywhere in the scene, and then children by index or nodes below by name.
    Element& Holder(const Element& source, std::string path) {
        std::ranges::replace(path, '/', ' ');
        Element* holder = &plan.scene;
        for (const std::string_view step : Words(path)) {
            // A step that starts with a digit is an index, and ChildNode adds nodes up to it;
            // other steps are searched for at any depth below the last holder. Spaces split steps
            // too, so a name with a space can't be reached.
            holder = std::isdigit(step.front()) ? &ChildNode(*holder, std::stoi(std::string(step)))
                                                : FindNode(*holder, step);
            if (!holder) source.Refuse(fmt::format("the scene has no node {}", step));
        }
        return *holder;
    }

    /// Into the source's holder: from its index on, or else at the end.
    void Insert(const Element& source, std::vector<Element> nodes) {
        Element& holder = Holder(source, source.Get("into"));
        int index = source.Get("index", -1);
        for (Element& node : nodes) {
            if (node.where.empty()) node.where = source.where;
            // Nodes that ChildNode made as fillers have an empty where, which marks their place as
            // free; placed nodes get one above, so a second claim is refused. Index 3 with two
            // nodes in an empty holder creates 0 to 3, takes 3 and 4, and leaves 0 to 2 for
            // others.
            Element& target = index < 0 ? holder.children.emplace_back() : ChildNode(holder, index++);
            if (!target.where.empty()) source.Refuse("that place is already taken by " + target.where);
            target = std::move(node);
        }
    }

    void Put(const Element& source, Vec3 origin) {
        source.AllowOnly({"into", "index"});
        std::vector<Element> nodes = source.children;
        for (Element& node : nodes) node.Set("pos", ToText(origin + node.Get("pos", Vec3(0))));
        Insert(source, std::move(nodes));
    }

    /// Those of one name make one mesh, in the plan's coordinates.
    void AddShell(const Element& source, Vec3 origin) {
        source.AllowOnly({"name", "into"});
        const std::string name = "shell_" + source.Get("name");
        std::vector<Element>& models = plan.models.children;
        auto model = std::ranges::find(models, name, [](const Element& each) { return each.Get("name"); });
        // The first shell of a name makes the model and its one scene node, so its into decides
        // where the mesh hangs; later ones just add a group, and their into isn't read.
        if (model == models.end()) {
            model = models.insert(model, {.tag = "model", .attributes = {{"name", name}}, .where = source.where});
            Element& node = Holder(source, source.Get("into", "Shell")).children.emplace_back(NamedNode(name));
            node.children.push_back({.tag = "MeshRenderer",
                                     .attributes = {{"mesh", plan.models.Get("package") + "/" + name}},
                                     .where = source.where});
        }
        model->children.push_back({.tag = "group",
                                   .attributes = {{"pos", ToText(origin)}},
                                   .children = source.children,
                                   .where = source.where});
    }

    /// The name of a spot, or "x z".
    Vec3 Point(const Element& source, std::string_view text, Vec3 origin) const {
        // A spot is already in the plan's coordinates, so the origin is added only to written
        // coordinates.
        if (const auto spot = spots.find(Trim(text)); spot != spots.end()) return spot->second;
        if (Words(text).size() != 2) source.Refuse(fmt::format("\"{}\" is neither a spot nor x and z", text));
        Vec2 point;
        Parse(text, point);
        return origin + OnFloor(point);
    }

    void AddLine(const Element& source, Vec3 origin) {
        source.AllowOnly({"into", "index", "points", "find"});
        const std::string points = source.Get("points");
        std::vector<Vec3> line;
        for (const std::string_view item : ListItems(points, false)) {
            const Vec3 next = Point(source, item, origin);
            if (!line.empty() && source.Get("find", false)) {
                const std::vector<Vec3> way = plan.map.FindWay(line.back(), next);
                if (way.empty())
                    source.Refuse(fmt::format("no way leads from {} to {}", ToText(line.back()), ToText(next)));
                // Both ends are left out, as the previous point is in the line and next follows
                // below: a way A, c, B adds c alone.
                line.insert(line.end(), way.begin() + 1, way.end() - 1);
            }
            line.push_back(next);
        }
        std::vector<Element> nodes;
        nodes.reserve(line.size());
        for (const Vec3 point : line) nodes.push_back({.tag = "node", .attributes = {{"pos", ToText(point)}}});
        Insert(source, std::move(nodes));
    }

    void AddLattice(const Element& source, Vec3 origin) {
        source.AllowOnly({"into", "size", "first"});
        std::vector<Vec3> first;
        if (source.Has("first")) first.push_back(Point(source, source.Get("first"), origin));
        Insert(source, LatticeGraph(plan.map, origin, source.Get<Vec2>("size"), std::move(first)));
    }

    void AddAisle(const Element& source, Vec3 origin) {
        source.AllowOnly({"into", "from", "to"});
        const Aisle aisle{Point(source, source.Get("from"), origin), Point(source, source.Get("to"), origin)};
        if (aisle.from.x != aisle.to.x && aisle.from.z != aisle.to.z) source.Refuse("an aisle runs along x or z");
        if (const Solid* solid = plan.map.Obstacle(aisle.from, aisle.to, kLaneRoom)) {
            source.Refuse(fmt::format("the aisle's lanes run into {}", solid->name));
        }
        const auto intoOf = [](const Aisles& group) { return group.first->Get("into"); };
        auto group = std::ranges::find(aisles, source.Get("into"), intoOf);
        // Groups are matched by the text of into; the first aisle of a group stands for it when
        // the graph is inserted.
        if (group == aisles.end()) group = aisles.insert(group, {&source});
        group->each.push_back(aisle);
    }

    static constexpr std::string_view kPlacedTags[] = {"put", "shell", "line", "lattice", "aisle"};
    /// People walk half a unit to either side of an aisle's middle.
    static constexpr float kLaneRoom = 0.65f;

    Plan plan;
    std::vector<Placed> placed;
    std::vector<Aisles> aisles;
    std::map<std::string, Vec3, std::less<>> spots;
};

}  // namespace

Plan Plan::Read(const Element& root) {
    return Reader(root).Finish();
}

}  // namespace bake
