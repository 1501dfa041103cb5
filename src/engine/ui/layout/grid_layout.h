// Children in cells of one size, line after line from the top.
#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

class GridLayout : public Layout {
public:
    /// A width of 0 shares the line out among the columns; a height of 0 makes the cells square.
    Vec2 cell{0};
    Vec2 spacing{0};
    /// 0 for as many as fit.
    int columns = 0;
    /// Each line by itself, so a short last line can be centred.
    Align justify = Align::Start;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange() override;
    void Bind(Fields& fields) override;

private:
    int ColumnsAt(float insideWidth) const;
    Vec2 CellAt(float insideWidth) const;
};

}  // namespace engine
