/*
 * Wraps the synth functions' output as clips. Effects arrive as bare mono samples and pass through
 * one helper that makes them one-channel clips, while the themes already return clips and are
 * handed on unchanged. No result is kept here, so each call asks the synth functions again.
 */
#include "platform/audio/SoundSynth.h"

#include "platform/audio/synth/Effects.h"
#include "platform/audio/synth/Themes.h"

namespace rl {

namespace {
// Takes the samples by value and moves them on, so a freshly synthesised buffer is not copied on
// its way to the clip.
ClipPtr mono(synth::Mono samples) { return makeClip(std::move(samples), 1); }
} // namespace

ClipPtr SoundSynth::uiClick() { return mono(synth::uiClick()); }
ClipPtr SoundSynth::gunshot(WeaponSound weapon) { return mono(synth::gunshot(weapon)); }
ClipPtr SoundSynth::reload() { return mono(synth::reload()); }
ClipPtr SoundSynth::explosion() { return mono(synth::explosion()); }
ClipPtr SoundSynth::impact(ImpactSurface surface) { return mono(synth::impact(surface)); }
ClipPtr SoundSynth::footstep(int variant) { return mono(synth::footstep(variant)); }
ClipPtr SoundSynth::heartbeat() { return mono(synth::heartbeat()); }

// The switch has no default label, which lets compilers warn when a theme is added without a case.
ClipPtr SoundSynth::music(MusicTheme theme) {
    switch (theme) {
    case MusicTheme::Menu: return synth::menuTheme();
    case MusicTheme::Campaign: return synth::campaignTheme();
    case MusicTheme::Sniper: return synth::sniperTheme();
    case MusicTheme::Zombie: return synth::zombieTheme();
    }
    // Reached only when the value matches no case, as a cast integer might; the menu theme then
    // stands in, so the function has a return on every path.
    return synth::menuTheme();
}

// Builds the list afresh through the functions above, so one call requests every clip named here.
// The names and footstep variants 0 to 3 are written by hand: a new sound or enumerator does not
// show up until it gets its own row.
std::vector<SoundSynth::NamedClip> SoundSynth::all() {
    return {
        {"ui_click", uiClick()},
        {"gunshot_pistol", gunshot(WeaponSound::Pistol)},
        {"gunshot_rifle", gunshot(WeaponSound::Rifle)},
        {"gunshot_sniper_rifle", gunshot(WeaponSound::SniperRifle)},
        {"gunshot_shotgun", gunshot(WeaponSound::Shotgun)},
        {"gunshot_submachine_gun", gunshot(WeaponSound::SubmachineGun)},
        {"reload", reload()},
        {"explosion", explosion()},
        {"impact_flesh", impact(ImpactSurface::Flesh)},
        {"impact_metal", impact(ImpactSurface::Metal)},
        {"footstep_0", footstep(0)},
        {"footstep_1", footstep(1)},
        {"footstep_2", footstep(2)},
        {"footstep_3", footstep(3)},
        {"heartbeat", heartbeat()},
        {"music_menu", music(MusicTheme::Menu)},
        {"music_campaign", music(MusicTheme::Campaign)},
        {"music_sniper", music(MusicTheme::Sniper)},
        {"music_zombie", music(MusicTheme::Zombie)},
    };
}

} // namespace rl
