/*
 * Tests derive from the fixture, build elements in its world and send pointer events through the
 * UI system of that same world. Pointer events take effect at a dispatch and time passes only
 * through world frames, so a test picks which of the two it needs before checking results. Those
 * results are read from the probe's logs, from the components themselves or from the renderer's
 * list of calls.
 */
#pragma once
// A world with the UI toolkit, builders for small element trees, a probe
// component for listeners and a renderer that records what it is given.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTypes.h"

namespace rl::test {

// Records what listeners call on it, and what was selected at that moment.
class Probe : public Component {
    RL_COMPONENT(Probe)
public:
    // Only Clicked adds to this list; SetLevel and Named log their arguments in levels and texts
    // instead.
    std::vector<std::string> calls;
    std::vector<float> levels;
    std::vector<std::string> texts;
    std::string selectedWhenClicked;
    std::string selectedAtLevel;

    void Clicked();
    void SetLevel(float v);
    void Named(std::string s) { texts.push_back(s); }
    static void reflect(TypeBuilder<Probe>& t);
};

// Every call the UI makes, in order.
class RecordingRenderer final : public Renderer {
public:
    // One record serves all three kinds. The fill method and amount carry information for
    // FilledImage, and text, pixelSize and box for Text; the other kinds leave them at neutral
    // values.
    struct Call {
        enum Kind { Quad, FilledImage, Text } kind;
        Rect rect;
        Rect uv;
        TextureId texture;
        glm::vec4 color;
        FillMethod method = FillMethod::Horizontal;
        float amount = 1.0f;
        std::string text;
        float pixelSize = 0.0f;
        TextBox box;
    };
    std::vector<Call> calls;

    // Meshes and textures draw on one counter, so no two handles share a number: a mesh and then a
    // texture get 1 and 2.
    MeshId createMesh(const MeshData&) override { return MeshId{next_++}; }
    void releaseMesh(MeshId) override {}
    TextureId createTexture(int, int, const std::uint8_t*, bool, bool) override { return TextureId{next_++}; }
    void releaseTexture(TextureId) override {}
    void releaseFont(const Font&) override {}
    // The list holds the latest frame only, so read it before the next frame begins.
    void beginFrame(const FrameSettings&) override { calls.clear(); }
    void drawMesh(MeshId, const Material&, const glm::mat4&) override {}
    void drawParticle(const Particle&) override {}
    void drawQuad(const Rect& r, const Rect& uv, TextureId t, const glm::vec4& c) override {
        calls.push_back({Call::Quad, r, uv, t, c, FillMethod::Horizontal, 1.0f, {}, 0.0f, {}});
    }
    void drawImage(const Rect& r, const Rect& uv, TextureId t, const glm::vec4& c, FillMethod m, float a) override {
        calls.push_back({Call::FilledImage, r, uv, t, c, m, a, {}, 0.0f, {}});
    }
    void drawText(const Font&, std::string_view utf8, glm::vec2 p, float size, const glm::vec4& c, const TextBox& box) override {
        // The rect joins the text's position with the size of its box. The characters are copied,
        // since the view may not outlive the call.
        calls.push_back({Call::Text, {p.x, p.y, box.width, box.height}, {}, {}, c, FillMethod::Horizontal, 1.0f,
                         std::string(utf8), size, box});
    }
    void endFrame() override {}
    FrameStats frameStats() const override { return {}; }
    Image readPixels() const override { return {}; }

private:
    std::uint32_t next_ = 1;
};

class UiTest : public ::testing::Test {
protected:
    // A fixture that overrides this calls it first, so the component types are registered before a
    // scene that names them is loaded.
    void SetUp() override {
        registerUiTypes();
        registerTestComponents();
        Probe::staticType();
        DebugLog::instance().setEcho(false);
    }

    // A root canvas (reference 1920x1080) filling the screen.
    GameObject& canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject& o = world.createObject(name);
        o.addComponent<ui::RectTransform>();
        o.addComponent<ui::Canvas>().sortingOrder = sortingOrder;
        return o;
    }
    // An element anchored at one point of its parent.
    GameObject& element(const std::string& name, GameObject& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        GameObject& o = world.createObject(name, &parent);
        o.addComponent<ui::RectTransform>().place(anchor, position, size);
        return o;
    }
    // A button with an image, centred at `position` from the parent's centre.
    ui::Button& button(const std::string& name, GameObject& parent, glm::vec2 position, glm::vec2 size = {200, 80}) {
        GameObject& o = element(name, parent, {0.5f, 0.5f}, position, size);
        o.addComponent<ui::Image>();
        return o.addComponent<ui::Button>();
    }
    // Screen centre of an element after a fresh layout.
    glm::vec2 centreOf(GameObject& o) {
        // The rect is read only after a layout, so changes made since the last frame count. A rect
        // at (1620, 780) of 200 by 200 gives (1720, 880).
        ui().layout();
        const Rect r = o.getComponent<ui::RectTransform>()->screenRect;
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    // Press and release both go in before the single dispatch, and no world frame runs between
    // them.
    void tap(glm::vec2 p, int pointer = 0) {
        ui().pointerDown(pointer, p);
        ui().pointerUp(pointer, p);
        ui().dispatchPending();
    }
    // Steps of a sixtieth of a second, so 30 frames are half a second; zero or less runs none.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(1.0f / 60.0f);
    }
    UiSystem& ui() { return UiSystem::forWorld(world); }

    // GoogleTest builds a new fixture for each test, so objects do not carry over from one test to
    // the next.
    World world;
};

} // namespace rl::test
