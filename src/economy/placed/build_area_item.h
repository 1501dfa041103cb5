// An area, or a cover over locked areas, as it stands in the scene.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace economy {

class BuildAreaItem : public Component {
public:
    static constexpr int kArea = 0, kMask = 1;

    void Bind(Fields& fields) override;

    void BindData(int newId, bool unlocked, int newType);
    void ReafreshUnLockInfo(bool unlocked);
    /// Its click box.
    Handle<Node> GetBoxTf() const { return type == kArea ? boxObj->Child(0) : node->Child(1); }
    int AreaType() const { return type; }

    /// Without it the item keeps its authored look when the scene starts.
    Handle<Node> areaObj;
    /// An area's: the parent of its click box, and its look while it is locked.
    Handle<Node> boxObj, model;
    bool isUnLock = false;
    int id = 0;
    int type = kArea;
};

/// A cover that only hides itself.
class BuildAreaMask : public Component {
public:
    void Bind(Fields& fields) override;

    void BindData(int newId, bool unlocked);
    void ReafreshUnLockInfo(bool unlocked);

    Handle<Node> areaObj;
    bool isUnLock = false;
    int id = 0;
};

}  // namespace economy
