// The settings panel's choices and the player profile, through the panel's controls.
#include "MenuSceneFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiAutomation.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {
namespace {

constexpr const char* kCard = "/MenuCanvas/SettingScreen/Card/";

class SettingsTest : public MenuSceneTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as start() needs the registered types and scene. The
        // claimed sign-up has to be stored before start() too, or the menu would open on its first
        // run.
        MenuSceneTest::SetUp();
        store->setInt(StaticKey::SignUpRewards, 1);
        start();
        menu().GoToSettingScreen();
    }
    // One mark per key in the order given: the stored number, or "-" for a key that was never
    // written. A plain read with fallback 0 could not tell an absent flag from one switched off.
    std::string flags(std::initializer_list<std::string_view> keys) const {
        std::string s;
        for (std::string_view k : keys) s += store->hasKey(k) ? std::to_string(store->getInt(k, 0)) : "-";
        return s;
    }
};

TEST_F(SettingsTest, TheSoundToggleSwitchesAllThreeSoundFlagsTogether) {
    const auto keys = {StaticKey::SoundOnOff, StaticKey::GlobalSoundsVolume, StaticKey::GlobalUISoundsVolume};
    // Nothing is stored yet, and the first press writes 0 to all three: absent flags count as
    // sound on, so the toggle switches off first.
    EXPECT_EQ(flags(keys), "---");
    EXPECT_EQ(clicksDuring([&] { click(std::string(kCard) + "Sound/SoundToggle"); }), 1);
    EXPECT_EQ(flags(keys), "000");
    EXPECT_EQ(screens().soundOnOff->color, screens().buttonDeactiveColor);
    EXPECT_FALSE(store->hasKey(StaticKey::GlobalMusicVolume)) << "music is its own toggle";
    click(std::string(kCard) + "Sound/SoundToggle");
    EXPECT_EQ(flags(keys), "111");
    EXPECT_EQ(screens().soundOnOff->color, screens().buttonActiveColor);
}

// The flags disagree on purpose: the display flag says on, the interface volume says off. The
// press gives "111", so it went by the volume; going by the display flag would have given "000".
// The third flag, absent before, is brought into line.
TEST_F(SettingsTest, TheSoundToggleDecidesFromTheInterfaceVolumeFlag) {
    store->setInt(StaticKey::SoundOnOff, 1);
    store->setInt(StaticKey::GlobalUISoundsVolume, 0);
    click(std::string(kCard) + "Sound/SoundToggle");
    EXPECT_EQ(flags({StaticKey::SoundOnOff, StaticKey::GlobalSoundsVolume, StaticKey::GlobalUISoundsVolume}), "111");
}

TEST_F(SettingsTest, TheMusicToggleSwitchesItsDisplayAndVolumeFlags) {
    click(std::string(kCard) + "Music/MusicToggle");
    // As with sound, absent flags count as on, so the first press stores 0 in both.
    EXPECT_EQ(flags({StaticKey::MusicOnOff, StaticKey::GlobalMusicVolume}), "00");
    EXPECT_EQ(screens().musicOnOff->color, screens().buttonDeactiveColor);
    click(std::string(kCard) + "Music/MusicToggle");
    EXPECT_EQ(flags({StaticKey::MusicOnOff, StaticKey::GlobalMusicVolume}), "11");
}

TEST_F(SettingsTest, AutoFireAndGraphicsButtonsStoreTheirChoice) {
    // The rows build on each other. The first mark is auto-fire, the second graphics: "1-" has
    // graphics still unwritten, low graphics then makes it "10", auto-fire off "00" and high
    // graphics "01". Reordering the rows changes the expected strings.
    const std::pair<const char*, std::string> cases[] = {
        {"AutoFire/AutoFireOn", "1-"}, {"Graphics/GraphicLow", "10"}, {"AutoFire/AutoFireOff", "00"}, {"Graphics/GraphicHigh", "01"},
    };
    for (const auto& [name, expected] : cases) {
        const char* control = name; // lambdas capture variables, not bindings
        EXPECT_EQ(clicksDuring([&] { click(std::string(kCard) + control); }), 1) << control;
        EXPECT_EQ(flags({StaticKey::AutoFireOnOff, StaticKey::GraphicHighLow}), expected) << control;
    }
}

