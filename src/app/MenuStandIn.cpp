/*
 * Fills a scene with a simple placeholder and moves the player on from it. onCreate either
 * schedules the jump to the village or builds a camera and a panel of text lines on its own
 * object, and onUpdate then waits for a press. Both branch on isStartScene, so that flag must be
 * set before onCreate runs.
 */
#include "app/MenuStandIn.h"

#include "app/GameBuild.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

void MenuStandIn::onCreate() {
    if (isStartScene) {
        // The name ties the two calls together: invoke refers to the function by the string bound
        // here, so both must match.
        bindMethod("LoadVillage", [] { eng::World::current().loadScene(kVillageScene); });
        invoke("LoadVillage", 0.1f);
        // The start scene gets no camera, canvas or text from this class.
        return;
    }
    auto& camera = eng::GameObject::create("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<eng::Camera>().backgroundColor = {0.55f, 0.8f, 0.95f, 1};
    auto& canvas = gameObject();
    canvas.addComponent<eng::RectTransform>();
    canvas.addComponent<eng::Canvas>();
    auto& panel = eng::RectTransform::createChild("Panel", canvas, {0.5f, 0.5f}, {0, 0}, {820, 330});
    panel.addComponent<eng::Image>(eng::SpriteSheet::frameOf("ui/ui_panel.json"), eng::Image::Type::Sliced);
    const eng::Color ink{0.23f, 0.14f, 0.09f, 1};
    const struct {
        std::string text;
        int size;
        float y;
    } lines[] = {{"CARROT TRAIL", 64, 90}, {sceneTitle + " is on its way.", 32, 20},
                 {"<sprite=2> Tap to play level 0 <sprite=2>", 32, -40}, {"点击开始第一关", 32, -95}};
    // y is the offset from the panel's centre.
    for (const auto& line : lines) {
        auto& o = eng::RectTransform::createChild("Line", panel, {0.5f, 0.5f}, {0, line.y}, {760, 64});
        o.addComponent<eng::Text>(line.text, line.size, eng::TextAlign::Center).color = ink;
    }
}

void MenuStandIn::onUpdate() {
    // The start scene leaves by its timer alone, so presses are ignored there.
    if (isStartScene) return;
    if (eng::Input::pointerDown() || eng::Input::getButtonDown("Jump")) eng::World::current().loadScene(kFirstLevelScene);
}

}  // namespace app
