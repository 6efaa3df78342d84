/*
 * Checks where anchors, the canvas scaler, copying and the layout groups put elements. A test sets
 * up the elements, brings the layout up to date with ForceUpdateCanvases or a frame, and then
 * reads world rectangles, which are the lower-left corner followed by the size, with y going up.
 * The last test is about colours and reads the canvas's draw list instead.
 */
#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "tests/engine/ui/ui_test_util.h"

namespace {

using namespace uitest;

class LayoutTest : public ::testing::Test {
protected:
    Runtime rt;
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* root = canvas->gameObject();
};

TEST_F(LayoutTest, AnchoredElementsFollowTheScreenThroughTheScaler) {
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {800.f, 600.f};
    scaler->matchWidthOrHeight = 0.5f;

    GameObject* corner = MakeUI("Corner", root);  // pinned to the top-right corner
    RT(corner)->SetAnchorMin({1.f, 1.f});
    RT(corner)->SetAnchorMax({1.f, 1.f});
    RT(corner)->SetPivot({1.f, 1.f});
    RT(corner)->SetSizeDelta({100.f, 50.f});
    // Measured from the corner: on an 800 by 600 screen the right edge is at 790, so x is 690 with
    // a width of 100.
    RT(corner)->SetAnchoredPosition({-10.f, -10.f});
    GameObject* bar = MakeUI("Bar", root);  // stretched along the bottom edge
    RT(bar)->SetAnchorMin({0.f, 0.f});
    RT(bar)->SetAnchorMax({1.f, 0.f});
    RT(bar)->SetPivot({0.5f, 0.f});
    // With stretched anchors the delta is added to the parent's width: 800 - 20 = 780.
    RT(bar)->SetSizeDelta({-20.f, 40.f});

    struct Case {
        int w, h;
        Rect corner, bar;
    } cases[] = {
        {800, 600, {690.f, 540.f, 100.f, 50.f}, {10.f, 0.f, 780.f, 40.f}},
        {1600, 1200, {1380.f, 1080.f, 200.f, 100.f}, {20.f, 0.f, 1560.f, 80.f}},
    };
    // The second screen is twice the reference both ways, so offsets and sizes double as well.
    for (const Case& c : cases) {
        Screen::SetResolution(c.w, c.h);
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(RT(corner)->worldRect(), c.corner) << c.w << "x" << c.h;
        EXPECT_EQ(RT(bar)->worldRect(), c.bar) << c.w << "x" << c.h;
    }
    // Width is 2 times the reference and height 1 times; the geometric mean is about 1.41, where a
    // plain average would give 1.5.
    EXPECT_FLOAT_EQ(scaler->ScaleFor({1600.f, 600.f}), std::sqrt(2.f)) << "halfway in log space";
}

TEST_F(LayoutTest, PositionWrittenToTheTransformBecomesTheAnchoredPosition) {
    GameObject* marker = MakeBox("Marker", root, {100.f, 100.f}, {10.f, 10.f});
    marker->transform()->SetPosition({300.f, 200.f, 0.f});
    EXPECT_EQ(RT(marker)->anchoredPosition(), Vector2(300.f, 200.f));
    // A new screen size leaves the marker where it is, because its offset counts from the
    // lower-left corner.
    Screen::SetResolution(1000, 500);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(RT(marker)->worldRect(), Rect(295.f, 195.f, 10.f, 10.f)) << "anchored at the bottom left";
}

TEST_F(LayoutTest, CopiesKeepTheirAnchoredPositionUnderANewParent) {
    GameObject* icon = MakeBox("Icon", root, {100.f, 100.f}, {20.f, 20.f});
    GameObject* panel = MakeBox("Panel", root, {640.f, 360.f}, {200.f, 200.f});
    // The offset (100, 100) is kept, not the place on screen. Panel's corner is at (540, 260), so
    // the copy is centred on (640, 360).
    GameObject* copy = Object::Instantiate(icon, panel->transform());
    ASSERT_NE(dynamic_cast<RectTransform*>(copy->transform()), nullptr);
    EXPECT_EQ(RT(copy)->anchoredPosition(), Vector2(100.f, 100.f));
    rt.RunFrames(1);
    EXPECT_EQ(RT(copy)->worldRect(), Rect(630.f, 350.f, 20.f, 20.f)) << "from the panel's bottom-left corner";
}

TEST_F(LayoutTest, LayoutGroupsPlaceActiveChildren) {
    GameObject* row = MakeBox("Row", root, {640.f, 360.f}, {300.f, 100.f});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->padding = {5, 5, 5, 5};
    h->spacing = 10.f;
    h->childControlWidth = h->childControlHeight = true;
    std::vector<GameObject*> items;
    for (int i = 0; i < 4; ++i) items.push_back(MakeUI("Item" + std::to_string(i), row));
    // Takes no room: three items share 300 - 10 padding - 20 spacing = 270, or 90 each. With a
    // fourth they would be 65 wide.
    items[3]->SetActive(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(RT(items[0])->worldRect(), Rect(495.f, 315.f, 90.f, 90.f));
    EXPECT_EQ(RT(items[2])->worldRect(), Rect(695.f, 315.f, 90.f, 90.f));

    GameObject* grid = MakeBox("Grid", root, {640.f, 360.f}, {200.f, 200.f});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {50.f, 40.f};
    g->spacing = {10.f, 10.f};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(MakeUI("Cell" + std::to_string(i), grid));
    Canvas::ForceUpdateCanvases();
    // Three cells and two gaps take 170 of the 200; a fourth would need 230.
    EXPECT_EQ(g->ColumnCount(4), 3);
    EXPECT_EQ(RT(cells[0])->worldRect(), Rect(540.f, 420.f, 50.f, 40.f));
    // One cell height and one gap lower: 420 - 40 - 10 = 370.
    EXPECT_EQ(RT(cells[3])->worldRect(), Rect(540.f, 370.f, 50.f, 40.f)) << "second row";

    GameObject* column = MakeBox("Column", root, {640.f, 360.f}, {100.f, 300.f});
    auto* v = column->AddComponent<VerticalLayoutGroup>();
    v->childForceExpandHeight = false;
    v->childAlignment = TextAnchor::LowerCenter;
    GameObject* only = MakeUI("Only", column);
    RT(only)->SetSizeDelta({40.f, 20.f});
    Canvas::ForceUpdateCanvases();
    // Keeps its own 40 by 20 size, at the bottom of the column and centred on x 640.
    EXPECT_EQ(RT(only)->worldRect(), Rect(620.f, 210.f, 40.f, 20.f));
}

TEST_F(LayoutTest, ColoursKeepValuesAboveOneUntilDrawn) {
    auto* image = MakeBox("Glow", root, {100.f, 100.f}, {10.f, 10.f})->GetComponent<Image>();
    image->color = Color(2.f, 0.5f, 1.5f, 1.f);
    EXPECT_FLOAT_EQ(image->color.r, 2.f);
    auto items = canvas->DrawList();
    ASSERT_EQ(items.size(), 1u);
    // Only the drawn copy is clamped to 1.
    EXPECT_EQ(items[0].color, Color(1.f, 0.5f, 1.f, 1.f));
}

}  // namespace
