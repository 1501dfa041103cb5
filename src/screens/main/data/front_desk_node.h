// The sign by the reception: how many places are taken. It also puts up the bubble that says the restaurant is full.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class Text;
}

namespace screens {

class FrontDeskNode : public Component {
public:
    void Bind(Fields& fields) override;

    void UpdateData();

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void UpdateFrontDeskData() { UpdateData(); }
    void SelectBuildEvent();

    Handle<Text> remainWaitNum;
    Handle<Node> txtNode;
    /// Where txtNode goes at each of the reception's levels, in the two chapters.
    std::vector<Vec3> zatPoss1, zatPoss2;
    int lastRemainSeat = -1, lastzdtLevel = -1, lastChapter = -1;
};

}  // namespace screens
