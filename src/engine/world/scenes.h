// The current scene: a template whose root's children become the world's roots.
#pragma once

#include "engine/core/service.h"
#include "engine/world/template.h"

namespace engine {

/// A scene being made ready while the current one runs.
struct SceneLoad {
    std::string name;
    /// Switch off to hold the scene back at kReady.
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;

    static constexpr float kReady = 0.9f;
};

class SceneDirector : public Object {
public:
    const std::string& Current() const { return current; }

    /// Replaces every node that isn't persistent, right now. An Error, with nothing changed, if there's no such scene.
    void SwitchNow(const std::string& name);
    /// At the end of this frame, so that the caller's own node outlives the call.
    void Switch(std::string name);
    /// Reads the scene in the next frame, and switches to it in the first frame after that which allows it, and after
    /// every scene prepared before it.
    std::shared_ptr<SceneLoad> Prepare(std::string name);

    /// Why a prepared scene couldn't be read, if one couldn't. Whoever waits for it waits for ever.
    const std::string& Failure() const { return failure; }

    /// After the new scene's components have woken and before they start.
    Signal<const std::string&> onLoaded;

private:
    void Enter(const std::string& name, Instantiation& scene);
    Routine SwitchAtEndOfFrame(std::string name);
    Routine Load(std::shared_ptr<SceneLoad> load, std::uint64_t turn);

    std::string current, failure;
    /// Prepared scenes are entered in the order asked for: these count the turns given and those taken.
    std::uint64_t prepared = 0, entered = 0;
};

inline SceneDirector& Scenes() {
    return Service<SceneDirector>();
}

}  // namespace engine
