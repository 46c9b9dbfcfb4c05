/*
 * Drives UI controls from code and reports why an action is refused. An action on a control first
 * passes usable(), which looks at the object and its component, then controlNode(), which lays out
 * the tree and finds the control's node. Only then does it select, press or type through UiSystem.
 * Reading text and selecting skip the control checks, and errors travel back as strings, with the
 * empty string for success.
 */
#include "platform/ui/UiAutomation.h"

#include <cstdio>

#include "platform/engine/World.h"
#include "platform/reflect/LoadContext.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace rl {
namespace {

// Far from any finger the window layer reports.
constexpr int kAutomationPointer = -1000;

std::string describePoint(glm::vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

// Checks shared by every control action; empty when the control may be used.
std::string usable(GameObject& object, const ui::Selectable* control, const char* kind) {
    // Callers dereference object.world() straight after an empty result, so the world test has to
    // stay among these checks.
    const std::string path = objectPath(object);
    if (!object.world()) return path + " is not in a world";
    if (!control) return path + " has no " + kind;
    if (!object.activeInHierarchy()) return path + " is not active in the hierarchy";
    if (!control->enabled()) return path + ": its " + kind + " is disabled";
    if (!control->interactable) return path + " is not interactable";
    return {};
}

// The control's node after a fresh layout, or an error.
std::string controlNode(UiSystem& ui, GameObject& object, int& index) {
    // The index points into ui.tree().nodes(), so callers use it at once, before another layout.
    ui.layout();
    index = ui.tree().indexOf(object);
    if (index < 0) return objectPath(object) + " is not on an active canvas";
    // A group's state is separate from the control's own interactable flag, so a control that
    // passed usable() can still be refused here.
    if (!ui.tree().nodes()[static_cast<std::size_t>(index)].groupInteractable) {
        return objectPath(object) + " is not interactable (its canvas group)";
    }
    return {};
}

// Button wins when an object has both. Another kind, such as a Slider, gives null, which uiClick()
// then reports as having no Button.
ui::Selectable* firstControl(GameObject& object) {
    if (auto* b = object.getComponent<ui::Button>()) return b;
    if (auto* f = object.getComponent<ui::InputField>()) return f;
    return nullptr;
}

} // namespace

std::string uiText(GameObject& object, std::string& out) {
    // Text is tried first, so an object with both components yields the Text's string. On an
    // error, out keeps its old value.
    if (const auto* t = object.getComponent<ui::Text>()) {
        out = t->text;
        return {};
    }
    if (const auto* f = object.getComponent<ui::InputField>()) {
        out = f->text;
        return {};
    }
    return objectPath(object) + " has no Text or InputField";
}

std::string uiClick(GameObject& object) {
    ui::Selectable* control = firstControl(object);
    if (std::string error = usable(object, control, "Button"); !error.empty()) return error;
    UiSystem& ui = UiSystem::forWorld(*object.world());
    int index = -1;
    if (std::string error = controlNode(ui, object, index); !error.empty()) return error;

    const Rect& r = ui.tree().nodes()[static_cast<std::size_t>(index)].screenRect;
    const glm::vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const glm::vec2 screen(ui.screenSize());
    // The far edges are outside: on a 1920 pixel wide screen a centre at x 1919 passes and one at
    // 1920 is refused.
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x >= screen.x || centre.y >= screen.y) {
        return objectPath(object) + " is off screen at " + describePoint(centre);
    }
    // The node hit need not be the control itself. selectableAt() gives the control that takes a
    // hit on that node, and the click goes ahead only when this is the one asked for.
    const int hit = ui.tree().raycast(centre);
    const int taker = hit >= 0 ? ui.tree().selectableAt(hit) : -1;
    if (taker != index) {
        const std::string by = hit >= 0 ? "covered by " + objectPath(*ui.tree().nodes()[static_cast<std::size_t>(hit)].object)
                                        : "not reachable there (no raycast target, or clipped)";
        return objectPath(object) + " is " + by + " at " + describePoint(centre);
    }
    ui.pointerDown(kAutomationPointer, centre);
    ui.pointerUp(kAutomationPointer, centre);
    // Runs what the press and release queued before returning, so a caller can look at the click's
    // effects straight away.
    ui.dispatchPending();
    return {};
}

// Works for elements that are not controls, so it makes its own world and active checks instead of
// calling usable(). A disabled or covered element still reports its rect.
std::string uiScreenRect(GameObject& object, Rect& out) {
    if (!object.world()) return objectPath(object) + " is not in a world";
    if (!object.activeInHierarchy()) return objectPath(object) + " is not active in the hierarchy";
    UiSystem& ui = UiSystem::forWorld(*object.world());
    ui.layout();
    const int index = ui.tree().indexOf(object);
    if (index < 0) return objectPath(object) + " is not on an active canvas";
    out = ui.tree().nodes()[static_cast<std::size_t>(index)].screenRect;
    return {};
}

// Needs only a world: neither a control component nor an active object is asked for.
std::string uiSelect(GameObject& object) {
    World* world = object.world();
    if (!world) return objectPath(object) + " is not in a world";
    world->setSelectedObject(&object);
    // An input field takes focus now rather than at the next frame.
    UiSystem::forWorld(*world).syncFocus();
    return {};
}

std::string uiSlide(GameObject& object, float value) {
    ui::Slider* slider = object.getComponent<ui::Slider>();
    if (std::string error = usable(object, slider, "Slider"); !error.empty()) return error;
    UiSystem& ui = UiSystem::forWorld(*object.world());
    int index = -1;
    if (std::string error = controlNode(ui, object, index); !error.empty()) return error;
    // Selection comes before setValue(), so listeners that run on the change already find this
    // slider selected.
    object.world()->setSelectedObject(&object);
    ui.syncFocus();
    slider->setValue(value);
    return {};
}

std::string uiType(GameObject& object, const std::string& text) {
    ui::InputField* field = object.getComponent<ui::InputField>();
    if (std::string error = usable(object, field, "InputField"); !error.empty()) return error;
    UiSystem& ui = UiSystem::forWorld(*object.world());
    int index = -1;
    if (std::string error = controlNode(ui, object, index); !error.empty()) return error;
    object.world()->setSelectedObject(&object);
    ui.syncFocus();
    // Focusing selects the old text, so typing replaces it.
    field->setText({});
    ui.textInput(text);
    // The return key is what submits the field; textInput() alone would only put the text in.
    ui.keyDown("return");
    ui.dispatchPending();
    return {};
}

} // namespace rl
