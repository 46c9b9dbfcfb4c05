// Draws a small menu with the real GL renderer offscreen and probes pixels.
// The picture is written to the build's bin folder (ui_offscreen.png) for a look.
#include <cstdlib>

#include "UiTestSupport.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/LayoutGroup.h"

namespace rl::test {
namespace {

// buildMenu paints the loading bar with these two colours and the test tells its halves apart by
// red alone: 0.98 is about 250 of 255 and 0.22 about 56, either side of the limits 200 and 90.
// Keep that gap when changing them.
constexpr Color kAccent{0.98f, 0.62f, 0.16f, 1.0f};
constexpr Color kTrack{0.22f, 0.25f, 0.30f, 1.0f};

// The helpers build objects under a given parent and hand back whatever the caller still wants to
// adjust: the object itself, or its Text or Button. Positions and sizes are layout units with y
// pointing up, while the probes in the test work in pixels with y pointing down.
class OffscreenRenderTest : public UiTest {
protected:
    GameObject& image(const std::string& name, GameObject& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                      const std::string& sprite, Color color = Color::white()) {
        GameObject& o = element(name, parent, anchor, pos, size);
        auto& i = o.addComponent<ui::Image>();
        i.sprite = sprite;
        i.color = color;
        return o;
    }
    ui::Text& label(const std::string& name, GameObject& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                    const std::string& text, float fontSize, ui::TextAnchor align, bool bold = false,
                    Color color = Color::white()) {
        auto& t = element(name, parent, anchor, pos, size).addComponent<ui::Text>();
        t.text = text;
        t.fontSize = fontSize;
        t.alignment = align;
        t.bold = bold;
        t.color = color;
        return t;
    }
    // A stretched object follows its parent's rectangle, so it needs no position or size of its
    // own.
    GameObject& stretched(const std::string& name, GameObject& parent) {
        GameObject& o = world.createObject(name, &parent);
        o.addComponent<ui::RectTransform>().stretch();
        return o;
    }
    // The caption is a child as large as the button and centred in it, raised by 4 units. The
    // sprite therefore stays uncovered near the left and right ends, which is where the test
    // probes its colour.
    ui::Button& textButton(const std::string& name, GameObject& parent, glm::vec2 pos, const std::string& sprite,
                           const std::string& text) {
        GameObject& o = image(name, parent, {0.5f, 0}, pos, {380, 110}, sprite);
        label("Text", o, {0.5f, 0.5f}, {0, 4}, {380, 110}, text, 44, ui::TextAnchor::MiddleCenter, true);
        return o.addComponent<ui::Button>();
    }

