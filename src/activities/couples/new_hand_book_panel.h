// The pop-up that announces a newly collected couple, a newly met customer or a special guest.
#pragma once

#include <functional>

#include "customers/catalogue/customer_model.h"
#include "framework/panels/ui_base.h"
#include "framework/save/records/customers.h"

namespace engine {
class Text;
class Image;
class Particles;
class Animator;
class PanelSkeleton;
}  // namespace engine

namespace activities {

struct NewHandBookPanelData : UIDataBase {
    static NewHandBookPanelData Love(std::shared_ptr<framework::LoveTypeModel> entry) {
        NewHandBookPanelData data;
        data.love = std::move(entry);
        return data;
    }
    static NewHandBookPanelData Customer(customers::CustomerModelPtr variant) {
        NewHandBookPanelData data;
        data.customer = std::move(variant);
        return data;
    }
    /// The guest's figure and whether it is leaving, if it is in the scene.
    static NewHandBookPanelData Guest(int id, Handle<Node> figure = {}, std::function<bool()> isLeaving = {}) {
        NewHandBookPanelData data;
        data.guestId = id;
        data.guest = figure;
        data.guestIsLeaving = std::move(isLeaving);
        return data;
    }

    std::shared_ptr<framework::LoveTypeModel> love;
    customers::CustomerModelPtr customer;
    int guestId = 0;
    Handle<Node> guest;
    std::function<bool()> guestIsLeaving;
};

class NewHandBookPanel : public UIBase {
public:
    static constexpr int kInvestor = 4;

    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;

    void DelayBlueBtn();
    void DelayRedBtn();

    Handle<Node> cus_obj, love_obj, traits_card;
    Handle<Animator> cusRotationAnim, loveRotationAnim;
    Handle<PanelSkeleton> sg;
    Handle<Text> top1_text, cusName_text, top2_text, typeName_text, attribute_text, traits_text;
    Handle<Image> cusIcon_img, Icon2_img;
    Handle<Button> blue_btn, red_btn;
    Handle<Particles> fx;

    /// The card's one button, once it shows.
    Handle<Button> ClosingButton() const override;
    bool ComesUnasked() const override { return true; }

private:
    void CloseCustomer();
    void CloseLove();

    std::shared_ptr<NewHandBookPanelData> data;
    /// The pop-up answers one press of its button, however quickly the second comes.
    bool answered = false;
};

}  // namespace activities
