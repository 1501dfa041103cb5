// A fixture with a folder of packages that the test writes itself.
#pragma once

#include "engine/assets/library.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace engine {

class PackageTest : public EngineTest {
protected:
    static constexpr std::size_t kPrefix = 7;

    PackageTest() { Assets().Mount(folder.path, kPrefix); }

    void AddPackage(std::string_view name, const std::map<std::string, Bytes>& entries) {
        WriteFile(folder.path / ToLower(name), WritePackage(entries, kPrefix));
    }
    /// In the package called like it.
    void AddTemplate(const std::string& asset, std::string_view xml) {
        AddPackage(asset, {{asset + ".nodes", bake::Markup().Expand(bake::Markup::Parse(xml, "test.xml")).Encode()}});
    }

    TempFolder folder;
};

}  // namespace engine
