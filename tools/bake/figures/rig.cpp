/*
 * Reads a <skeleton> into one Rig for each of its views. ReadViews runs ReadView for every name in
 * "views"; that drops the elements meant for other views, lets a RigReader collect bones, art,
 * clips and skins, and then adds the canvas, density and mirroring. A bone is known by its index
 * throughout, which is the same in the rig's names, its data and the reader's own lists. Positions
 * in the markup have y down, while the bones' pivots are stored with y up.
 */
#include "bake/figures/rig.h"

#include <map>

namespace bake {
namespace {

// As x, y, width and height, so it spans -150 to 150 across and -230 to 100 down.
constexpr Vec4 kDefaultCanvas{-150, -230, 300, 330};
/// Pixels for each unit.
constexpr float kDefaultDensity = 2;
constexpr const char* kDefaultInk = "#4a3228";
constexpr const char* kDefaultLine = "2.6";

void KeepOnlyView(Element& element, std::string_view view) {
    // A child without a "view" falls back to the wanted one and so stays in every view.
    std::erase_if(element.children, [&](const Element& child) { return child.Get("view", std::string(view)) != view; });
    for (Element& child : element.children) {
        // The attribute has done its work, and the AllowOnly checks on bones, skins, clips and
        // keys would refuse it.
        child.Erase("view");
        KeepOnlyView(child, view);
    }
}

// Builds the rig of one view from markup already filtered for it. Good for a single Read, which
// moves the rig out.
class RigReader {
public:
    RigReader(Element view, std::size_t viewIndex) : source(std::move(view)), viewIndex(viewIndex) {}

    // Goes over the children three times: bones first, so that art and clips may name bones
    // written below them, and skins last, since each one borrows from the finished default art.
    Rig Read() {
        for (const Element& child : source.children) {
            // A parent given by name must stand above the bone, as just the bones read so far can
            // be found. Parents therefore have lower indices than their children.
            if (child.tag == "bone") ReadBone(child, child.Has("parent") ? BoneOf(child, child.Get("parent")) : kNone);
        }
        for (const Element& child : source.children) {
            if (child.tag == "art") {
                AddArt(child, defaultArt);
            } else if (child.tag == "clip") {
                ReadClip(child);
            } else if (child.tag != "bone" && child.tag != "skin" && child.tag != "portrait") {
                child.Refuse(fmt::format("a skeleton has no <{}>", child.tag));
            }
        }
        // Added before the named skins so that it comes first, which the making of portraits
        // relies on.
        AddSkin(source, "default", {});
        for (const Element& child : source.children) {
            if (child.tag == "skin") ReadSkin(child);
        }
        return std::move(rig);
    }

private:
    static constexpr int kNone = SkeletonData::kNone;
    using ArtByBone = std::map<int, std::vector<Element>>;

    // The index found here also fits data.bones, origins and order, because ReadBone appends to
    // all four together.
    int BoneOf(const Element& user, std::string_view name) const {
        const auto found = std::ranges::find(rig.boneNames, name);
        if (found == rig.boneNames.end()) user.Refuse(fmt::format("there is no bone \"{}\"", name));
        return static_cast<int>(found - rig.boneNames.begin());
    }

    std::vector<int> BonesOf(const Element& user) const {
        std::vector<int> bones;
        for (const std::string& name : user.Get<std::vector<std::string>>("on")) bones.push_back(BoneOf(user, name));
        return bones;
    }

