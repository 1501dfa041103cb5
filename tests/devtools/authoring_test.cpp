/*
 * Runs the scene editor's authoring commands on the town's plan and inspects the nodes they leave
 * behind. The fixture points the tool at a temporary list folder, prepares the plan and uses the
 * samples node as the holder of spare models. A test adds models with Spare() and list files with
 * List(), then passes options to Edit() and looks at the result through At(), Space() and
 * Routes(). Lists must be written before the command that reads them, and commands build on the
 * scene that earlier ones left.
 */
#include "customers/customer_mgr.h"
#include "devtools/authoring/build_edit_tool.h"
#include "economy/placed/build_area.h"
#include "economy/placed/combo_build.h"
#include "economy/placed/main_space.h"
#include "engine/world/picking.h"
#include "support/plan_test.h"

namespace bake {
namespace {

using Options = std::vector<std::string>;

/// The editor on the town's plan, with a holder of spare models to copy from.
class AuthoringTest : public PlanTest {
protected:
    // The list folder is a static of the tool, so it has to be redirected before a command reads a
    // list. The commands then prepare the grids and select the node that the later commands run
    // on.
    AuthoringTest() {
        devtools::BuildEditTool::buildNamePath = folder.path;
        Edit({"--run", "EditorFillData", "--run", "InitBuildGrid", "--run", "FillItem", "--select", "Authoring"});
        for (const char* holder : {"buildModel", "buildShowModel", "mapGrid", "stallUnLockTf", "areaGrid",
                                   "areaMaskGrid", "areaShadowGrid"}) {
            // One node serves as the holder for these seven fields, so a spare made under samples
            // can be found through whichever of them a command uses.
            Edit({"--set", fmt::format("BuildEditTool.{}=@samples", holder)});
        }
    }
    // The path is static and would otherwise still point at this test's folder when the next test
    // begins.
    ~AuthoringTest() override { devtools::BuildEditTool::buildNamePath = usualLists; }

    void Edit(const Options& options) { editor.Apply(options); }
    Handle<Node> At(std::string_view name) const { return editor.Scene()->FindDeep(name); }
    economy::MainSpace& Space() const { return *At("Buildings")->Get<economy::MainSpace>(); }
    customers::CustomerRoutes& Routes() const { return *At("CustomerMgr")->Get<customers::CustomerMgr>(); }

    // Makes a model under samples at (5, 0, 7) with a scale of 0.01, and gives it children named
    // part0, part1 and so on. Tests rely on that place, scale and naming to recognise what was
    // copied.
    Handle<Node> Spare(const std::string& name, int parts = 0) {
        const Handle<Node> model = Instantiate(
            TemplateOf(R"(<node pos="5 0 7" scale="0.01"><MeshRenderer mesh="plans/block"/></node>)"), At("samples"));
        model->name = name;
        for (int i = 0; i < parts; ++i) Node::Create(fmt::format("part{}", i), model);
        return model;
    }
    // Writes the same line count times with Windows line ends. A count of 0 still creates the
    // file, which differs from a list that is not there.
    void List(const char* name, const char* line, int count) const {
        std::string text;
        for (int i = 0; i < count; ++i) text += fmt::format("{}\r\n", line);
        WriteFile(folder.path / fmt::format("{}.txt", name), AsBytes(text));
    }

