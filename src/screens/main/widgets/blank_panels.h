// Pages that have a frame but nothing in it, and marks for layouts. Nothing opens or reads them.
#pragma once

#include <any>

#include "engine/text/text.h"
#include "engine/ui/controls/virtual_list.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/panels/ui_base.h"

namespace screens {

struct SalaryPanelData : UIDataBase {};

class SalaryPanel : public UIBase {
public:
    void Bind(Fields& fields) override {
        UIBase::Bind(fields);
        BIND(scrollViewInfinity);
    }

private:
    Handle<VirtualList> scrollViewInfinity;
};

struct ZqGyPyPanelData : UIDataBase {
    std::any obj;
};

class ZqGyPyPanel : public UIBase {
public:
    void OnShow(const PanelPayload& payload) override { payload.StoreIn(mPanelData); }

private:
    std::shared_ptr<ZqGyPyPanelData> mPanelData;
};

/// The height of a screen's notch.
class IphoneXCutRact : public Component {
public:
    void Bind(Fields& fields) override { BIND(Hight); }

    int Hight = 45;
};

class IphoneXSetting : public IphoneXCutRact {};

/// A title with a picture.
class TextBiaoTi_img : public Component {
public:
    void Bind(Fields& fields) override { BIND(text, img); }

    Handle<Text> text;
    Handle<Image> img;
};

}  // namespace screens
