// The root of a restaurant's scene. It keeps every placed build in step with the registry.
#pragma once

#include "economy/placed/build_stall.h"

namespace framework {
struct BuildAreadInfo;
}

namespace economy {

class MainSpace : public Component {
public:
    /// Empty while no restaurant is loaded.
    static inline Handle<MainSpace> Instance;

    void Bind(Fields& fields) override;

    /// By a build's type and its place in that list, from 0; none if there is no such place.
    Handle<BuildItem> ItemAt(int type, int index) const;

    void UpdateBuildModelShow(std::shared_ptr<BuildDataModel> unLockBuild, bool isPlayEffect);
    /// Puts a sign over each stall that can be built now.
    void UpdateBuildUnLockOrder();
    /// Shows every build at its level, without effects.
    void UnLockALLBuildFun();

    Handle<Node> stallGrid, equipGrid, adornGrid;
    std::vector<Handle<BuildStall>> stallList;
    std::vector<Handle<BuildEquip>> equipList;
    std::vector<Handle<BuildAdorn>> adornList;
    bool isOpenLog = false;

protected:
    void OnWake() override { Instance = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    using Record = std::shared_ptr<BuildDataModel>;

    void UpdateUIInfo(Record record) { UpdateBuildModelShow(std::move(record), true); }
    void BuildComDataUdpate(Record position);
    void BuildAreaDataUpdate(std::shared_ptr<BuildAreadInfo> info);

    void SetBuildData(BuildItem& buildItem, Record unLockBuild, bool isPlayEffect);
    void UpdateBuildModel(BuildItem& buildItem, const BuildDataModel& unLockBuild, bool isEffect);
    /// A stall's model changes only once the pooled effect has hidden it.
    Routine PlayerBuildEff(Handle<BuildStall> stall, Record unLockBuild);
    void RefreshPlots();

    float timer = 0;
};

}  // namespace economy