    void ReadBone(const Element& bone, int parent) {
        bone.AllowOnly({"name", "parent", "pivot", "origin", "z", "hidden"});
        const std::string name = bone.Get("name");
        if (std::ranges::count(rig.boneNames, name) > 0) bone.Refuse("there is already a bone " + name);
        const int index = static_cast<int>(rig.boneNames.size());
        if (index == SkeletonData::kMaxBones) bone.Refuse("the skeleton has too many bones");

        // A bone without an origin of its own shares its parent's, and the pivot is relative to
        // that. Origin 10 -40 with pivot 0 5 gives 10 -35, stored as 10 35.
        const Vec2 origin = bone.Get("origin", parent == kNone ? Vec2(0) : origins[parent]);
        const Vec2 pivot = origin + bone.Get("pivot", Vec2(0));
        // Holds one depth for each view. Without it the bone takes the depth that its parent has
        // in this view.
        const auto depths = bone.Get("z", std::vector<float>{parent == kNone ? 0 : order[parent]});
        if (depths.empty()) bone.Refuse("z needs a number");
        rig.boneNames.push_back(name);
        rig.data.bones.push_back({parent, {pivot.x, -pivot.y}, bone.Get("hidden", false) ? 0.f : 1.f});
        origins.push_back(origin);
        // The last number serves any further views: with "1 3", the third view gets 3.
        order.push_back(depths[std::min(viewIndex, depths.size() - 1)]);

        // Runs after the bone is stored, because nested bones read its origin and depth. Whatever
        // isn't a bone counts as the bone's default art.
        for (const Element& child : bone.children) {
            if (child.tag == "bone") {
                ReadBone(child, index);
            } else {
                defaultArt[index].push_back(child);
            }
        }
    }

    void AddArt(Element art, ArtByBone& found) const {
        if (art.tag != "art") art.Refuse(fmt::format("a skin holds <art>, not <{}>", art.tag));
        const std::vector<int> bones = BonesOf(art);
        // What is left is a plain SVG group, and each bone listed gets its own copy.
        art.tag = std::string("g");
        art.Erase("on");
        for (const int bone : bones) found[bone].push_back(art);
    }

    void ReadSkin(const Element& skin) {
        skin.AllowOnly({"name"});
        ArtByBone art;
        for (const Element& child : skin.children) AddArt(child, art);
        AddSkin(skin, skin.Get("name"), std::move(art));
    }

    void AddSkin(const Element& where, const std::string& name, ArtByBone art) {
        if (std::ranges::count(rig.skins, name, &Rig::Skin::name) > 0) where.Refuse("there is already a skin " + name);
        // Inserting skips bones that are already there, so a skin's art replaces all of the
        // default art on its bones and leaves the other bones as they were.
        art.insert(defaultArt.begin(), defaultArt.end());
        std::vector<Rig::Drawing> drawings;
        for (auto& [bone, shapes] : art) drawings.push_back({bone, Inked(where, std::move(shapes)), origins[bone]});
        // The map yields bones by index, and the stable sort keeps that order among equal depths,
        // so a later bone lies in front.
        std::ranges::stable_sort(drawings, {}, [&](const Rig::Drawing& drawing) { return order[drawing.bone]; });
        rig.skins.push_back({name, std::move(drawings)});
    }

    Element Inked(const Element& where, std::vector<Element> shapes) const {
        // Shapes without a layer count as 0 and keep the order they were added in; a layer of -1
        // puts a shape behind them.
        std::ranges::stable_sort(shapes, {}, [](const Element& shape) { return shape.Get("layer", 0.f); });
        Element pen{.tag = "g", .children = std::move(shapes)};
        pen.attributes = {{"stroke", source.Get("ink", kDefaultInk)},
                          {"stroke-width", source.Get("line", kDefaultLine)},
                          {"stroke-linejoin", "round"},
                          {"stroke-linecap", "round"},
                          {"fill", "none"}};
        // The pen needs a group around it because RenderShapes takes just the children of what it
        // is given; attributes on the outer group would be lost there.
        return {.tag = "g", .children = {std::move(pen)}, .where = where.where};
    }

    /// A later clip takes an earlier one's place, so that a role can have its own version of a shared clip.
    void ReadClip(const Element& element) {
        element.AllowOnly({"name", "length", "nearer", "scattered"});
        SkeletonData::Clip clip{element.Get("name"), element.Get<float>("length")};
        // Written this way round so that a length that is not a number is refused too.
        if (!(clip.length > 0)) element.Refuse("a clip needs a length above 0");
        if (element.Has("nearer")) clip.nearer = element.Get<float>("nearer");
        clip.scattered = element.Get("scattered", false);
        for (const Element& key : element.children) ReadKey(key, clip);

        // The replacement is complete: motions of the earlier clip aren't merged in, but its index
        // is kept.
        const int earlier = rig.data.FindClip(clip.name);
        (earlier == kNone ? rig.data.clips.emplace_back() : rig.data.clips[earlier]) = std::move(clip);
    }

