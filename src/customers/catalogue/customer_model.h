// One variant of a kind of customer: a view of its table rows.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/customers.h"

namespace customers {

class CustomerModel {
public:
    CustomerModel(int index, const config::CustomerNormal_Property& row, int chapter = config::kCurrentChapter);

    int id;
    /// Into the CustomerAttributes columns; saved marks name a variant by {id, index}.
    int index;
    /// Into the CustomerNormal columns.
    int orderIndex;
    config::RowPtr<config::CustomerNormal_Property> cnTab;
    config::RowPtr<config::CustomerAttributes_Property> cTab;
    std::optional<int> weightOverride;

    /// 1, or anything else.
    int Gender() const { return cnTab->gender[orderIndex]; }
    int weight() const { return weightOverride.value_or(cnTab->CreatWeight[orderIndex]); }
    /// For as long as this model lasts. The row, which all share, stays as it was loaded.
    void SetWeight(int value) { weightOverride = value; }

    // What unlocks it.
    int InitLocal() const { return cnTab->InitLocal[orderIndex]; }
    int UnlockGreatNum() const { return cnTab->UnlockGreatNum[orderIndex]; }
    int UnlockKCPowerNum() const { return cnTab->UnlockKCPowerNum[orderIndex]; }
    float UnlockStarNum() const { return cnTab->UnlockStarNum[orderIndex]; }
    int UnlockRoseNum() const { return cnTab->UnlockRoseNum[orderIndex]; }
    int UnlockGoodsId() const { return cnTab->UnlockGoodsId[orderIndex]; }

    // Its favourite stalls (0 or -1 for none), and the food level that each needs.
    int BindStall() const { return cnTab->BindStall[orderIndex]; }
    int BindStall2() const { return cnTab->BindStall2[orderIndex]; }
    int BindStallLevel() const { return cnTab->BindStallLevel[orderIndex]; }
    int BindStallLevel2() const { return cnTab->BindStallLevel2[orderIndex]; }
    int LikeGoodsId() const { return cTab->LikeGoodsId[index]; }

    int initMoodValue() const { return cTab->initMoodValue[index]; }
    int AddMoodValue() const { return cTab->AddMoodValue[index]; }
    /// Lost when a favourite stall lets them down.
    int CostMoodValue() const { return cTab->CostMoodValue[index]; }

    // Chances, in per cent.
    int SecBuyFoodRatio() const { return cTab->SecBuyFoodRatio[index]; }
    int SecBuyFoodStallId() const { return cTab->SecBuyFoodStallId[index]; }
    int SecBuyFoodStallLeve() const { return cTab->SecBuyFoodStallLeve[index]; }
    int DoubleBFRatio() const { return cTab->DoubleBFRatio[index]; }
    int SecondMlRatio() const { return cTab->SecondMlRatio[index]; }
    int goWcRatio() const { return cTab->goWcRatio[index]; }
    int ADDOnceFoodRatio() const { return cTab->ADDOnceFoodRatio[index]; }
    int FWYTipRatio() const;
    int CpFailGBTRatio() const { return cTab->CpFailGBTRatio[index]; }

    // Multipliers.
    float takeNumberAddTime() const { return cTab->takeNumberAddTime[index]; }
    float tMAddTime() const { return cTab->tMAddTime[index]; }
    float foodAddTime() const { return cTab->foodAddTime[index]; }
    float diningAddTime() const { return cTab->diningAddTime[index]; }
    float wCAddTime() const { return cTab->wCAddTime[index]; }
    float enduranceAddTime() const { return cTab->enduranceAddTime[index]; }
    float moveSpeedRatio() const { return cTab->moveSpeedRatio[index]; }

    // What the catalogue and the handbook show.
    const std::string& CusIcons() const { return cnTab->CusIcons[orderIndex]; }
    /// The personality, a text.
    std::array<int, 2> Character() const;
    std::vector<int> Intro() const;
    bool isShowMatchText() const { return cnTab->MatchOtherText[index] == 1; }
    /// The partner in the chapter's first couple that names this variant.
    std::optional<std::array<int, 2>> matchCus() const;
    /// Cook power, stars x 100, roses, good reviews, a vending good; 0 where none is needed.
    std::array<int, 5> cusUnlockConditions() const;
    std::array<float, 7> debuffProperties() const;
    std::array<int, 7> buffProperties() const;
    float doOther() const { return (SecondMlRatio() + goWcRatio()) * 0.5f; }
    /// Handbook sentences, or nothing.
    std::optional<std::string> secondConsumer() const;
    std::optional<std::string> bindStall() const;
    std::optional<std::string> enjoyStall() const;

    /// 1 dines in the hall, 2 upstairs, 3 on the terrace.
    int ClientGrade() const { return ShowSort() / 100; }
    int ShowSort() const { return cTab->ClientGrade[index]; }
};

using CustomerModelPtr = std::shared_ptr<CustomerModel>;
using CustomerModels = std::vector<CustomerModelPtr>;

}  // namespace customers
