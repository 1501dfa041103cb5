// A fixture with a small baked skeleton, "toy/toy": a 20-unit square on a stick that turns about the origin.
#pragma once

#include "bake/figures/figure_baker.h"
#include "engine/animation/skeleton_data.h"
#include "support/package_test.h"

namespace engine {

// Bakes markup into a package named "toy" before the test body runs. The base has mounted the
// folder by then, so the package only has to be written into it. Bake takes other markup as well,
// so a test can add variants of its own.
class SkeletonTest : public PackageTest {
protected:
    // The tip sits 100 units out, so turning the stick carries it along: "lift" turns evenly from
    // 0 to 90 in one second and stands at 45 halfway. The skin "wide" gives the tip art 38 wide
    // instead of 18.
    static constexpr std::string_view kToy = R"(
        <skeleton name="toy" canvas="-20 -130 160 150" ink="none" density="1" nearer="0.5">
          <bone name="stick">
            <bone name="tip" origin="100 0"><rect x="-9" y="-9" width="18" height="18" fill="red"/></bone>
            <bone name="flag" z="-1" hidden="true"><rect width="8" height="8" fill="red"/></bone>
          </bone>
          <skin name="wide"><art on="tip"><rect x="-19" y="-9" width="38" height="18" fill="blue"/></art></skin>
          <clip name="lift" length="1"><key on="stick" rot="linear 0 90"/></clip>
          <clip name="wave" length="0.5"><key on="flag" alpha="1"/><key on="tip" y="30"/></clip>
        </skeleton>)";

    SkeletonTest() { AddPackage("toy", Bake(kToy)); }

    static std::map<std::string, Bytes> Bake(std::string_view skeleton) {
        bake::Output output;
        bake::BakeSkeletons(output, "toy", "test", {bake::Markup::Parse(skeleton, "test.xml")});
        std::map<std::string, Bytes> entries;
        // If two entries had the same name, the later would win.
        for (const bake::Output::Entry& entry : output.entries) entries[entry.name] = entry.bytes;
        return entries;
    }
};

}  // namespace engine
