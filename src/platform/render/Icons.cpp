// Procedural icons and portraits, drawn from a handful of shapes each.
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Canvas.h"
#include "platform/render/TextureGenerator.h"

namespace rl {
namespace {

// Positions and sizes below are fractions of the canvas with y growing downward, and a later fill
// covers an earlier one, so the order of fills is the stacking order.
const glm::vec4 kGold{0.98f, 0.78f, 0.22f, 1.0f};
const glm::vec4 kGoldDark{0.70f, 0.48f, 0.08f, 1.0f};
// Alpha 0.85 lets a little of what lies behind show through the outline.
const glm::vec4 kOutline{0.08f, 0.08f, 0.10f, 0.85f};
const glm::vec4 kLight{0.94f, 0.94f, 0.92f, 1.0f};

// Walks ten points around c in steps of 36 degrees, switching between the outer and inner radius.
// The minus on the cosine puts the first tip straight up.
Shape star(glm::vec2 c, float outer, float inner) {
    std::array<glm::vec2, 10> points;
    for (int i = 0; i < 10; ++i) {
        // For i = 0 the offset is (0, -outer), the top tip; for i = 5 the angle is pi and the
        // offset is (0, inner), the notch at the bottom.
        const float a = glm::pi<float>() * i / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        points[i] = c + glm::vec2(std::sin(a), -std::cos(a)) * r;
    }
    return shape::polygon(points);
}

// Stacks shrinking discs so each leaves a rim of the one beneath. With r = 0.42 the radii are
// 0.44, 0.42 and about 0.36. The outline adds a fixed 0.02, so it does not thin out on the smaller
// coins of the cash and medal icons.
void drawCoin(Canvas& canvas, glm::vec2 c, float r) {
    canvas.fill(shape::circle(c, r + 0.02f), kOutline);
    canvas.fill(shape::circle(c, r), kGoldDark);
    canvas.fillGradient(shape::circle(c, r * 0.86f), kGold, kGoldDark);
    canvas.fill(star(c, r * 0.5f, r * 0.22f), {1.0f, 0.92f, 0.55f, 1.0f});
}

void drawCash(Canvas& canvas) {
    const Shape note = shape::box({0.45f, 0.42f}, {0.38f, 0.2f}, 0.03f);
    canvas.fill(shape::grow(note, 0.02f), kOutline);
    canvas.fillGradient(note, {0.45f, 0.76f, 0.42f, 1.0f}, {0.25f, 0.55f, 0.28f, 1.0f});
    canvas.fill(shape::ring({0.45f, 0.42f}, 0.1f, 0.025f), {0.18f, 0.42f, 0.2f, 1.0f});
    canvas.fill(shape::subtract(shape::box({0.45f, 0.42f}, {0.33f, 0.15f}, 0.02f),
                                shape::box({0.45f, 0.42f}, {0.31f, 0.13f}, 0.02f)),
                {0.18f, 0.42f, 0.2f, 1.0f});
    // Drawn last so that the coin and its outline overlap the lower right corner of the note.
    drawCoin(canvas, {0.7f, 0.68f}, 0.2f);
}

void drawMedal(Canvas& canvas) {
    const std::array<glm::vec2, 4> left{{{0.22f, 0.05f}, {0.42f, 0.05f}, {0.6f, 0.5f}, {0.42f, 0.55f}}};
    const std::array<glm::vec2, 4> right{{{0.58f, 0.05f}, {0.78f, 0.05f}, {0.58f, 0.55f}, {0.4f, 0.5f}}};
    // The ribbons are joined before growing, so one outline runs around both and none cuts across
    // the place where they overlap.
    canvas.fill(shape::grow(shape::unite(shape::polygon(left), shape::polygon(right)), 0.015f), kOutline);
    canvas.fill(shape::polygon(left), {0.2f, 0.35f, 0.75f, 1.0f});
    canvas.fill(shape::polygon(right), {0.82f, 0.18f, 0.18f, 1.0f});
    // The coin has to follow the ribbons: its outline starts at y = 0.38 and hides their ends,
    // which reach down to 0.55.
    drawCoin(canvas, {0.5f, 0.66f}, 0.26f);
}

void drawLock(Canvas& canvas) {
    // The box ends at y = 0.44, just below the ring's centre, and so keeps only the upper arch.
    // The legs stand at x = 0.5 -/+ 0.19, the ring's radius, and carry the arch down into the
    // body.
    const Shape shackle = shape::intersect(shape::ring({0.5f, 0.42f}, 0.19f, 0.08f), shape::box({0.5f, 0.3f}, {0.3f, 0.14f}));
    const Shape legs = shape::unite(shape::box({0.31f, 0.5f}, {0.04f, 0.08f}), shape::box({0.69f, 0.5f}, {0.04f, 0.08f}));
    const Shape body = shape::box({0.5f, 0.7f}, {0.3f, 0.22f}, 0.05f);
    const Shape keyhole = shape::unite(shape::circle({0.5f, 0.65f}, 0.06f), shape::box({0.5f, 0.74f}, {0.025f, 0.08f}));
    canvas.fill(shape::grow(shape::unite(shape::unite(shackle, legs), body), 0.02f), kOutline);
    canvas.fillGradient(shape::unite(shackle, legs), {0.85f, 0.87f, 0.9f, 1.0f}, {0.5f, 0.52f, 0.56f, 1.0f});
    // Filled after the shackle so that the body covers the lower ends of the legs.
    canvas.fillGradient(body, kGold, kGoldDark);
    canvas.fill(keyhole, {0.2f, 0.14f, 0.05f, 1.0f});
}

void drawRifle(Canvas& canvas) {
    const std::array<glm::vec2, 6> stock{{{0.04f, 0.47f}, {0.26f, 0.49f}, {0.3f, 0.56f}, {0.3f, 0.62f}, {0.1f, 0.66f}, {0.04f, 0.64f}}};
    const std::array<glm::vec2, 4> grip{{{0.34f, 0.56f}, {0.4f, 0.56f}, {0.37f, 0.68f}, {0.31f, 0.68f}}};
    const std::array<glm::vec2, 4> magazine{{{0.44f, 0.56f}, {0.5f, 0.56f}, {0.52f, 0.67f}, {0.46f, 0.68f}}};
    // All parts are merged into one shape before anything is filled, so the outline follows the
    // outer edge alone and no seams show. A new part must be united before the two fills at the
    // end.
    Shape rifle = shape::polygon(stock);
    rifle = shape::unite(rifle, shape::box({0.44f, 0.53f}, {0.16f, 0.035f}, 0.008f));  // receiver
    rifle = shape::unite(rifle, shape::box({0.76f, 0.52f}, {0.18f, 0.011f}));           // barrel
    rifle = shape::unite(rifle, shape::box({0.955f, 0.52f}, {0.02f, 0.018f}, 0.004f)); // muzzle brake
    rifle = shape::unite(rifle, shape::polygon(grip));
    rifle = shape::unite(rifle, shape::polygon(magazine));
    rifle = shape::unite(rifle, shape::box({0.45f, 0.43f}, {0.13f, 0.028f}, 0.02f));  // scope tube
    rifle = shape::unite(rifle, shape::box({0.3f, 0.43f}, {0.025f, 0.038f}, 0.01f));  // eyepiece
    rifle = shape::unite(rifle, shape::box({0.6f, 0.43f}, {0.03f, 0.042f}, 0.01f));   // objective
    // This post and the next one bridge the gap between the scope tube, which ends at y = 0.458,
    // and the receiver, which starts at 0.495.
    rifle = shape::unite(rifle, shape::box({0.4f, 0.475f}, {0.012f, 0.02f}));
    rifle = shape::unite(rifle, shape::box({0.52f, 0.475f}, {0.012f, 0.02f}));
    canvas.fill(shape::grow(rifle, 0.012f), kOutline);
    canvas.fill(rifle, kLight);
}

void drawPistol(Canvas& canvas) {
    const std::array<glm::vec2, 4> grip{{{0.26f, 0.44f}, {0.46f, 0.44f}, {0.4f, 0.82f}, {0.18f, 0.8f}}};
    Shape pistol = shape::box({0.5f, 0.36f}, {0.36f, 0.09f}, 0.02f);
    pistol = shape::unite(pistol, shape::polygon(grip));
    // The box starts at y = 0.47, the ring's centre, so only the lower half of the ring remains
    // and hangs below the slide as a trigger guard.
    pistol = shape::unite(pistol, shape::intersect(shape::ring({0.52f, 0.47f}, 0.08f, 0.035f),
                                                   shape::box({0.52f, 0.55f}, {0.12f, 0.08f})));
    canvas.fill(shape::grow(pistol, 0.02f), kOutline);
    canvas.fill(pistol, kLight);
    canvas.fill(shape::box({0.62f, 0.32f}, {0.2f, 0.012f}), {0.55f, 0.55f, 0.55f, 1.0f}); // slide serrations line
}

void drawCampaign(Canvas& canvas) {
    const std::array<glm::vec2, 3> back{{{0.45f, 0.88f}, {0.72f, 0.38f}, {0.98f, 0.88f}}};
    const std::array<glm::vec2, 3> front{{{0.02f, 0.88f}, {0.38f, 0.3f}, {0.74f, 0.88f}}};
    const std::array<glm::vec2, 4> flag{{{0.39f, 0.1f}, {0.64f, 0.15f}, {0.58f, 0.2f}, {0.39f, 0.26f}}};
    // Both mountains share one outline, and the front one is filled after the back one so that it
    // stands before it.
    canvas.fill(shape::grow(shape::unite(shape::polygon(back), shape::polygon(front)), 0.015f), kOutline);
    canvas.fill(shape::polygon(back), {0.45f, 0.55f, 0.42f, 1.0f});
    canvas.fillGradient(shape::polygon(front), {0.55f, 0.68f, 0.45f, 1.0f}, {0.28f, 0.4f, 0.22f, 1.0f});
    // The pole starts at (0.38, 0.3), the peak of the front mountain; moving that peak means
    // moving the pole and flag too.
    canvas.fill(shape::segment({0.38f, 0.3f}, {0.38f, 0.08f}, 0.025f), kLight);
    canvas.fill(shape::polygon(flag), {0.85f, 0.2f, 0.2f, 1.0f});
}

void drawReticle(Canvas& canvas) {
    const glm::vec2 c{0.5f, 0.5f};
    const glm::vec4 red{0.92f, 0.16f, 0.14f, 1.0f};
    Shape marks = shape::ring(c, 0.36f, 0.05f);
    for (const glm::vec2 d : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
        // Each tick runs from 0.1 to 0.46 away from the centre: it crosses the ring at 0.36 and
        // leaves the middle free for the red dot.
        marks = shape::unite(marks, shape::segment(c + d * 0.1f, c + d * 0.46f, 0.035f));
    }
    canvas.fill(shape::grow(marks, 0.015f), kOutline);
    canvas.fill(marks, kLight);
    canvas.fill(shape::circle(c, 0.045f), red);
}

void drawSkull(Canvas& canvas) {
    const glm::vec4 bone{0.78f, 0.86f, 0.66f, 1.0f};
    // A circle for the cranium and a rounded box for the jaw form one shape, so the gradient runs
    // over both without a break.
    const Shape head = shape::unite(shape::circle({0.5f, 0.42f}, 0.32f), shape::box({0.5f, 0.72f}, {0.18f, 0.12f}, 0.05f));
    canvas.fill(shape::grow(head, 0.02f), kOutline);
    canvas.fillGradient(head, bone, {0.55f, 0.64f, 0.45f, 1.0f});
    const glm::vec4 hollow{0.12f, 0.1f, 0.1f, 1.0f};
    canvas.fill(shape::circle({0.38f, 0.46f}, 0.085f), hollow);
    canvas.fill(shape::circle({0.62f, 0.46f}, 0.085f), hollow);
    const std::array<glm::vec2, 3> nose{{{0.5f, 0.55f}, {0.55f, 0.64f}, {0.45f, 0.64f}}};
    canvas.fill(shape::polygon(nose), hollow);
    for (int i = -2; i <= 2; ++i) {
        // Five dark slits at x = 0.37 to 0.63, in steps of 0.065, split the jaw into teeth.
        canvas.fill(shape::box({0.5f + i * 0.065f, 0.76f}, {0.01f, 0.07f}), hollow);
    }
}

} // namespace

// Draws one icon on a square canvas. The shapes are given in fractions, so the same code serves
// each size. A value without a case gets nothing drawn on it.
Image TextureGenerator::icon(Icon which, int size) {
    Canvas canvas(size, size);
    switch (which) {
        case Icon::Cash: drawCash(canvas); break;
        case Icon::Coin: drawCoin(canvas, {0.5f, 0.5f}, 0.42f); break;
        case Icon::Medal: drawMedal(canvas); break;
        case Icon::Star:
            // The centre sits at 0.53 because a five-pointed star reaches less far down than up:
            // the top tip lies at 0.07, the lower tips at about 0.90.
            canvas.fill(shape::grow(star({0.5f, 0.53f}, 0.46f, 0.2f), 0.025f), kOutline);
            canvas.fillGradient(star({0.5f, 0.53f}, 0.46f, 0.2f), kGold, kGoldDark);
            break;
        case Icon::Lock: drawLock(canvas); break;
        case Icon::Rifle: drawRifle(canvas); break;
        case Icon::Pistol: drawPistol(canvas); break;
        case Icon::Campaign: drawCampaign(canvas); break;
        case Icon::SniperMode: drawReticle(canvas); break;
        case Icon::ZombieMode: drawSkull(canvas); break;
    }
    return canvas.take();
}

// Paints from back to front: card, shoulders, neck, head, headgear. The variant picks background,
// clothes and headgear together, so equal arguments give the same portrait.
Image TextureGenerator::portrait(int size, int variant) {
    static constexpr glm::vec4 backgrounds[] = {
        {0.25f, 0.42f, 0.62f, 1}, {0.55f, 0.3f, 0.25f, 1}, {0.3f, 0.48f, 0.32f, 1}, {0.45f, 0.38f, 0.55f, 1}};
    static constexpr glm::vec4 clothes[] = {
        {0.32f, 0.36f, 0.22f, 1}, {0.2f, 0.2f, 0.24f, 1}, {0.42f, 0.32f, 0.2f, 1}, {0.18f, 0.26f, 0.36f, 1}};
    // In C++ the remainder of a negative number is negative, which would index before the arrays.
    // Adding 4 and reducing again maps -1 to 3, while 5 still gives 1.
    const int v = ((variant % 4) + 4) % 4;
    const glm::vec4 skin{0.86f, 0.68f, 0.54f, 1.0f};
    Canvas canvas(size, size);
    const Shape frame = shape::box({0.5f, 0.5f}, {0.48f, 0.48f}, 0.1f);
    // The card fades to 60% of its own colour, with alpha kept at 1.
    canvas.fillGradient(frame, backgrounds[v], glm::vec4(glm::vec3(backgrounds[v]) * 0.6f, 1.0f));
    // Shoulders are clipped to the frame so the bust sits inside the rounded card.
    canvas.fill(shape::intersect(shape::box({0.5f, 0.95f}, {0.36f, 0.26f}, 0.2f), frame), clothes[v]);
    // The neck is 15% darker than the face, as if in its shade, and comes first so that the head
    // covers its upper end.
    canvas.fill(shape::box({0.5f, 0.66f}, {0.07f, 0.08f}), skin * glm::vec4(0.85f, 0.85f, 0.85f, 1.0f));
    canvas.fill(shape::circle({0.5f, 0.44f}, 0.18f), skin);
    if (v == 1 || v == 3) { // helmet
        // A circle slightly larger than the head's 0.18 is cut off at y = 0.41, which leaves a
        // dome over the brow. The clothes colour is raised by 20% to set it apart from the
        // shoulders.
        canvas.fill(shape::intersect(shape::circle({0.5f, 0.42f}, 0.21f), shape::box({0.5f, 0.3f}, {0.25f, 0.11f})),
                    clothes[v] * glm::vec4(1.2f, 1.2f, 1.2f, 1.0f));
    } else { // cap with a brim
        canvas.fill(shape::intersect(shape::circle({0.5f, 0.42f}, 0.19f), shape::box({0.5f, 0.3f}, {0.25f, 0.1f})),
                    clothes[v]);
        // The brim is centred at x = 0.56 instead of 0.5, so it juts out to the right of the head.
        canvas.fill(shape::box({0.56f, 0.38f}, {0.17f, 0.02f}, 0.01f), clothes[v]);
    }
    return canvas.take();
}

} // namespace rl
