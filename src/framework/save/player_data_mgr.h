// Holds the live player record, loads it at start-up and saves it.
#pragma once

#include "framework/save/player_data.h"

namespace framework {

class PlayerDataMgr {
public:
    /// Null until start-up has loaded or made it, and again after ResetEngine().
    static inline std::shared_ptr<PlayerData> g_playerData;

    /// The live record; an Error while there is none.
    static PlayerData& Record() {
        if (!g_playerData) Fail("the player's record isn't loaded yet");
        return *g_playerData;
    }
    static void SetRecord(std::shared_ptr<PlayerData> record);
    /// For a manager to keep a part of the live record by. It stays valid even if the record is replaced.
    template <class Part>
    static std::shared_ptr<Part> Hold(Part& part) {
        return {g_playerData, &part};
    }
    /// -1 means the current chapter.
    static int ResolveChapter(int chapter) { return chapter == -1 ? Record().curChapterID : chapter; }

    /// Takes the newest save that reads, or starts a new game. Needs the tables.
    static void InitPlayerData();
    /// Makes and saves the record of a new game.
    static void CreateNewData();

    /// `isUpdatePLFTime` also stamps the chapter as left now, so that offline income counts from here.
    static void SaveData(bool isUpdatePLFTime);
    static void SaveBackUpdate();

private:
    static std::shared_ptr<PlayerData> LoadTemporaryData();
    static std::shared_ptr<PlayerData> LoadPlayerData();
    static std::shared_ptr<PlayerData> LoadBasicBackUpData();
    static void HandleDiffGameVersion();
};

}  // namespace framework
