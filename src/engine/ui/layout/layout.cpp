/*
 * Queues layout work and carries it out in batches. A change to a node marks the outermost node
 * whose layout depends on it, and the queue rebuilds that root in the layout phase or when flushed
 * by hand. A rebuild settles the root's width, then its height at that width, then arranges its
 * children, and Place carries the arrangement down into nested layouts. Hidden nodes aren't
 * queued, so RebuildLayout bypasses the queue.
 */
#include "engine/ui/layout/layout.h"

#include "engine/ui/graphic.h"
#include "engine/world/fields.h"
#include "engine/world/world.h"

namespace engine {
namespace {

template <class T>
T* Enabled(const Node& node) {
    T* component = node.Get<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

bool IsArranged(const Node& node) {
    return node.Parent() && Enabled<Layout>(*node.Parent()) && !Enabled<IgnoreLayout>(node);
}

/// The outermost node whose layout depends on this one.
Node& RootOf(Node& node) {
    return IsArranged(node) ? RootOf(*node.Parent()) : node;
}

// The minimum is applied last, so it wins: a length of 150 with a maximum of 100 and a minimum of
// 120 gives 120.
float Limited(const Node& node, int axis, float length) {
    const SizeFitter* fitter = Enabled<SizeFitter>(node);
    if (!fitter) return length;
    if (fitter->max[axis] > 0) length = std::min(length, fitter->max[axis]);
    return std::max(length, fitter->min[axis]);
}

}  // namespace

class LayoutQueue : public Object {
public:
    void OnCreate() { OnPhase(Phase::Layout).Add(this, &LayoutQueue::Flush); }

    void Add(Node& root) {
        LayoutDriver* driver = root.Get<LayoutDriver>().Get();
        // Setting the flag while testing it keeps a driver from being queued twice.
        if (!driver || std::exchange(driver->queued, true)) return;
        pending.emplace_back(driver);
    }

    void Flush() {
        // Layouts that keep upsetting each other wait for the next frame rather than hang this one.
        constexpr int kMaxRounds = 16;
        // A flush called from within a rebuild returns at once and leaves the work to the outer
        // loop.
        if (flushing) return;
        flushing = true;
        for (int round = 0; round < kMaxRounds && !pending.empty(); ++round) {
            // What a rebuild marks dirty goes into pending for the next round, so the list being
            // walked doesn't change.
            working.swap(pending);
            for (const Handle<LayoutDriver>& driver : working) {
                // The root is looked up again, as the node may have moved in the tree since it was
                // queued.
                if (driver) Guarded([&] { Rebuild(RootOf(*driver->node)); });
                // Cleared only after the rebuild, so that changes made by it don't queue the same
                // driver again. The handle is tested anew in case the rebuild destroyed the
                // driver.
                if (driver) driver->queued = false;
            }
            working.clear();
        }
        flushing = false;
    }

    static void Rebuild(Node& root) {
        if (Enabled<Layout>(root)) Layout::FitIfUnsized(root);
        Vec2 size = root.Size();
        if (Layout::IsFitted(root, 0)) size.x = Layout::WidthOf(root);
        if (Layout::IsFitted(root, 1)) size.y = Layout::HeightOf(root, size.x);
        if (size != root.Size()) root.SetSize(size);
        if (Layout* layout = Enabled<Layout>(root)) layout->Arrange();
    }

