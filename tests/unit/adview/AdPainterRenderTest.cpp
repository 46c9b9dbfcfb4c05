// Every ad format drawn with the real GL renderer offscreen over a plain game
// picture (sky, ground and the crosshair), on a 16:9 and a 20:9 window, with
// pixel probes at the places the layout gives. Each picture is written as a
// PNG for a look: to $RIDGELINE_AD_PREVIEW_DIR when set, else to the build's
// bin folder (ad_preview/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "RectCentre.h"
#include "adview/AdPainter.h"
#include "platform/adsdk/AdPresenter.h"
#include "platform/adsdk/AdUnitTypes.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/FontSet.h"
#include "platform/ui/SpriteLibrary.h"

namespace rl::test {
namespace {

// About 77, 133, 61 in bytes, which passes ground() below: green is over 100 and leads red by 56
// and blue by 72.
constexpr glm::vec4 kGround{0.30f, 0.52f, 0.24f, 1.0f};

std::filesystem::path previewDir() {
    const char* dir = std::getenv("RIDGELINE_AD_PREVIEW_DIR");
    // A variable that is set but empty counts as not set.
    const std::filesystem::path path = dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(RIDGELINE_BIN_DIR) / "ad_preview";
    std::filesystem::create_directories(path);
    return path;
}


// The colour tests take ranges, not exact values, so blending and rounding do not fail a probe.
bool orange(glm::u8vec4 p) { return p.r > 200 && p.g > 110 && p.g < 190 && p.b < 90; }
// Blue has to exceed red, so plain black or dark grey does not pass as navy.
bool darkNavy(glm::u8vec4 p) { return p.r < 50 && p.g < 60 && p.b < 90 && p.b > p.r; }
bool ground(glm::u8vec4 p) { return p.g > 100 && p.g > p.r + 30 && p.g > p.b + 30; }
// Counts near-white pixels, which is how the tests find lettering without reading it. The
// rectangle is cut to whole pixels, without its right and bottom edges. An empty one gives 0, so a
// control that was not laid out fails its "greater than" check.
int brightIn(const Image& img, const Rect& r) {
    int bright = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            const glm::u8vec4 p = img.pixel(x, y);
            bright += p.r > 220 && p.g > 220 && p.b > 220;
        }
    }
    return bright;
}

// The parameter is the window's size in pixels. The window, renderer, sprites and painter are
// built in that order, each needing the ones before it, and taken down in reverse.
class AdPainterRenderTest : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        size = GetParam();
        WindowConfig config;
        config.width = size.x;
        config.height = size.y;
        config.vsync = false;
        config.resizable = false;
        std::string error;
        window = Window::create(config, error);
        // A machine without a usable window or GL skips these tests instead of failing them.
        if (!window) GTEST_SKIP() << error;
        gl = GlRenderer::create(error);
        if (!gl) GTEST_SKIP() << error;
        // Probes use layout coordinates as pixel positions, which holds only when the drawable is
        // exactly the size asked for.
        ASSERT_EQ(window->drawableSize(), size);
        sprites = std::make_unique<ui::SpriteLibrary>(gl.get());
        painter = std::make_unique<app::AdPainter>(*sprites, ui::FontSet::standard());
        // Time then moves only the countdown and progress; an ad does not end by itself under a
        // probe.
        presenter.settings().autoComplete = false;
        presenter.settings().interstitial = {5.0f, 3.0f};
        presenter.settings().rewarded = {15.0f, 0.0f};
    }
    void TearDown() override {
        // TearDown() runs after a skipped SetUp() too, when the sprites may not exist. Textures
        // have to go while the renderer still lives, and the painter before the sprites it refers
        // to.
        if (sprites) sprites->releaseTextures();
        painter.reset();
        sprites.reset();
        gl.reset();
        window.reset();
    }

    // Compared by cross-multiplying integers: 1920 * 9 and 1080 * 16 are both 17280, while 2400 *
    // 9 is 21600.
    const char* aspect() const { return size.x * 9 == size.y * 16 ? "16x9" : "20x9"; }
    app::AdScreenMapping mapping() const { return app::AdScreenMapping(glm::vec2(size)); }

    // The game's picture, then the ads; the picture is written as NAME_ASPECT.png.
    Image render(const std::string& name, const app::AdHit& pressed = {}) {
        FrameSettings settings;
        settings.viewportSize = size;
        gl->beginFrame(settings);
        const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
        // Only the lower 38 percent is painted, from about y 670 of 1080 down; the sky above is
        // what beginFrame() leaves.
        gl->drawQuad({0, h * 0.62f, w, h * 0.38f}, {0, 0, 1, 1}, TextureId{}, kGround);
        if (const ui::Sprite* cross = sprites->get("crosshair")) {
            gl->drawQuad({w * 0.5f - h * 0.06f, h * 0.5f - h * 0.06f, h * 0.12f, h * 0.12f}, cross->uv, cross->texture,
                         glm::vec4(1.0f));
        }
        // The state is read from the presenter at this moment, so a test changes the presenter
        // first and then renders.
        painter->draw(*gl, presenter.describe(), mapping(), pressed);
        gl->endFrame();
        Image pixels = gl->readPixels();
        std::string file = name;
        file.append("_").append(aspect()).append(".png");
        writePng((previewDir() / file).string(), pixels);
        return pixels;
    }
    void put(AdFormat format, HouseAdCard card) {
        FullScreenShow show;
        show.format = format;
        show.card = std::move(card);
        ASSERT_TRUE(presenter.present(std::move(show)));
    }
    // Cuts the fraction off, so a probe lands on the pixel that contains the point.
    glm::u8vec4 at(const Image& img, glm::vec2 p) const { return img.pixel(static_cast<int>(p.x), static_cast<int>(p.y)); }

    glm::ivec2 size{0};
    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> gl;
    std::unique_ptr<ui::SpriteLibrary> sprites;
    std::unique_ptr<app::AdPainter> painter;
    AdPresenter presenter;
    // The tests pick cards by index up to 5, so the standard list needs at least six.
    const std::vector<HouseAdCard> cards = standardHouseAds();
};

