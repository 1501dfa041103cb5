// Entering a chapter.
#pragma once

#include "framework/base/singleton.h"

namespace framework {

class SceneChangeMgr : public SingleClass<SceneChangeMgr> {
public:
    static constexpr int minChapterNum = 1;
    static constexpr int maxChapterNum = 2;

    /// A chapter's scene is being loaded.
    bool isLoading = false;
    /// The entry under way is a change of chapter, not the one at start-up.
    bool isResetData = false;
};

}  // namespace framework
