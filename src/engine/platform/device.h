// What the game knows of the machine it runs on: its folders, its language and its user.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/service.h"

namespace engine {

class Device {
public:
    /// For saves and preferences. An Error until a game has set it, so that nothing strays into a player's real folder.
    static const std::filesystem::path& WritableFolder();
    /// Makes the folder; an Error if it can't.
    static void SetWritableFolder(std::filesystem::path folder);
    /// Keeps any other copy of the game off the folder for saves until the engine is reset, so that two never write
    /// over each other's saves. The lock is on the folder itself, so it moves with it. An Error, saying what to do, if
    /// another copy has it or the folder can't be written.
    static void LockWritableFolder();
    /// An Error if the folder at the path for saves is no longer the one locked, as when it was moved away: another
    /// copy may be using whatever stands there now. Any thread.
    static void CheckWritableFolder();
    /// Where this user's desktop keeps an application's data.
    static std::filesystem::path UserDataFolder(std::string_view application);

    /// The baked packages, wherever the game is run from: ReadOnlyFolderOf the executable's folder.
    static std::filesystem::path ReadOnlyFolder();
    /// `data` beside a built program, else the installed share folder relative to it. An Error if neither is there.
    static std::filesystem::path ReadOnlyFolderOf(const std::filesystem::path& programFolder);

    /// "en_US", "zh_TW" or "hi": a language, and perhaps a country.
    static const std::string& Locale() { return Service<Device>().locale; }
    /// Also takes "pt-BR" and "de_DE.UTF-8@euro". "C" and the like mean English.
    static void SetLocale(std::string_view name);
    /// As the environment spells it.
    static std::string UserLocale();

    /// Whether frames go on while the game has lost focus.
    static bool RunsInBackground() { return Service<Device>().runsInBackground; }
    static void SetRunsInBackground(bool value) { Service<Device>().runsInBackground = value; }

    /// Whether the game was started with --developer.
    static bool IsDeveloper() { return Service<Device>().developer; }
    static void SetDeveloper(bool value) { Service<Device>().developer = value; }

    Device() = default;
    Device(const Device&) = delete;
    ~Device();

private:
    std::filesystem::path writableFolder;
    int folderLock = -1;
    std::string locale = "en_US";
    bool runsInBackground = false, developer = false;
};

}  // namespace engine
