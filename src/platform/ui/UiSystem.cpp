/*
 * Turns queued window input into presses, drags, clicks, scrolling and text edits on one world's
 * UI, then sets control states and submits the tree for drawing. The input calls only append to a
 * queue, which update drains in order before it syncs focus, lays out, glides lists and applies
 * states. Each press or wheel event, and a release that may click, rebuilds the tree before its
 * hit test. Node indices therefore live no longer than one layout, while held presses, drags and
 * the focused field are kept as Refs and tested for null before use.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TouchOnly.h"

namespace rl {
namespace {

std::vector<UiSystem*>& systems() {
    static std::vector<UiSystem*> list;
    return list;
}

} // namespace

// Members are built in declaration order, so sprites_ is ready before drawer_, which keeps a
// reference to it.
UiSystem::UiSystem(World& world, Renderer* renderer)
    : world_(world), renderer_(renderer), sprites_(renderer), drawer_(sprites_, ui::FontSet::standard()) {
    systems().push_back(this);
}

UiSystem::~UiSystem() {
    auto& list = systems();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

UiSystem* UiSystem::find(const World& world) {
    for (UiSystem* s : systems()) {
        if (&s->world_ == &world) return s;
    }
    return nullptr;
}

UiSystem& UiSystem::forWorld(World& world) {
    if (UiSystem* s = find(world)) return *s;
    // Reached only when the world has no system yet, so this null cannot displace a renderer set
    // earlier.
    return installUi(world, nullptr);
}

void UiSystem::setRenderer(Renderer* renderer) {
    renderer_ = renderer;
    sprites_.setRenderer(renderer);
}

// ---------------------------------------------------------------- queue

void UiSystem::pointerDown(int id, glm::vec2 p) { queue_.push_back({EventKind::Down, id, p, 0.0f, {}}); }
void UiSystem::pointerMove(int id, glm::vec2 p) { queue_.push_back({EventKind::Move, id, p, 0.0f, {}}); }
void UiSystem::pointerUp(int id, glm::vec2 p) { queue_.push_back({EventKind::Up, id, p, 0.0f, {}}); }
void UiSystem::cancelPointers() { queue_.push_back({EventKind::Cancel, 0, {}, 0.0f, {}}); }
void UiSystem::wheel(glm::vec2 p, float notches) { queue_.push_back({EventKind::Wheel, 0, p, notches, {}}); }
void UiSystem::textInput(std::string_view utf8) { queue_.push_back({EventKind::Text, 0, {}, 0.0f, std::string(utf8)}); }

bool UiSystem::keyDown(std::string_view key) {
    queue_.push_back({EventKind::Key, 0, {}, 0.0f, std::string(key)});
    // Answers from the focus held now, before the key itself is handled: an escape that will end
    // the edit still returns true, and a press still waiting in the queue does not count yet.
    return editingText();
}

void UiSystem::dispatchPending() {
    // Listeners may queue more input (automation does); take the queue as it is now.
    std::vector<Event> events;
    // Walking queue_ itself would break once a push_back moved its storage. What a listener adds
    // waits for the next dispatch.
    events.swap(queue_);
    for (const Event& e : events) handle(e);
}

void UiSystem::handle(const Event& e) {
    switch (e.kind) {
        case EventKind::Down: onDown(e.pointer, e.position); break;
        case EventKind::Move: onMove(e.pointer, e.position); break;
        case EventKind::Up: onUp(e.pointer, e.position); break;
        case EventKind::Cancel:
            // onUp erases the front entry, which is what ends this loop. Releasing at the last
            // known position makes a move of zero, and clearing clickable beforehand suppresses
            // the click.
            while (!pointers_.empty()) {
                pointers_.front().clickable = false;
                onUp(pointers_.front().id, pointers_.front().last);
            }
            break;
        case EventKind::Wheel: onWheel(e.position, e.amount); break;
        case EventKind::Text:
            // An earlier event of the same batch may have moved the selection, and the text
            // belongs to the field selected now.
            syncFocus();
            if (ui::InputField* f = focused_.get()) f->insert(e.text);
            break;
        case EventKind::Key: onKey(e.text); break;
    }
}

// ---------------------------------------------------------------- pointers

UiSystem::Pointer* UiSystem::pointer(int id) {
    // The result points into pointers_ and goes stale when an entry is added or erased. Hence
    // onDown looks its pointer up again after the press, and onUp works on a copy.
    for (Pointer& p : pointers_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

bool UiSystem::interactable(int index) const {
    if (index < 0) return false;
    const ui::UiNode& n = tree_.nodes()[static_cast<std::size_t>(index)];
    return n.parts.selectable && n.parts.selectable->interactable && n.groupInteractable;
}

int UiSystem::touchTakerAt(int hit) const {
    if (hit < 0) return -1;
    // A node's ancestors come before it, so the nearer of the two has the larger index.
    const int touch = tree_.touchControlAt(hit);
    // With the hit at 9, a touch control at 7 and a button at 4, 7 wins. On a tie, one object
    // being both, the button keeps the press; with no button, -1 loses to the touch control's
    // index.
    return touch > tree_.selectableAt(hit) ? touch : -1;
}

// On 2160 lines this gives 20 pixels and on 720 about 6.7; at 360 lines the result of 3.3 is
// raised to the floor of 4.
float UiSystem::dragThreshold() const {
    // Ten pixels of a 1080-line screen, so a finger's wobble is not a drag on any screen.
    return std::max(4.0f, 10.0f * static_cast<float>(screen_.y) / 1080.0f);
}

void UiSystem::onDown(int id, glm::vec2 position) {
    if (pointer(id)) onUp(id, position); // a lost release: finish the old press first
    ui::TouchOnly::applyAll(world_);
    layout();
    const int hit = tree_.raycast(position);
    const int touch = touchTakerAt(hit);
    // A touch control keeps the pointer to itself: no click, no list drag.
    const int control = hit >= 0 && touch < 0 ? tree_.selectableAt(hit) : -1;
    const int drag = hit >= 0 && touch < 0 ? tree_.dragHandlerAt(hit) : -1;

    Pointer p;
    p.id = id;
    p.start = p.last = position;
    ui::TouchControl* taker = nullptr;
    if (touch >= 0 && tree_.nodes()[static_cast<std::size_t>(touch)].groupInteractable) {
        taker = tree_.nodes()[static_cast<std::size_t>(touch)].parts.touch;
    }
    if (drag >= 0) {
        p.drag = tree_.nodes()[static_cast<std::size_t>(drag)].object;
        // A finger put on a gliding list stops it at once, even if no drag follows.
        if (ui::ScrollRect* s = tree_.nodes()[static_cast<std::size_t>(drag)].parts.scroll) s->velocity = glm::vec2(0.0f);
    }
    GameObject* pressed = interactable(control) ? tree_.nodes()[static_cast<std::size_t>(control)].object : nullptr;
    p.press = pressed;
    p.clickable = pressed != nullptr;
    pointers_.push_back(p);

    // Selection first: the control's listeners read the selected object.
    world_.setSelectedObject(pressed);
    syncFocus();
    if (pressed && pressed->getComponent<ui::Slider>()) slideTo(*pressed, position);
    // Held by another finger, or not one it answers to: the pointer then works nothing.
    if (taker && taker->press(id, position)) {
        if (Pointer* q = pointer(id)) q->touch = taker;
    }
}

void UiSystem::onMove(int id, glm::vec2 position) {
    Pointer* p = pointer(id);
    if (!p) return; // hovering: nothing reacts to it
    const glm::vec2 delta = position - p->last;
    p->last = position;
    if (ui::TouchControl* t = p->touch.get()) {
        t->drag(id, position, delta);
        return;
    }
    if (!p->dragging) {
        if (!p->drag) return;
        // A pressed slider follows the finger at once; anything else waits for a clear drag.
        const bool slider = p->drag.get() == p->press.get() && p->drag->getComponent<ui::Slider>();
        // Measured from the press point and not the last position, so slow movement adds up: six
        // moves of 2 pixels count as 12 and pass a threshold of 10.
        const glm::vec2 moved = position - p->start;
        if (!slider && std::sqrt(moved.x * moved.x + moved.y * moved.y) < dragThreshold()) return;
        p->dragging = true;
        // The drag belongs to a slider or a list; a button under the finger loses its click.
        if (p->drag.get() != p->press.get()) {
            p->press = nullptr;
            p->clickable = false;
        }
    }
    GameObject* target = p->drag.get();
    if (!target) return;
    // A slider that is not interactable was never pressed; its press is null here and the value
    // stays put.
    if (ui::Slider* s = target->getComponent<ui::Slider>(); s && p->press.get() == target) {
        slideTo(*target, position);
    } else if (ui::ScrollRect* s = target->getComponent<ui::ScrollRect>()) {
        GameObject* content = s->content.get();
        ui::RectTransform* rt = content ? content->getComponent<ui::RectTransform>() : nullptr;
        if (!rt || rt->parentScale.x == 0.0f || rt->parentScale.y == 0.0f) return;
        // Screen y runs down, layout y up.
        const glm::vec2 layoutDelta{delta.x / rt->parentScale.x, -delta.y / rt->parentScale.y};
        s->dragging = true;
        s->scrollBy(layoutDelta);
        // glide turns this sum of the frame's moves into a velocity. At a scale of 1.5, 30 pixels
        // down the screen add (0, -20).
        p->frameDelta += layoutDelta;
    }
}

void UiSystem::onUp(int id, glm::vec2 position) {
    if (!pointer(id)) return;
    // The release position counts as a last move, which may itself pass the threshold and cost the
    // press its click.
    onMove(id, position);
    Pointer p = *pointer(id);
    // Dropped before release or click handlers run, so they find this pointer already gone.
    std::erase_if(pointers_, [id](const Pointer& q) { return q.id == id; });
    if (ui::TouchControl* t = p.touch.get()) {
        t->release(id, position);
        return;
    }
    if (GameObject* target = p.drag.get(); target && p.dragging) {
        if (ui::ScrollRect* s = target->getComponent<ui::ScrollRect>()) {
            s->dragging = false;
            if (!s->inertia) s->velocity = glm::vec2(0.0f);
        }
    }
    GameObject* pressed = p.press.get();
    if (!p.clickable || !pressed) return;
    // The press or the drag may have changed the scene. A click needs the same object to be the
    // control found at the release point and still interactable, compared by object since the
    // indices are new.
    layout();
    const int hit = tree_.raycast(position);
    const int control = hit >= 0 ? tree_.selectableAt(hit) : -1;
    if (control < 0 || tree_.nodes()[static_cast<std::size_t>(control)].object != pressed || !interactable(control)) return;
    if (ui::Button* b = tree_.nodes()[static_cast<std::size_t>(control)].parts.button) b->invokeClick();
}

void UiSystem::slideTo(GameObject& sliderObject, glm::vec2 position) {
    ui::Slider* s = sliderObject.getComponent<ui::Slider>();
    if (!s) return;
    const ui::RectTransform* area = s->slideArea().getComponent<ui::RectTransform>();
    if (!area || area->laidOutPass == 0) return;
    s->setNormalizedValue(s->normalizedAt(position, area->screenRect));
}

void UiSystem::onWheel(glm::vec2 position, float notches) {
    layout();
    for (int i = tree_.raycast(position); i >= 0; i = tree_.nodes()[static_cast<std::size_t>(i)].parent) {
        ui::ScrollRect* s = tree_.nodes()[static_cast<std::size_t>(i)].parts.scroll;
        if (!s) continue;
        // Wheel up shows what is above: the content moves down.
        const float step = notches * s->scrollSensitivity;
        s->velocity = glm::vec2(0.0f);
        s->scrollBy(s->vertical ? glm::vec2(0.0f, -step) : glm::vec2(step, 0.0f));
        return;
    }
}

// ---------------------------------------------------------------- keyboard and focus

void UiSystem::onKey(const std::string& key) {
    syncFocus();
    ui::InputField* f = focused_.get();
    if (!f) return;
    std::string k = key;
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (k == "backspace") {
        f->deleteBack();
    } else if (k == "return" || k == "enter" || k == "keypad enter") {
        // Drop focus first, so leaving the selection does not end the edit a second time.
        f->setFocused(false);
        focused_ = nullptr;
        // Left selected, the field would get its focus back at the next syncFocus.
        if (world_.selectedObject() == &f->gameObject()) world_.setSelectedObject(nullptr);
        // Last, with focus and selection already clear, so a field that a listener selects now is
        // not undone.
        f->submit();
    } else if (k == "escape") {
        f->setFocused(false);
        focused_ = nullptr;
        if (world_.selectedObject() == &f->gameObject()) world_.setSelectedObject(nullptr);
        f->endEdit();
    }
}

void UiSystem::syncFocus() {
    GameObject* selected = world_.selectedObject();
    ui::InputField* wanted = selected ? selected->getComponent<ui::InputField>() : nullptr;
    if (wanted && (!wanted->isActiveAndEnabled() || !wanted->interactable)) wanted = nullptr;
    ui::InputField* current = focused_.get();
    if (current == wanted) return;
    // Set before the fields are told, so a listener that leads back here finds focus settled and
    // does not end the same edit twice.
    focused_ = wanted;
    if (wanted) wanted->setFocused(true);
    if (current) {
        current->setFocused(false);
        // A field that left the hierarchy stops quietly; one that lost the selection ends its edit.
        if (current->isActiveAndEnabled()) current->endEdit();
    }
}

// ---------------------------------------------------------------- frame

void UiSystem::update(float seconds) {
    clock_ += seconds;
    dispatchPending(); // each pointer event lays out afresh before it looks
    syncFocus();
    layout();
    glide(seconds);
    applyStates();
}

void UiSystem::glide(float seconds) {
    // Velocity of lists under a finger follows this frame's drag.
    for (Pointer& p : pointers_) {
        GameObject* target = p.drag.get();
        ui::ScrollRect* s = target && p.dragging ? target->getComponent<ui::ScrollRect>() : nullptr;
        // 8 units dragged in 0.016 seconds give 500 units a second. A finger resting for a frame
        // gives 0, so a list let go after a pause does not fly off.
        if (s && seconds > 0.0f) s->velocity = p.frameDelta / seconds;
        p.frameDelta = glm::vec2(0.0f);
    }
    if (seconds <= 0.0f) return;
    for (const ui::UiNode& n : tree_.nodes()) {
        ui::ScrollRect* s = n.parts.scroll;
        if (!s || s->dragging) continue;
        if (!s->inertia) s->velocity = glm::vec2(0.0f);
        if (s->velocity == glm::vec2(0.0f)) continue;
        s->scrollBy(s->velocity * seconds);
        // The rate is the share of speed left after one second: 0.25 leaves 0.5 after half a
        // second, whatever the frame rate. At 0 the glide ends after this step, at 1 it never
        // slows.
        s->velocity *= std::pow(std::clamp(s->decelerationRate, 0.0f, 1.0f), seconds);
        if (std::abs(s->velocity.x) + std::abs(s->velocity.y) < 1.0f) s->velocity = glm::vec2(0.0f);
    }
}

void UiSystem::applyStates() {
    for (std::size_t i = 0; i < tree_.nodes().size(); ++i) {
        const ui::UiNode& n = tree_.nodes()[i];
        ui::Selectable* s = n.parts.selectable;
        if (!s) continue;
        ui::SelectionState state = ui::SelectionState::Normal;
        if (!interactable(static_cast<int>(i))) {
            state = ui::SelectionState::Disabled;
        } else {
            for (const Pointer& p : pointers_) {
                // Pressed needs the pointer over the control. Sliding off shows Normal while the
                // press stays held, and coming back shows Pressed again unless a drag has taken
                // the press.
                if (p.press.get() == n.object && ui::contains(n.screenRect, p.last)) state = ui::SelectionState::Pressed;
            }
        }
        s->applyState(state);
    }
}

void UiSystem::layout() { tree_.build(world_, glm::vec2(screen_), ui::FontSet::standard()); }

void UiSystem::draw(Renderer& renderer) {
    // Always from a fresh layout: objects destroyed at the end of the last frame are gone from it.
    layout();
    const ui::InputField* f = focused_.get();
    const ui::Text* caretText = f ? f->textComponent.get() : nullptr;
    const bool blinkOn = std::fmod(clock_, 1.0f) < 0.5f;
    drawer_.draw(tree_, renderer, caretText, blinkOn);
}

bool UiSystem::blocksPointer(glm::vec2 p) {
    layout();
    const int hit = tree_.raycast(p);
    if (hit < 0) return false;
    const int touch = touchTakerAt(hit);
    // A picture that works nothing still blocks, as long as it is a raycast target; only a touch
    // control may let the press through.
    return touch < 0 || tree_.nodes()[static_cast<std::size_t>(touch)].parts.touch->keepsPressFromGame();
}

GameObject* UiSystem::raycast(glm::vec2 p) {
    layout();
    const int hit = tree_.raycast(p);
    return hit >= 0 ? tree_.nodes()[static_cast<std::size_t>(hit)].object : nullptr;
}

UiSystem& installUi(World& world, Renderer* renderer) {
    // Adding the hooks again would update and draw the same UI twice a frame.
    if (UiSystem* existing = UiSystem::find(world)) {
        existing->setRenderer(renderer);
        return *existing;
    }
    // The hooks own the system, so it lives exactly as long as the world's hooks.
    auto system = std::make_shared<UiSystem>(world, renderer);
    world.addPhaseHook(FramePhase::Events, [system] { system->update(system->world().time().unscaledDeltaTime); });
    world.addPhaseHook(FramePhase::Render, [system] {
        if (Renderer* r = system->renderer()) system->draw(*r);
    });
    return *system;
}

} // namespace rl
