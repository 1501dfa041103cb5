#include <regex>
#include <set>

#include "activities/catalogue/cus_map_panels.h"
#include "activities/couples/love_data_mgr.h"
#include "activities/couples/love_panels.h"
#include "customers/catalogue/handbook_queries.h"
#include "devtools/m_debug_mgr.h"
#include "drive/tutorial.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "engine/core/utf8.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/groups.h"
#include "engine/ui/inspect.h"
#include "engine/ui/layout/layout.h"
#include "framework/language/language_mgr.h"
#include "framework/language/languages.h"
#include "framework/panels/panel_table.h"
#include "framework/panels/tip_common_tool.h"
#include "framework/panels/ui_mgr.h"
#include "framework/startup/scene_change_mgr.h"
#include "screens/facilities/stalls/food_upgrade_pop.h"
#include "screens/main/bars/top_ui_panel.h"
#include "services/offers/ad_event_mgr.h"
#include "services/offers/ad_spot_node.h"
#include "services/offers/ad_spot_panel.h"
#include "support/line_rules.h"
#include "support/play_test.h"

namespace drive {
namespace {

using namespace framework;

/// A game to look at the panels in, reached by the driver's commands.
struct Stage {
    const char* name;
    std::vector<std::string> commands;
    /// What opens in this stage only once the game has come to it.
    std::set<std::string, std::less<>> closed;
    /// Goes to the other restaurant and back, to read the loading screen.
    bool travels = false;
    /// Joins a carnival in each language, for the panels to show it under way.
    bool joinsCarnival = false;
    /// Also opens the panels that show one of many things on each of the others: every stall, guest, couple, offer.
    bool readsEach = false;
};

const Stage kStages[] = {
    // The bar and the vending machine aren't built yet, and their sheets close as they open.
    {"New", {"skip-tutorial", "wait 2"}, {"BarPanel", "ColaMachinePanel"}, true},
    // Everything bought, and a carnival under way.
    {"Full", {"skip-tutorial", "wait 2", "fill", "wait 2"}, {"AreaUnlockPanel"}, false, true, true},
    // A publicity campaign under way, which the main screen's horn says.
    {"Second",
     {"skip-tutorial", "wait 2", "chapter 2", "wait 2", "give 1 100000", "give 4 100", "show PublicizePanel",
      "tap ptgg_btn", "hide PublicizePanel", "wait 2"},
     {"BarPanel", "ColaMachinePanel"}},
    {"SecondFull",
     {"skip-tutorial", "wait 2", "chapter 2", "wait 2", "fill", "wait 2"},
     {"AreaUnlockPanel"},
     false,
     false,
     true},
};

const glm::ivec2 kSizes[] = {{720, 1280}, {720, 1600}, {960, 1280}};

/// Where an unfolded dropdown's list lies, over every panel.
constexpr std::string_view kUnfolded = "menu";

/// The least size of text that reads well on a phone.
constexpr float kSmallest = 20;

/// The chapter change, looked at as it happens rather than by itself.
const std::set<std::string, std::less<>> kNotByThemselves = {"LoadingPanel"};

/// The panel a node belongs to: the third part of its path, under the root and the layer.
std::string PanelOf(const std::string& path) {
    std::size_t begin = 0;
    for (int part = 0; part < 2; ++part) {
        begin = path.find('/', begin);
        if (begin == std::string::npos) return {};
        ++begin;
    }
    return path.substr(begin, path.find('/', begin) - begin);
}

struct Label {
    Handle<Node> node;
    std::string path, text;
    /// Where its lines are drawn, in its own coordinates, and what of that its masks let through, on the screen.
    Rect lines, shown;
    float size;
};

/// The box around a rectangle's corners, each moved by `to`.
template <class Move>
Rect BoxOfCorners(const Rect& rect, Move to) {
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        box = {glm::min(box.min, to(corner)), glm::max(box.max, to(corner))};
    }
    return box;
}

Rect ScreenBoxOf(const Handle<Node>& node, const Rect& local) {
    return BoxOfCorners(local, [&](Vec2 point) { return LocalToScreen(node, point); });
}

/// A rectangle of one node, in the coordinates of another.
Rect BoxIn(const Handle<Node>& to, const Handle<Node>& from, const Rect& local) {
    return BoxOfCorners(local, [&](Vec2 point) { return ScreenToLocal(to, LocalToScreen(from, point)); });
}

Rect MaskedPart(const Handle<Node>& node, Rect rect) {
    for (Handle<Node> above = node->Parent(); above; above = above->Parent()) {
        if (above->Get<ClipMask>()) rect = rect.Intersection(ScreenRectOf(above));
    }
    return rect;
}

bool IsEmpty(const Rect& rect) {
    return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y;
}

/// The box that grows with a text to make its plate, such as a pill's: the nearest above it whose width fits.
Handle<Node> PlateOf(const Handle<Node>& node) {
    for (Handle<Node> above = node->Parent(); above; above = above->Parent()) {
        if (const Handle<SizeFitter> fitter = above->Get<SizeFitter>(); fitter && fitter->width) return above;
    }
    return {};
}

enum Script { kLatin, kHan, kKana, kHangul, kThai, kDevanagari };

/// Latin stands for every character that any language may show: digits, signs, names of players.
Script ScriptOf(char32_t c) {
    if (c >= 0x0E00 && c <= 0x0E7F) return kThai;
    if (c >= 0x0900 && c <= 0x097F) return kDevanagari;
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF)) return kHangul;
    if (c >= 0x3040 && c <= 0x30FF) return kKana;
    if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF)) return kHan;
    return kLatin;
}

