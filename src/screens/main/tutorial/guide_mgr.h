// Directs the tutorial.
#pragma once

#include "framework/base/singleton.h"

namespace screens {

class GuideMgr : public SingleSD<GuideMgr> {
public:
    /// The opening guides are 0 to this one. It stages a visit that can't be resumed, so nothing is saved during it.
    static constexpr int kLastOpeningGuide = 2;

    void Init() override;
    std::string GetSavaDataName() override { return "guide.data"; }
    /// Into the player record, not yet to the disk.
    void SaveData() override;

    bool IsEndGuide() const { return curGuideId > kLastOpeningGuide || isCloseGuide; }
    /// The finished guides: the record's own list.
    std::vector<int>& GuideIds();

    /// No guide starts any more.
    bool isCloseGuide = false;
    /// The running guide, or the last one started.
    int curGuideId = -1;
    bool isGuideIng = false;
    /// Freezes every customer and their waits, once the tutorial's pair has sat down.
    bool gameIsStop = false;
    /// The id of the table bar that is held meanwhile, or -1.
    int param1 = -1;
    /// The name that the click box to be tapped has been given, and its own.
    std::string guideBoxName = "guideBox", orginName = "orginName";
};

}  // namespace screens
