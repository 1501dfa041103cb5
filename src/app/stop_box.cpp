/*
 * Finds words for an error once the game has failed. StopBoxText resets the engine, mounts the
 * packages, lends the saved record to the language choice and translates, then drops the record
 * and resets again. An exception on the way leaves the result empty.
 */
#include "app/stop_box.h"

#include "build_settings.h"
#include "engine/assets/library.h"
#include "engine/assets/package.h"
#include "engine/core/stop.h"
#include "engine/platform/device.h"
#include "engine/world/world.h"
#include "framework/assets/ab_res_file_path.h"
#include "framework/language/language_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/save_paths.h"
#include "framework/save/serializ_help.h"

namespace app {
namespace {

namespace fs = std::filesystem;

/// By Stop, in its order.
constexpr std::array<std::array<int, 2>, 5> kStopTexts{{{1, 48}, {1, 49}, {1, 50}, {1, 51}, {1, 52}}};
/// "The game had to stop: {0}", for a reason that has no words of its own.
constexpr std::array kOtherStopText{1, 53};

/// Only reads: another copy may be playing on these saves.
std::shared_ptr<PlayerData> SavedRecord(const fs::path& folder) {
    for (const char* name : {"PlayerData.data", "PlayerBackUpData.data"}) {
        // The temporary file of a save is tried before the save itself, and the main save before
        // the backup. The first that deserializes wins.
        for (const fs::path& file : {AB_ResFilePath::TemporaryPathOf(folder / name), folder / name}) {
            // With an error code the check doesn't throw, so a path that can't be examined is
            // skipped like a missing one.
            std::error_code ignored;
            if (!fs::is_regular_file(file, ignored)) continue;
            if (auto record = SerializHelp::DeserializeFileToObj(file)) return record;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> StopBoxText(const std::exception& error, const GameOptions& options) {
    std::optional<std::string> words;
    ResetEngine();
    try {
        Device::SetLocale(options.locale);
        Assets().Mount(AB_ResFilePath::GetAssetBundleDirPath(), build::kScrambleKey);
        // Has to precede InitLanguage, which looks to this record for the player's language.
        if (!options.dataDir.empty()) PlayerDataMgr::g_playerData = SavedRecord(options.dataDir);
        LanguageMgr::InitLanguage();
        const auto* stop = dynamic_cast<const StopError*>(&error);
        // A Stop beyond the table's five entries makes at() throw, which ends in no words.
        const std::string said =
            stop ? LanguageMgr::GetTranstion(kStopTexts.at(static_cast<int>(stop->Why())), stop->Detail())
                 : LanguageMgr::GetTranstion(kOtherStopText, std::string(error.what()));
        if (said != LanguageMgr::kErrorText && Package::DamageFound().empty()) words = said;
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): without its texts the box speaks English
    }
    PlayerDataMgr::g_playerData.reset();
    ResetEngine();
    return words;
}

}  // namespace app
