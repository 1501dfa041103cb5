// Components that size and place nodes. They work once, late in a frame in which something they depend on changed.
//
// For a layout and its children, a size of 0 means "as much as the content needs", and a stretched anchor means "as
// much as there is". See docs/interface.md.
#pragma once

#include "engine/world/node.h"

namespace engine {

enum class Align { Start, Center, End, Spread };

/// How much of the spare room comes first.
inline float ShareBefore(Align align) {
    return align == Align::Center ? 0.5f : align == Align::End ? 1.f : 0.f;
}

/// Written "8", "8 4" (sides, then top and bottom) or "left top right bottom".
struct Padding {
    /// Bottom left, and top right.
    Vec2 low{0}, high{0};

    Vec2 Total() const { return low + high; }
};
void Parse(std::string_view text, Padding& padding);
std::string ToText(const Padding& padding);

/// Asks for the layouts that this node takes part in to be redone before the frame is drawn.
void MarkLayoutDirty(Node& node);
/// Redoes them now, and all below the node, for code that must read the sizes. Works on hidden nodes too.
void RebuildLayout(Handle<Node> node);
/// Does all that is pending. Every frame ends with this.
void FlushLayouts();

/// Redoes its node's layout whenever the node or a child changes.
class LayoutDriver : public Component {
protected:
    void OnWake() override;
    void OnEnable() override;

private:
    friend class LayoutQueue;
    bool queued = false;
};

/// Gives its node the size that its layout or graphic prefers.
class SizeFitter : public LayoutDriver {
public:
    bool width = false, height = false;
    /// A maximum of 0 is none.
    Vec2 min{0}, max{0};

    bool Fits(int axis) const { return axis == 0 ? width : height; }
    void SetFit(bool fitWidth, bool fitHeight);
    void Bind(Fields& fields) override;
};

/// Keeps its node out of the parent's layout: a badge, a backdrop.
class IgnoreLayout : public Component {};

/// Arranges the node's shown children. After changing a field from code, call MarkLayoutDirty.
class Layout : public LayoutDriver {
public:
    Padding padding;

    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;
    virtual void Arrange() = 0;

    void Bind(Fields& fields) override;

protected:
    std::vector<Node*> Items() const;
    /// The node's rectangle less the padding.
    Rect Inside() const;
    static void Place(Node& item, Vec2 bottomLeft, Vec2 size);

    /// What a node wants: its content's size along a fitted or stretched axis, else the size it has.
    static float WidthOf(Node& item);
    static float HeightOf(Node& item, float width);
    static bool IsStretched(const Node& item, int axis) { return item.AnchorMin()[axis] != item.AnchorMax()[axis]; }
    static bool IsFitted(const Node& item, int axis);
    /// Turns a size of 0 into a fitter, which remembers it once the node has been given a real size.
    static void FitIfUnsized(Node& item);

private:
    friend class LayoutQueue;
};

}  // namespace engine