/// The scripts that each language's texts are written in, by its row.
const std::vector<Script> kScripts[] = {{kHan}, {}, {kHan}, {kThai},       {}, {}, {kHan, kKana}, {kHangul},
                                        {},     {}, {},     {kDevanagari}, {}};

static_assert(std::size(kScripts) == kLanguages.size());

/// A text left over from the language before, which missed the change.
bool IsInAnotherScript(std::string_view text, int language) {
    for (const char32_t c : DecodeUtf8(text)) {
        const Script script = ScriptOf(c);
        if (script != kLatin && std::ranges::find(kScripts[language], script) == kScripts[language].end()) return true;
    }
    return false;
}

/// Writes down what is wrong with the texts on the screen, once each.
class Findings {
public:
    explicit Findings(int language) : where(kLanguages[language].tag), language(language) {}

    /// Overlaps are looked for among the texts of these panels, which are drawn together.
    void Look(std::initializer_list<std::string_view> panels) {
        static const std::regex kGap(R"(\[\d+,\d+\])"), kPlaceholder(R"(\{\d+\})");
        std::vector<Label> labels;
        for (const ShownNode& shown : VisibleInterfaceNodes()) {
            const Handle<Text> text = shown.node->Get<Text>();
            if (!text || text->GetText().empty() || !text->IsEnabled()) continue;
            const std::string path = shown.node->Path();
            const std::string& words = text->GetText();
            if (text->IsClipped()) Note(path, words, "is clipped or lacks a glyph");
            for (const std::string& where : BreaksAgainstTheRules(text->Lines()))
                Note(path, words, "wraps at " + where);
            if (words.find(LanguageMgr::kErrorText) != std::string::npos) Note(path, words, "has no translation");
            // A row's text with no place, or a gap in a sheet.
            if (std::regex_search(words, kGap) || words.starts_with('|'))
                Note(path, words, "names a text that doesn't exist");
            if (std::regex_search(words, kPlaceholder)) Note(path, words, "was shown without its figures");
            // What the figures said before the change stays said, a name that someone wrote may be in any script, and
            // the list of languages names each in its own.
            const bool isSaid = path.find("/WorldToScreenTrans/") != std::string::npos;
            const bool isOwn = !text->HasTags() || PanelOf(path) == kUnfolded;
            if (!isSaid && !isOwn && IsInAnotherScript(words, language)) Note(path, words, "is in another language");
            const Rect lines = ScreenBoxOf(shown.node, text->LinesRect());
            const Rect masked = MaskedPart(shown.node, lines);
            if (IsEmpty(masked) || std::ranges::find(panels, PanelOf(path)) == panels.end()) continue;
            const Rect screen{Vec2(0), Screen::Size()};
            if (!screen.Contains(masked.min) || !screen.Contains(masked.max)) {
                Note(path, words, "runs off the screen");
            }
            // The letters may keep inside while the plate that they grew runs past the edge.
            if (const Handle<Node> plate = PlateOf(shown.node)) {
                const Rect backing = MaskedPart(plate, ScreenRectOf(plate));
                if (!IsEmpty(backing) && (!screen.Contains(backing.min) || !screen.Contains(backing.max)))
                    Note(path, words, "has a plate that runs off the screen");
            }
            labels.push_back({shown.node, path, words, text->LinesRect(), masked, text->DrawnSize()});
            // Shrinking stops a little short of the size that just fits.
            if (text->DrawnSize() < kSmallest - 0.5f)
                Note(path, words, fmt::format("is drawn at {:.1f}", text->DrawnSize()));
        }
        for (auto a = labels.begin(); a != labels.end(); ++a) {
            for (auto b = a + 1; b != labels.end(); ++b) {
                if (IsEmpty(a->shown.Intersection(b->shown))) continue;
                // Measured along the first one's lines, so that turned texts side by side don't seem to meet.
                const Rect both = a->lines.Intersection(BoxIn(a->node, b->node, b->lines));
                // Line boxes have room above and below their letters; a quarter of a line may touch.
                const float room = std::min(a->size, b->size) / 4;
                if (both.Width() > 2 && both.Height() > room) Note(a->path, a->text, "overlaps " + b->path);
            }
        }
    }

