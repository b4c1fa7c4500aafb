/*
 * Plays a castle dialogue with two speakers during which the camera travels up to a map object and
 * back to the bunny. Story steps reach act, which mostly sets flags; onUpdate moves the camera for
 * as long as a flag is set. panUp has to come before panDown, because leavePlayer finds the camera
 * and takes it from its followers, and backOnPlayer returns it when the descent ends.
 */
#include "story/LavaCastleDialogue.h"

#include <cmath>

#include "camera/PixelCameraController.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/services/CameraRig.h"
#include "engine/ui/Image.h"
#include "level/bosses/CastleContent.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"
#include "story/DialoguePanel.h"
#include "story/RisingLava.h"

namespace {

// A step of at most `step` from `from` towards `to`, never past it.
eng::Vec3 towards(eng::Vec3 from, eng::Vec3 to, float step) {
    const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Returning the goal itself makes arrival exact, so the callers can compare heights without a
    // tolerance. Otherwise the step follows the straight line: from (0, 0, 0) to (3, 4, 0) the
    // distance is 5, and a step of 1 gives (0.6, 0.8, 0).
    if (d <= step || d == 0) return to;
    return {from.x + dx / d * step, from.y + dy / d * step, from.z + dz / d * step};
}

}  // namespace

void LavaCastleDialogue::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    auto& d = o.addComponent<LavaCastleDialogue>();
    std::string chicks = "mom";
    p.read("secondSpeaker", chicks);
    fields().read(p, d);
    // Written as a negation so that NaN fails too. At speed 0 the pan would never arrive and the
    // view would never return to the bunny.
    if (!(d.cameraSpeed > 0)) p.fail("cameraSpeed must be above 0");
    d.readSpeaker(o, p, "king", true);
    const std::vector<eng::Sprite> second = story::speakerPictures(chicks);
    if (second.empty()) p.fail("no portrait \"" + chicks + "_0\" for the second speaker");
    // The second speaker shows only its first picture, set once here.
    if (d.imageSpeaker2) d.imageSpeaker2->sprite = second[0];
    // The top of the tower the camera pans up to while the chicks call out.
    if (!p.has("cameraTarget")) p.fail("a LavaCastleDialogue needs its cameraTarget, the top of the tower");
    auto& binder = o.addComponent<MapRefBinder>();
    const MapRef top = MapRef::read(p, "cameraTarget", def);
    binder.add(top, [&d](eng::GameObject& t) { d.cameraTarget = &t; });
    // The check holds its own copy of the reference, while the binder's callback above holds a
    // reference to the component, which must not move before it runs.
    CastleContent::forObject(p).require([top] { return top.resolve() != nullptr; },
                                        "cameraTarget is not an object of the map");
}

story::Vocabulary LavaCastleDialogue::steps() {
    story::Vocabulary v = words("LavaCastleDialogue", {"speaker", "speaker2"}, {"panUp", "panDown", "lava", "giveRunBack"});
    // pixelShake is a word of its own with a length in seconds, so act recognises it by op, where
    // the other steps are told apart by name.
    v.words["pixelShake"] = {{story::StepValue::Seconds, {}}, {}};
    return v;
}

void LavaCastleDialogue::act(const story::Step& s) {
    if (s.op == "pixelShake") {
        if (PixelCameraController* pixel = PixelCameraController::instance) pixel->shake(s.seconds);
    } else if (s.name == "panUp") {
        // The followers let go before the first pan step, or they would pull the camera back while
        // it climbs.
        leavePlayer();
        cameraMovingUp = true;
    } else if (s.name == "panDown") {
        // A descent may cut the climb short and starts from wherever the camera is. Leaving the
        // first flag set would move the camera both ways in one frame.
        cameraMovingUp = false;
        cameraMovingDown = true;
    } else if (s.name == "lava") {
        // A lava assigned to this dialogue goes before the shared instance; with neither, the step
        // does nothing.
        if (RisingLava* l = lava ? lava : RisingLava::Instance) l->lavaMoving = true;
    } else if (s.name == "giveRunBack") {
        if (startMovement) startMovement();
    }
}