TEST_P(AdPainterRenderTest, BannerAndMediumRectangleSitInTheirCornersOverTheGame) {
    const int banner = presenter.showOverlay(AdNetwork::First, AdFormat::Banner,
                                             placeOnScreen(AdSize::banner(), AdPosition::TopRight), cards[0]);
    presenter.showOverlay(AdNetwork::First, AdFormat::MediumRectangle,
                          placeOnScreen(AdSize::mediumRectangle(), AdPosition::BottomRight), cards[1], true);
    // Overlays are described in the order they were shown, so index 0 is the banner and 1 the
    // medium rectangle.
    const Image img = render("overlays");
    const AdScreen screen = presenter.describe();
    const app::AdOverlayLayout b = app::layoutOverlay(screen.overlays[0], mapping());
    const app::AdOverlayLayout m = app::layoutOverlay(screen.overlays[1], mapping());
    // Probe offsets are in reference pixels and scaled by this, so they stay on the same part of
    // the ad at another window size.
    const float s = mapping().scale();

    // The banner reaches the window's right edge; left of it is the game's sky.
    EXPECT_NEAR(b.frame.x + b.frame.width, static_cast<float>(size.x), 0.5f);
    EXPECT_TRUE(darkNavy(at(img, {b.title.x + b.title.width - 2 * s, b.frame.y + 2 * s}))) << "banner panel";
    // Probes a button near its left edge, clear of the label in the middle.
    EXPECT_TRUE(orange(at(img, {b.callToAction.x + 3 * s, centre(b.callToAction).y}))) << "banner button";
    EXPECT_GT(brightIn(img, b.title), 20) << "banner title";
    const glm::u8vec4 sky = at(img, {b.frame.x - 8 * s, b.frame.y + 20 * s});
    EXPECT_FALSE(darkNavy(sky));
    EXPECT_GT(sky.b, 120) << "the sky beside the banner";

    // The medium rectangle: its button across the bottom, the ground beside it.
    EXPECT_NEAR(m.frame.y + m.frame.height, static_cast<float>(size.y), 0.5f);
    EXPECT_TRUE(orange(at(img, {m.callToAction.x + 10 * s, centre(m.callToAction).y + 6 * s}))) << "mrec button";
    EXPECT_GT(brightIn(img, m.title), 40) << "mrec title";
    EXPECT_TRUE(ground(at(img, {m.frame.x - 8 * s, m.frame.y + 100 * s})));

    // Pushed in while pressed: the banner's button darkens.
    const glm::u8vec4 up = at(img, {b.callToAction.x + 3 * s, centre(b.callToAction).y});
    // The hit names the banner by the number showOverlay() returned, so only that overlay is drawn
    // pressed.
    const Image held = render("overlays_pressed", {app::AdTarget::Overlay, banner});
    const glm::u8vec4 down = at(held, {b.callToAction.x + 3 * s, centre(b.callToAction).y + 1 * s});
    // Red has to drop by more than 20 of 255. The bytes are widened to int before adding, so the
    // sum cannot wrap.
    EXPECT_LT(down.r + 20, up.r);
}

