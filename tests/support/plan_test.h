// A fixture for the floor plans' sources and the scene editor, with the shipped packages and no game running.
#pragma once

#include "app/components.h"
#include "bake/bakery.h"
#include "bake/texts/text_baker.h"
#include "edit/scene_editor.h"
#include "engine/platform/device.h"
#include "project_folder.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace bake {

class PlanTest : public EngineTest {
protected:
    PlanTest() { app::RegisterComponents(); }

    /// The town's plan with one piece of its text replaced.
    Path TownWith(std::string_view before, std::string_view after) const {
        std::string text = ReadTextFile(bakery.Project() / kTown);
        text.replace(text.find(before), before.size(), after);
        WriteFile(folder.path / "town.xml", AsBytes(text));
        return folder.path / "town.xml";
    }

    static constexpr const char* kTown = "content/plans/town.xml";

    TempFolder folder;
    Bakery bakery{build::kProjectFolder, Device::ReadOnlyFolder().parent_path()};
    TextSources texts = ReadTexts(bakery);
};

}  // namespace bake
