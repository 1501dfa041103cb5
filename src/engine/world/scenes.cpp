#include "engine/world/scenes.h"

#include "engine/assets/library.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Counts, not times, so that a game loads in the same frames on any machine. A restaurant has thousands of nodes and
// components; copying one is much quicker than reading it.
constexpr int kReadsPerFrame = 400;
constexpr int kCopiesPerFrame = 2000;

}  // namespace

void SceneDirector::SwitchNow(const std::string& name) {
    Instantiation copy(LoadAsset<Template>(name));
    copy.Step(std::numeric_limits<int>::max());
    Enter(name, copy);
}

void SceneDirector::Switch(std::string name) {
    StartRoutine(this, SwitchAtEndOfFrame(std::move(name)));
}

std::shared_ptr<SceneLoad> SceneDirector::Prepare(std::string name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = std::move(name);
    StartRoutine(this, Load(load, prepared++));
    return load;
}

void SceneDirector::Enter(const std::string& name, Instantiation& scene) {
    GetWorld().ClearScene();
    current = name;

    // Placed in one piece so that references between its roots hold, and woken only once they are roots, so that one
    // of them can make itself persistent without taking the others along.
    const Handle<Node> backstage = Node::Create();
    backstage->SetActive(false);
    const Handle<Node> copy = scene.Place(backstage);
    for (const Handle<Node>& child : copy->Children()) child->SetParent({}, Keep::Local);
    if (!copy->ComponentList().empty()) copy->SetParent({}, Keep::Local);
    backstage->Destroy();
    onLoaded.Raise(name);
}

Routine SceneDirector::SwitchAtEndOfFrame(std::string name) {
    co_await EndOfFrame();
    SwitchNow(name);
}

Routine SceneDirector::Load(std::shared_ptr<SceneLoad> load, std::uint64_t turn) {
    co_await NextFrame();
    std::optional<Instantiation> copy;
    std::string where;
    try {
        const auto [package, assetName] = Assets().Resolve(load->name);
        const std::string entry = fmt::format("{}.{}", assetName, Template::kExtension);
        if (!package.Contains(entry)) Fail("there is no {} \"{}\"", Template::kExtension, load->name);
        where = fmt::format(" (in {}/{})", package.Name(), entry);
        auto reader = std::make_unique<TemplateReader>(package.Read(entry));
        // Decoding comes a frame after reading, which may share its frame with leaving the last scene.
        co_await NextFrame();
        while (!reader->Step(kReadsPerFrame)) co_await NextFrame();
        copy.emplace(reader->Take());
        co_await NextFrame();
        // What the template was read from is large too.
        reader.reset();
        co_await NextFrame();
    } catch (const Error& error) {
        failure = error.what() + where;
        ++entered;
        Fail("{}", failure);
    }
    // Made ahead behind the loading screen, asleep, so that entering only has to wake it.
    while (!copy->Step(kCopiesPerFrame)) co_await NextFrame();
    load->progress = SceneLoad::kReady;
    // A small scene is read sooner than a large one asked for before it, which mustn't then replace it.
    while (!load->allowActivation || entered != turn) co_await NextFrame();
    ++entered;
    Enter(load->name, *copy);
    load->progress = 1;
    load->isDone = true;
    // The template goes a frame later, as taking it apart is work too.
    co_await NextFrame();
}

}  // namespace engine
