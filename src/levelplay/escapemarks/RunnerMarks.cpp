/*
 * On each late update turns the escape objective's runners into points above their heads, sorts
 * them by distance from the camera and has drawn_ place a mark at each, then decides whether the
 * nearest one needs the edge arrow. spaceLabels reads the marks' positions, so it has to run after
 * they are placed. Without runners, a camera or a UI, both marks and arrow are hidden.
 */
#include "levelplay/escapemarks/RunnerMarks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "levelplay/escapemarks/LabelSpacing.h"
#include "levelplay/objectives/EscapeObjective.h"
#include "levelplay/objectives/ObjectiveRules.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/scope/LensArea.h"
#include "platform/kits/shooter/view/PlayerView.h"
#include "platform/render/scene/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(RunnerMarks)

namespace {

constexpr double kLookUpSeconds = 1.0;
// The band of the screen's height free of the HUD's panels.
constexpr float kBandTop = 0.3f;
constexpr float kBandBottom = 0.7f;

// A point behind the camera can still project inside the pixel bounds, so the depth in z has to be
// positive as well.
bool onScreen(glm::vec3 s, glm::ivec2 size) {
    return s.z > 0.0f && s.x >= 0.0f && s.y >= 0.0f && s.x <= size.x && s.y <= size.y;
}

std::string arrowWords(const std::string& label, int side) { return side < 0 ? "< " + label : label + " >"; }

} // namespace

void RunnerMarks::reflect(rl::TypeBuilder<RunnerMarks>& t) {
    // The last four fields are results that onLateUpdate writes over, not settings.
    t.field("mark", &RunnerMarks::mark)
        .field("arrow", &RunnerMarks::arrow)
        .field("height", &RunnerMarks::height)
        .field("edgeMargin", &RunnerMarks::edgeMargin)
        .field("label", &RunnerMarks::label)
        .field("markLabel", &RunnerMarks::markLabel)
        .field("shownMarks", &RunnerMarks::shownMarks)
        .field("shownLabels", &RunnerMarks::shownLabels)
        .field("arrowShown", &RunnerMarks::arrowShown)
        .field("arrowText", &RunnerMarks::arrowText);
}

// On a 1920 by 1080 screen with an inset of 100 across, the centre lands at x 100 on the left or
// 1820 on the right. The height is held between 324 and 756, so 50 becomes 324 and 900 becomes
// 756.
glm::vec2 RunnerMarks::edgePoint(int side, float height, glm::ivec2 size, glm::vec2 inset) {
    const glm::vec2 screen(size);
    const float x = side < 0 ? inset.x : screen.x - inset.x;
    return {x, std::clamp(height, screen.y * kBandTop, screen.y * kBandBottom)};
}

