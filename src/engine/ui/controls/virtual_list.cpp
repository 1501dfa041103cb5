/*
 * Lays out a long list or grid by arithmetic and fills rows only for the items in view. Init sizes
 * the content for the whole count and marks the rows stale. Each movement of the view then reaches
 * ShowRows, which hides the rows that left and has ShowRow place and fill those that came in. The
 * pattern gives the row's measures, so both OnWake and Init take it before anything else is
 * computed.
 */
#include "engine/ui/controls/virtual_list.h"

#include <fmt/format.h>

#include "engine/world/fields.h"
#include "engine/world/template.h"

namespace engine {
namespace {

/// Up to this many items each keep a row of their own, so a panel can hold on to the selected one while it scrolls.
constexpr std::size_t kRowsBeforeReuse = 64;
/// A row's listener may initialise the list again; one that always does must not hang the game.
constexpr int kMaxPasses = 4;

}  // namespace

void VirtualList::Bind(Fields& fields) {
    ScrollArea::Bind(fields);
    BIND(columns, spacing, padding);
}

void VirtualList::OnWake() {
    ScrollArea::OnWake();
    TakePattern();
}

void VirtualList::TakePattern() {
    if (pattern) return;
    pattern = content->Child(0);
    if (!pattern) Fail("the list {} has no row to copy", node->Path());
    pattern->SetActive(false);
    columns = std::max(columns, 1);
    // Differing anchors mean a stretched row; 0 then tells Place to use the column's width.
    rowWidth = pattern->AnchorMin().x == pattern->AnchorMax().x ? pattern->Size().x : 0;
    rowHeight = pattern->Size().y;
    if (rowHeight <= 0) Fail("the row of the list {} needs a height", node->Path());
    // Pins the copies to the content's top left corner, from which Place counts. The size is read
    // before this, because it can depend on the anchors.
    pattern->SetAnchors({0, 1}, {0, 1});
}

void VirtualList::Init(int itemCount, int columnCount) {
    TakePattern();
    count = std::max(itemCount, 0);
    if (columnCount > 0) columns = columnCount;
    RebuildLayout(node);

    // Rounds up: 10 items in 3 columns take 4 lines.
    const int lines = (count + columns - 1) / columns;
    // No gap follows the last line: 4 lines of 50 with a spacing of 10 need 230 and the padding.
    // The lower bound keeps an empty list from going negative.
    const float height = std::max(lines * LineStep() - spacing.y, 0.f) + padding.Total().y;
    const bool shrank = height < content->Size().y;
    content->SetSize({content->Size().x, height});
    for (Row& row : rows) row.stale = true;
    // ScrollTo without seconds moves at once and so ends in ShowRows too. It also stops a fling,
    // hence it is kept for a list that shrank past its view.
    shrank&& Offset() > MaxOffset() ? ScrollTo(MaxOffset()) : ShowRows();
}

Handle<Node> VirtualList::RowAt(int index) const {
    if (index < 0 || rows.empty()) return {};
    const Row& row = rows[index % rows.size()];
    return row.index == index ? row.node : nullptr;
}

void VirtualList::ScrollToLine(int line, float seconds) {
    ScrollTo(line * LineStep(), seconds);
}

void VirtualList::ShowRows() {
    showAgain = true;
    // A call from inside onRow only leaves its request in showAgain, and the outer loop makes
    // another pass for it.
    if (!pattern || std::exchange(showing, true)) return;
    for (int pass = 0; pass < kMaxPasses && std::exchange(showAgain, false); ++pass) {
        const float top = Offset() - padding.high.y;
        const int first = std::max(static_cast<int>(std::floor((top + spacing.y) / LineStep())), 0) * columns;
        const int end = std::min(static_cast<int>(std::ceil((top + node->Size().y) / LineStep())) * columns, count);

        const std::size_t needed = std::max<std::size_t>(std::max(end - first, 0), kRowsBeforeReuse);
        if (rows.size() < needed) rows.resize(needed);
        for (std::size_t slot = 0; slot < rows.size(); ++slot) {
            Row& row = rows[slot];
            // The slot is checked because growing the vector moves items: with 64 slots index 70
            // lives in slot 6, with 80 in slot 70.
            if (row.index >= first && row.index < end && row.index % rows.size() == slot) continue;
            row.index = -1;
            if (row.node) row.node->SetActive(false);
        }
        // The count is read again at each step, since a listener may have made the list shorter.
        for (int index = first; index < std::min(end, count); ++index) ShowRow(index);
    }
    showing = false;
}

void VirtualList::ShowRow(int index) {
    Row& row = rows[index % rows.size()];
    if (!row.node) row.node = Instantiate(pattern, content);
    // Placed even if it needs no filling, as the column width may have changed.
    Place(*row.node, index);
    if (row.index == index && !row.stale) return;
    if (row.index != index) row.node->name = fmt::format("{}{}", pattern->name.empty() ? "row" : pattern->name, index);
    // Set before the listener runs, so that RowAt finds the row and a stale mark made by a nested
    // Init survives.
    row.index = index;
    row.stale = false;
    row.node->SetActive(true);
    onRow.Raise(index, row.node);
}

float VirtualList::ColumnWidth() const {
    // For a width of 320, a total padding of 20, 3 columns and a spacing of 15: 315 / 3 - 15 = 90.
    return (content->Size().x - padding.Total().x + spacing.x) / columns - spacing.x;
}

void VirtualList::Place(Node& row, int index) const {
    const Vec2 size(rowWidth > 0 ? rowWidth : ColumnWidth(), rowHeight);
    const int line = index / columns, column = index % columns;
    const float left = padding.low.x + column * (ColumnWidth() + spacing.x) + (ColumnWidth() - size.x) / 2;
    const float bottom = -padding.high.y - line * LineStep() - rowHeight;
    row.SetSize(size);
    row.SetAnchoredPosition(Vec2(left, bottom) + size * row.Pivot());
}

}  // namespace engine
