// Entering a chapter.
#pragma once

#include <string>
#include <vector>

#include "framework/base/singleton.h"

namespace framework {

class SceneChangeMgr : public SingleClass<SceneChangeMgr> {
public:
    static constexpr int minChapterNum = 1;
    static constexpr int maxChapterNum = 2;

    /// -1 is the entry at start-up, into the saved chapter. The current chapter, or none at all, changes nothing.
    void EnterLoadIng(int chatperId);
    /// Finishes an entry once the chapter's scene is there.
    void ChangeScene(int chapterID);
    /// Readies the managers for a chapter, as an entry does, with no scene and no loading screen. For tools and tests.
    void EnterWithoutScene(int chatperId = -1);

    /// What the chapter being entered makes as soon as it is in: its staff, and its customers' looks.
    std::vector<std::string> TemplatesMadeOnEntry() const;

    /// A chapter's scene is being loaded.
    bool isLoading = false;
    /// The entry under way is a change of chapter, not the one at start-up.
    bool isResetData = false;

private:
    void Enter(int chapter, bool withScene);
    void TearDown(int chapter);
    void InitChapterData(int chapter);
    void InitStartUpData(int chapter);
    void ResetData(int chatperId);
};

}  // namespace framework
