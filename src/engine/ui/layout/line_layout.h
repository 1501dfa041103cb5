// Children in a row, from the left, or in a column, from the top.
#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

/// Children stretched along the line share what the others leave; fitted ones give way if there is too little.
class LineLayout : public Layout {
public:
    float spacing = 0;
    /// Along the line, when nothing is stretched.
    Align justify = Align::Start;
    /// Across it, for a child that isn't anchored to a side.
    Align align = Align::Center;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange() override;
    void Bind(Fields& fields) override;

protected:
    explicit LineLayout(int axis) : along(axis) {}

private:
    struct Slot {
        Node* item;
        Vec2 size;
    };
    using Slots = std::vector<Slot>;

    Slots Gather() const;
    /// Every child's width, and the height it wants at that width.
    Slots Measure(float insideWidth) const;
    void FitAlong(Slots& slots, float room) const;
    float Extent(const Slots& slots, int axis) const;
    float ShareAcross(const Node& item) const;

    int along;
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

/// A child without a width takes the column's.
class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

}  // namespace engine
