// An empty folder that is removed, with all in it, when the test ends.
#pragma once

#include <stdlib.h>

#include <filesystem>

#include "engine/core/error.h"

namespace engine {

class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "second-helping-XXXXXX";
        if (!mkdtemp(name.data())) Fail("can't make {}", name);
        path = name;
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

}  // namespace engine
