// A trial of pair matching in three dimensions: eight pairs of solids scattered on a grid. It stands on "Plane".
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace tilegame {

class duiduipeng : public Component {
public:
    void Bind(Fields& fields) override;

    /// One hidden solid of each shape, named after it.
    std::vector<Handle<Node>> shapes;

    /// Every solid, pair by pair. The two of a pair have the same name.
    std::vector<Handle<Node>> listgo;
    /// Those picked in the current try.
    std::vector<Handle<Node>> listdes;

protected:
    void OnStart() override;

private:
    void Createpos();
    void Create();
    void Position();

    /// The places still free.
    std::vector<Vec3> listpos;
};

}  // namespace tilegame
