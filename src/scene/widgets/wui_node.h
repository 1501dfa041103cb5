// The pool of widgets that lie in the scene itself: the meals and the dirty dishes on the tables.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace scene {

struct WUIData {
    /// A chair type for dirty dishes, or that plus 4 for a meal.
    int type = 0;
    Handle<Node> tf;
    int id = 0;
    /// The building and the position in it.
    std::vector<int> data;
    Vec3 off{0};
};

class WUIBase : public Component {
public:
    void BindData(WUIData request);
    virtual void UpateContent() {}

    WUIData Data;
};

/// Both meals and dirty dishes.
class RubbleFullItem : public WUIBase {
public:
    void Bind(Fields& fields) override;
    void UpateContent() override;

    /// A look for each level of the table; at the bar, one for the last stool but one and one for the others.
    std::vector<Handle<Node>> nodeList;

private:
    int Look() const;
};

class WUINode : public Component {
public:
    /// Empty while no restaurant is loaded.
    static inline Handle<WUINode> Instance;

    void SendCBBDataEvent(WUIData request);
    void RecycleFlyBBEvent(const WUIData& request);
    void RecycleAllBB();
    /// The one that is shown, or none.
    Handle<WUIBase> GetCBBItem(int type, int id) const;

protected:
    void OnWake() override { Instance = this; }

private:
    Handle<WUIBase> Take(int type);

    std::vector<Handle<WUIBase>> userBBs, closeBBs;
};

}  // namespace scene
