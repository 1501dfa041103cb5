/*
 * Groups the evaluation rows by event type, then finds one by type and parameter when a customer
 * reaches a moment worth a line. TargetBubble draws one of the row's texts, works out the chances
 * of a review and of words, and sends the result on. The type of what was sent stays in the
 * customer's showBBType, which is unset if nothing was.
 */
#include "customers/cus_evaluation_mgr.h"

#include "config/app_const.h"
#include "customers/catalogue/customer_model.h"
#include "customers/customer_nor.h"
#include "engine/core/random.h"
#include "framework/panels/ui_common_util.h"
#include "scene/reviews/cus_evaluate.h"
#include "staff/staff_mgr.h"

namespace customers {

using namespace config;

namespace {

constexpr std::array<std::string_view, 8> kFamilyNames{"ZDQ", "CJQ", "TWQ", "YCQ", "BTQ", "WSJQ", "Z", "TC"};

/// Of a line shown in words. Small talk is nobody's review.
int ReviewChance(Moment said) {
    if (said == moment::kYouAreLate || said == moment::kLateAnswer) return 0;
    return said.type == EvaEventType::ZDQ ? AppConst().comIntParam3[5] : 100;
}

}  // namespace

void CusEvaluationMgr::Init() {
    for (const Row& row : NewEvaluate_DataBase::All()) AddEva(row);
}

void CusEvaluationMgr::AddEva(const Row& row) {
    std::vector<const Row*>& family = evas[static_cast<EvaEventType>(row.EvaEventType)];
    // Compares addresses, so running Init again adds no duplicates. Only pointers are kept, so the
    // rows must outlive this object.
    if (std::ranges::count(family, &row) == 0) family.push_back(&row);
}

RowPtr<CusEvaluationMgr::Row> CusEvaluationMgr::GetEvasType(EvaEventType type, int param) const {
    const auto family = evas.find(type);
    if (family == evas.end()) {
        // The enum starts at 1 and the array at 0: TC = 8 reads entry 7.
        LogError(fmt::format("没有{}的数据", kFamilyNames.at(static_cast<int>(type) - 1)));
        return {};
    }
    const auto found = std::ranges::find(family->second, param, &Row::param);
    return found == family->second.end() ? nullptr : *found;
}

bool CusEvaluationMgr::TargetBubble(CustomerNor& cn, EvaEventType evaEventType, int param,
                                    const TextReferences& paramStr, int txtRatio) {
    // Cleared before the early returns, so a refused line leaves no old type behind.
    cn.showBBType = kUnset;
    if (!isUserBubble) return false;
    const RowPtr<Row> row = GetEvasType(evaEventType, param);
    if (!row) return false;
    if (txtRatio == -1)
        txtRatio = row->Prob + Saturate<int>(staff::StaffMgr::Instance().GetGoodRate(staff::Role::kUsher));

    // The answer on the bench belongs to the line that it answers.
    const Moment said{evaEventType, param};
    // Half the entry count is the number of choices: 6 entries allow 0, 1 or 2.
    int choice = Random::HalfOpen(0, row->Eva.Count() / 2);
    if (said == moment::kYouAreLate) cn.SetCpTag(CpTag::ChatLine, choice);
    // Without a stored ChatLine the random choice stands.
    if (said == moment::kLateAnswer && cn.HasTag(CpTag::ChatLine)) choice = cn.GetLocalCpTagValue(CpTag::ChatLine);

    const auto line = UICommonUtil::GetSplitArrByIndex(row->Eva, choice);
    const scene::Speaker speaker{cn.node, cn.cm->id, cn.cm->index};
    scene::LocalCommonUtil::SendCusEvaluate(row->EveType, line, speaker, row->ID, paramStr, ReviewChance(said),
                                            txtRatio);
    cn.showBBType = row->EveType;
    return true;
}

}  // namespace customers
