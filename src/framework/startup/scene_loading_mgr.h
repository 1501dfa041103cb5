// The first scene: it makes the two objects that last for the run, and shows a bar until the loading panel covers it.
#pragma once

#include "framework/base/singleton.h"

namespace engine {
class Image;
}

namespace framework {

/// Each flag is set while its root object has yet to be made.
class SceneLoadingFlag : public Singleton<SceneLoadingFlag> {
public:
    /// Makes the panel root and the manager object, once a run; the manager sets the whole game up as it wakes.
    void CreateRoots();

    bool LoadedUIRoot = true, LoadedGameMgr = true;
};

class SceneLoadingParm : public Component {
public:
    void Bind(Fields& fields) override;

    Handle<Image> LoadFillImage;
    /// Rides on the bar's end.
    Handle<Node> ParticTrans;
};

class SceneLoadingMgr : public Singleton<SceneLoadingMgr> {
public:
    void Bind(Fields& fields) override;
    void StartLoad(int targetIndex);

    Handle<SceneLoadingParm> sceneLoadingParm;
    /// The bar's length.
    float distance = 0;
    /// From 0 to 100.
    float curLoadedValue = 0;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    bool m_isGameInit = false, m_startLoad = false;
    int m_targetLoadIndex = -1;
};

/// For the scene of a tool or a test: the managers and the saved chapter's data, without its restaurant.
class GameRoots : public Component {
protected:
    void OnWake() override;
};

}  // namespace framework
