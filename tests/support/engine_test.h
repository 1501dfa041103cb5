// A fixture with an empty world and no content. A fault that the test doesn't take fails it.
#pragma once

#include <gmock/gmock.h>

#include "bake/markup/markup.h"
#include "engine/components.h"
#include "engine/world/template.h"
#include "engine/world/world.h"

namespace engine {

// Gives a test the engine's components and a world whose time moves when Frames or Wait steps it.
// Nodes are built from markup text by way of a template. Faults gather in a list outside the
// fixture that must be empty at the end, so a test that provokes some has to take them first.
class EngineTest : public testing::Test {
protected:
    static constexpr float kStep = 1.f / 60;

    EngineTest() { RegisterEngineComponents(); }
    // Looks at the faults before the reset, so that the reset can't change what is checked.
    ~EngineTest() override {
        EXPECT_THAT(Faults(), testing::IsEmpty());
        ResetEngine();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) GetWorld().Update(kStep);
    }
    // Rounds to whole steps: 0.5 s runs 30 frames, and 0.005 s runs none.
    static void Wait(float seconds) { Frames(RoundHalfEven(seconds / kStep)); }

    static AssetRef<Template> TemplateOf(std::string_view xml) {
        return std::make_shared<Template>(bake::Markup().Expand(bake::Markup::Parse(xml, "test.xml")));
    }
    static Handle<Node> Build(std::string_view xml) { return Instantiate(TemplateOf(xml)); }

    static std::vector<std::string> TakeFaults() {
        std::vector<std::string> faults = Faults();
        ClearFaults();
        return faults;
    }
};

/// EXPECT_THAT([&] { ... }, FailsWith("cause"))
inline auto FailsWith(std::string part) {
    // Only an Error counts, and `part` may stand anywhere in its message.
    return testing::ThrowsMessage<Error>(testing::HasSubstr(std::move(part)));
}

}  // namespace engine