    std::vector<std::string> list;
    std::string where;

private:
    void Note(const std::string& path, const std::string& text, const std::string& what) {
        if (seen.insert(path + what + text).second)
            list.push_back(fmt::format("{} {} \"{}\" {}", where, path, text, what));
    }

    int language;
    std::set<std::string> seen;
};

services::CarnivalSerData& Carnival() {
    return services::AdEventMgr::Instance().GetCarnivalSerData();
}

/// The pages of a panel that aren't showing, by their tabs: toggles of a group.
std::vector<Handle<Node>> OtherTabs(std::string_view panel) {
    std::vector<Handle<Node>> tabs;
    for (const ShownNode& shown : VisibleInterfaceNodes()) {
        const Handle<Toggle> toggle = shown.node->Get<Toggle>();
        if (toggle && toggle->Group() && !toggle->IsOn() && PanelOf(shown.node->Path()) == panel) {
            tabs.push_back(shown.node);
        }
    }
    return tabs;
}

/// The shown components of a kind in a panel.
template <class Kind>
std::vector<Handle<Kind>> ControlsOf(std::string_view panel) {
    std::vector<Handle<Kind>> controls;
    for (const ShownNode& shown : VisibleInterfaceNodes()) {
        const Handle<Kind> control = shown.node->Get<Kind>();
        if (control && PanelOf(shown.node->Path()) == panel) controls.push_back(control);
    }
    return controls;
}

/// Each tip that the game shows over everything, with what it is shown with.
void ShowEachTip(const std::function<void()>& read) {
    TipCommonTool& tips = TipCommonTool::Instance();
    const std::pair<int, int> plain[] = {{1, 47}, {3, 1}, {3, 3}, {3, 5},   {3, 6},  {3, 7},
                                         {3, 10}, {5, 8}, {8, 5}, {15, 22}, {61, 0}, {76, 8}};
    for (const auto& [sheet, index] : plain) {
        tips.ShowTip(sheet, index);
        read();
    }
    // A restaurant that waits for stars, with the longest figures the map shows.
    tips.ShowTip(8, 6, "4.75", "12.25");
    read();
    // A mission that wants toilets, by their name.
    tips.ShowTip(3, 13, LanguageMgr::GetTranstion(38, 11));
    read();
    // A grey Build, short of everything it can be short of, with long figures.
    tips.ShowTip(LanguageMgr::GetTranstion(14, 3, 888, 888) + "\n" + LanguageMgr::GetTranstion(14, 4, "888.8K"));
    read();
    tips.ShowTip(LanguageMgr::GetTranstion(14, 5, "0.45", "0.44") + "\n" + LanguageMgr::GetTranstion(14, 4, "888.8K"));
    read();
}

