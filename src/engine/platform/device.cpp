/*
 * Finds the folders and the language the game uses, and holds the lock on its folder for saves.
 * The state is in the one Device service, whose destructor lets go of the lock. SetWritableFolder
 * comes first, then LockWritableFolder; CheckWritableFolder can afterwards confirm that the path
 * still leads to the locked folder.
 */
#include "engine/platform/device.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/core/stop.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// An unset variable and an empty one both come back as an empty string.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

const fs::path& Device::WritableFolder() {
    const fs::path& folder = Service<Device>().writableFolder;
    if (folder.empty()) Fail("no folder for saves has been chosen");
    return folder;
}

void Device::SetWritableFolder(fs::path folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        FailTelling(Stop::FolderUnusable, folder.string(),
                    "can't make the folder for saves, {}: {}; choose another with --data-dir", folder.string(),
                    error.message());
    }
    Device& device = Service<Device>();
    // A lock on the old folder says nothing about the new one, so it is dropped and
    // LockWritableFolder has to be called again. Setting the same path keeps it.
    if (device.folderLock >= 0 && fs::absolute(folder) != device.writableFolder) {
        ::close(std::exchange(device.folderLock, -1));
    }
    // Made absolute, so that a later change of the working folder can't redirect the saves.
    device.writableFolder = fs::absolute(folder);
}

// Does nothing if the lock is already held. folderLock is set only after every test has passed, so
// a failure leaves the device unlocked and the call can be repeated.
void Device::LockWritableFolder() {
    Device& device = Service<Device>();
    if (device.folderLock >= 0) return;
    const std::string folder = WritableFolder().string();
    const auto unusable = [&](int cause) {
        FailTelling(Stop::FolderUnusable, folder,
                    "can't use the folder for saves, {}: {}; make it one that this user may write in, or choose "
                    "another with --data-dir",
                    folder, std::strerror(cause));
    };
    // The folder itself, not a file in it: no stray file can keep the game out, and the lock goes with the folder
    // wherever it is moved. The system lets go of it however the game ends, even when it is killed.
    const int lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) unusable(errno);
    // LOCK_NB makes this return at once with EWOULDBLOCK when another holder has the folder,
    // instead of waiting for it to finish.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close, which may change errno.
        const int cause = errno;
        ::close(lock);
        if (cause == EWOULDBLOCK) {
            FailTelling(Stop::AlreadyRunning, folder, "the game is already running with its saves in {}", folder);
        }
        unusable(cause);
    }
    // Whether or not saves are there yet, a game that can't write them would lose all that is played.
    if (faccessat(lock, ".", W_OK, AT_EACCESS) != 0) {
        const int cause = errno;
        ::close(lock);
        unusable(cause);
    }
    device.folderLock = lock;
}

void Device::CheckWritableFolder() {
    const Device& device = Service<Device>();
    if (device.folderLock < 0) return;
    struct stat locked {
    }, there{};
    // Device and inode numbers together identify a folder whatever its path. If the locked one is
    // renamed and a new one made in its place, the path still works but the inode differs.
    if (fstat(device.folderLock, &locked) != 0 || stat(device.writableFolder.c_str(), &there) != 0 ||
        locked.st_dev != there.st_dev || locked.st_ino != there.st_ino) {
        Fail("the folder for saves, {}, was moved or replaced while the game ran", device.writableFolder.string());
    }
}

Device::~Device() {
    if (folderLock >= 0) ::close(folderLock);
}

fs::path Device::UserDataFolder(std::string_view application) {
    // A relative XDG_DATA_HOME is ignored, as the desktop standard asks. With HOME=/home/player
    // and an application called game, the result is then /home/player/.local/share/game.
    if (const fs::path shared = Environment("XDG_DATA_HOME"); shared.is_absolute()) return shared / application;
    const fs::path home = Environment("HOME");
    if (home.empty()) Fail("there is no home folder to keep saves in; name a folder with --data-dir");
    return home / ".local/share" / application;
}

fs::path Device::ReadOnlyFolder() {
    // Starts from the executable's own path, so the working folder plays no part. The answer is
    // found once and kept; if the search fails, the next call tries again.
    static const fs::path folder = ReadOnlyFolderOf(fs::read_symlink("/proc/self/exe").parent_path());
    return folder;
}

fs::path Device::ReadOnlyFolderOf(const fs::path& programFolder) {
    // A build keeps the data beside the program, an installed game in its share folder.
    fs::path built = programFolder / "data";
    const fs::path installed = programFolder / INSTALLED_DATA_FOLDER;
    std::error_code error;
    // With an error code passed in, a folder that is missing or can't be examined counts as absent
    // instead of throwing.
    if (fs::is_directory(built, error)) return built;
    if (fs::is_directory(installed, error)) return installed.lexically_normal();
    Fail("the game's data is missing: there is no {} nor {}", built.string(), installed.lexically_normal().string());
}

void Device::SetLocale(std::string_view name) {
    // Cuts at the first mark: "de_DE.UTF-8@euro" becomes "de_DE", and a list such as "pt_BR:pt:en"
    // keeps its first entry. This comes before the test below, so "C.UTF-8" also ends up as
    // "en_US".
    std::string locale(name.substr(0, name.find_first_of(".@:")));
    std::ranges::replace(locale, '-', '_');
    Service<Device>().locale = locale.empty() || locale == "C" || locale == "POSIX" ? "en_US" : locale;
}

std::string Device::UserLocale() {
    // The order is that of precedence, and an empty variable is passed over like an unset one.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string value = Environment(name); !value.empty()) return value;
    }
    return {};
}

}  // namespace engine