void LavaCastleDialogue::onUpdate() {
    if (cameraMovingUp) moveCameraUp();
    if (cameraMovingDown) moveCameraDown();
}

void LavaCastleDialogue::moveCameraUp() {
    if (!cameraObject || !cameraTarget) {
        cameraMovingUp = false;
        return;
    }
    const eng::Vec3 goal = cameraTarget->transform().position();
    const eng::Vec3 next = towards(cameraObject->transform().position(), goal, cameraSpeed * eng::Time::deltaTime());
    cameraObject->transform().setPosition(next);
    // Height alone ends the climb, so the target must lie above the camera: at the same height or
    // lower, the pan stops after one step even if x is still far off.
    if (next.y >= goal.y) cameraMovingUp = false;
}

void LavaCastleDialogue::moveCameraDown() {
    if (!cameraObject || !player) {
        cameraMovingDown = false;
        return;
    }
    // Read afresh each frame, so the descent follows a bunny that moves. z is given as -35 because
    // the climb also drew the camera towards its target's z.
    const eng::Vec3 p = player->transform().position();
    const eng::Vec3 next =
        towards(cameraObject->transform().position(), {p.x, p.y, -35}, cameraSpeed * eng::Time::deltaTime());
    cameraObject->transform().setPosition(next);
    if (next.y <= p.y) {
        cameraMovingDown = false;
        backOnPlayer();
    }
}

// The pan takes the view from whichever camera follows the bunny: the rig's
// targets, or the level's pixel camera, which stops following until it is back.
void LavaCastleDialogue::leavePlayer() {
    // A camera assigned beforehand is kept; the main one is looked up only if there is none.
    if (!cameraObject)
        if (eng::Camera* cam = eng::Camera::main()) cameraObject = &cam->gameObject();
    if (eng::CameraRig* rig = eng::CameraRig::Instance) {
        rig->horizontalOffset = 0;
        rig->verticalOffset = 0;
        if (player) rig->removeCameraTarget(&player->transform(), 0);
    }
    // The pixel camera is stopped only if it sits on the very object being panned; one on another
    // object goes on following.
    if (PixelCameraController* pixel = PixelCameraController::instance;
        pixel && cameraObject && &pixel->gameObject() == cameraObject)
        pixel->canFollow = false;
}

void LavaCastleDialogue::backOnPlayer() {
    if (eng::CameraRig::Instance && player) eng::CameraRig::Instance->addCameraTarget(&player->transform(), 1, 1, 0, {});
    // Only a pixel camera that has stopped following is moved and released; one that still follows
    // is left as it is.
    if (PixelCameraController* pixel = PixelCameraController::instance; pixel && !pixel->canFollow) {
        const eng::Vec3 at = cameraObject ? cameraObject->transform().position() : eng::Vec3{};
        // The place where the pan ended is handed over before following resumes, so the controller
        // takes up from there.
        pixel->jumpTo({at.x, at.y});
        pixel->canFollow = true;
    }
}

const eng::FieldTable<LavaCastleDialogue>& LavaCastleDialogue::fields() {
    using eng::FieldType;
    // The speakers and cameraTarget have no member pointer here: build handles them itself, in
    // part through readSpeaker.
    static const eng::FieldTable<LavaCastleDialogue> table{{"speaker", FieldType::String, "king", "its portraits, speaker_0 and speaker_1"},
        {"secondSpeaker", FieldType::String, "mom", "the other portrait"}, {"cameraSpeed", &LavaCastleDialogue::cameraSpeed},
        {"bossMusic", &LavaCastleDialogue::bossMusic},
        {"cameraTarget", FieldType::Object, "", "the top of the tower; needed"},
        {"linePrefix", &LavaCastleDialogue::linePrefix}, {"textSpeed", &LavaCastleDialogue::textSpeed}};
    return table;
}
