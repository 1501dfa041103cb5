// A flat jointed thing: its bones, the pictures that each skin puts on them, and the clips that move them.
// Lengths are canvas units, y up. At rest every picture lies where it was drawn, so a bone is only a point to turn on.
#pragma once

#include <optional>

#include "engine/animation/curve.h"
#include "engine/render/texture.h"

namespace engine {

struct SkeletonData : Asset {
    static constexpr const char* kExtension = "skeleton";
    /// Follows the skeleton's name in its asset's.
    static constexpr const char* kSuffix = "_SkeletonData.asset";
    static constexpr int kMaxBones = 128;
    static constexpr int kNone = -1;

    struct Bone {
        /// Always an earlier bone.
        int parent = kNone;
        Vec2 pivot{0};
        /// 0 for a bone that only shows when a clip says so.
        float alpha = 1;
    };
    struct Picture {
        int page = 0;
        Rect uv, area;
    };
    struct Layer {
        int bone = 0, picture = 0;
    };
    struct Skin {
        std::string name;
        /// Back to front.
        std::vector<Layer> layers;
    };
    struct Motion {
        int bone = 0;
        Channel channel = Channel::X;
        Curve curve;
    };
    struct Clip {
        std::string name;
        float length = 1;
        /// Takes the place of the skeleton's own `nearer` while it plays.
        std::optional<float> nearer;
        /// Everyone who loops it shows a different moment of it, so that a crowd doesn't blink as one.
        bool scattered = false;
        std::vector<Motion> motions;
    };

    /// `pageNames` are textures of the same package.
    Bytes Encode(const std::vector<std::string>& pageNames) const;
    static std::shared_ptr<SkeletonData> Decode(Bytes bytes, Package& package);

    /// kNone if there is none.
    int FindSkin(std::string_view skinName) const;
    int FindClip(std::string_view clipName) const;

    std::vector<AssetRef<Texture>> pages;
    std::vector<Bone> bones;
    std::vector<Picture> pictures;
    /// The first is "default".
    std::vector<Skin> skins;
    std::vector<Clip> clips;
    /// Around every picture at rest.
    Rect bounds;
    /// In the world it is tested against meshes as if it stood this many world units nearer the camera.
    float nearer = 0;
};

/// How content names a skeleton: "package/name", without the suffix.
struct SkeletonSource {
    AssetRef<SkeletonData> asset;
};
void Parse(std::string_view text, SkeletonSource& source);
std::string ToText(const SkeletonSource& source);

}  // namespace engine
