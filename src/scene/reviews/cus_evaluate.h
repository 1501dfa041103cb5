// Turns a customer's remark into a speech bubble, and sometimes into a stored review.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/world/node.h"
#include "namespaces.h"

namespace scene {

/// The customer who remarks: the figure, the row of their kind, and which of its looks they wear.
struct Speaker {
    Handle<Node> node;
    int kind = 0, look = 0;
};

/// Text references that fill a remark's gaps.
using RemarkArguments = std::vector<std::vector<int>>;

std::string RemarkText(std::span<const int> reference, const RemarkArguments& param);

namespace LocalCommonUtil {

/// Remarks as text only, without pictures: a developer switch that nothing reads.
inline bool evaTxtTag = false;

/// `type` is 1 for good and 0 for bad, and `id` tells one remark from another. The ratios are percent chances: that a
/// text is kept as a review, and that the remark shows as text rather than as a picture.
void SendCusEvaluate(int type, std::span<const int> txtInts, const Speaker& cn, int id, const RemarkArguments& param,
                     int collectRatio, int showTxtRatio);
/// Lets each remark through once every few seconds, whoever makes it.
bool IsShowTxt(int id);

}  // namespace LocalCommonUtil
}  // namespace scene
