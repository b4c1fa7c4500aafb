#pragma once
// The furnishing room: nine pieces of furniture bought with carrots. A bought
// piece shows its furnished picture instead of its grey one; the bar shows the
// share bought and a full room reports its achievement. Every purchase saves.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
class ImageFlasherTarget;
class Slider;
class SpriteRenderer;
class Text;
}  // namespace eng

class FurnishingRoom : public eng::Component {
public:
    static inline FurnishingRoom* Instance = nullptr;
    static constexpr int kVillageScene = 1;

    std::vector<eng::GameObject*> furnitures;
    std::vector<eng::SpriteRenderer*> renFurnitures;
    std::vector<eng::Sprite> spriteFurnituresActive, spriteFurnituresInactive;
    eng::Text *textCoins = nullptr, *textCarrots = nullptr;
    eng::Slider* sliderRoom0 = nullptr;
    eng::Text* textSlider0 = nullptr;
    eng::GameObject* sliderFill = nullptr;  // flashes on a purchase
    std::string achievementId = "room_furnished";
    bool storeWindowShowed = false;  // the store is open over the room (set and cleared by the store)

    void populateList();
    void updateTexts();
    void updateSliders();
    void checkIfFurnitureActive(int i);
    void unlockFurniture(int i);
    void exit();
    bool bought(int i) const;
    int percent() const;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    int m_report = 0;
    float m_flash = 0;
    std::string m_counterText;  // the counters' texts are written here, see updateTexts()
};
