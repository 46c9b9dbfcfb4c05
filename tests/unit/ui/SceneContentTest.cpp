// UI built from scene content, as designers write it.
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "UiTestSupport.h"
#include "platform/reflect/SceneFile.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiAutomation.h"

namespace rl::test {
namespace {

namespace fs = std::filesystem;

// Each test writes its JSON to a real file and loads it as a scene, so the whole way from text
// through SceneFileBuilder to live components is covered, not just the parsing.
class SceneContentTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Tests within one process share the name, which works because TearDown deletes
        // the folder after each of them.
        dir = fs::temp_directory_path() / ("ridgeline-ui-" + std::to_string(::getpid()));
        fs::create_directories(dir / "scenes");
    }
    void TearDown() override { fs::remove_all(dir); }
    void load(const std::string& json) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // completely written before the scene is loaded from it.
        std::ofstream(dir / "scenes/Menu.json") << json;
        // Registering only stores how to make the builder. The builder gets the folder and the
        // scene's path within it separately.
        world.registerScene("Menu", [this] { return std::make_unique<SceneFileBuilder>(dir.string(), "scenes/Menu.json"); });
        // The scene is in place when this call returns, so the tests can look up objects straight
        // afterwards without running a frame. A failed ASSERT leaves only this helper; the calling
        // test carries on.
        ASSERT_TRUE(world.loadSceneNow("Menu"));
    }
    fs::path dir;
};

// Covers the path from a click to operations named in content. Each onClick entry gives a target
// path relative to the button, the operation as component and name, and optionally an argument
// written as text. The Counter is a plain object without a RectTransform, so a target need not be
// a UI element.
TEST_F(SceneContentTest, ContentBoundListenersCallOperations) {
    load(R"({
      "objects": [
        { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas", "match": 1 } ],
          "children": [
            { "name": "Counter", "components": [ { "type": "Recorder", "label": "c" } ] },
            { "name": "Play", "components": [
                { "type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                  "anchoredPosition": [0, 40], "sizeDelta": [420, 120] },
                { "type": "Image", "sprite": "buttonGreen", "color": "#FFFFFFFF" },
                { "type": "Button", "onClick": [
                    { "target": "../Counter", "call": "Recorder.Bump" },
                    { "target": "../Counter", "call": "Recorder.Add", "argument": "5" } ] } ] }
          ] }
      ]
    })");
    GameObject* play = world.find("Canvas/Play");
    // Stops here if the scene did not load, as the lines below use the pointer.
    ASSERT_NE(play, nullptr);
    // uiClick reports problems as text, and an empty string means that the click went through.
    EXPECT_EQ(uiClick(*play), "");
    // Both listeners ran, once each: Bump adds 1 and Add converts its argument "5" to a number,
    // giving 6.
    EXPECT_EQ(world.find("Canvas/Counter")->getComponent<Recorder>()->counter, 6);
    // Bottom-centre anchor, 40 units up: with match 1 the canvas is 1080 tall on any screen.
    EXPECT_EQ(centreOf(*play), glm::vec2(960, 1080 - 40 - 60));
}