void RunnerMarks::onLateUpdate() {
    rl::World& world = *gameObject().world();
    // Not every level plays an escape: a missing objective is looked for again now and then.
    if (!escape_ && world.time().unscaledTime >= nextLookUp_) {
        // Unscaled time keeps the search going at the same pace while game time is slowed or
        // stopped.
        nextLookUp_ = world.time().unscaledTime + kLookUpSeconds;
        escape_ = world.findComponent<EscapeObjective>();
    }
    const EscapeObjective* escape = escape_.get();
    const std::vector<rl::GameObject*> runners = escape ? escape->runners() : std::vector<rl::GameObject*>{};
    const rl::Camera* view = rl::Camera::main(world);
    const rl::UiSystem* ui = rl::UiSystem::find(world);
    if (runners.empty() || !view || !ui) {
        // Asked only while marks are up, so a level without an escape doesn't hide them again on
        // each frame.
        if (shownMarks != 0) drawn_.hideAll();
        shownMarks = 0;
        shownLabels = 0;
        showArrow(false);
        return;
    }
    const rl::PlayerView* player = rl::PlayerView::of(world);
    const bool scoped = player && player->mode() == rl::ViewMode::Scope;

    std::vector<glm::vec3> points;
    const glm::vec3 eye = view->gameObject().position();
    glm::vec3 nearest(0.0f);
    float nearestDistance = std::numeric_limits<float>::max();
    for (const rl::GameObject* runner : runners) {
        points.push_back(runner->position() + glm::vec3(0.0f, height, 0.0f));
        // Measured from the camera to the raised point, not to the feet; the arrow's words give
        // this same distance.
        const float d = glm::distance(eye, points.back());
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = points.back();
        }
    }
    // Nearest first: where labels would overlap, the nearest runner's is the one kept.
    std::stable_sort(points.begin(), points.end(), [&eye](const glm::vec3& a, const glm::vec3& b) {
        // The sort is stable, so runners equally far away keep the order the objective listed them
        // in.
        return glm::distance(eye, a) < glm::distance(eye, b);
    });
    const glm::ivec2 screen = ui->screenSize();
    const glm::vec3 s = view->worldToScreen(nearest, screen);
    // The scope's picture covers the screen: marks drawn over it would sit on the lens.
    if (scoped) {
        drawn_.hideAll();
        shownMarks = 0;
        shownLabels = 0;
    } else {
        shownMarks = drawn_.place(gameObject(), mark.get(), points);
        spaceLabels();
    }
    // Through the scope the lens fills the middle: a runner seen in it needs no arrow.
    const std::optional<rl::LensCircle> lens = rl::scopeLens(world);
    // Under the scope the test is the lens circle, not the screen's bounds. With no lens to
    // measure against, the runner counts as out of sight and the arrow may show.
    const bool inSight = scoped ? lens && s.z > 0.0f && glm::distance(glm::vec2(s), lens->centre) < lens->radius
                                : onScreen(s, screen);
    rl::GameObject* a = arrow.get();
    const auto* area = gameObject().getComponent<rl::ui::RectTransform>();
    const auto* box = a ? a->getComponent<rl::ui::RectTransform>() : nullptr;
    if (inSight || !area || !box) {
        showArrow(false);
        return;
    }
    const glm::vec3 toRunner = nearest - eye;
    // Taken from the world direction because the projected x can't be relied on behind the camera.
    // A runner exactly ahead or behind gives 0, which goes to the right.
    const int side = glm::dot(toRunner, view->gameObject().right()) < 0.0f ? -1 : 1;
    // In front the arrow keeps the runner's height on the screen; behind, the middle.
    const float across = s.z > 0.0f ? s.y : screen.y * 0.5f;
    // Half the arrow's size on the screen plus the margin, so its outer edge and not its centre
    // keeps clear of the border. An arrow 200 wide at scale 1.5 on a screen 1080 high is inset 150
    // + 32.4 = 182.4 pixels across.
    const glm::vec2 inset = glm::abs(box->sizeDelta * area->frame.scale) * 0.5f + glm::vec2(edgeMargin * screen.y);
    if (!placeAtScreenPoint(gameObject(), *a, edgePoint(side, across, screen, inset))) return;
    // The distance is rounded to whole units: 84.6 reads "RUNNER 85 m >" for a runner to the
    // right.
    arrowText = arrowWords(rules::fillPlaceholders(label, {{"distance", std::to_string(static_cast<int>(std::lround(nearestDistance)))}}),
                           side);
    // Written before the arrow is turned on, so it doesn't come up with an old distance; text that
    // hasn't changed is left alone.
    if (auto* text = a->getComponentInChildren<rl::ui::Text>(true); text && text->text != arrowText) text->text = arrowText;
    showArrow(true);
}

void RunnerMarks::spaceLabels() {
    // Every copy's label has the same size and offset from its mark, so the
    // marks' places (layout units) stand for the labels'.
    std::vector<rl::GameObject*> labels;
    // Grows in step with `labels`, so one index serves both and the result of labelsToShow. A mark
    // lacking its label child or a RectTransform is left out of both.
    std::vector<glm::vec2> places;
    glm::vec2 size(0.0f);
    // The nearest runner keeps his label only if placed() gives the copies in the order the sorted
    // points were handed over.
    for (rl::GameObject* m : drawn_.placed()) {
        rl::GameObject* labelObject = m->findChild(markLabel);
        const auto* at = m->getComponent<rl::ui::RectTransform>();
        const auto* box = labelObject ? labelObject->getComponent<rl::ui::RectTransform>() : nullptr;
        if (!at || !box) continue;
        labels.push_back(labelObject);
        places.push_back(at->anchoredPosition);
        size = box->sizeDelta;
    }
    const std::vector<bool> show = labelsToShow(places, size);
    shownLabels = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i]->activeSelf() != show[i]) labels[i]->setActive(show[i]);
        if (show[i]) ++shownLabels;
    }
}

// Keeps arrowShown, arrowText and the arrow object in step. The words have to be set before a call
// with true; a call with false empties them.
void RunnerMarks::showArrow(bool shown) {
    arrowShown = shown;
    if (!shown) arrowText.clear();
    if (rl::GameObject* a = arrow.get(); a && a->activeSelf() != shown) a->setActive(shown);
}

} // namespace ridgeline
