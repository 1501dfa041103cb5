// The layer that shows bubbles, keeps them over their targets, and pools them by kind.
#pragma once

#include <map>

#include "framework/base/singleton.h"
#include "scene/bubbles/fly_bb_base.h"

namespace scene {

class UIBBNode : public Singleton<UIBBNode> {
public:
    /// Binds the bubble of that kind and id again if there is one. Empty for a kind without a template.
    Handle<FlyBBBase> ShowBB(int type, Handle<Node> tf, int id, float num = 0, float param1 = 0, Vec2 offset = Vec2(0));
    Handle<FlyBBBase> CreateBTEle(CBBData request);

    /// The one that is shown, else a hidden one that the next request for the kind will get.
    Handle<FlyBBBase> GetCBBItem(int type, int id);
    /// The one that is shown, or none.
    Handle<FlyBBBase> GetUserBBItem(int type, int id, bool logMiss = false) const;

    /// The signs over stalls, and those over areas, all go together whatever the id.
    void RecycleFlyBB(int type, int id);
    void RecycleAllBB();

    /// Oldest first.
    const std::vector<Handle<FlyBBBase>>& Shown() const { return userBBs; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Handle<FlyBBBase> Load(int type);
    void Shelve(Handle<FlyBBBase> bubble);
    void SetShown(const CBBData& request);
    void FollowAll();

    std::vector<Handle<FlyBBBase>> userBBs;
    /// By kind, oldest first.
    std::map<int, std::vector<Handle<FlyBBBase>>> closeBBs;
    /// What OnUpdate walks, since bubbles come and go meanwhile.
    std::vector<Handle<FlyBBBase>> updating;
};

}  // namespace scene
