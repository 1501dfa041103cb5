// Copying models into a scene and boxing them, as the building tools do.
#pragma once

#include <optional>

#include "devtools/authoring/editor_tool.h"

namespace devtools {

inline constexpr int kSuggestionLayer = 12, kBuildLayer = 13, kAreaLayer = 14;
/// The tools' model holders keep their models at a hundredth of their size.
inline constexpr float kModelScale = 100;

/// In the world, of the first mesh at or below the node, shown or not.
std::optional<Bounds> FirstMeshBounds(Handle<Node> model);

/// Goes down through first children to a node with at least two: a combo's positions. Empty if there is none.
Handle<Node> PositionsUnder(Handle<Node> holder);

/// A copy of `pre` under `grid` that stands where `pre` does, named after it with `name` added.
Handle<Node> CreateNewPreToTargetTf(Handle<Node> grid, Handle<Node> pre, std::string_view name, bool isRemoveChild,
                                    float scale);

/// A click box under `grid` round the first mesh of `pre`; if it has none, placed like `pre` itself.
Handle<Node> CreateBoxByPre(Handle<Node> grid, Handle<Node> pre, std::string name, float scale, int layer);

/// Leaves the box switched off: a scene must switch it on before taps can find it.
void SetBoxInfo(Handle<Node> box);

/// Replaces the boxes under `boxGrid` with one round each of `positions`' children.
void InitBoxGrid(Handle<Node> boxGrid, Handle<Node> positions);

}  // namespace devtools
