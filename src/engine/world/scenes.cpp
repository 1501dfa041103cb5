#include "engine/world/scenes.h"

#include "engine/assets/library.h"
#include "engine/world/world.h"

namespace engine {

void SceneDirector::SwitchNow(const std::string& name) {
    Enter(name, LoadAsset<Template>(name));
}

void SceneDirector::Switch(std::string name) {
    StartRoutine(this, SwitchAtEndOfFrame(std::move(name)));
}

std::shared_ptr<SceneLoad> SceneDirector::Prepare(std::string name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = std::move(name);
    StartRoutine(this, Load(load));
    return load;
}

void SceneDirector::Enter(const std::string& name, const AssetRef<Template>& scene) {
    GetWorld().ClearScene();
    current = name;

    // Copied in one piece so that references between its roots hold, and woken only once they are roots, so that one
    // of them can make itself persistent without taking the others along.
    const Handle<Node> backstage = Node::Create();
    backstage->SetActive(false);
    const Handle<Node> copy = Instantiate(scene, backstage);
    for (const Handle<Node>& child : copy->Children()) child->SetParent({}, Keep::Local);
    if (!copy->ComponentList().empty()) copy->SetParent({}, Keep::Local);
    backstage->Destroy();
    onLoaded.Raise(name);
}

Routine SceneDirector::SwitchAtEndOfFrame(std::string name) {
    co_await EndOfFrame();
    SwitchNow(name);
}

Routine SceneDirector::Load(std::shared_ptr<SceneLoad> load) {
    co_await NextFrame();
    AssetRef<Template> scene;
    try {
        scene = LoadAsset<Template>(load->name);
    } catch (const Error& error) {
        failure = error.what();
        throw;
    }
    load->progress = SceneLoad::kReady;
    do {
        co_await NextFrame();
    } while (!load->allowActivation);
    Enter(load->name, scene);
    load->progress = 1;
    load->isDone = true;
}

}  // namespace engine