    // Member initialisers run before the constructor's body, so this holds the old path before the
    // body replaces it.
    Path usualLists = devtools::BuildEditTool::buildNamePath;
    edit::SceneEditor editor{bakery.markup(), kTown};
    LogCapture log;
};

TEST_F(AuthoringTest, RouteListsAreNamedFilledAndSurviveSaving) {
    const std::string saved = folder.path / "saved.xml";
    Edit({"--run", "SetQCD", "--run", "InitBuidStallDir", "--run", "InitLeavePos", "--set",
          "CustomerNorEditTool.hangOutGrid=@nCStallTf", "--run", "SetHangOut", "--save", saved});
    // One command fails while it runs and the other is not known at all; both must surface as
    // errors.
    EXPECT_THAT([&] { Edit({"--run", "SetpedestrianTfs"}); }, testing::Throws<Error>());
    EXPECT_THAT([&] { Edit({"--run", "Tidy"}); }, FailsWith("has a command \"Tidy\""));

    // A second editor reads the saved file, so the references checked below must have survived
    // being written and loaded.
    const edit::SceneEditor reopened(bakery.markup(), saved);
    const customers::CustomerRoutes& routes = *reopened.Scene()->GetInChildren<customers::CustomerMgr>();
    // The indices appear in the node's name: stall 3, position 12 and place 2 give level_3_12_2.
    const Handle<Node> counter = routes.nCStallGetFoodPos[3].sqs[12].tfs[2];
    EXPECT_THAT(counter->Path(), testing::EndsWith("QCD3/pos12/level_3_12_2"));
    EXPECT_THAT(routes.nCHangOut[0].sqs[2].tfs[1]->Path(), testing::EndsWith("level1/pos2/0 2 1"));
    EXPECT_EQ(routes.stallDirTf[13]->name, "dir__13");
    EXPECT_EQ(routes.leaveTf[6].tfs[2]->name, "6lp2");

    // The origin, which the figure turns to, is nearer the viewer and to the left.
    const Handle<Node> figure = counter->Find("level_cus");
    EXPECT_EQ(figure->LocalEuler().y, 135);
    EXPECT_FALSE(figure->FindDeep("back")->IsActive());
    EXPECT_TRUE(figure->FindDeep("front")->IsActive());
}

TEST_F(AuthoringTest, DraggedFiguresMoveTheQueuePointsOfActiveLevelsOnly) {
    Edit({"--run", "SetBuyFoodQueque"});
    // Level 1 is switched off after the queues are built but before the figures are placed, so no
    // cus_1_ figure appears.
    At("SQ1")->SetActive(false);
    Edit({"--run", "SetCusAtStallBuild"});
    EXPECT_FALSE(At("cus_1_0_0"));

    // One figure is removed and another dragged, so the copy back must cope with a gap as well as
    // a new place.
    At("cus_0_0_0")->Destroy();
    At("cus_2_4_1")->SetPosition({3, 0, 4});
    Edit({"--run", "SetStallQueuePointByCus", "--run", "RemoveCus"});
    // Figure cus_2_4_1 stands for stall 2, queue 4, place 1. The world positions are compared with
    // a small tolerance, since they pass through the parents' transforms.
    EXPECT_LT(glm::distance(Routes().nCStallTf[2].sqs[4].tfs[1]->Position(), Vec3(3, 0, 4)), 0.001f);
    // A missing figure on an active level is reported by its indices, while the inactive level 1
    // is passed over without a message.
    EXPECT_TRUE(log.Contains("没有找到0_0_0"));
    EXPECT_FALSE(log.Contains("没有找到1_"));
    EXPECT_EQ(At("samples")->ChildCount(), 0);
}

TEST_F(AuthoringTest, ListsFillLevelsWithModelsBoxesAndShadows) {
    Spare("cart");
    // Two parts let the check below tell which part of the shadow model reached the second
    // position.
    Spare("chair_shadow", 2);
    List("stall1", "cart", 48);
    // No spare has this name, so the equipment list exercises the case of a model that can't be
    // found.
    List("equip1", "nothing", 4);
    List("born1", "cart", 28);
    List("stallSha", "cart", 1);
    List("equipSha", "chair", 1);
    List("bornSha", "", 0);
    Edit({"--run", "SetAllModeMuShadow", "--run", "SetShadow"});

    // A filled slot holds the model first and its box second, and the checks below depend on that
    // order.
    const Handle<Node> slot = Space().stallList[0]->buildPos[2], box = slot->Child(1);
    EXPECT_EQ(slot->Child(0)->name, "MBuildcart");
    // The spare was scaled to 0.01, so a scale of 1 shows that it was reset on the copy, while the
    // box still lies where the spare stood.
    EXPECT_EQ(slot->Child(0)->LocalScale(), Vec3(1));
    EXPECT_LT(glm::distance(box->Position(), Vec3(5, 0, 7)), 0.01f);
    EXPECT_EQ(std::tuple(box->layer, box->tag, box->IsActive()), std::tuple(13, "Build", false));
    // Stall 10 gets an unlock box and stall 11 does not, which pins the border between the two
    // kinds.
    EXPECT_TRUE(Space().stallList[10]->lockObj->Find("unLockBox"));
    EXPECT_FALSE(Space().stallList[11]->lockObj->Find("unLockBox"));
    EXPECT_EQ(Space().adornList[5]->buildPos[0]->ChildCount(), 1) << "the mirror has no box";
    EXPECT_EQ(Space().adornList[6]->buildPos[0]->ChildCount(), 1) << "nor have the lamps";

    const Handle<Node> table = Space().equipList[0]->buildPos[0]->Find("positions/position1");
    ASSERT_EQ(table->ChildCount(), 2) << "a missing model changes nothing, and shadows don't pile up";
    // The spare chair_shadow has part0 and part1; position1 takes the second and adds the suffix.
    EXPECT_EQ(table->Child(1)->name, "part1_shadow");
    EXPECT_TRUE(log.Contains("nothing   no hava res"));
    // The stall shadow list names cart, but no cart_shadow was made, so its name is logged.
    EXPECT_TRUE(log.Contains("cart_shadow\n"));
}

TEST_F(AuthoringTest, AreasMasksAndFixedPiecesAreCopiedIn) {
    Spare("sheet");
    List("stall2", "sheet", 12);
    List("area", "-1", 1);
    // The areaMask list is not written yet, so the command stops with an error that names the
    // file.
    EXPECT_THAT([&] { Edit({"--run", "SetAreaModel"}); }, FailsWith("areaMask.txt"));
    EXPECT_EQ(At("ba0")->ChildCount(), 0) << "what was built before the error stays";
    // With the list in place the same command is run again from the start, on the scene that the
    // failed run left.
    List("areaMask", "sheet", 1);
    Edit({"--run", "SetAreaModel"});
    EXPECT_EQ(At("bm0")->Get<economy::BuildAreaItem>()->areaObj->name, "sheetareaMaks");
    EXPECT_EQ(At("bm0")->Child(1)->layer, 14);
    EXPECT_TRUE(Space().stallList[10]->lockObj->Find("box10"));
    EXPECT_FALSE(Space().stallList[11]->lockObj->Find("box11"));

    for (const char* name :
         {"erlou", "erlougeqiang_shadow", "bata_shadow", "yijianxiang 1", "jingshipai", "decoration_2005",
          "dengdaiyizi 1", "dengdaiyizi_shandow", "bataiqianhua 1", "pasted__bataiqianhua_shadow"}) {
        // Each piece and each shadow gets parts with the same names, part0 and part1, so they can
        // be matched up.
        Spare(name, 2);
    }
    Edit({"--run", "CreateOtherBuild"});
    ASSERT_EQ(At("restArea")->ChildCount(), 1);
    // Spare() makes only one level of parts, so a part1 inside a part1 can only come from the
    // command joining two models.
    EXPECT_TRUE(At("restArea")->Find("dengdaiyizi 1ra/part1/part1"));
    // Unlike the models filled from lists, this fixed piece keeps the spare's scale of 0.01.
    EXPECT_FLOAT_EQ(At("erloumerlou1")->LocalScale().x, 0.01f);
    EXPECT_EQ(At("SuggestionBox")->Child(1)->layer, 12);
    EXPECT_FALSE(At("jingshipaijsp1")->IsActive());
}

TEST_F(AuthoringTest, OneLevelIsShownAndOneBuildingRefilled) {
    // The command runs twice in one batch, and options apply in order, so the second run works
    // with level 5 after level 3 was shown.
    Edit({"--set", "BuildEditTool.level=3", "--run", "ShowBuildByLevel", "--set", "BuildEditTool.level=5", "--run",
          "ShowBuildByLevel"});
    EXPECT_TRUE(Space().stallList[0]->buildPos[2]->IsActive());
    EXPECT_FALSE(At("areaGrid")->IsActive());
    EXPECT_TRUE(log.Contains("当前leve =5"));

    // Four parts stand for four levels: the part at index 3 ends up in buildPos[3], followed by a
    // child with a collider.
    Spare("ovens", 4);
    Edit({"--select", "equp11", "--set", "BuildItemFillTool.needCopyBuild=@ovens", "--run",
          "FillBuild 更换是非组合的建筑"});
    EXPECT_EQ(Space().equipList[11]->buildPos[3]->Child(0)->name, "part3");
    EXPECT_TRUE(Space().equipList[11]->buildPos[3]->Child(1)->Get<BoxCollider>());

    Edit({"--select", "equp0", "--run", "InitBoxGrid"});
    const Handle<Node> tables = At("equp0")->FindDeep("positions");
    // Box 7 is matched with the table at index 7, so the grid must keep the order of the
    // positions.
    EXPECT_LT(glm::distance(At("equp0")->FindDeep("boxGrid")->Find("7")->Position(), tables->Child(7)->Position()),
              0.6f);
}

TEST_F(AuthoringTest, StallMarkersGoToTheirStalls) {
    // There is one marker more than is used: index 13 is the last to be renamed, and index 14 is
    // switched off.
    const Handle<Node> markers = Spare("markers", 15);
    Spare("points", 2);
    for (const char* field :
         {"buildGrid=@stallGrid", "originalGrid=@markers", "targetGrid=@points", "stallqcd=@nCStallGetFoodPos"}) {
        Edit({"--set", fmt::format("ZqBuildStallPosEdit.{}", field)});
    }
    // The order matters, as CopyPos works from what InitOriginaModelPos prepared. The points began
    // as part0 and part1, so a child named pos1 exists only because of these commands.
    Edit({"--run", "InitOriginaModelPos", "--run", "CopyPos", "--run", "PrintStallQcd"});
    EXPECT_FALSE(markers->Child(14)->IsActive());
    EXPECT_EQ(markers->Child(13)->name, "cube__Ready_pos_13");
    EXPECT_LT(glm::distance(At("points")->Find("pos1")->Position(), At("stall1")->Position()), 2);
    EXPECT_TRUE(log.Contains("3\t\n1\t\n1\t\n1\t\n1\t\n3\t\n")) << "the bar has one counter";
}

}  // namespace
}  // namespace bake
