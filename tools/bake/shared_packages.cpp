/*
 * Plans two sorts of job: one for the manifest and the shared packages, which has no input files,
 * and one for each JSON file under content/resources. The planning only names and lists them; the
 * output is made when a job's run is called.
 */
#include "bake/shared_packages.h"

#include "build_settings.h"
#include "engine/assets/library.h"
#include "framework/assets/ab_res_file_path.h"

namespace bake {

void BakeSharedPackages(Bakery& bakery) {
    using namespace framework::ShareAssetABName;
    bakery.Add({.name = "shared packages", .recipe = ToBytes(build::kVersion), .run = [](Output& output) {
                    output.Add<TextAsset>(build::kPlatformFolder, "AssetBundleManifest", ToBytes(build::kVersion));
                    // Pictures in content/images/sharetextures join this package and stay loaded for the run.
                    output.Add<TextAsset>(sharetextures, "about", ToBytes("Pictures that stay loaded."));
                    for (const char* package : {shaders, materials}) {
                        output.Add<TextAsset>(package, "about", ToBytes("These are part of the program."));
                    }
                }});

    for (const Path& file : bakery.Files("content/resources", ".json")) {
        // The path below the folder, without its extension, names both the job and the asset:
        // content/resources/a/b.json becomes "a/b".
        const std::string name = file.lexically_relative("content/resources").replace_extension();
        // The job keeps its own copies, since the loop's file is gone when it runs.
        bakery.Add({.name = name, .inputs = {file}, .run = [name, source = bakery.Project() / file](Output& output) {
                        output.Add<TextAsset>("builtin", name, ReadFile(source));
                    }});
    }
}

}  // namespace bake
