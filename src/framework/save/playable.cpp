/*
 * Tests a record against what other code uses without checking, and stops at the first failure
 * with an error that names it. The chapter number comes first, then a walk through all the saved
 * fields, then the parts that have to exist. The walk must stay ahead of the later checks, which
 * follow list entries without testing them for null.
 */
#include "framework/save/playable.h"

#include "framework/save/all_records.h"
#include "framework/startup/scene_change_mgr.h"

namespace framework {

namespace {

/// Goes through everything a record holds and refuses null entries in lists and dictionaries.
struct GapFinder {
    template <class... Field>
    void operator()(const Field&... field) {
        (Visit(field), ...);
    }

    template <class T>
    void Visit(const T& value) {
        if constexpr (requires { T::kSavedName; }) {
            // VisitFields is called on a non-const object, but the finder takes each field by
            // const reference and changes nothing.
            const_cast<T&>(value).VisitFields(*this);
        } else if constexpr (requires { *value; }) {
            // A null field is accepted here, since many parts are made on demand. Only entries of
            // a list or dictionary are refused when null.
            if (value) Visit(*value);
        } else if constexpr (std::ranges::range<T>) {
            for (const auto& entry : value) VisitEntry(entry);
        }
    }

    template <class T>
    void VisitEntry(const T& entry) {
        // For a dictionary entry, only the value is looked at.
        if constexpr (requires { entry.second; }) {
            VisitEntry(entry.second);
        } else {
            if constexpr (requires { entry.get(); }) {
                if (!entry) Fail("a {} is missing", T::element_type::kSavedName);
            }
            Visit(entry);
        }
    }
};

template <class... T>
void Require(const std::shared_ptr<T>&... parts) {
    ((parts ? void() : Fail("the {} is missing", T::kSavedName)), ...);
}

void CheckPairs(const std::vector<SavedArray<int>>& pairs) {
    for (const SavedArray<int>& pair : pairs) {
        if (pair.size() != 2) Fail("a customer is not named by an id and an index");
    }
}

}  // namespace

void CheckPlayable(const PlayerData& record) {
    if (record.curChapterID < SceneChangeMgr::minChapterNum || record.curChapterID > SceneChangeMgr::maxChapterNum) {
        Fail("there is no chapter {}", record.curChapterID);
    }
    GapFinder().Visit(record);
    // These have no accessor that would make them.
    Require(record.bubbleSerData, record.cubeSerData, record.fashSerData, record.gameComSettingSer, record.guideSer,
            record.mapSerData, record.robotDatas, record.playerInfo, record.buffDataSer, record.rankAward);
    // Each test relies on the one before it, and front() can't be null after the walk above.
    if (!record.itemSerDatas || record.itemSerDatas->empty() || record.itemSerDatas->front()->itemProps.empty()) {
        Fail("there is no wallet");
    }
    // A record without catalogues gives an empty list, so the loop doesn't run.
    for (const auto& catalogue : record.customerSerDatas.value_or(RecordList<CustomerSerData>())) {
        CheckPairs(catalogue->newCnIds);
        CheckPairs(catalogue->lastUnlockCnIds);
    }
}

}  // namespace framework
