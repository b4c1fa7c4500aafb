#pragma once
// Builders of the story's pieces in code: the intro (for the village scene, where
// the title starts it on a first run, and for the test scene "intro", which plays
// it at once), and the story's prefabs for the castle maps.
#include <functional>

namespace eng {
class Scene;
}
class CutsceneIntro;

namespace story {

// The intro's canvas, pictures, actors and camera in the current scene, all
// waiting for CutsceneIntro::startIntro (the title's call on a first run).
CutsceneIntro& buildIntro();
// The test scene "intro": the intro alone, started with the scene.
void buildIntroScene(eng::Scene& scene);
// The first-run start the title makes: the intro of the current scene starts and
// the record notes that the first session has begun. False when there is no intro.
bool startIntro();

}  // namespace story
