/*
 * Turns the presenter's ad panels into quads and text on the renderer. draw() stores the renderer,
 * mapping and scale, then paints the overlays and after them the full-screen ad; each panel gets
 * its rectangles from the layout functions and is painted back to front through fill(), sprite()
 * and label(). Those helpers use the stored pointers, so they work only while draw() runs. Sizes
 * are written in reference units and multiplied by the scale, and optional parts such as the close
 * button or countdown are recognised by their rectangles being empty or not.
 */
#include "adview/AdPainter.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "adview/AdArt.h"
#include "platform/ui/FontSet.h"
#include "platform/ui/NineSlice.h"
#include "platform/ui/SpriteLibrary.h"

namespace rl::app {
namespace {

constexpr Rect kFullUv{0.0f, 0.0f, 1.0f, 1.0f};

// The game's colours (the menu's panels and pop-ups).
constexpr glm::vec4 kNavy{0.075f, 0.133f, 0.247f, 1.0f};      // #13223F
constexpr glm::vec4 kDeepNavy{0.039f, 0.078f, 0.157f, 1.0f};  // #0A1428
constexpr glm::vec4 kAccent{0.980f, 0.620f, 0.165f, 1.0f};    // #FA9E2A
constexpr glm::vec4 kMuted{0.686f, 0.753f, 0.859f, 1.0f};     // #AFC0DB
constexpr glm::vec4 kGreen{0.235f, 0.796f, 0.431f, 1.0f};     // #3CCB6E
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

glm::vec4 alpha(glm::vec4 c, float a) { return {c.r, c.g, c.b, a}; }
glm::vec4 darker(glm::vec4 c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A negative `by` shrinks the rect on all four sides. A small rect can end up with a negative
// size, which empty() catches before anything is drawn.
Rect grow(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
Rect moved(const Rect& r, float dx, float dy) { return {r.x + dx, r.y + dy, r.width, r.height}; }
// The result may be larger than `r`, in which case it sticks out evenly on both sides, as the glow
// behind the full-screen card does.
Rect centredIn(const Rect& r, float w, float h) { return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h}; }
bool empty(const Rect& r) { return r.width <= 0.0f || r.height <= 0.0f; }

// The half pixel of slack keeps rounding from shrinking a label whose box was sized from its own
// measured width.
bool fits(const Font& font, std::string_view text, float size, const Rect& box, bool wrap) {
    const TextMetrics m = font.measure(text, size, wrap ? box.width : 0.0f);
    return m.width <= box.width + 0.5f && m.height <= box.height + 0.5f;
}

// The results are views into `text`, so the caller's characters must outlive them. Only spaces
// separate words, and runs of spaces yield no empty entries.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

} // namespace

AdPainter::AdPainter(ui::SpriteLibrary& sprites, const ui::FontSet& fonts) : sprites_(sprites), fonts_(fonts) {}

void AdPainter::draw(Renderer& renderer, const AdScreen& screen, const AdScreenMapping& mapping, const AdHit& pressed) {
    renderer_ = &renderer;
    mapping_ = &mapping;
    scale_ = mapping.scale();
    // Overlays stay under a full-screen ad, as the phone stacks them.
    for (const AdPanel& panel : screen.overlays) {
        // The id has to match as well as the target, or pressing one overlay would push in the
        // buttons of all of them.
        drawOverlay(panel, pressed.target == AdTarget::Overlay && pressed.overlayId == panel.overlayId);
    }
    if (screen.fullScreen) drawFullScreen(*screen.fullScreen, pressed);
    // The mapping belongs to the caller, so neither pointer is kept past this call.
    renderer_ = nullptr;
    mapping_ = nullptr;
}

// ---------------------------------------------------------------- drawing helpers

void AdPainter::fill(const Rect& rect, const glm::vec4& color) {
    if (!empty(rect)) renderer_->drawQuad(rect, kFullUv, TextureId{}, color);
}

void AdPainter::sprite(std::string_view name, const Rect& r, const glm::vec4& color, float corner) {
    if (empty(r)) return;
    const ui::Sprite* s = sprites_.get(name);
    // A sprite without borders is stretched whole over the rect. An unknown name becomes a plain
    // tinted quad, like fill(), so a missing picture leaves a visible block and not a hole.
    if (!s || !s->border.any()) {
        renderer_->drawQuad(r, s ? s->uv : kFullUv, s ? s->texture : TextureId{}, color);
        return;
    }
    // `corner`: screen pixels per sprite pixel of the border.
    for (const ui::SlicePart& part : ui::nineSlice(r, *s, corner)) {
        // Slices can have no area, for instance where the borders use up the whole rect; they are
        // skipped.
        if (!empty(part.rect)) renderer_->drawQuad(part.rect, part.uv, s->texture, color);
    }
}

float AdPainter::label(std::string_view text, const Rect& box, float size, float minSize, const glm::vec4& color,
                       bool bold, TextAlign align, TextVerticalAlign verticalAlign, bool wrap) {
    const Font* font = fonts_.pick(bold);
    if (!font || text.empty() || empty(box)) return 0.0f;
    // Guards against a minimum above the starting size: the shrink loop then does not run, and the
    // text is tried at `size` alone.
    minSize = std::min(minSize, size);
    std::string shown(text);
    float at = size;
    // Steps are 4% of the starting size but at least one pixel, which bounds the number of
    // measurements. From 56 down to 34 the step is 2.24, so nine steps reach 35.84 and the tenth
    // is held at 34.
    const float step = std::max(1.0f, size * 0.04f);
    while (at > minSize && !fits(*font, shown, at, box, wrap)) at = std::max(minSize, at - step);
    if (!fits(*font, shown, at, box, wrap)) {
        // Smallest size and still too long: as many words as fit, then an ellipsis.
        const std::vector<std::string_view> all = words(text);
        // The ellipsis alone is the fallback when not even the first word fits beside it. `all`
        // points into `text` and not into `shown`, so overwriting `shown` here is harmless.
        shown = "\xE2\x80\xA6";
        // The decrement happens in the test, so n runs from one word fewer than the full text down
        // to 1: four words are tried as three, two, one. With one word or none the loop does not
        // run and the bare ellipsis stays.
        for (std::size_t n = all.size(); n-- > 1;) {
            std::string candidate;
            for (std::size_t i = 0; i < n; ++i) candidate += (i ? " " : "") + std::string(all[i]);
            candidate += "\xE2\x80\xA6";
            if (fits(*font, candidate, at, box, wrap)) {
                shown = std::move(candidate);
                break;
            }
        }
    }
    TextBox tb;
    tb.width = box.width;
    tb.height = box.height;
    tb.align = align;
    tb.verticalAlign = verticalAlign;
    tb.wrap = wrap;
    renderer_->drawText(*font, shown, {box.x, box.y}, at, color, tb);
    // Measured again with the final text and size, since either may have changed; drawFullScreen()
    // places the body by this height.
    return font->measure(shown, at, wrap ? box.width : 0.0f).height;
}

// ---------------------------------------------------------------- banners and medium rectangles

void AdPainter::drawOverlay(const AdPanel& panel, bool pressed) {
    // The same layout function serves every draw, so nothing is cached between frames and a
    // resized window needs no extra handling.
    const AdOverlayLayout l = layoutOverlay(panel, *mapping_);
    const float u = scale_;
    const bool mrec = panel.format == AdFormat::MediumRectangle;
    const char* frame = mrec ? "panel" : "rounded";
    const float corner = mrec ? 0.7f * u : u;

    // A shadow: the same frame, darker and 3 units lower, drawn first so that only its lower edge
    // shows.
    sprite(frame, moved(l.frame, 0, 3 * u), alpha(kDeepNavy, 0.45f), corner);
    sprite(frame, l.frame, alpha(kNavy, 0.97f), corner);
    if (mrec) {
        sprite(adArtSprite(panel.topic, AdArtShape::Wide), l.art, kWhite);
        sprite("softDisc", grow(l.icon, 14 * u), alpha(kWhite, 0.16f));
        sprite(adIconSprite(panel), l.icon, kWhite);
        label(panel.title, l.title, 20 * u, 14 * u, kWhite, true, TextAlign::Left, TextVerticalAlign::Top, true);
        label(panel.body, l.body, 15 * u, 11 * u, kMuted, false, TextAlign::Left, TextVerticalAlign::Top, true);
        // Only the drawn button moves when pressed. Hit testing goes by the overlay's whole frame,
        // so the shift cannot make the press slip off.
        const Rect button = pressed ? moved(l.callToAction, 0, 2 * u) : l.callToAction;
        sprite("buttonOrange", button, pressed ? darker(kWhite, 0.82f) : kWhite, 0.45f * u);
        // The negative grow keeps the label clear of the button's rounded ends. Passing the moved
        // rect makes the text sink with the button.
        label(upperCase(panel.callToAction), grow(button, -6 * u), 19 * u, 12 * u, kWhite, true, TextAlign::Center,
              TextVerticalAlign::Middle, false);
    } else {
        sprite(adArtSprite(panel.topic, AdArtShape::Square), l.art, kWhite);
        sprite(adIconSprite(panel), l.icon, kWhite);
        label(panel.title, l.title, 16 * u, 11 * u, kWhite, true, TextAlign::Left, TextVerticalAlign::Middle, true);
        const Rect button = pressed ? moved(l.callToAction, 0, 1 * u) : l.callToAction;
        sprite("pill", button, pressed ? darker(kAccent, 0.82f) : kAccent);
        label(upperCase(panel.callToAction), grow(button, -5 * u), 13 * u, 8 * u, kWhite, true, TextAlign::Center,
              TextVerticalAlign::Middle, false);
    }
    sprite(mrec ? "pill" : "rounded", l.badge, kAccent, mrec ? 1.0f : 0.5f * u);
    // The sizes 13 and 10 match those layoutOverlay() measures the badge with; change both
    // together or the text shrinks or floats in its box.
    label(panel.badge, l.badge, (mrec ? 13 : 10) * u, 8 * u, kDeepNavy, true, TextAlign::Center, TextVerticalAlign::Middle,
          false);
}

// ---------------------------------------------------------------- full screen

void AdPainter::drawFullScreen(const AdPanel& panel, const AdHit& pressed) {
    const AdFullScreenLayout l = layoutFullScreen(panel, *mapping_);
    const float u = scale_;

    // The game's last picture shows faintly through; a warm glow lifts the card off it.
    fill(l.backdrop, alpha(kDeepNavy, 0.94f));
    // The glow is one and a half times the card's width and twice its height, so it shows around
    // the card, which is painted over its middle.
    sprite("softDisc", centredIn(l.card, l.card.width * 1.5f, l.card.height * 2.0f), alpha(kAccent, 0.12f));

    sprite("panel", moved(grow(l.card, 4 * u), 0, 12 * u), alpha({0, 0, 0, 1}, 0.45f), 1.5f * u);
    sprite("panel", l.card, alpha(kNavy, 0.98f), 1.5f * u);
    sprite("panelOutline", l.card, alpha(kWhite, 0.07f), 1.5f * u);

    sprite(adArtSprite(panel.topic, AdArtShape::Tall), l.art, kWhite);
    sprite("softDisc", grow(l.icon, 60 * u), alpha(kWhite, 0.14f));
    sprite(adIconSprite(panel), l.icon, kWhite);
    const std::string topic = adTopicLabel(panel.topic);
    // The chip is as wide as the text at size 24 plus 24 units on each side, but no wider than the
    // space the layout gives it. The width is measured in units and scaled afterwards, so it
    // matches the label drawn at 24 * u below.
    const Rect chip = centredIn(l.topicLabel, std::min(l.topicLabel.width, (boldLabelWidth(topic, 24) + 48) * u), l.topicLabel.height);
    sprite("pill", chip, alpha(kDeepNavy, 0.82f));
    // A slightly smaller, faint white pill on top leaves a 1.5 unit dark rim.
    sprite("pill", grow(chip, -1.5f * u), alpha(kWhite, 0.08f));
    label(topic, chip, 24 * u, 16 * u, kWhite, true, TextAlign::Center, TextVerticalAlign::Middle, false);

    const bool promoted = panel.topic == HouseAdTopic::PromotedGame;
    const std::string kicker = promoted ? "FROM THE MAKERS OF RIDGELINE" : "RIDGELINE";
    label(kicker, l.kicker, 26 * u, 18 * u, kAccent, true, TextAlign::Left, TextVerticalAlign::Top, false);
    fill({l.kicker.x, l.kicker.y + l.kicker.height, 64 * u, 5 * u}, kAccent);
    const float titleHeight = label(panel.title, l.title, 56 * u, 34 * u, kWhite, true, TextAlign::Left, TextVerticalAlign::Top, true);
    // The body follows the title as tall as it came out.
    const float bodyTop = std::min(l.body.y, l.title.y + titleHeight + 24 * u);
    // The bottom edge stays where the layout put it, so a short title gives the body more room. In
    // units from the card's top, a title 60 high at 120 puts the body at 204 instead of 290, and
    // its height grows from 170 to 256. A full 150 high title would give 294, which the min holds
    // at 290.
    const Rect body{l.body.x, bodyTop, l.body.width, l.body.y + l.body.height - bodyTop};
    label(panel.body, body, 32 * u, 22 * u, kMuted, false, TextAlign::Left, TextVerticalAlign::Top, true);

    const bool ctaDown = pressed.target == AdTarget::CallToAction;
    const Rect cta = ctaDown ? moved(l.callToAction, 0, 3 * u) : l.callToAction;
    sprite("buttonOrange", cta, ctaDown ? darker(kWhite, 0.82f) : kWhite, u);
    label(upperCase(panel.callToAction), grow(cta, -16 * u), 40 * u, 24 * u, kWhite, true, TextAlign::Center,
          TextVerticalAlign::Middle, false);

    sprite("pill", l.badge, kAccent);
    label(panel.badge, l.badge, 28 * u, 18 * u, kDeepNavy, true, TextAlign::Center, TextVerticalAlign::Middle, false);
    if (!empty(l.status)) {
        // Green marks a rewarded ad whose countdown has run out; other formats keep white.
        const bool earned = panel.format == AdFormat::Rewarded && panel.countdown <= 0.0f;
        sprite("pill", l.status, alpha(kDeepNavy, 0.85f));
        sprite("pill", grow(l.status, -1.5f * u), alpha(kWhite, 0.06f));
        Rect text = grow(l.status, -4 * u);
        if (panel.format == AdFormat::Rewarded) {
            sprite("coin", {l.status.x + 14 * u, l.status.y + (l.status.height - 34 * u) * 0.5f, 34 * u, 34 * u}, kWhite);
            // Moves the text's left edge past most of the coin. The layout reserved 44 extra units
            // for this, so the centred text, about 40 units narrower than its box, starts clear of
            // the coin.
            text = {text.x + 40 * u, text.y, text.width - 40 * u, text.height};
        }
        label(panel.status, text, 26 * u, 18 * u, earned ? kGreen : kWhite, true, TextAlign::Center,
              TextVerticalAlign::Middle, false);
    }

    if (!empty(l.countdown)) {
        sprite("circle", l.countdown, alpha(kDeepNavy, 0.85f));
        sprite("ring", l.countdown, alpha(kWhite, 0.35f));
        // The cast drops any fraction: 2.9 is shown as 2.
        label(std::to_string(static_cast<int>(panel.countdown)), l.countdown, 34 * u, 20 * u, kWhite, true,
              TextAlign::Center, TextVerticalAlign::Middle, false);
    }
    // An app-open ad has its close button inside the bar, and drawBottomBar() draws it, so the
    // separate button must not be drawn as well.
    if (!empty(l.bottomBar)) {
        drawBottomBar(panel, l, pressed.target == AdTarget::Close);
    } else if (!empty(l.close)) {
        drawCloseButton(panel, l, pressed.target == AdTarget::Close);
    }
    if (!empty(l.progress)) {
        fill(l.progress, alpha(kWhite, 0.12f));
        // The clamp keeps the bar within the window. At zero the rect has no width, and fill()
        // draws nothing.
        fill({l.progress.x, l.progress.y, l.progress.width * std::clamp(panel.progress, 0.0f, 1.0f), l.progress.height},
             kAccent);
    }
}

void AdPainter::drawCloseButton(const AdPanel& panel, const AdFullScreenLayout& l, bool pressed) {
    const float u = scale_;
    const Rect r = l.close;
    sprite("pill", r, pressed ? alpha(kNavy, 0.95f) : alpha(kDeepNavy, 0.88f));
    sprite("pill", grow(r, -1.5f * u), alpha(kWhite, pressed ? 0.14f : 0.07f));
    // The disc is a square as high as the button less 8 units above and below: a 76 unit button
    // gives a disc of 60, and the icon inside it is 36.
    const Rect disc{r.x + 8 * u, r.y + 8 * u, r.height - 16 * u, r.height - 16 * u};
    sprite("circle", disc, alpha(kWhite, 0.16f));
    // Skipping a rewarded ad moves on; everything else closes.
    const bool skip = panel.closeLabel == "Skip";
    sprite(skip ? "arrowRight" : "close", grow(disc, -12 * u), kWhite);
    // Runs from 10 units right of the disc to 22 units before the button's end. The layout makes
    // the button the label's width plus 112 units; 78 go on the left and 22 on the right, which
    // leaves the label 12 to spare.
    const Rect text{disc.x + disc.width + 10 * u, r.y, r.x + r.width - (disc.x + disc.width + 10 * u) - 22 * u, r.height};
    label(panel.closeLabel, text, 30 * u, 20 * u, kWhite, true, TextAlign::Center, TextVerticalAlign::Middle, false);
}

void AdPainter::drawBottomBar(const AdPanel& panel, const AdFullScreenLayout& l, bool pressed) {
    const float u = scale_;
    const Rect& bar = l.bottomBar;
    fill(bar, alpha(kDeepNavy, 0.98f));
    fill({bar.x, bar.y, bar.width, 4 * u}, kAccent);
    const Rect name{bar.x + 40 * u, bar.y + 24 * u, 700 * u, 52 * u};
    label("RIDGELINE", name, 44 * u, 30 * u, kWhite, true, TextAlign::Left, TextVerticalAlign::Top, false);
    label("Your game is ready", {name.x, name.y + 54 * u, name.width, 34 * u}, 26 * u, 18 * u, kMuted, false,
          TextAlign::Left, TextVerticalAlign::Top, false);
    // Until the ad can close, the bar shows just the name and the line under it.
    if (empty(l.close)) return;
    const Rect r = pressed ? moved(l.close, 0, 3 * u) : l.close;
    sprite("buttonGreen", r, pressed ? darker(kWhite, 0.82f) : kWhite, 0.9f * u);
    const float icon = 40 * u;
    sprite("arrowRight", {r.x + r.width - 34 * u - icon, r.y + (r.height - icon) * 0.5f, icon, icon}, kWhite);
    // Leaves 24 units on the left and ends 6 units before the arrow, which itself stops 34 units
    // from the button's right edge.
    const Rect text{r.x + 24 * u, r.y, r.width - 24 * u - 40 * u - icon, r.height};
    // Upper-cased here and in layoutFullScreen(), which sizes the button; if only one did it, the
    // width would no longer suit the text.
    label(upperCase(panel.closeLabel), text, 34 * u, 22 * u, kWhite, true, TextAlign::Center, TextVerticalAlign::Middle, false);
}

} // namespace rl::app
