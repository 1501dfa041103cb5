/*
 * Turns a skeleton into the bytes stored in a package and back, and finds its skins and clips by
 * name. Encode and Decode walk the same fields in the same order, with WriteClip and ReadClip as
 * the matching pair for clips, so a change to one side needs the same change on the other. Decode
 * ends by checking what it read, since drawing indexes the lists without looking. Parse and ToText
 * convert between a content reference and the asset it names.
 */
#include "engine/animation/skeleton_data.h"

#include "engine/assets/library.h"

namespace engine {
namespace {

using Clip = SkeletonData::Clip;

template <class List>
int IndexOfName(const List& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &List::value_type::name);
    return found == list.end() ? SkeletonData::kNone : static_cast<int>(found - list.begin());
}

void Require(bool sound) {
    if (!sound) Fail("the skeleton is damaged");
}

template <class List>
void RequireIndex(int index, const List& list) {
    Require(index >= 0 && index < std::ssize(list));
}

void WriteClip(ByteWriter& out, const Clip& clip) {
    out.WriteString(clip.name);
    out.Write(clip.length);
    out.Write(clip.nearer.has_value());
    // The flag goes first because ReadClip decides by it whether a float follows.
    if (clip.nearer) out.Write(*clip.nearer);
    out.Write(clip.scattered);
    out.WriteCount(clip.motions.size());
    for (const SkeletonData::Motion& motion : clip.motions) {
        out.Write(motion.bone);
        out.Write(motion.channel);
        out.Write(motion.curve.blend);
        out.WriteArray(motion.curve.keys);
    }
}

Clip ReadClip(ByteReader& in) {
    // Braces evaluate from left to right, so the name is read before the length, as WriteClip put
    // them.
    Clip clip{in.ReadString(), in.Read<float>()};
    if (in.Read<bool>()) clip.nearer = in.Read<float>();
    clip.scattered = in.Read<bool>();
    clip.motions.resize(in.ReadCount());
    for (SkeletonData::Motion& motion : clip.motions) {
        motion.bone = in.Read<int>();
        motion.channel = in.Read<Channel>();
        motion.curve.blend = in.Read<Curve::Blend>();
        motion.curve.keys = in.ReadArray<Curve::Key>();
    }
    return clip;
}

/// Drawing trusts every index, so they are all checked here.
void Check(const SkeletonData& data) {
    // The player poses into arrays of kMaxBones entries and falls back to skin 0, so there must be
    // one.
    Require(data.bones.size() <= SkeletonData::kMaxBones && !data.skins.empty());
    for (int i = 0; i < std::ssize(data.bones); ++i) {
        // Bones are placed in one pass from first to last, so a parent must come earlier: bone 3
        // may have -1 to 2, and bone 0 only -1.
        Require(data.bones[i].parent >= SkeletonData::kNone && data.bones[i].parent < i);
    }
    for (const SkeletonData::Picture& picture : data.pictures) RequireIndex(picture.page, data.pages);
    for (const SkeletonData::Skin& skin : data.skins) {
        for (const auto& [bone, picture] : skin.layers) {
            RequireIndex(bone, data.bones);
            RequireIndex(picture, data.pictures);
        }
    }
    for (const Clip& clip : data.clips) {
        // Progress is time divided by length. NaN fails the first test and infinity the second.
        Require(clip.length > 0 && std::isfinite(clip.length));
        for (const SkeletonData::Motion& motion : clip.motions) {
            RequireIndex(motion.bone, data.bones);
            RequireIndex(static_cast<int>(motion.channel), kChannelNames);
        }
    }
}

}  // namespace

// Pictures refer to pages by index, so `pageNames` must be in the order of those indices.
Bytes SkeletonData::Encode(const std::vector<std::string>& pageNames) const {
    ByteWriter out;
    out.WriteCount(pageNames.size());
    for (const std::string& page : pageNames) out.WriteString(page);
    out.WriteArray(bones);
    out.WriteArray(pictures);
    out.WriteCount(skins.size());
    for (const Skin& skin : skins) {
        out.WriteString(skin.name);
        out.WriteArray(skin.layers);
    }
    out.WriteCount(clips.size());
    for (const Clip& clip : clips) WriteClip(out, clip);
    out.Write(bounds);
    out.Write(nearer);
    // A member isn't moved implicitly on return, so without the move the bytes would be copied.
    return std::move(out.bytes);
}

std::shared_ptr<SkeletonData> SkeletonData::Decode(Bytes bytes, Package& package) {
    ByteReader in(bytes);
    auto data = std::make_shared<SkeletonData>();
    data->pages.resize(in.ReadCount());
    for (AssetRef<Texture>& page : data->pages) {
        page = package.Load<Texture>(in.ReadString());
        Require(page != nullptr);
    }
    data->bones = in.ReadArray<Bone>();
    data->pictures = in.ReadArray<Picture>();
    data->skins.resize(in.ReadCount());
    for (Skin& skin : data->skins) skin = {in.ReadString(), in.ReadArray<Layer>()};
    data->clips.resize(in.ReadCount());
    for (Clip& clip : data->clips) clip = ReadClip(in);
    data->bounds = in.Read<Rect>();
    data->nearer = in.Read<float>();
    Check(*data);
    return data;
}

int SkeletonData::FindSkin(std::string_view skinName) const {
    return IndexOfName(skins, skinName);
}

int SkeletonData::FindClip(std::string_view clipName) const {
    return IndexOfName(clips, clipName);
}

void Parse(std::string_view text, SkeletonSource& source) {
    // "town/lamp" loads "town/lamp_SkeletonData.asset"; empty text means no skeleton.
    source.asset = text.empty() ? nullptr : LoadAsset<SkeletonData>(fmt::format("{}{}", text, SkeletonData::kSuffix));
}

std::string ToText(const SkeletonSource& source) {
    if (!source.asset) return "";
    const std::string& name = source.asset->name;
    // Were the suffix absent, rfind would give npos and the whole name would be kept.
    return source.asset->packageName + "/" + name.substr(0, name.rfind(SkeletonData::kSuffix));
}

}  // namespace engine
