// The couples handbook's entries.
#pragma once

#include "framework/base/singleton.h"

namespace activities {

class LoveDataMgr : public SingleClass<LoveDataMgr> {
public:
    /// An id that the chapter doesn't have counts as unlocked.
    bool IsUnlock(int id) const;
};

}  // namespace activities
