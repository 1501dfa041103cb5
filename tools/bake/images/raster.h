// Turning SVG and emoji into pixels, and the effects that sprites and figures share. Safe on any thread.
#pragma once

#include "engine/core/element.h"
#include "engine/render/bitmap.h"

namespace bake {

using namespace engine;

/// The document scaled to fill so many pixels. An Error if it is malformed.
Bitmap RenderSvg(std::string_view svg, int width, int height);
/// The children of `drawing` as SVG, seen through `view` (y down). Besides SVG's own elements there is
/// <emoji text="🍜" x="48" y="48" size="64" rotate="15"/>, placed by its middle.
Bitmap RenderShapes(const Element& drawing, const Rect& view, float pixelsPerUnit);
/// An Error unless the text is one emoji that the font has.
Bitmap RenderEmoji(std::string_view emoji, int side);

/// With the layer's top left at x, y.
void DrawOver(Bitmap& base, const Bitmap& layer, int x = 0, int y = 0);
void Tint(Bitmap& bitmap, Color color);
void Silhouette(Bitmap& bitmap, Color color);
/// Behind the picture, which must leave room for it.
void Outline(Bitmap& bitmap, float pixels, Color color);

}  // namespace bake
