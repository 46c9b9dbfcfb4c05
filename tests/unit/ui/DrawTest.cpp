/*
 * Checks what the UI sends to the renderer: the drawing tests set up elements, draw a frame into a
 * RecordingRenderer and inspect the recorded calls, their order, rectangles, texture coordinates,
 * colours and text sizes. drawFrame() starts a new recording and hands back the renderer's own
 * list by reference, so a result must be read before the next frame is drawn. Expected rectangles
 * are in screen units with y down and the canvas centre at 960, 540. Some tests call text
 * measuring, sprite sizing or quad clipping directly instead.
 */
#include <gmock/gmock.h>

#include "UiTestSupport.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/FontSet.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SpriteCatalog.h"
#include "platform/ui/UiDrawer.h"

namespace rl::test {
namespace {

using Call = RecordingRenderer::Call;

std::string str(const Rect& r) { return testing::PrintToString(std::vector<float>{r.x, r.y, r.width, r.height}); }

class DrawTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = &canvas();
        ui().setRenderer(&renderer);
    }
    const std::vector<Call>& drawFrame() {
        renderer.beginFrame({});
        ui().draw(renderer);
        return renderer.calls;
    }
    ui::Image& image(const std::string& name, glm::vec2 size, const std::string& sprite = "") {
        auto& i = element(name, *root, {0.5f, 0.5f}, {0, 0}, size).addComponent<ui::Image>();
        i.sprite = sprite;
        return i;
    }
    RecordingRenderer renderer;
    GameObject* root = nullptr;
};

TEST_F(DrawTest, FillMethodsCutTheRectAndTheTextureTogether) {
    struct Case {
        ui::ImageFill method;
        int origin;
        Call::Kind kind;
        Rect rect;
        Rect uv;
    };
    // A 200x100 image at the centre: screen rect 860, 490, 200, 100; fill 0.25.
    const Case cases[] = {
        {ui::ImageFill::None, 0, Call::Quad, {860, 490, 200, 100}, {0, 0, 1, 1}},
        {ui::ImageFill::Horizontal, 0, Call::Quad, {860, 490, 50, 100}, {0, 0, 0.25f, 1}},
        {ui::ImageFill::Horizontal, 1, Call::Quad, {1010, 490, 50, 100}, {0.75f, 0, 0.25f, 1}},
        {ui::ImageFill::Vertical, 0, Call::Quad, {860, 565, 200, 25}, {0, 0.75f, 1, 0.25f}},
        {ui::ImageFill::Vertical, 1, Call::Quad, {860, 490, 200, 25}, {0, 0, 1, 0.25f}},
        {ui::ImageFill::Radial360, 0, Call::FilledImage, {860, 490, 200, 100}, {0, 0, 1, 1}},
    };
    // A quarter of the 200 width is 50. Horizontal origin 1 fills from the right: 860 + 150 =
    // 1010, with u from 0.75. Vertical origin 0 fills from the bottom, hence y is 490 + 75 = 565.
    ui::Image& bar = image("Bar", {200, 100}, "white");
    bar.fillAmount = 0.25f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " origin " << c.origin);
        bar.fillMethod = c.method;
        bar.fillOrigin = c.origin;
        const auto& calls = drawFrame();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].kind, c.kind);
        EXPECT_EQ(str(calls[0].rect), str(c.rect));
        EXPECT_EQ(str(calls[0].uv), str(c.uv));
        // The radial fill is not cut here: the full rectangle goes to the renderer together with
        // the method and the amount.
        if (c.kind == Call::FilledImage) {
            EXPECT_EQ(calls[0].method, FillMethod::Radial360);
            EXPECT_FLOAT_EQ(calls[0].amount, 0.25f);
        }
    }
    bar.fillMethod = ui::ImageFill::Horizontal;
    bar.fillAmount = -1.0f; // clamped: nothing to draw
    EXPECT_TRUE(drawFrame().empty());
    bar.fillAmount = 3.0f;
    EXPECT_EQ(str(drawFrame().at(0).rect), str({860, 490, 200, 100}));
}

TEST_F(DrawTest, BorderedSpritesStretchAsNineSlices) {
    // One border value stands for all four sides, so the expectations below hold only while the
    // panel's borders are equal.
    const float border = ui::SpriteCatalog::instance().find("panel")->border.left; // 18 of 64
    image("Panel", {300, 200}, "panel");
    const auto& calls = drawFrame();
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(str(calls[0].rect), str({810, 440, border, border}));
    // With a border of 18 the middle piece is 828, 458, 264, 164. Its part of the texture starts
    // at 18 / 64 = 0.28125 and is 1 - 36 / 64 = 0.4375 wide.
    EXPECT_EQ(str(calls[4].rect), str({810 + border, 440 + border, 300 - 2 * border, 200 - 2 * border}));
    EXPECT_EQ(str(calls[4].uv), str({border / 64, border / 64, 1 - 2 * border / 64, 1 - 2 * border / 64}));
    EXPECT_EQ(str(calls[8].rect), str({1110 - border, 640 - border, border, border}));

    // Too small for its borders: they shrink together, the middle vanishes.
    root->findChild("Panel")->getComponent<ui::RectTransform>()->sizeDelta = {20, 20};
    const auto& small = drawFrame();
    // Two borders of 18 need 36 but only 20 is there, so each becomes 10. Nothing is left between
    // them, and of the nine pieces just the four corners remain.
    ASSERT_EQ(small.size(), 4u);
    EXPECT_EQ(str(small[0].rect), str({950, 530, 10, 10}));
}