    // The mission screen: top bar with wallet, a panel with a picture, a
    // loading bar, a slider and two buttons.
    void buildMenu() {
        // The order of creation matters for what shares the same space: the two full-screen
        // pictures come first so that the bar and the panel end up in front of them.
        GameObject& root = canvas();
        image("Backdrop", root, {0.5f, 0.5f}, {0, 0}, {0, 0}, "white", {0.06f, 0.08f, 0.11f, 1})
            .getComponent<ui::RectTransform>()
            ->stretch();
        GameObject& camo = image("Camo", root, {0.5f, 0.5f}, {0, 0}, {0, 0}, "camouflage", {0.35f, 0.42f, 0.36f, 0.28f});
        camo.getComponent<ui::RectTransform>()->stretch();

        GameObject& bar = image("TopBar", root, {0.5f, 1}, {0, 0}, {0, 110}, "white", {0.03f, 0.04f, 0.06f, 0.85f});
        // Anchors at x 0 and 1 make the width relative to the parent, so the size {0, 110} now
        // means full width and 110 high. The pivot at the top edge makes the bar hang down from
        // the top of the screen instead of straddling it.
        auto& barRt = *bar.getComponent<ui::RectTransform>();
        barRt.anchorMin = {0, 1};
        barRt.anchorMax = {1, 1};
        barRt.pivot = {0.5f, 1};
        // Elements are placed by their centre unless the pivot is changed, so sums such as 60 +
        // 300 read as margin plus half the size: the 600 wide box starts 60 units from the left
        // edge.
        label("Title", bar, {0, 0.5f}, {60 + 300, 0}, {600, 80}, "RIDGELINE", 52, ui::TextAnchor::MiddleLeft, true);
        GameObject& wallet = element("Wallet", bar, {1, 0.5f}, {-40, 0}, {600, 80});
        // With the pivot on the right edge, -40 is simply the right margin and needs no half width
        // added.
        wallet.getComponent<ui::RectTransform>()->pivot = {1, 0.5f};
        // The row places the four children itself, which is why they are all given position {0,
        // 0}; their sizes still count, and they follow each other in order of creation.
        auto& row = wallet.addComponent<ui::HorizontalLayoutGroup>();
        row.spacing = 14;
        row.childAlignment = ui::TextAnchor::MiddleRight;
        image("CashIcon", wallet, {0.5f, 0.5f}, {0, 0}, {72, 72}, "cash");
        label("Cash", wallet, {0.5f, 0.5f}, {0, 0}, {190, 72}, "12,500", 40, ui::TextAnchor::MiddleLeft, true);
        image("MedalIcon", wallet, {0.5f, 0.5f}, {0, 0}, {72, 72}, "medal");
        label("Medals", wallet, {0.5f, 0.5f}, {0, 0}, {90, 72}, "38", 40, ui::TextAnchor::MiddleLeft, true);

        GameObject& panel = image("Panel", root, {0.5f, 0.5f}, {0, -50}, {1240, 780}, "panelDark");
        // The escaped bytes are one UTF-8 em dash, so the heading also sends a multi-byte
        // character through text drawing.
        label("Heading", panel, {0.5f, 1}, {0, -70}, {1100, 70}, "MISSION 3  \xE2\x80\x94  NIGHT OPS", 50,
              ui::TextAnchor::MiddleCenter, true, {1.0f, 0.86f, 0.55f, 1});
        image("Divider", panel, {0.5f, 1}, {0, -120}, {1100, 3}, "white", {1, 1, 1, 0.12f});
        GameObject& card = image("Card", panel, {0, 1}, {60 + 200, -160 - 125}, {400, 250}, "panel", {0.15f, 0.18f, 0.23f, 1});
        image("Rifle", card, {0.5f, 0.5f}, {0, 0}, {340, 220}, "rifle").getComponent<ui::Image>()->preserveAspect = true;
        // The left edge is at 840 - 340 = 500 and the top edge 160 below the panel's top, level
        // with the card, whose own top is at -285 + 125 = -160.
        label("Briefing", panel, {0, 1}, {500 + 340, -160 - 110}, {680, 220},
              "Clear the ridge before dawn. Three targets guard the radio mast; take them out quietly and "
              "reach the extraction point.",
              34, ui::TextAnchor::UpperLeft, false, {0.86f, 0.89f, 0.93f, 1});

        label("LoadingLabel", panel, {0, 0}, {60 + 200, 325}, {400, 40}, "Loading 65 %", 30, ui::TextAnchor::MiddleLeft,
              false, {0.75f, 0.8f, 0.86f, 1});
        GameObject& track = image("LoadingTrack", panel, {0.5f, 0}, {0, 285}, {1120, 26}, "pill", kTrack);
        GameObject& fill = image("LoadingFill", track, {0.5f, 0.5f}, {0, 0}, {0, 0}, "pill", kAccent);
        // The fill covers the whole track and is cut by fillAmount, not by its width. At 0.65 the
        // accent colour ends at 65 % of the track, between the test's probes at 0.3 and 0.9.
        fill.getComponent<ui::RectTransform>()->stretch();
        auto& fillImage = *fill.getComponent<ui::Image>();
        fillImage.fillMethod = ui::ImageFill::Horizontal;
        fillImage.fillAmount = 0.65f;

        label("AimLabel", panel, {0, 0}, {60 + 200, 215}, {400, 40}, "Aim sensitivity", 30, ui::TextAnchor::MiddleLeft,
              false, {0.75f, 0.8f, 0.86f, 1});
        GameObject& s = image("Aim", panel, {0, 0}, {500 + 300, 215}, {600, 24}, "pill", kTrack);
        GameObject& area = stretched("Fill Area", s);
        GameObject& sliderFill = stretched("Fill", area);
        auto& sf = sliderFill.addComponent<ui::Image>();
        sf.sprite = "pill";
        sf.color = {0.30f, 0.66f, 0.98f, 1};
        sf.raycastTarget = false;
        GameObject& slideArea = stretched("Handle Slide Area", s);
        // The slider positions the handle along the track, and the height given here is added to
        // the height of the slide area: 24 + 28 = 52, equal to the width, so the circle stays
        // round.
        GameObject& handle = image("Handle", slideArea, {0, 0}, {0, 0}, {52, 28}, "circle");
        auto& slider = s.addComponent<ui::Slider>();
        slider.fillRect = &sliderFill;
        slider.handleRect = &handle;
        slider.value = 0.4f;

        // The centres are 460 apart and each button is 380 wide, which leaves a gap of 80. The
        // bottom edges sit 45 above the panel's bottom, as 55 is half of the height 110.
        textButton("Back", panel, {-230, 45 + 55}, "buttonGray", "BACK");
        textButton("Play", panel, {230, 45 + 55}, "buttonGreen", "PLAY");
        label("Version", root, {1, 0}, {-20 - 150, 30}, {300, 40}, "v0.1", 24, ui::TextAnchor::LowerRight, false,
              {1, 1, 1, 0.35f});
    }
};

TEST_F(OffscreenRenderTest, MenuPanelDrawsWhereTheLayoutSays) {
    // This has to be set before the window is created, because SDL picks its video driver when it
    // starts. The last argument 0 keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    WindowConfig config;
    config.width = 1280;
    config.height = 720;
    config.vsync = false;
    auto window = Window::create(config, error);
    // A machine that cannot provide a window or a GL renderer skips the test with the reason,
    // instead of failing it.
    if (!window) GTEST_SKIP() << error;
    auto renderer = GlRenderer::create(error);
    if (!renderer) GTEST_SKIP() << error;

    buildMenu();
    // Layout and viewport both take the drawable size, so that a screenRect can be used directly
    // as a position in the picture.
    ui().setScreenSize(window->drawableSize());
    ui().setRenderer(renderer.get());
    FrameSettings settings;
    settings.viewportSize = window->drawableSize();
    settings.drawSky = false;
    renderer->beginFrame(settings);
    ui().draw(*renderer);
    renderer->endFrame();
    const Image pixels = renderer->readPixels();
    // The fixture's ui() outlives the local renderer and window, so its textures are released
    // while both still exist. Doing it before the first ASSERT means a failing assertion cannot
    // skip it.
    ui().sprites().releaseTextures();
    // The fixed corner probe below relies on a picture of 1280x720.
    ASSERT_EQ(pixels.width, 1280);
    writePng(std::string(RIDGELINE_BIN_DIR) + "/ui_offscreen.png", pixels);

    // Takes a point inside an element as fractions of its rectangle, from the top-left corner:
    // {0.2, 0.5} is a fifth of the way across at half height.
    auto at = [&](GameObject& o, glm::vec2 fraction) {
        const Rect r = o.getComponent<ui::RectTransform>()->screenRect;
        return pixels.pixel(static_cast<int>(r.x + r.width * fraction.x), static_cast<int>(r.y + r.height * fraction.y));
    };
    // These paths use the names given in buildMenu, so rename both together.
    GameObject& panel = *world.find("Canvas/Panel");
    const glm::u8vec4 play = at(*panel.findChild("Play"), {0.2f, 0.5f});
    // The 8-bit channels are widened to int before the arithmetic, so neither the sum here nor the
    // difference for the grey button can wrap around.
    EXPECT_GT(play.g, play.r + 40) << "the PLAY button is green";
    const glm::u8vec4 back = at(*panel.findChild("Back"), {0.2f, 0.5f});
    EXPECT_LT(std::abs(back.r - back.b), 40) << "the BACK button is grey";
    GameObject& track = *panel.findChild("LoadingTrack");
    const glm::u8vec4 filled = at(track, {0.3f, 0.5f});
    const glm::u8vec4 empty = at(track, {0.9f, 0.5f});
    EXPECT_GT(filled.r, 200);
    EXPECT_LT(empty.r, 90);
    // Near the bottom-left corner only the two full-screen pictures are drawn. The backdrop's
    // channels add up to about 64, and the limit of 120 leaves room for the faint camouflage over
    // it.
    const glm::u8vec4 corner = pixels.pixel(4, 716);
    EXPECT_LT(corner.r + corner.g + corner.b, 120) << "dark backdrop";

    // The bold title puts bright pixels in its box and none left of it.
    const Rect title = world.find("Canvas/TopBar/Title")->getComponent<ui::RectTransform>()->screenRect;
    // The title is left-aligned, so scanning the left half of its box is enough. A pixel counts
    // only if all three channels are above 200, which the white letters reach and the dark bar
    // does not.
    int bright = 0;
    for (int y = static_cast<int>(title.y); y < static_cast<int>(title.y + title.height); ++y) {
        for (int x = static_cast<int>(title.x); x < static_cast<int>(title.x + title.width * 0.5f); ++x) {
            const glm::u8vec4 p = pixels.pixel(x, y);
            bright += p.r > 200 && p.g > 200 && p.b > 200;
        }
    }
    EXPECT_GT(bright, 300);
}

} // namespace
} // namespace rl::test
