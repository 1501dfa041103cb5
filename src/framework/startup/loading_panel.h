// Loads a chapter's scene behind a progress bar. It has one look for start-up and another for travelling.
#pragma once

#include "engine/assets/asset.h"
#include "framework/panels/ui_base.h"

namespace engine {
class Image;
struct Sprite;
class Text;
}  // namespace engine

namespace framework {

struct LoadingPanelData : UIDataBase {
    int chapter = 1;
    bool isChangeChapter = false;
};

class LoadingPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnShow(const PanelPayload& payload) override;

    Handle<Node> initObj, bgNode;
    Handle<Image> progress;
    Handle<Text> progress_text;

    Handle<Node> changeChapterObj, bgNode2;
    Handle<Image> progress2, icon_img, changeChapterBg;
    Handle<Text> themeName_Text, tip_Text;
    /// In chapter order.
    std::vector<AssetRef<Sprite>> bgSprites;

private:
    void ShowChapter(int chapter);
    Routine Progress(int chapter, Handle<Image> curProgress, Handle<Node> curBg);
    Routine LoadAhead();

    std::shared_ptr<LoadingPanelData> mPanelData;
    bool isChangeChapter = false;
    /// Held until the chapter is in, as those who make them then would otherwise read them all in that one frame.
    std::vector<std::string> loadedAhead;
    /// Once they have been let go, reading more ahead would hold them for ever.
    bool isReadingAhead = false;
};

}  // namespace framework