// Each choice button shows whether its value is the stored one, on a fresh
// store (absent keys read as low graphics, auto-fire off, 60 frames a second,
// the bullet camera on)
// and after every press.
TEST_F(SettingsTest, TheChoiceButtonsShowTheStoredChoice) {
    // Hides the fixture's shown(path) inside this test. It gives one mark per button in the listed
    // order: "x" for the green sprite of the chosen button, "." for gray, "?" for a sprite that is
    // neither.
    const auto shown = [&] {
        std::string s;
        for (const char* b : {"AutoFire/AutoFireOn", "AutoFire/AutoFireOff", "Graphics/GraphicHigh",
                              "Graphics/GraphicLow", "BatterySaver/BatterySaverOn", "BatterySaver/BatterySaverOff",
                              "BulletCamera/BulletCameraOn", "BulletCamera/BulletCameraOff"}) {
            const auto* image = object(std::string(kCard) + b).getComponent<rl::ui::Image>();
            s += image->sprite == "buttonGreen" ? "x" : image->sprite == "buttonGray" ? "." : "?";
        }
        return s;
    };
    frames(1);
    // Read in pairs: ".x" auto-fire off, ".x" graphics low, ".x" battery saver off, "x." bullet
    // camera on.
    EXPECT_EQ(shown(), ".x.x.xx.");
    // Presses add up, and each may change only its own pair. After GraphicHigh the second pair
    // turns from ".x" to "x.", and the other three stay as they were.
    const std::pair<const char*, const char*> presses[] = {
        {"Graphics/GraphicHigh", ".xx..xx."},
        {"AutoFire/AutoFireOn", "x.x..xx."},
        {"BatterySaver/BatterySaverOn", "x.x.x.x."},
        {"BulletCamera/BulletCameraOff", "x.x.x..x"},
        {"Graphics/GraphicLow", "x..xx..x"},
        {"BatterySaver/BatterySaverOff", "x..x.x.x"},
        {"BulletCamera/BulletCameraOn", "x..x.xx."},
    };
    for (const auto& [control, expected] : presses) {
        click(std::string(kCard) + control);
        frames(1);
        EXPECT_EQ(shown(), expected) << control;
    }
}

TEST_F(SettingsTest, TheBatterySaverStoresTheFrameRateWithTheClick) {
    EXPECT_EQ(clicksDuring([&] { click(std::string(kCard) + "BatterySaver/BatterySaverOn"); }), 1);
    // The saver stores a frame rate and not an on/off flag: 30 when on, 60 when off. The fallback
    // 0 matches neither, so a missing write fails.
    EXPECT_EQ(store->getInt("FrameRateCap", 0), 30);
    EXPECT_EQ(clicksDuring([&] { click(std::string(kCard) + "BatterySaver/BatterySaverOff"); }), 1);
    EXPECT_EQ(store->getInt("FrameRateCap", 0), 60);
}

// The bullet camera's choice is the key the level reads when it sets up the shot.
TEST_F(SettingsTest, TheBulletCameraChoiceStoresItsKeyWithTheClick) {
    EXPECT_EQ(clicksDuring([&] { click(std::string(kCard) + "BulletCamera/BulletCameraOff"); }), 1);
    // Off is stored as 0, so the fallback is -1; with 0 a key that was never written would pass.
    EXPECT_EQ(store->getInt("BulletCameraOnOff", -1), 0);
    EXPECT_EQ(clicksDuring([&] { click(std::string(kCard) + "BulletCamera/BulletCameraOn"); }), 1);
    EXPECT_EQ(store->getInt("BulletCameraOnOff", -1), 1);
}

TEST_F(SettingsTest, AimSensitivitySnapsNearBothEndsAndTheSliderFollows) {
    // Below 0.1 the value drops to 0 and above 0.9 it rises to 1, while 0.1 and 0.9 themselves
    // stay. So 0.05 is stored as 0, 0.1 as 0.1 and 0.95 as 1.
    const std::pair<float, float> cases[] = {{0.05f, 0.0f}, {0.1f, 0.1f}, {0.5f, 0.5f}, {0.9f, 0.9f}, {0.95f, 1.0f}};
    for (const auto& [moved, stored] : cases) {
        ASSERT_EQ(rl::uiSlide(object(std::string(kCard) + "Aim/AimSlider"), moved), "");
        EXPECT_FLOAT_EQ(store->getFloat(StaticKey::AIMSensitivity, -1.0f), stored) << moved;
        // The control is moved to the stored value as well, so it does not rest at 0.05 while 0 is
        // in effect.
        EXPECT_FLOAT_EQ(screens().aimSensitivity->value, stored) << moved;
    }
    EXPECT_EQ(clicksDuring([&] { menu().AIMSensitivityButtonClicked(0.3f); }), 0);
}