/// What else a panel shows: each stall, guest, couple or offer but the first, which the driver's `show` gives it.
std::vector<PanelPayload> OthersOf(std::string_view panel) {
    std::vector<PanelPayload> others;
    if (panel == "StallPanel" || panel == "FoodUpgradePop") {
        const auto stalls = economy::BuildMgr::GetAllUnlockStall();
        for (std::size_t i = 1; i < stalls.size(); ++i) {
            if (panel == "StallPanel") {
                others.push_back(economy::BuildUpgradeMgr::PanelFor(stalls[i], stalls[i]->areaIndex).payload);
            } else {
                others.push_back(screens::FoodUpgradePopData{.id = stalls[i]->id, .foodLevel = 25});
            }
        }
    }
    if (panel == "CusMapInfoPanel") {
        const auto guests = customers::CustomerLogic::GetAllCusData(-1);
        for (std::size_t i = 1; i < guests.size(); ++i) {
            others.push_back(activities::CusMapInfoPanelData{.cmd = guests[i], .index = guests[i].orderIndex});
        }
    }
    if (panel == "LoveDetailPanel") {
        const auto couples = activities::LoveDataMgr::Instance().DataList();
        for (std::size_t i = 1; i < couples.size(); ++i)
            others.push_back(activities::LoveDetailPanelData{.model = couples[i]});
    }
    if (panel == "AdSpotPanel") {
        using Spot = services::AdSpotPanelData;
        for (const int index : {Spot::kDoubleIncome, Spot::kSpeedUp, Spot::kInvestor})
            others.push_back(Spot{.index = index});
    }
    return others;
}

/// What the main screen always shows.
const std::set<std::string, std::less<>> kResting = {"MainPanel", "BubblePanel", "TopUIPanel", "ScreenHandlePanel",
                                                     "OfflineAnim"};

class PanelTexts : public PlayTest, public testing::WithParamInterface<std::tuple<Stage, glm::ivec2>> {
protected:
    /// The panel, each of its lists a page at a time to the end, and each of its dropdowns unfolded.
    void LookThrough(Findings& found, std::string_view panel) {
        found.Look({panel});
        LookDownLists(found, panel, {panel});
        for (const Handle<Dropdown>& dropdown : ControlsOf<Dropdown>(panel)) {
            dropdown->Open();
            Wait(0.3);
            found.Look({panel, kUnfolded});
            LookDownLists(found, kUnfolded, {panel, kUnfolded});
            if (dropdown) dropdown->Close();
            Wait(0.3);
        }
    }

    void LookThroughTabs(Findings& found, std::string_view panel) {
        LookThrough(found, panel);
        for (const Handle<Node>& tab : OtherTabs(panel)) {
            TapThroughPopUps(tab, panel);
            Wait(0.5);
            LookThrough(found, panel);
        }
    }

    void LookDownLists(Findings& found, std::string_view owner, std::initializer_list<std::string_view> panels) {
        for (const Handle<ScrollArea>& list : ControlsOf<ScrollArea>(owner)) {
            if (list->MaxOffset() <= 0) continue;
            const float page = list->horizontal ? list->node->LocalRect().Width() : list->node->LocalRect().Height();
            for (float offset = page; offset < list->MaxOffset() + page && list; offset += page) {
                list->ScrollTo(offset);
                // A list fills the rows that come into view after the frame.
                Wait(0.1);
                found.Look(panels);
            }
            if (list) list->ScrollToTop();
        }
    }

    /// The game may open something over the panel at any moment, such as a carnival's result.
    void TapThroughPopUps(const Handle<Node>& control, std::string_view panel) {
        TapPastPopUps(control->Path(), kResting, panel);
    }

    /// Closing one may let another that waited for a clear screen pop up, so until none is left.
    void CloseWhatPoppedUp(std::string_view keep = {}) { HideAllBut(kResting, keep); }
};