// One scene holds the widget types with fields of different kinds: numbers, vectors, nested
// padding, enums by name, and references to other objects by name. The two rows come from one
// template, so the checks on them also cover copying a template with its components and children.
// When a widget gets a new field that designers should set, this is the place to add it.
TEST_F(SceneContentTest, EveryWidgetTypeLoadsByNameWithItsFields) {
    load(R"({
      "templates": [
        { "name": "Row", "components": [ { "type": "RectTransform", "sizeDelta": [300, 80] }, { "type": "Image" },
                                         { "type": "Button", "interactable": false } ],
          "children": [ { "name": "Label", "components": [ { "type": "RectTransform", "anchorMin": [0, 0],
              "anchorMax": [1, 1], "sizeDelta": [0, 0] },
              { "type": "Text", "text": "row", "alignment": "MiddleCenter", "bold": true, "fontSize": 30 } ] } ] }
      ],
      "objects": [
        { "name": "Canvas", "components": [ { "type": "RectTransform" },
            { "type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": 2 },
            { "type": "CanvasGroup", "alpha": 0.75 } ],
          "children": [
            { "name": "List", "components": [
                { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0] },
                { "type": "Image", "sprite": "panelDark" },
                { "type": "ScrollRect", "content": "Content", "horizontal": false, "scrollSensitivity": 30 },
                { "type": "RectMask" } ],
              "children": [
                { "name": "Content", "components": [
                    { "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0] },
                    { "type": "VerticalLayoutGroup", "spacing": 6, "padding": { "left": 10, "top": 10 },
                      "childAlignment": "UpperCenter", "childForceExpandWidth": true },
                    { "type": "ContentSizeFitter", "verticalFit": "PreferredSize" } ],
                  "children": [ { "template": "Row", "name": "0" }, { "template": "Row", "name": "1" } ] } ] },
            { "name": "Grid", "components": [ { "type": "RectTransform" },
                { "type": "GridLayoutGroup", "cellSize": [64, 64], "constraint": "FixedColumnCount", "constraintCount": 3 } ] },
            { "name": "Bar", "components": [ { "type": "RectTransform" }, { "type": "HorizontalLayoutGroup", "spacing": 4 } ] },
            { "name": "Health", "components": [ { "type": "RectTransform" },
                { "type": "Image", "sprite": "pill", "fillMethod": "Horizontal", "fillAmount": 0.4, "fillOrigin": 1 } ] },
            { "name": "Aim", "components": [ { "type": "RectTransform" }, { "type": "Image" },
                { "type": "Slider", "value": 0.5, "minValue": 0, "maxValue": 2, "wholeNumbers": false,
                  "direction": "BottomToTop", "handleRect": "Handle" } ],
              "children": [ { "name": "Handle", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] },
            { "name": "Name", "components": [ { "type": "RectTransform" }, { "type": "Image" },
                { "type": "InputField", "characterLimit": 12, "contentType": "Alphanumeric", "textComponent": "Text",
                  "placeholder": "Hint", "onSubmit": [ { "target": "/Canvas", "call": "Recorder.Bump" } ] } ],
              "children": [ { "name": "Text", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] },
                            { "name": "Hint", "components": [ { "type": "RectTransform" }, { "type": "Text", "text": "Name" } ] } ] }
          ] }
      ]
    })");
    GameObject& canvasObject = *world.find("Canvas");
    EXPECT_EQ(canvasObject.getComponent<ui::Canvas>()->referenceResolution, glm::vec2(1280, 720));
    EXPECT_FLOAT_EQ(canvasObject.getComponent<ui::CanvasGroup>()->alpha, 0.75f);
    GameObject& content = *world.find("Canvas/List/Content");
    // The content names its targets as text, and comparing addresses proves that the name was
    // resolved to the very object in the scene and not to a copy.
    EXPECT_EQ(world.find("Canvas/List")->getComponent<ui::ScrollRect>()->content.get(), &content);
    EXPECT_FLOAT_EQ(content.getComponent<ui::VerticalLayoutGroup>()->padding.top, 10.0f);
    EXPECT_EQ(content.getComponent<ui::VerticalLayoutGroup>()->childAlignment, ui::TextAnchor::UpperCenter);
    EXPECT_EQ(world.find("Canvas/Grid")->getComponent<ui::GridLayoutGroup>()->constraint,
              ui::GridConstraint::FixedColumnCount);
    EXPECT_EQ(world.find("Canvas/Health")->getComponent<ui::Image>()->fillMethod, ui::ImageFill::Horizontal);
    auto* slider = world.find("Canvas/Aim")->getComponent<ui::Slider>();
    EXPECT_EQ(slider->direction, ui::SliderDirection::BottomToTop);
    EXPECT_EQ(slider->handleRect.get(), world.find("Canvas/Aim/Handle"));
    auto* field = world.find("Canvas/Name")->getComponent<ui::InputField>();
    EXPECT_EQ(field->contentType, ui::ContentType::Alphanumeric);
    // This reference ends at the Text component of the named child, while the slider's handleRect
    // above ends at the object itself. The field's type decides which one the name stands for.
    EXPECT_EQ(field->textComponent.get(), world.find("Canvas/Name/Text")->getComponent<ui::Text>());
    // The rows give only a template and a name of their own, so this false can only come from the
    // template.
    EXPECT_FALSE(content.findChild("1")->getComponent<ui::Button>()->interactable);
    EXPECT_EQ(content.findChild("0")->findChild("Label")->getComponent<ui::Text>()->alignment, ui::TextAnchor::MiddleCenter);

    // The generated rows stack under the list's top edge (reference 1280x720 on a 1920x1080 screen: scale 1.5).
    ui().layout();
    // Row 1 starts below the top padding 10, the height 80 of row 0 and the spacing 6: 96 units,
    // or 144 pixels. Its left edge is at the padding, 15 pixels in, because the row is expanded
    // across the list. Centred at its own width of 300 in the 630 units available, it would start
    // at 175 units instead.
    const Rect second = content.findChild("1")->getComponent<ui::RectTransform>()->screenRect;
    EXPECT_FLOAT_EQ(second.y, (10 + 80 + 6) * 1.5f);
    EXPECT_FLOAT_EQ(second.x, 10 * 1.5f);
    std::string out;
    // uiText returns its error in the same way as uiClick and passes the text found through the
    // second argument.
    EXPECT_EQ(uiText(*content.findChild("0")->findChild("Label"), out), "");
    EXPECT_EQ(out, "row");
    // The template turned the button off, so the click is refused with a reason. The check looks
    // for a part of the message and leaves the rest of its wording free.
    EXPECT_THAT(uiClick(*content.findChild("1")), testing::HasSubstr("not interactable"));
}

} // namespace
} // namespace rl::test
