// edit FILE [options]: the scene editor. Run it from the project's folder. See docs/plans.md.
#include "app/components.h"
#include "bake/bakery.h"
#include "bake/texts/text_baker.h"
#include "edit/scene_editor.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/world/world.h"

// Exits with 2 for wrong usage, 1 for an error and 0 otherwise. A file with no options counts as
// wrong usage, since there would be nothing to do.
int main(int count, char** arguments) {
    namespace fs = std::filesystem;
    if (count < 3) {
        fmt::print(stderr,
                   "usage: edit FILE.xml [--list] [--select NODE] [--set Component.field=VALUE] [--run LABEL] "
                   "[--save OUT.xml] [--routes OUT.png]...\n");
        return 2;
    }
    int status = 0;
    try {
        app::RegisterComponents();
        engine::SetLogEnabled(true);
        bake::Bakery bakery(fs::current_path(), engine::Device::ReadOnlyFolder().parent_path());
        const bake::TextSources texts = bake::ReadTexts(bakery);
        // The options start after the file's name, at the third argument.
        edit::SceneEditor(bakery.markup(), arguments[1])
            .Apply(std::vector<std::string>(arguments + 2, arguments + count));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        status = 1;
    }
    // Stands after the try block so that the editor and the bakery are destroyed first, and so
    // that it runs after an error too.
    engine::ResetEngine();
    return status;
}
