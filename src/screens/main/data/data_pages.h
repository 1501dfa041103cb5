// The two pages of the restaurant's overview: what can be built, and who works here.
#pragma once

#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_mgr.h"

namespace engine {
class Text;
class VirtualList;
}  // namespace engine

namespace screens {

class BuildDataNode : public Component {
public:
    void Bind(Fields& fields) override;

    /// The stalls that are built.
    int GetUnLockNum() const;
    /// Scrolls the stalls (1) or the areas (2) to one that is on sale.
    void NoUnlockOnHandle(int type);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateData();
    void UpdateAreaData();
    void RefreshPrices();
    void OnUpdateItem(int index, Handle<Node> row);
    void OnUpdateAreaItem(int index, Handle<Node> row);

    Handle<VirtualList> stallSVIF, bAreaSVIF;
    Handle<Text> stallUnLockNum;
    economy::Builds stallDataList;
    std::vector<economy::AreaRef> bAreaList;
};

class StaffNode : public Component {
public:
    void Bind(Fields& fields) override;

    /// Nothing happens for somebody who isn't on the roster.
    void ScrollToTargetId(int staffId);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateData();
    void OnUpdateItem(int index, Handle<Node> row);

    Handle<VirtualList> scrollViewInfinity;
    Handle<Text> staffNumTxt;
};

}  // namespace screens
