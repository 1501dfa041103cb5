#include "framework/save/player_data_mgr.h"

#include "framework/save/diff_game_version.h"
#include "framework/save/records/profile.h"
#include "framework/save/save_file_by_thread.h"
#include "framework/save/save_paths.h"
#include "framework/save/serializ_help.h"
#include "framework/startup/scene_change_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"

namespace framework {

namespace fs = std::filesystem;
using namespace AB_ResFilePath;
using SerializHelp::DeserializeFileToObj;

namespace {

/// Ends the record's life along with the other single instances.
struct RecordLifetime {
    ~RecordLifetime() { PlayerDataMgr::g_playerData.reset(); }
};

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return exists(file, ignored);
}

/// The next save is about to take this name, and what can't be read today may still be worth rescuing.
void MoveAside(const fs::path& file, std::string_view instead) {
    if (!Exists(file)) return;
    fs::path aside = file.string() + ".unreadable";
    for (int n = 2; Exists(aside); ++n) aside = fmt::format("{}.unreadable{}", file.string(), n);
    Disk().Rename(file, aside);
    fmt::print(stderr, "{} The unreadable save is kept as {}\n", instead, aside.string());
}

bool IsSavingAllowed() {
    const auto& tutorial = screens::GuideMgr::Instance();
    if (tutorial.isGuideIng && tutorial.curGuideId == screens::GuideMgr::kLastOpeningGuide) return false;
    return PlayerDataMgr::Record().gameComSettingSer->isSaveData;
}

}  // namespace

void PlayerDataMgr::SetRecord(std::shared_ptr<PlayerData> record) {
    Service<RecordLifetime>();
    g_playerData = std::move(record);
}

void PlayerDataMgr::InitPlayerData() {
    std::shared_ptr<PlayerData> record = LoadTemporaryData();
    if (!record) record = LoadPlayerData();
    if (record) {
        SetRecord(std::move(record));
        HandleDiffGameVersion();
        return;
    }
    for (const fs::path& file : {PlayerMainDataSavePath(), PlayerBackUpDataSavePath()}) {
        Guarded([&] { MoveAside(file, "Starting a new game."); });
        Guarded([&] { MoveAside(TemporaryPathOf(file), "Starting a new game."); });
    }
    CreateNewData();
}

std::shared_ptr<PlayerData> PlayerDataMgr::LoadTemporaryData() {
    auto record = DeserializeFileToObj(TemporaryPathOf(PlayerMainDataSavePath()));
    if (!record) return nullptr;
    LogError("找到临时存档并使用临时存档");
    // The write it belongs to never finished, so it may be the only good copy.
    Disk disk;
    Guarded([&] { SaveFileByThread::CopyFromTemporary(disk, PlayerMainDataSavePath()); });
    return record;
}

std::shared_ptr<PlayerData> PlayerDataMgr::LoadPlayerData() {
    const bool hasMainFile = Exists(PlayerMainDataSavePath());
    auto record = DeserializeFileToObj(PlayerMainDataSavePath());
    const bool fromBackup = !record;
    if (fromBackup) {
        hasMainFile ? LogError("读取玩家数据失败！尝试读取玩家备份存档！")
                    : LogInfo("没有存档，尝试读取玩家备份存档！");
        record = LoadBasicBackUpData();
    }
    if (!record) {
        if (hasMainFile) LogError("读取备份存档失败，创建新的玩家数据");
        return nullptr;
    }
    // The main file may only have been out of reach for a moment (a permission, a failing disk): keep it from the next
    // save, which would write over it.
    if (hasMainFile && fromBackup) Guarded([] { MoveAside(PlayerMainDataSavePath(), "Loading the backup save."); });
    LogInfo(hasMainFile ? "读取玩家存档成功！" : "没有存档，读取备份存档成功！");
    // If the main file has a temporary one, it didn't read, and now it isn't needed.
    std::error_code ignored;
    fs::remove(TemporaryPathOf(PlayerMainDataSavePath()), ignored);
    return record;
}

std::shared_ptr<PlayerData> PlayerDataMgr::LoadBasicBackUpData() {
    const auto record = DeserializeFileToObj(TemporaryPathOf(PlayerBackUpDataSavePath()));
    return record ? record : DeserializeFileToObj(PlayerBackUpDataSavePath());
}

void PlayerDataMgr::CreateNewData() {
    SetRecord(std::make_shared<PlayerData>());
    Record().gameVersion = build::kVersion;
    SaveData(false);
}

void PlayerDataMgr::HandleDiffGameVersion() {
    const std::string stored = Record().gameVersion.value_or("");
    LogInfo(fmt::format("当前版本号为：{},最新版本号为:{}", stored, build::kVersion));
    if (stored == build::kVersion) return;
    LogInfo("版本号不一致");
    DiffGameVersion::HandleDiffGameVersion(Record());
    SaveData(false);
}

void PlayerDataMgr::SaveData(bool isUpdatePLFTime) {
    if (!IsSavingAllowed()) return;
    if (isUpdatePLFTime && !SceneChangeMgr::Instance().isLoading) Record().SaveOfflineTime();
    SerializHelp::SerializeFile(PlayerMainDataSavePath(), Record());
}

void PlayerDataMgr::SaveBackUpdate() {
    if (IsSavingAllowed()) SerializHelp::SerializeFile(PlayerBackUpDataSavePath(), Record());
}

}  // namespace framework