TEST_F(DrawTest, UnknownSpritesAreLoggedOnceAndDrawnPlain) {
    // The log is a shared instance, so older entries must go before a count of one means anything.
    DebugLog::instance().clear();
    image("Mystery", {50, 50}, "no-such-sprite").color = {1, 0, 0, 1};
    // Drawn twice on purpose: the second frame must show the image again but not log again.
    drawFrame();
    const auto& calls = drawFrame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].texture.valid());
    EXPECT_EQ(calls[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(DebugLog::instance().countContaining("no-such-sprite"), 1u);
}

TEST_F(DrawTest, DrawOrderIsHierarchyOrderThenCanvasSortingOrder) {
    GameObject& top = canvas("Top", 3);
    auto label = [&](GameObject& parent, const std::string& text) {
        element(text, parent, {0.5f, 0.5f}, {0, 0}, {300, 60}).addComponent<ui::Text>().text = text;
    };
    // Added first but drawn last, because its canvas sorts above the root canvas.
    label(top, "popup");
    label(*root, "first");
    GameObject& panel = element("Panel", *root, {0.5f, 0.5f}, {0, 0}, {300, 300});
    // Panel has no Image, so it makes no call of its own. "nested" comes between "first" and
    // "last" because a subtree is finished before the next sibling starts.
    label(panel, "nested");
    label(*root, "last");
    GameObject& faded = element("Faded", *root, {0.5f, 0.5f}, {0, 0}, {300, 60});
    faded.addComponent<ui::CanvasGroup>().alpha = 0.5f;
    label(faded, "half");
    std::vector<std::string> texts;
    float halfAlpha = 0.0f;
    for (const Call& c : drawFrame()) {
        texts.push_back(c.text);
        if (c.text == "half") halfAlpha = c.color.a;
    }
    EXPECT_THAT(texts, testing::ElementsAre("first", "nested", "last", "half", "popup"));
    EXPECT_FLOAT_EQ(halfAlpha, 0.5f);
}

TEST_F(DrawTest, ScrollViewportClipsQuadsAndLines) {
    GameObject& view = element("View", *root, {0.5f, 0.5f}, {0, 0}, {400, 200}); // screen y 440..640
    GameObject& content = element("Content", view, {0.5f, 1}, {0, 0}, {400, 1000});
    content.getComponent<ui::RectTransform>()->pivot = {0.5f, 1};
    view.addComponent<ui::ScrollRect>().content = &content;
    // An image straddling the bottom edge: half of it shows, with half of its texture.
    GameObject& pic = element("Pic", content, {0.5f, 1}, {0, -200}, {100, 100});
    // The picture is centred at 440 + 200 = 640, the viewport's bottom edge, and spans 590 to 690;
    // the 50 units above the edge are kept.
    pic.addComponent<ui::Image>().sprite = "white";
    // Five lines of text from the viewport's top, 40 units a line: the lines in the view are drawn.
    GameObject& words = element("Words", content, {0.5f, 1}, {0, 0}, {400, 500});
    words.getComponent<ui::RectTransform>()->pivot = {0.5f, 1};
    auto& text = words.addComponent<ui::Text>();
    text.text = "one\ntwo\nthree\nfour\nfive\nsix\nseven";
    text.fontSize = 40;

    std::vector<std::string> lines;
    const Call* quad = nullptr;
    for (const Call& c : drawFrame()) {
        if (c.kind == Call::Text) lines.push_back(c.text);
        if (c.kind == Call::Quad) quad = &c;
    }
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(str(quad->rect), str({910, 590, 100, 50}));
    EXPECT_EQ(str(quad->uv), str({0, 0, 1, 0.5f}));
    const float lineHeight = ui::FontSet::standard().regular()->lineHeight(40);
    // Adding 0.5 before the floor counts a cut line when at least half of it shows. A line height
    // of 44 would give 4.55 + 0.5, so 5 lines; 48 would give 4.17 + 0.5, so 4.
    const int visible = static_cast<int>(std::floor(200 / lineHeight + 0.5f));
    ASSERT_GE(lines.size(), 1u);
    EXPECT_EQ(lines.front(), "one");
    EXPECT_EQ(static_cast<int>(lines.size()), visible);
}

TEST_F(DrawTest, FittedLabelsTakeTheMeasuredSizeAndBestFitPicksTheLargestThatFits) {
    const Font& font = *ui::FontSet::standard().regular();
    GameObject& o = element("Title", *root, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& title = o.addComponent<ui::Text>();
    title.text = "Sniper Rifle \xE2\x80\x94 Level 12"; // with an em dash
    title.fontSize = 48;
    auto& fitter = o.addComponent<ui::ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = ui::FitMode::PreferredSize;
    ui().layout();
    const TextMetrics one = font.measure(title.text, 48);
    // The anchors meet at one point, so sizeDelta is the element's full size, and the fitter has
    // written the measured size over the initial 10x10.
    EXPECT_EQ(o.getComponent<ui::RectTransform>()->sizeDelta, glm::vec2(one.width, one.height));
    EXPECT_EQ(one.lineCount, 1);

    // Only the height fitted: wraps at the element's width.
    fitter.horizontalFit = ui::FitMode::Unconstrained;
    // 60% of the one-line width cannot hold the text on one line, so it must wrap. The fitted
    // height is then compared with a layout built at this same width.
    o.getComponent<ui::RectTransform>()->sizeDelta.x = one.width * 0.6f;
    ui().layout();
    TextLayout layout;
    layout.build(font, title.text, 48, one.width * 0.6f);
    EXPECT_GE(layout.metrics().lineCount, 2);
    EXPECT_FLOAT_EQ(o.getComponent<ui::RectTransform>()->sizeDelta.y, layout.metrics().height);

}

TEST_F(DrawTest, BestFitPicksTheLargestSizeThatFits) {
    const Font& font = *ui::FontSet::standard().regular();
    GameObject& o = element("Label", *root, {0.5f, 0.5f}, {0, 0}, {300, 60});
    auto& label = o.addComponent<ui::Text>();
    label.text = "Claim reward";
    label.bestFit = true;
    label.minSize = 10;
    label.maxSize = 80;
    const float size = label.sizeFor(font, {300, 60});
    auto fits = [&](float s) {
        const TextMetrics m = font.measure(label.text, s, 300);
        return m.width <= 300 && m.height <= 60;
    };
    EXPECT_TRUE(fits(size));
    // Together with the line above, this pins the size to within one unit of the largest that
    // fits; the next check rules out the fallback to the minimum.
    EXPECT_FALSE(fits(size + 1));
    EXPECT_GT(size, 10.0f);
    EXPECT_EQ(label.sizeFor(font, {1, 1}), 10.0f) << "nothing fits: the smallest allowed";
    const auto& calls = drawFrame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0].pixelSize, size);
}

