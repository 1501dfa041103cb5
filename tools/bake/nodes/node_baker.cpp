/*
 * Turns the XML trees of scenes, templates and panels into baked Template assets, and tests the
 * result. BakeNodes loads the files and passes each tree to AddTree, which gives the Bakery a job
 * to write it. CheckNodes reads the packages back, so the jobs must have run by then.
 */
#include "bake/nodes/node_baker.h"

#include "engine/assets/library.h"
#include "engine/world/template.h"

namespace bake {
namespace {

void AddTree(Bakery& bakery, Element root) {
    // Panels are asked for by a key in lower case.
    const bool isPanel = root.where.starts_with("content/panels/");
    const std::string asset = root.Get("asset", isPanel ? ToLower(root.Get("name")) : root.Get("name"));
    // Without either attribute a tree has a package named after itself: a panel called Shop
    // becomes shop/shop.
    const std::string package = root.Get("package", asset);
    // Must follow the reads above and precede Encode, so that neither attribute reaches the baked
    // bytes.
    root.Erase("asset");
    root.Erase("package");
    const Bytes encoded = root.Encode();
    bakery.Add({.name = package + "/" + asset, .recipe = encoded, .run = [=](Output& output) {
                    output.Add<Template>(package, asset, encoded);
                }});
}

}  // namespace

void BakeNodes(Bakery& bakery) {
    for (const char* folder : {"content/scenes", "content/templates", "content/panels"}) {
        for (const Path& file : bakery.Files(folder, ".xml")) {
            bakery.Try([&] {
                Element root = bakery.markup().Load(file);
                // These two roots only hold other trees, and each child is baked by itself.
                if (root.tag != "templates" && root.tag != "library") return AddTree(bakery, std::move(root));
                for (Element& each : root.children) AddTree(bakery, std::move(each));
            });
        }
    }
}

void CheckNodes(Bakery& bakery) {
    for (const auto& file : std::filesystem::directory_iterator(bakery.PackageFolder())) {
        const auto package = Assets().Open(file.path().filename().string());
        for (const std::string& name : package->Names(Template::kExtension)) {
            bakery.Try([&] { package->Load<Template>(name); });
        }
    }
}

}  // namespace bake