TEST_P(AdPainterRenderTest, InterstitialCoversTheGameShowsItsCountdownThenItsCloseButton) {
    // The banner stays up underneath, so the picture holds an overlay and a full-screen ad at
    // once.
    presenter.showOverlay(AdNetwork::First, AdFormat::Banner, placeOnScreen(AdSize::banner(), AdPosition::TopRight),
                          cards[0]);
    put(AdFormat::Interstitial, cards[1]); // the longest title of the catalog
    // One second into a wait of three: the countdown is still drawn.
    presenter.advance(1.0f);
    Image img = render("interstitial_countdown");
    app::AdFullScreenLayout l = app::layoutFullScreen(*presenter.describe().fullScreen, mapping());

    // The ground and the banner are dimmed away; the card's button is the game's orange.
    EXPECT_TRUE(darkNavy(at(img, {4, static_cast<float>(size.y) - 20}))) << "backdrop over the ground";
    EXPECT_TRUE(orange(at(img, {l.callToAction.x + 20 * mapping().scale(), centre(l.callToAction).y + 12})));
    EXPECT_GT(brightIn(img, l.title), 500) << "title";
    EXPECT_GT(brightIn(img, l.countdown), 30) << "the countdown's number";
    EXPECT_TRUE(orange(at(img, {l.badge.x + 6, centre(l.badge).y}))) << "the Ad badge";

    // Brings the total to exactly 3 s, when the close button takes the countdown's place.
    presenter.advance(2.0f);
    img = render("interstitial_closable");
    // The layout has to be taken again: the earlier one has an empty close rectangle.
    l = app::layoutFullScreen(*presenter.describe().fullScreen, mapping());
    ASSERT_GT(l.close.width, 0.0f);
    EXPECT_GT(brightIn(img, l.close), 200) << "the close button's icon and label";
    EXPECT_TRUE(darkNavy(at(img, {l.close.x + l.close.width - 8, centre(l.close).y})));
}

TEST_P(AdPainterRenderTest, RewardedShowsItsProgressAndTheRewardOnceEarned) {
    put(AdFormat::Rewarded, cards[3]);
    // Half of the 15 s. On the 1920 window the bar's filled part ends at x 960, between the probes
    // at 864 and 1056.
    presenter.advance(7.5f);
    Image img = render("rewarded");
    const app::AdFullScreenLayout l = app::layoutFullScreen(*presenter.describe().fullScreen, mapping());
    const float y = centre(l.progress).y;
    EXPECT_TRUE(orange(at(img, {l.progress.width * 0.45f, y}))) << "half of the video has run";
    EXPECT_FALSE(orange(at(img, {l.progress.width * 0.55f, y})));
    // The rewarded wait is 0, so skipping is offered from the start.
    EXPECT_GT(brightIn(img, l.close), 100) << "the skip button";

    // Grants the reward directly, without running the remaining 7.5 s.
    presenter.earn();
    img = render("rewarded_earned");
    const Rect status = app::layoutFullScreen(*presenter.describe().fullScreen, mapping()).status;
    // Counts along the single pixel row through the middle of the status text. The few pixels
    // asked for are enough, as a row crosses only thin strokes.
    int green = 0;
    for (int x = static_cast<int>(status.x); x < static_cast<int>(status.x + status.width); ++x) {
        const glm::u8vec4 p = img.pixel(x, static_cast<int>(centre(status).y));
        green += p.g > 150 && p.g > p.r + 60 && p.g > p.b + 40;
    }
    EXPECT_GT(green, 5) << "'Reward earned' in green";
}

TEST_P(AdPainterRenderTest, AppOpenOffersTheWayBackToTheGameAlongTheBottom) {
    put(AdFormat::AppOpen, cards[5]);
    // Rendered without advancing time, as the way back is there at once.
    const Image img = render("app_open");
    const app::AdFullScreenLayout l = app::layoutFullScreen(*presenter.describe().fullScreen, mapping());
    const glm::u8vec4 button = at(img, {l.close.x + 12 * mapping().scale(), centre(l.close).y + 10});
    EXPECT_GT(button.g, button.r + 60) << "the green continue button";
    EXPECT_GT(brightIn(img, l.close), 200);
    // One pixel below the bar's top edge, where the accent line runs.
    EXPECT_TRUE(orange(at(img, {static_cast<float>(size.x) * 0.5f, l.bottomBar.y + 1}))) << "the bar's accent line";
}

// The generated names become part of the test names, where the library wants them unique and
// without punctuation, so "16x9" and not "16:9".
INSTANTIATE_TEST_SUITE_P(WindowShapes, AdPainterRenderTest, ::testing::Values(glm::ivec2(1920, 1080), glm::ivec2(2400, 1080)),
                         [](const auto& info) { return info.param.x == 1920 ? std::string("16x9") : std::string("20x9"); });

} // namespace
} // namespace rl::test