// Every panel that opens, in each language at each shape of screen: no text clipped, missing a glyph or a translation,
// off the screen or over another.
TEST_P(PanelTexts, FitInEveryLanguage) {
    const auto& [stage, size] = GetParam();
    options.size = size;
    Start();
    // Nobody taps here, and the idle pause would stop the clock that the panels open by.
    devtools::Switches().OffPauseTag = true;
    for (const std::string& command : stage.commands) Do(command);

    std::vector<std::string> findings, unopened;
    int joined = 0;
    for (int row = 0; row < std::ssize(kLanguages); ++row) {
        constexpr double kLongestCarnival = 150;
        if (stage.joinsCarnival) WaitUntil([] { return !Carnival().isJoin; }, kLongestCarnival);
        // Whatever the game opened by itself was written in the language before.
        CloseWhatPoppedUp();
        Do(fmt::format("language {}", row));
        Wait(0.5);
        if (stage.joinsCarnival) {
            Do("show CarnivalPanel");
            Tap("vipBtn");
            Wait(0.1);
            // Joined here rather than by the offer on the main screen, the carnival ends with that offer.
            joined += Carnival().isJoin;
        }
        Findings found(row);
        // An offer sliding in from the screen's edge would read as running off it.
        WaitUntil([] {
            return std::ranges::all_of(GetWorld().FindAll<services::AdSpotItemBase>(), [](const auto& offer) {
                return !offer->content->IsActiveInTree() ||
                       offer->content->AnchoredPosition() == offer->openTf->AnchoredPosition();
            });
        });
        found.Look({"MainPanel", "TopUIPanel"});
        for (const PanelTraits& traits : PanelTable()) {
            const std::string name(traits.name);
            // The main screen's are read with it; hiding them would leave no main screen.
            if (kNotByThemselves.contains(name) || kResting.contains(name)) continue;
            if (const std::string why = TryShow(name); !why.empty()) {
                if (!stage.closed.contains(name)) unopened.push_back(fmt::format("{} {}", found.where, why));
                continue;
            }
            Wait(1);
            // What the game opened by itself meanwhile would cover it.
            CloseWhatPoppedUp(name);
            if (!UIMgr::IsShowing(name)) {
                if (!stage.closed.contains(name))
                    unopened.push_back(fmt::format("{} {} closed at once", found.where, name));
                continue;
            }
            LookThroughTabs(found, name);
            if (stage.readsEach) {
                for (const PanelPayload& other : OthersOf(name)) {
                    if (UIMgr::IsShowing(name)) Do("hide " + name);
                    Wait(0.3);
                    UIMgr::ShowPanel(name, other);
                    Wait(1);
                    CloseWhatPoppedUp(name);
                    if (UIMgr::IsShowing(name)) LookThroughTabs(found, name);
                }
            }
            if (UIMgr::IsShowing(name)) Do("hide " + name);
            // Long enough for it to fade, so that the next isn't read through it.
            Wait(0.3);
        }
        ShowEachTip([&] {
            Wait(0.3);
            found.Look({"TipPanel"});
        });
        Do("hide TipPanel");
        // What the top bar says of each of its figures when tapped.
        for (int figure = screens::TopUIPanel::kCoins; figure <= screens::TopUIPanel::kRating; ++figure) {
            UIMgr::GetUI<screens::TopUIPanel>()->ShowDesc(figure);
            Wait(0.3);
            // It lies over the main screen, as a bubble of its own.
            found.Look({"TopUIPanel"});
            UIMgr::GetUI<screens::TopUIPanel>()->ShowDesc(screens::TopUIPanel::kNothing);
            Wait(0.5);
        }
        if (stage.travels) {
            for (const int chapter : {2, 1}) {
                SceneChangeMgr::Instance().EnterLoadIng(chapter);
                WaitUntil([] { return UIMgr::IsShowing("LoadingPanel"); });
                Wait(0.5);
                found.Look({"LoadingPanel"});
                WaitUntil([] { return !SceneChangeMgr::Instance().isLoading && !UIMgr::IsShowing("LoadingPanel"); });
            }
        }
        findings.insert(findings.end(), found.list.begin(), found.list.end());
    }
    EXPECT_TRUE(findings.empty()) << fmt::format("{}", fmt::join(findings, "\n"));
    EXPECT_TRUE(unopened.empty()) << fmt::format("{}", fmt::join(unopened, "\n"));
    if (stage.joinsCarnival) {
        EXPECT_GE(joined, std::ssize(kLanguages) - 2);
    }
}

/// The texts of a panel, in drawing order.
std::vector<Handle<Text>> TextsOf(std::string_view panel) {
    std::vector<Handle<Text>> texts;
    for (const ShownNode& shown : VisibleInterfaceNodes()) {
        const Handle<Text> text = shown.node->Get<Text>();
        if (text && !text->GetText().empty() && PanelOf(shown.node->Path()) == panel) texts.push_back(text);
    }
    return texts;
}

