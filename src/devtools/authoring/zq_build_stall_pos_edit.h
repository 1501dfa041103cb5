// Helps to lay out the points that belong to each stall, and reports on them in the log.
#pragma once

#include "devtools/authoring/editor_tool.h"

namespace devtools {

class ZqBuildStallPosEdit : public EditorTool {
public:
    void Bind(Fields& fields) override;
    CommandMenu Commands() override;

    /// The number of its grandchildren.
    static int GetChildNum(Handle<Node> tf);

    /// The stalls, a marker for each, and points that take the markers' places.
    Handle<Node> buildGrid, originalGrid, targetGrid;
    /// Grids of points by level and then stall, to be counted.
    Handle<Node> mBuyFoodPosGrid, stallqcd, stallQueueNum;
    /// Holders whose children's names are listed side by side.
    std::vector<Handle<Node>> yiGrid;
    Handle<Node> targetPre, copyToTf;
    /// Two pairs of points, to be compared with the building's axes and with the camera's.
    Handle<Node> rDira, rDirb, uDira, uDirb;

private:
    void InitOriginaModelPos();
    void CopyPos();
    void PrintYZ();
    void CopyPre();
    static void CreatePreByPre(Handle<Node> tf, Handle<Node> pre);
    void TestRigDir();
    void TestUPDir();
};

}  // namespace devtools
