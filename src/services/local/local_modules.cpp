#include "services/local/local_modules.h"

#include <cstdio>

#include "engine/core/bytes.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace services {

void InstallLocalModules() {
    InstallAdModule();
    InstallRecordingModules();
    InstallDeviceModule();
}

void AppendToLocalFile(std::string_view fileName, std::string_view line) {
    constexpr long kMostBytes = 128 << 10;
    const std::filesystem::path file = Device::WritableFolder() / fileName;
    FILE* stream = std::fopen(file.c_str(), "a");
    // These records are never worth troubling the player for.
    if (!stream) return;
    std::fprintf(stream, "%.*s\n", static_cast<int>(line.size()), line.data());
    const long size = std::ftell(stream);
    std::fclose(stream);
    if (size <= kMostBytes) return;

    try {
        const std::string all = ReadTextFile(file);
        const std::size_t cut = all.find('\n', all.size() - std::min<std::size_t>(all.size(), kMostBytes / 2));
        WriteFile(file, AsBytes(std::string_view(all).substr(cut + 1)));
    } catch (const std::exception& error) {
        LogWarning(error.what());
    }
}

}  // namespace services
