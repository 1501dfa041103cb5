// Decides when the game saves, and whether the player has been away long enough to earn offline income.
#pragma once

#include "framework/base/singleton.h"

namespace framework {

class SaveMgr : public Singleton<SaveMgr> {
public:
    /// Asking for the instance is all it takes to start the timers.
    void Init() {}

    void AutoSaveGameData();
    void SaveBackGameData();
    void SaveGameData() { AutoSaveGameData(); }

    void DelayShowOfflinePanel();
    /// For the time since the record's stamp, or for a number of minutes.
    void ShowOfflinePanel();
    void ShowOfflinePanel(int offline);
    int GetPlayerOfflineSceonds();
    /// Brings a stamp from the future back to now.
    void OnHandleOffLineTime() { GetPlayerOfflineSceonds(); }
    /// The offline check for that many minutes. Gives the minutes that income is offered for, if it is.
    std::optional<int> CaculeteOfflineTime(int offline);
    /// The check for time spent away while the last offer was still on the screen.
    void OfferDeferredMinutes();

    /// Whether the save on quitting failed: the player must hear of it, or lose the session unknowing.
    bool UnsavedAtQuit() const { return unsavedAtQuit; }

    /// The least minutes away that the next check accepts.
    int offlineTime = 0;
    bool isOpenLog = false;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFocus(bool focus) override;

private:
    void SaveOnQuit();
    /// Tells the player when saving fails, and writes the failing files again soon: the last good ones stay meanwhile.
    void WatchWrites();
    void RetryFailedWrites();

    int deferredMinutes = 0;
    std::uint64_t seenFailures = 0;
    double lastWarning = -1e9;
    bool unsavedAtQuit = false;
    TaskHandle retry;
};

}  // namespace framework