TEST_F(UiTest, SetNativeSizeUsesTheSpriteSize) {
    GameObject& root = canvas();
    GameObject& o = element("Icon", root, {0.2f, 0.5f}, {0, 0}, {10, 10});
    // Anchors that are apart stretch the element: here 0.6 of the parent's width is added to
    // sizeDelta. SetNativeSize() has to bring them together so that sizeDelta alone is the size.
    o.getComponent<ui::RectTransform>()->anchorMax = {0.8f, 0.5f};
    auto& icon = o.addComponent<ui::Image>();
    icon.sprite = "rifle";
    icon.SetNativeSize();
    const auto& rt = *o.getComponent<ui::RectTransform>();
    EXPECT_EQ(rt.sizeDelta, ui::SpriteCatalog::instance().find("rifle")->size);
    EXPECT_EQ(rt.anchorMax, rt.anchorMin);
}

TEST(SpriteCatalog, GeneratedSpritesHaveTheirDeclaredSizeAndRoomForTheirBorders) {
    ui::SpriteCatalog& catalog = ui::SpriteCatalog::instance();
    for (const std::string& name : catalog.names()) {
        SCOPED_TRACE(name);
        const ui::SpriteInfo& info = *catalog.find(name);
        if (info.plainWhite) continue;
        const rl::Image& pixels = catalog.pixels(name);
        EXPECT_EQ(glm::vec2(pixels.width, pixels.height), info.size);
        EXPECT_LE(info.border.left + info.border.right, info.size.x);
        EXPECT_LE(info.border.top + info.border.bottom, info.size.y);
    }
}

TEST(ClipQuad, CutsTextureCoordinatesInProportion) {
    Rect r, uv;
    // The clip keeps x 25 to 100 and y 0 to 20. A quarter is cut off the left, so u starts at 0.5
    // + 0.25 * 0.5 = 0.625 and is 0.75 * 0.5 = 0.375 wide; the v extent is 20 / 50 * 0.5 = 0.2.
    ASSERT_TRUE(ui::clipQuad({0, 0, 100, 50}, {0.5f, 0.5f, 0.5f, 0.5f}, {25, -10, 100, 30}, r, uv));
    EXPECT_EQ(str(r), str({25, 0, 75, 20}));
    EXPECT_EQ(str(uv), str({0.625f, 0.5f, 0.375f, 0.2f}));
    EXPECT_FALSE(ui::clipQuad({0, 0, 100, 50}, {0, 0, 1, 1}, {200, 0, 10, 10}, r, uv));
}

} // namespace
} // namespace rl::test
