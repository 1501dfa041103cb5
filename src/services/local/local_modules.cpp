#include "services/local/local_modules.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // Without blocking, and only into a regular file: a pipe in its place would hold the game up for ever.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    // These records are never worth troubling the player for.
    if (descriptor < 0) return;
    struct stat status {};
    const std::string text = fmt::format("{}\n", line);
    const bool written = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                         ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const off_t size = written ? lseek(descriptor, 0, SEEK_END) : 0;
    ::close(descriptor);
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