// Each fault, made on purpose in a real panel, is seen; and the panel as it ships has none.
TEST_F(PlayTest, TheSweepSeesEachFault) {
    Start();
    Do("skip-tutorial");
    Do("show SettingPanel");
    Wait(1);
    const std::vector<Handle<Text>> texts = TextsOf("SettingPanel");
    ASSERT_GE(texts.size(), 2u);
    const Handle<Text> first = texts[0];
    const std::string words = first->GetText();
    const auto seen = [](const std::string& what) {
        Findings found(1);
        found.Look({"SettingPanel"});
        return std::ranges::any_of(found.list,
                                   [&](const std::string& line) { return line.find(what) != std::string::npos; });
    };
    EXPECT_FALSE(seen("\""));

    const std::pair<std::string, const char*> faults[] = {
        {std::string(200, 'W'), "is clipped or lacks a glyph"},
        {std::string(200, 'W'), "is drawn at 16.0"},
        {"\U0010FF00", "is clipped or lacks a glyph"},
        {"ไทย", "is in another language"},
        {"[3,7]", "names a text that doesn't exist"},
        {LanguageMgr::kErrorText, "has no translation"},
        // A script that none of the faces has.
        {"བོད", "is clipped or lacks a glyph"},
        {"|Soup", "names a text that doesn't exist"},
        {"{0} coins", "was shown without its figures"},
    };
    for (const auto& [text, what] : faults) {
        first->SetText(text);
        EXPECT_TRUE(seen(what)) << what;
    }
    first->SetText(words);

    // Grown past its box, it runs over the next one down.
    const float size = first->FontSize();
    first->SetShrink(false);
    first->SetFontSize(300);
    EXPECT_TRUE(seen(" overlaps " + texts[1]->node->Path()));
    first->SetFontSize(size);
    first->SetShrink(true);
    EXPECT_FALSE(seen("\""));

    // A pill on the main screen whose plate runs past the edge, though its letters stay on it.
    const Handle<Node> tip = Find("publicizeTip");
    const Vec3 resting = tip->LocalPosition();
    const auto plateSeen = [] {
        Findings found(1);
        found.Look({"MainPanel"});
        return std::ranges::any_of(found.list, [](const std::string& line) {
            return line.find("has a plate that runs off the screen") != std::string::npos;
        });
    };
    EXPECT_FALSE(plateSeen());
    const Rect letters = ScreenRectOf(Find("publicizeTip/label"));
    tip->SetLocalPosition(resting + Vec3(Screen::Width() - letters.max.x - 1, 0, 0));
    EXPECT_TRUE(plateSeen());
    tip->SetLocalPosition(resting);

    // Half of it, as what lies wholly off the screen isn't drawn at all.
    const Handle<Node> window = Find("SettingPanel/window");
    window->SetLocalPosition(window->LocalPosition() + Vec3(Screen::Width() / 2, 0, 0));
    EXPECT_TRUE(seen("runs off the screen"));
}

class TutorialTexts : public PlayTest, public testing::WithParamInterface<glm::ivec2> {};

// The first minutes are read in whatever language the player chose before they began.
TEST_P(TutorialTexts, FitInEveryLanguage) {
    options.size = GetParam();
    std::vector<std::string> findings;
    for (int row = 0; row < std::ssize(kLanguages); ++row) {
        Quit();
        options.dataDir = folder.path / std::to_string(row);
        Start();
        Do(fmt::format("language {}", row));
        Findings found(row);
        int prompts = 0;
        while (WaitForPrompt(Player())) {
            // Until the line has been typed out.
            Wait(0.4);
            found.Look({"GuidePanel"});
            AnswerPrompt(Player());
            ++prompts;
        }
        EXPECT_GT(prompts, 10);
        findings.insert(findings.end(), found.list.begin(), found.list.end());
    }
    EXPECT_TRUE(findings.empty()) << fmt::format("{}", fmt::join(findings, "\n"));
}

INSTANTIATE_TEST_SUITE_P(, TutorialTexts, testing::ValuesIn(kSizes),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

std::string NameOf(const testing::TestParamInfo<PanelTexts::ParamType>& info) {
    const Stage& stage = std::get<0>(info.param);
    const glm::ivec2 size = std::get<1>(info.param);
    return fmt::format("{}{}x{}", stage.name, size.x, size.y);
}

INSTANTIATE_TEST_SUITE_P(, PanelTexts, testing::Combine(testing::ValuesIn(kStages), testing::ValuesIn(kSizes)), NameOf);

}  // namespace
}  // namespace drive