    void ReadKey(const Element& key, SkeletonData::Clip& clip) const {
        if (key.tag != "key") key.Refuse(fmt::format("a clip holds <key>, not <{}>", key.tag));
        key.AllowOnly({"on", "x", "y", "rot", "scale", "sx", "sy", "alpha"});
        for (const int bone : BonesOf(key)) {
            // The position of a name in kChannelNames is the value of its Channel, so the two must
            // stay in the same order.
            for (std::size_t i = 0; i < kChannelNames.size(); ++i) {
                const Curve curve = key.Get(kChannelNames[i], Curve());
                if (curve.IsEmpty()) continue;
                const auto channel = static_cast<Channel>(i);
                // A later key wins for the same bone and channel. After "rot" on "arm leg", a
                // second "rot" on "arm" replaces the arm's curve and leaves the leg's.
                std::erase_if(clip.motions,
                              [&](const auto& old) { return old.bone == bone && old.channel == channel; });
                clip.motions.push_back({bone, channel, curve});
            }
        }
    }

    Element source;
    std::size_t viewIndex;
    Rig rig;
    ArtByBone defaultArt;
    // Y down, as in the markup. Children inherit from it, and drawings are placed by it.
    std::vector<Vec2> origins;
    // Depth of each bone in this view; smaller lies further back.
    std::vector<float> order;
};

// A reflection about x = 0 turns sideways moves and rotations round, so 30 becomes -30. Height,
// scale and alpha look the same in a mirror and stay.
void MirrorMotion(SkeletonData& data) {
    for (SkeletonData::Bone& bone : data.bones) bone.pivot.x = -bone.pivot.x;
    for (SkeletonData::Clip& clip : data.clips) {
        for (SkeletonData::Motion& motion : clip.motions) {
            if (motion.channel != Channel::X && motion.channel != Channel::Rot) continue;
            for (Curve::Key& key : motion.curve.keys) key.value = -key.value;
        }
    }
}

Rig ReadView(const Element& skeleton, const std::string& view, std::size_t viewIndex) {
    Element filtered = skeleton;
    KeepOnlyView(filtered, view);
    Rig rig = RigReader(std::move(filtered), viewIndex).Read();
    // The view "side" of "hero" is called "hero_side". A skeleton without views keeps its plain
    // name.
    rig.name = view.empty() ? skeleton.Get("name") : skeleton.Get("name") + "_" + view;
    const Vec4 box = skeleton.Get("canvas", kDefaultCanvas);
    // From a corner and a size to two corners.
    rig.canvas = {{box.x, box.y}, {box.x + box.z, box.y + box.w}};
    rig.density = skeleton.Get("density", kDefaultDensity);
    rig.data.nearer = skeleton.Get("nearer", 0.f);
    // The attribute holds the name of the view to flip. Pivots and curves are flipped here, the
    // pictures when they are placed.
    rig.mirrored = skeleton.Has("mirrored") && skeleton.Get("mirrored") == view;
    if (rig.mirrored) MirrorMotion(rig.data);
    return rig;
}

}  // namespace

std::vector<Rig> Rig::ReadViews(const Element& skeleton) {
    if (skeleton.tag != "skeleton") skeleton.Refuse(fmt::format("expected <skeleton>, not <{}>", skeleton.tag));
    skeleton.AllowOnly({"name", "package", "views", "mirrored", "canvas", "density", "nearer", "ink", "line"});
    std::vector<Rig> rigs;
    // Without "views" there is one view with an empty name. Its place in the list decides which z
    // each bone takes.
    for (const std::string& view : skeleton.Get("views", std::vector<std::string>{""})) {
        rigs.push_back(ReadView(skeleton, view, rigs.size()));
    }
    if (rigs.empty()) skeleton.Refuse("a skeleton needs a view");
    return rigs;
}

bool Rig::ShowsAtRest(int bone) const {
    // One clear bone hides everything below it, so the whole chain of parents must show. The chain
    // ends, since a parent has a lower index than its child.
    return bone == SkeletonData::kNone || (data.bones[bone].alpha > 0 && ShowsAtRest(data.bones[bone].parent));
}

}  // namespace bake
