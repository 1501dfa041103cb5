// Reads one view of a <skeleton> element: its bones, its clips, and the shapes that each skin draws on each bone.
#pragma once

#include "engine/animation/skeleton_data.h"
#include "engine/core/element.h"

namespace bake {

using namespace engine;

struct Rig {
    /// Everything that a skin puts on one bone.
    struct Drawing {
        int bone = 0;
        /// Its children are SVG, y down, around `origin`.
        Element shapes;
        Vec2 origin{0};
    };
    struct Skin {
        std::string name;
        /// Back to front.
        std::vector<Drawing> drawings;
    };

    /// One for each of its views, the first of which portraits show. An Error names the file and line.
    static std::vector<Rig> ReadViews(const Element& skeleton);

    bool ShowsAtRest(int bone) const;

    std::string name;
    std::vector<std::string> boneNames;
    /// Without its skins and pictures.
    SkeletonData data;
    std::vector<Skin> skins;
    /// No drawing may reach beyond this, y down.
    Rect canvas;
    float density = 1;
    bool mirrored = false;
};

}  // namespace bake
