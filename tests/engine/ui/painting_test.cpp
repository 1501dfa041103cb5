/*
 * Checks what the draw list emits by building trees from markup and measuring the resulting
 * vertices and batches. Draw rebuilds the list each time it is called, and Area sums the quads it
 * returns. Batches and flats are read from the latest build, so a Draw must come before them.
 */
#include "engine/render/draw_list.h"
#include "engine/ui/image.h"
#include "support/interface_test.h"

namespace engine {
namespace {

class PaintingTest : public InterfaceTest {
protected:
    const std::vector<Painter::Vertex>& Draw() {
        list.Build();
        return list.interface.Vertices();
    }

    /// Of everything drawn, in square pixels.
    float Area() {
        // Shoelace formula per quad: i / 4 * 4 + (i + 1) % 4 is the next corner of the same quad,
        // so corner 7 pairs with 4. The sum is signed, so the quads must share a winding.
        const auto& vertices = Draw();
        float twice = 0;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            twice += glm::cross(vertices[i].position, vertices[i / 4 * 4 + (i + 1) % 4].position).z;
        }
        return std::abs(twice) / 2;
    }

    DrawList list;
};

TEST_F(PaintingTest, FillsCoverTheirShareWhetherSlicedOrNot) {
    using enum Image::FillMethod;
    Show("<node name='image' size='200 40'><Image/></node>");
    Image& image = *The<Image>("image");
    const auto sliced = std::make_shared<Sprite>();
    sliced->size = Vec2(64);
    // Borders of 30 + 30 exceed the image's height of 40, so the slices have to shrink without
    // overlapping.
    sliced->border = Vec4(30);
    for (const AssetRef<Sprite>& sprite : {AssetRef<Sprite>(), AssetRef<Sprite>(sliced)}) {
        image.SetSprite(sprite);
        for (const auto method : {Horizontal, Vertical, Radial}) {
            for (const float fill : {-1.f, 0.125f, 0.75f, 2.f}) {
                image.fillMethod = method;
                image.SetFill(fill);
                // The whole image is 200 * 40 = 8000, so a fill of 0.125 covers 1000, and 2 is
                // clamped to 8000.
                EXPECT_NEAR(Area(), 8000 * Clamp01(fill), 2) << static_cast<int>(method) << " " << fill;
            }
        }
    }
}

TEST_F(PaintingTest, GroupsFadeAndClipTheirOwnSubtreeOnly) {
    Show(R"(<node size="200"><OpacityGroup alpha="0.5"/><ClipMask/>
              <node size="200" pos="100 0"><OpacityGroup alpha="0.5"/><ClipMask/><Image/>
                <node size="10" pos="0 900"><Image/></node>
              </node>
            </node>
            <node size="10"><Image/></node>)");
    ASSERT_EQ(Draw().size(), 8u);
    // Nested groups multiply: 0.5 * 0.5 * 255 is about 64.
    EXPECT_NEAR(Draw()[0].color.a, 64, 1);
    EXPECT_EQ(Draw()[4].color.a, 255);
    // The outer mask spans x from -100 to 100 and the inner from 0 to 200, which leaves 100 by
    // 200.
    EXPECT_EQ(glm::round(list.interface.Batches()[0].clip->Size()), Vec2(100, 200));
    EXPECT_EQ(list.interface.Batches()[1].clip->Size(), Vec2(720, 1280));
}

TEST_F(PaintingTest, CanvasInTheSceneIsDrawnAndTouchedThroughTheMainCamera) {
    canvas = Build(R"(<node><node pos="0 0 -10"><Camera/></node>
                        <node pos="1 0 0" scale="0.01"><WorldCanvas takesPointer="true"/>
                          <node name="sign" size="100"><Image/><Toggle whenOn="@lamp"/></node><node name="lamp"/>
                        </node>
                      </node>)");
    EXPECT_THAT(Draw(), testing::IsEmpty());
    EXPECT_EQ(list.flats.Vertices().size(), 4u);
    // One unit to the right is 128 pixels from the middle of the 720 by 1280 screen.
    EXPECT_EQ(glm::round(CenterOf("sign")), Vec2(360 + 128, 640));
    Tap("sign");
    EXPECT_TRUE(At("lamp")->IsActive());
}

}  // namespace
}  // namespace engine
