#pragma once
// Every picture the game shows is made here, deterministically from a seed:
// tiling surface textures, UI sprites and icons. Nothing is loaded from disk.
#include <cstdint>

#include <glm/vec4.hpp>

#include "platform/render/Image.h"

namespace rl {

enum class Icon {
    Cash,       // banknote with a coin
    Coin,
    Medal,
    Star,
    Lock,
    Rifle,      // side silhouette, light so it can be tinted
    Pistol,
    Campaign,   // mountain with a flag
    SniperMode, // scope reticle
    ZombieMode, // skull
};

class TextureGenerator {
public:
    // Seamless surfaces: the right edge continues into the left, bottom into top.
    static Image ground(int size, std::uint32_t seed = 1);
    static Image grass(int size, std::uint32_t seed = 1);
    static Image concrete(int size, std::uint32_t seed = 1);
    static Image camouflage(int size, std::uint32_t seed = 1);
    static Image metal(int size, std::uint32_t seed = 1);
    static Image wood(int size, std::uint32_t seed = 1);
    static Image sand(int size, std::uint32_t seed = 1);
    // Grey grass and earth detail: wild ground takes its colours from the
    // terrain's paint (green on flat ground, rock on steep faces).
    static Image turf(int size, std::uint32_t seed = 1);

    // UI sprites. Panels and buttons keep their corners inside cornerRadius, so
    // they stretch cleanly as 9-slices.
    static Image roundedPanel(int size, int cornerRadius, glm::vec4 fill, glm::vec4 border, int borderWidth);
    static Image button(int width, int height, glm::vec4 color);
    static Image circle(int size, glm::vec4 color = glm::vec4(1.0f));
    static Image softDisc(int size); // white, alpha falling off to the rim: particles

    static Image icon(Icon which, int size);
    // A head-and-shoulders silhouette; variants differ in colours and headgear.
    static Image portrait(int size, int variant);
    static Image crosshair(int size);
    // Black with a clear round view, reticle lines and a soft inner rim.
    // The clear lens's radius in the scope picture, a fraction of its side.
    static constexpr float kScopeLensRadius = 0.47f;
    static Image scopeOverlay(int size);
};

} // namespace rl
