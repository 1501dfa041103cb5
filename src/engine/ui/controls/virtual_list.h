// A scrolling list or grid that makes and fills only the rows in view.
#pragma once

#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/layout/layout.h"

namespace engine {

/// The content's first child is the pattern: it never wakes, and its copies are named after it and their index. A
/// pattern without a width, or a stretched one, fills its column.
class VirtualList : public ScrollArea {
public:
    /// Fills a row for an index, each time it comes into view. The row is active by then.
    Signal<int, Handle<Node>> onRow;

    Vec2 spacing{0};
    Padding padding;

    /// Fills the rows in view before it returns, and keeps the scroll offset as far as it can. 0 columns keeps them.
    void Init(int itemCount, int columnCount = 0);
    /// Fills the rows in view again.
    void Refill() { Init(count); }

    int Count() const { return count; }
    int Columns() const { return columns; }
    float RowHeight() const { return rowHeight; }
    /// Empty while it is out of view.
    Handle<Node> RowAt(int index) const;

    /// Brings it to the top, or as near as the list's end allows.
    void ScrollToLine(int line, float seconds = 0);
    void ScrollToItem(int index, float seconds = 0) { ScrollToLine(index / columns, seconds); }

    void Bind(Fields& fields) override;

protected:
    void OnWake() override;
    void OnViewChanged() override { ShowRows(); }

private:
    struct Row {
        Handle<Node> node;
        /// -1 while hidden.
        int index = -1;
        bool stale = false;
    };

    void TakePattern();
    void ShowRows();
    void ShowRow(int index);
    void Place(Node& row, int index) const;
    float ColumnWidth() const;
    float LineStep() const { return rowHeight + spacing.y; }

    Handle<Node> pattern;
    /// Index i lives in rows[i % rows.size()].
    std::vector<Row> rows;
    int count = 0, columns = 1;
    float rowHeight = 0, rowWidth = 0;
    bool showing = false, showAgain = false;
};

}  // namespace engine