    static void RebuildBelow(const Node& node) {
        for (Node* child : node.ChildList()) {
            if (!child->IsActive()) continue;
            // An arranged child is placed by its parent's Arrange, but nodes further down may
            // stand on their own.
            if (!IsArranged(*child)) Rebuild(*child);
            RebuildBelow(*child);
        }
    }

private:
    std::vector<Handle<LayoutDriver>> pending, working;
    bool flushing = false;
};

void MarkLayoutDirty(Node& node) {
    if (node.IsActiveInTree()) Service<LayoutQueue>().Add(RootOf(node));
}

void RebuildLayout(Handle<Node> node) {
    // A node's width may come from any layout above it, so start from the top.
    std::vector<Node*> roots;
    for (Handle<Node> each = node; each; each = each->Parent()) {
        // A hidden node counts as a root, because its parent's layout leaves it out of Items.
        if (!IsArranged(*each) || !each->IsActive()) roots.push_back(each.Get());
    }
    std::for_each(roots.rbegin(), roots.rend(), [](Node* root) { LayoutQueue::Rebuild(*root); });
    LayoutQueue::RebuildBelow(*node);
}

void FlushLayouts() {
    Service<LayoutQueue>().Flush();
}

void Parse(std::string_view text, Padding& padding) {
    Vec4 sides;
    if (Words(text).size() == 2) {
        Vec2 pair;
        Parse(text, pair);
        sides = {pair, pair};
    } else {
        Parse(text, sides);
    }
    // "1 2 3 4" gives low (1, 4) and high (3, 2), since y points up; "8 4" has become 8 4 8 4 by
    // now.
    padding = {{sides[0], sides[3]}, {sides[2], sides[1]}};
}

std::string ToText(const Padding& padding) {
    return ToText(Vec4(padding.low.x, padding.high.y, padding.high.x, padding.low.y));
}

void LayoutDriver::OnWake() {
    node->onLayoutChange.Add(this, [this] { MarkLayoutDirty(*node); });
}

void LayoutDriver::OnEnable() {
    MarkLayoutDirty(*node);
}

void SizeFitter::SetFit(bool fitWidth, bool fitHeight) {
    width = fitWidth;
    height = fitHeight;
    MarkLayoutDirty(*node);
}

void SizeFitter::Bind(Fields& fields) {
    BIND(width, height, min, max);
}

void Layout::Bind(Fields& fields) {
    BIND(padding);
}

std::vector<Node*> Layout::Items() const {
    std::vector<Node*> items = node->ChildList();
    std::erase_if(items, [](Node* item) { return !item->IsActive() || Enabled<IgnoreLayout>(*item); });
    return items;
}

Rect Layout::Inside() const {
    const Rect whole = node->LocalRect();
    return {whole.min + padding.low, whole.max - padding.high};
}

void Layout::Place(Node& item, Vec2 bottomLeft, Vec2 size) {
    item.SetSize(size);
    // From bottom left to pivot: a size of 100 by 40 at (10, 20) with a central pivot puts the
    // node at (60, 40).
    item.SetLocalPosition(Vec3(bottomLeft + size * item.Pivot(), item.LocalPosition().z));
    if (Layout* inner = Enabled<Layout>(item)) inner->Arrange();
}

bool Layout::IsFitted(const Node& item, int axis) {
    const SizeFitter* fitter = Enabled<SizeFitter>(item);
    return fitter && fitter->Fits(axis);
}

float Layout::WidthOf(Node& item) {
    if (!IsFitted(item, 0) && !IsStretched(item, 0)) return item.Size().x;
    if (Layout* layout = Enabled<Layout>(item)) return Limited(item, 0, layout->PreferredWidth());
    const Graphic* graphic = Enabled<Graphic>(item);
    return Limited(item, 0, graphic ? graphic->PreferredWidth() : 0);
}

float Layout::HeightOf(Node& item, float width) {
    if (!IsFitted(item, 1) && !IsStretched(item, 1)) return item.Size().y;
    if (Layout* layout = Enabled<Layout>(item)) return Limited(item, 1, layout->PreferredHeight(width));
    const Graphic* graphic = Enabled<Graphic>(item);
    return Limited(item, 1, graphic ? graphic->PreferredHeight(width) : 0);
}

void Layout::FitIfUnsized(Node& item) {
    const bool noWidth = item.Size().x == 0 && !IsStretched(item, 0) && !IsFitted(item, 0);
    const bool noHeight = item.Size().y == 0 && !IsStretched(item, 1) && !IsFitted(item, 1);
    if (!noWidth && !noHeight) return;
    SizeFitter& fitter = *item.GetOrAdd<SizeFitter>();
    // An axis already fitted reads as false here, so |= keeps a flag that plain assignment would
    // clear.
    fitter.width |= noWidth;
    fitter.height |= noHeight;
}

}  // namespace engine
