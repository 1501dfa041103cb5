// Extra touches in the scene that belong to one stall at exactly one level.
#pragma once

#include "framework/base/singleton.h"

namespace framework {
struct BuildDataModel;
}

namespace economy {

class BuildExpress : public Singleton<BuildExpress> {
public:
    void Bind(Fields& fields) override;

    /// For the scene editor.
    void InitItem() { buildAnis = aniGrid->Children(); }

    /// In the order of the chapter's list in the source file.
    std::vector<Handle<Node>> buildAnis;
    Handle<Node> aniGrid;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void SelectBuildEvent(std::shared_ptr<BuildDataModel> record);
};

}  // namespace economy
