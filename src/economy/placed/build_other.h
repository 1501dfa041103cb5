// The fixed pieces of a scene that come and go with its areas, and the seats of the rest area.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace economy {

class BuildOther : public Component {
public:
    void Bind(Fields& fields) override;

    /// Shown once the second floor has its tables, and until then.
    Handle<Node> erLock, jsp;
    /// The children of its first child are the seats.
    Handle<Node> restArea;
    /// Shown once the bar is open.
    Handle<Node> btArea;
    /// Bars the terrace until it is open.
    Handle<Node> ltHcong;
    /// Where the scene editor puts the suggestion box.
    Handle<Node> permanentSeatTf;
    int chairBuildId = 22003;

protected:
    void OnStart() override;

private:
    void SwitchPieces();
    void AddRestSeat(int index);

    Handle<Node> restChairTf;
};

}  // namespace economy