TEST_F(SettingsTest, TheCharacterChoiceShowsOneModelAndItsMark) {
    // Three digits for the models, a slash, three for the marks. "001/001" means the third model
    // and the third mark, so a model and a mark that drift apart show up at once.
    auto state = [&] {
        std::string s;
        for (int i = 0; i < 3; ++i) s += menu().Charaters[static_cast<std::size_t>(i)]->activeSelf() ? '1' : '0';
        s += '/';
        for (int i = 0; i < 3; ++i) s += menu().btns[static_cast<std::size_t>(i)]->activeSelf() ? '1' : '0';
        return s;
    };
    menu().GoToCharaterScreen();
    EXPECT_EQ(state(), "100/100");
    click("/MenuCanvas/CharaterScreen/Selectors/Select3");
    EXPECT_EQ(state(), "001/001");
    // Choices count from 1 while the arrays count from 0. With three models, 0 and 4 lie just
    // outside the range on either side and have to leave the third one selected.
    menu().ChangeCharater(0);
    menu().ChangeCharater(4);
    EXPECT_EQ(state(), "001/001");
    EXPECT_EQ(clicksDuring([&] { menu().ChangeCharater(2); }), 0);
    EXPECT_EQ(state(), "010/010");
}

TEST_F(SettingsTest, TheNameEntryStoresAndShowsTheNameEvenWhenEmpty) {
    menu().GoToPlayerScreen();
    const std::string name = "/MenuCanvas/PlayerScreen/ProfileCard/PlayerName";
    EXPECT_EQ(text(name), "Player") << "an absent name shows Player from the start";
    ASSERT_EQ(rl::uiType(object("/MenuCanvas/PlayerScreen/ProfileCard/NameField"), "Ghost 7"), "");
    EXPECT_EQ(store->getString(StaticKey::PlayerName), "Ghost 7");
    EXPECT_EQ(text(name), "Ghost 7");
    EXPECT_FALSE(store->hasKey(StaticKey::PlayerImage)) << "a name of digits would pick a picture; this one has none";
    ASSERT_EQ(rl::uiType(object("/MenuCanvas/PlayerScreen/ProfileCard/NameField"), "42"), "");
    EXPECT_EQ(store->getString(StaticKey::PlayerName), "42");
    EXPECT_FALSE(store->hasKey(StaticKey::PlayerImage)) << "typed text always goes to the name";
    // An empty name is a stored name: the key stays and the label goes blank. "Player" appears
    // only when the key is absent.
    menu().UpdatePlayerInfo(std::string());
    EXPECT_TRUE(store->hasKey(StaticKey::PlayerName));
    EXPECT_EQ(text(name), "");
}

TEST_F(SettingsTest, APictureChoiceShowsOnTheProfileAndTheMainMenu) {
    menu().GoToPlayerScreen();
    click("/MenuCanvas/PlayerScreen/ProfileCard/Pictures/Picture2");
    // The picture number is also the index into playerSprite, so the checks below expect entry 2
    // in every place that shows the picture.
    EXPECT_EQ(store->getInt(StaticKey::PlayerImage, -1), 2);
    EXPECT_EQ(menu().playerImage->sprite, menu().playerSprite[2]);
    EXPECT_EQ(menu().playerImageUI->sprite, menu().playerSprite[2]);
    EXPECT_EQ(object("/MenuCanvas/MenuScreen/ProfileButton/PictureFrame/Picture").getComponent<rl::ui::Image>()->sprite,
              menu().playerSprite[2]);
}

TEST_F(SettingsTest, TheStoredProfileShowsWhenTheMenuStartsAgain) {
    store->setString(StaticKey::PlayerName, "Wolf");
    store->setInt(StaticKey::PlayerImage, 3);
    // SetUp() already started the menu with an empty profile. Loading again creates the navigator
    // anew, and menu() looks the instance up on each call, so the checks below see the new one.
    load();
    frames();
    EXPECT_EQ(text("/MenuCanvas/PlayerScreen/ProfileCard/PlayerName"), "Wolf");
    EXPECT_EQ(menu().playerImageUI->sprite, menu().playerSprite[3]);
}

} // namespace
} // namespace ridgeline::test
