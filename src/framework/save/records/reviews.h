// A chapter's customer reviews and its review box.
#pragma once

#include "engine/graph/saved.h"
#include "namespaces.h"

namespace framework {

struct CommentModel {
    /// The kind of customer, and which of its looks it wore.
    int id = 0;
    int index = 0;
    /// A text reference.
    SavedArray<int> content;
    bool isGoodComment = false;
    /// Text references for the remark's arguments, if it has any.
    std::optional<SavedArray<SavedArray<int>>> param;

    SAVED_FIELDS("CommentModel", id, index, content, isGoodComment, param)
};

struct CommentDataSer {
    /// Every good review so far; the next two count only the kept ones.
    int goodCommentCount = 0;
    int goodComment = 50;
    int badComment = 0;
    /// Newest first.
    RecordList<CommentModel> comments;

    SAVED_FIELDS("CommentDataSer", goodCommentCount, goodComment, badComment, comments)
};

struct CollectBoxData {
    /// The CollectBox row of the next reward.
    int id = 1;
    /// 0 to 1000.
    float progress = 0;

    SAVED_FIELDS("CollectBoxData", id, progress)
};

}  // namespace framework
