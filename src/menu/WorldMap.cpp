/*
 * Runs the level map on top of the shared SavingScript record. onStart loads the record and fills
 * the screen from it; after that onUpdate walks the bunny along the curve and passes input to the
 * back key, the keys or the taps. Key focus lives in one of several places: the top window, the
 * skins panel, a selected lock or flag, or the HUD buttons, and focusedButton and focusedSpot
 * settle which one counts. Leaving for another scene goes through buttonPlay or buttonBack, which
 * save first.
 */
#include "menu/WorldMap.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/SoundManager.h"
#include "camera/ImageFlasher.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Report.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/services/BezierPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/BestTimesWindow.h"
#include "menu/ChickIcon.h"
#include "menu/QuitWindow.h"
#include "menu/FlagList.h"
#include "menu/GiftWindow.h"
#include "menu/LoadingScreen.h"
#include "menu/MenuHooks.h"
#include "menu/MapBunny.h"
#include "menu/MapFlag.h"
#include "menu/MapLock.h"
#include "menu/MenuCamera.h"
#include "menu/MenuInput.h"
#include "menu/MenuKit.h"
#include "menu/MenuLinks.h"
#include "menu/MessageBox.h"
#include "menu/RateWindow.h"
#include "menu/SettingsWindow.h"
#include "menu/UnlockLevelWindow.h"
#include "progress/SavingScript.h"

namespace {
constexpr int kVillageScene = 1, kFirstLevelScene = 3;
SavingScript* record() { return SavingScript::instance; }
float screenAspect() {
    const eng::Vec2 s = eng::Canvas::screenSize();
    // A height of zero would divide by zero, so 16:9 stands in.
    return s.y > 0 ? s.x / s.y : 16.0f / 9.0f;
}
bool loading() { return LoadingScreen::Instance && LoadingScreen::Instance->isLoading(); }
void setSprite(eng::GameObject* o, const char* clip) {
    if (auto* img = o ? o->getComponent<eng::Image>() : nullptr) img->sprite = menukit::sprite("ui/menu/menu_icons.json", clip);
}
}  // namespace

// Builds a pool of hidden icons once; a filled list makes later calls return at once.
// addChicksToCounter wakes icons from this pool instead of creating new ones. Copies without a
// ChickIcon component do not enter the list.
void WorldMap::makeChickIcons() {
    if (!chicksIcons.empty()) return;
    if (chickIconTemplate && panelLevelSelect) {
        chicksIcons.reserve(kChickIcons);
        for (int i = 0; i < kChickIcons; ++i) {
            eng::GameObject& icon = eng::instantiate(*chickIconTemplate, panelLevelSelect);
            icon.transform().setLocalScale({0.8f, 0.8f, 1});
            icon.setActive(false);
            if (auto* c = icon.getComponent<ChickIcon>()) chicksIcons.push_back(c);
        }
    }
}

void WorldMap::onCreate() {
    Instance = this;
    bindMethod("AddChicksToCounter", [this] { addChicksToCounter(); });
    // The lambda holds this and is called later by the report, so onDestroy must remove it. It
    // reads the record afresh on a call and has to cope with there being none.
    m_report = eng::Report::addProvider([this](nlohmann::json& r) {
        SavingScript* rec = record();
        nlohmann::json flags = nlohmann::json::array(), stars = nlohmann::json::array(), lockStates = nlohmann::json::array();
        if (FlagList::Instance)
            for (MapFlag* f : FlagList::Instance->waypoints) {
                const MapFlag::Look l = f->look();
                flags.push_back(l == MapFlag::Look::Open ? "open" : l == MapFlag::Look::Unlockable ? "unlockable" : "closed");
                const int n = f->lvlNumber;
                // A level without an entry in starsCollected reports 0 stars, which keeps this
                // list as long as the list of flags.
                stars.push_back(rec && n >= 0 && size_t(n) < rec->starsCollected.size() ? rec->starsCollected[size_t(n)] : 0);
            }
        for (MapLock* l : locks) lockStates.push_back(l->unlocked ? "unlocked" : "locked");
        r["map"] = {{"flags", flags},
                    {"stars", stars},
                    {"locks", lockStates},
                    {"targetLvl", rec ? rec->targetLvl : -1},
                    {"activeLvl", rec ? rec->activeLvl : -1},
                    {"bezierProgress", rec ? rec->bezierProgress : 0.0f},
                    {"windows", openWindows()},
                    {"stop", focusedStop()},
                    {"chickIcons", chickIconsInFlight()}};
    });
}

void WorldMap::onDestroy() {
    eng::Report::removeProvider(m_report);
    if (Instance == this) Instance = nullptr;
}

void WorldMap::onStart() {
    makeChickIcons();
    SavingScript* r = record();
    if (!r) return;
    // The record is read back before anything below uses it, so whatever must survive the scene
    // change has to be saved before the map is loaded.
    r->loadAllData();
    if (bunny) bunny->moveBunnyToNextLevel();
    bunnyInstantMovement();
    if (MenuCamera::Instance) MenuCamera::Instance->cameraMovementInstant();
    updateCoinsText();
    updateChicksText();
    updateStarsText();
    // Calls the method bound by name in onCreate, one second from now, so the icons do not start
    // with the scene's first frame.
    invoke("AddChicksToCounter", 1);
    checkAchievementsDot();
    checkTimersDot();
    // No level completed and no target chosen marks a fresh start: the first hand shows and the
    // HUD buttons are hidden.
    if (hand) hand->setActive(r->completedLvls == 0 && r->targetLvl == -1);
    if (r->completedLvls == 0 && r->targetLvl == -1) hideUi();
    // The second hand shows at exactly two completed levels while lock 1 is closed; a list too
    // short to hold lock 1 counts as closed.
    if (hand2) hand2->setActive(r->completedLvls == 2 && (r->unlockedLocks.size() < 2 || r->unlockedLocks[1] == 0));
    if (SoundManager::Instance) SoundManager::Instance->musicToPlay = 1;
    if (r->activeLvl == -1) showPlayButton(false);
    if (MenuCamera::Instance) MenuCamera::Instance->fitScaleToMap(orthographicSize(screenAspect()));
    else if (eng::Camera* cam = eng::Camera::main()) cam->orthographicSize = orthographicSize(screenAspect());
    // The same strict comparison as in buttonBack, so the home icon and the dot agree with what
    // the button will do.
    const bool villageOpen = r->completedLvls > kVillageOpensAfter;
    setSprite(buttonHome ? &buttonHome->transform().children()[0]->gameObject() : nullptr,
              villageOpen ? "home_n" : "home_d");
    if (dotInfo) dotInfo->setActive(!villageOpen);
}

void WorldMap::updateCoinsText() {
    if (textCoins && record()) textCoins->setText(std::to_string(record()->coins) + " <sprite=0>");
}

void WorldMap::updateChicksText() {
    if (textChicksInQueue && record()) textChicksInQueue->setText("<sprite=1> +" + std::to_string(record()->chicksInQueue));
}

void WorldMap::updateStarsText() {
    SavingScript* r = record();
    if (!r) return;
    // Recounts instead of trusting the stored total, and writes the result back to the record.
    r->stars = r->countingStars();
    if (textStars) textStars->setText(std::to_string(r->stars) + " <sprite=5>");
}

void WorldMap::checkAchievementsDot() {
    SavingScript* r = record();
    if (!r || !dotAchivements) return;
    bool any = false;
    for (size_t i = 0; i < r->crownsUnlocked.size(); ++i)
        if (r->crownsUnlocked[i] == 1 && (i >= r->crownsCollected.size() || r->crownsCollected[i] == 0)) any = true;
    dotAchivements->setActive(any);
}

void WorldMap::checkTimersDot() {
    // A negative newBestScore means there is nothing new to see; 0 already lights the dot.
    if (dotTimers && record()) dotTimers->setActive(record()->newBestScore >= 0);
}

void WorldMap::hideUi() {
    if (cgHudButtons) cgHudButtons->hide();
}

void WorldMap::showPlayButton(bool on) {
    if (playButton) playButton->setActive(on);
}

// Places the bunny from bezierProgress alone, so it serves both the jump at the start and the
// steps of bunnyMovement. bunnyYPosOnCurve lowers it from the curve's point.
void WorldMap::bunnyInstantMovement() {
    if (!bunny || !curveObject || !record()) return;
    const eng::Vec2 p = curveObject->getPointAt(record()->bezierProgress);
    bunny->transform().setPosition({p.x, p.y - bunny->bunnyYPosOnCurve, 0});
}

void WorldMap::bunnyMovement() {
    SavingScript* r = record();
    if (!r || !canMove || duration <= 0) return;
    // duration is the time in seconds for the whole curve, from 0 to 1. With a duration of 2 and a
    // frame of 0.02 seconds the progress changes by 0.01, and the clamps below keep it from
    // running off either end.
    const float step = eng::Time::deltaTime() / duration;
    if (r->activeLvl < r->targetLvl) r->bezierProgress = std::min(1.0f, r->bezierProgress + step);
    else if (r->activeLvl > r->targetLvl) r->bezierProgress = std::max(0.0f, r->bezierProgress - step);
    else return;
    bunnyInstantMovement();
}

// Converts a world position to canvas units: through the camera to screen pixels, then divided by
// the canvas scale. At scale 1.5 the pixel (960, 540) becomes (640, 360). Without a camera the
// world position passes through as if it were pixels, and without a canvas the scale is 1.
eng::Vec2 WorldMap::canvasPointOf(eng::Vec2 world) const {
    eng::Camera* cam = eng::Camera::main();
    const eng::Vec2 screen = eng::Canvas::screenSize();
    const eng::Vec2 s = cam ? cam->worldToScreen(world, screen) : world;
    const eng::Canvas* c = panelLevelSelect ? panelLevelSelect->getComponentInParent<eng::Canvas>() : nullptr;
    const float scale = c ? c->scale() : 1;
    return {s.x / scale, s.y / scale};
}

eng::Vec2 WorldMap::homeButtonPoint() const {
    if (!buttonHome) return {};
    const auto* rt = buttonHome->getComponent<eng::RectTransform>();
    const eng::Canvas* c = buttonHome->getComponentInParent<eng::Canvas>();
    if (!rt || !c) return {};
    // Divides by the scale as canvasPointOf does, so both points are in the same units.
    return rt->screenRect().center() * (1 / c->scale());
}

void WorldMap::addChicksToCounter() {
    SavingScript* r = record();
    if (!r) return;
    MapFlag* flag = FlagList::Instance ? FlagList::Instance->at(r->targetLvl) : nullptr;
    // The icons start at the target level's flag, or at the bunny when there is no such flag, or
    // at the world origin when there is neither.
    const eng::Vec2 from = canvasPointOf(flag ? flag->position() : (bunny ? bunny->transform().position().xy() : eng::Vec2{}));
    // The pool limits the number of icons: with 5 chicks earned and 3 icons, 3 fly. The record's
    // counts are not changed here.
    const int pending = std::min<int>(r->chicksFromLastLvl, int(chicksIcons.size()));
    for (int i = 0; i < pending; ++i) {
        ChickIcon* icon = chicksIcons[size_t(i)];
        // An icon that is already active keeps its flight, so a second call does not throw it back
        // to the start.
        if (icon->gameObject().activeSelf()) continue;
        icon->transform().setLocalPosition(eng::Vec3(from));
        icon->gameObject().setActive(true);
        icon->resetMiddlePos();
    }
}

void WorldMap::onChickArrived() {
    if (auto* f = buttonHome ? buttonHome->getComponent<ImageFlasher>() : nullptr) f->flashMe();
    updateChicksText();
}

int WorldMap::chickIconsInFlight() const {
    int n = 0;
    for (const ChickIcon* c : chicksIcons) n += c->inFlight() ? 1 : 0;
    return n;
}

// The flag set here is cleared by UnlockLevelWindow::exit, so the window has to be closed through
// that method for openWindows to stay right. Level and flag are handed over before the window
// shows.
void WorldMap::showUnlockLvlWindow(int lvlNumber, MapFlag* flag) {
    if (!windowUnlock) return;
    unlockLvlWindowShowed = true;
    windowUnlock->setWindow(lvlNumber, flag);
    windowUnlock->showWindow();
}

void WorldMap::buttonPlay() {
    SavingScript* r = record();
    // Needs a level under the bunny (activeLvl of 0 or more), no loading and no window on top.
    if (!r || !canMove || r->activeLvl < 0 || !canTakePress()) return;
    r->saveAllData();
    // Blocks a second press, and stops the bunny and the map's input while the scene changes.
    canMove = false;
    if (LoadingScreen::Instance) LoadingScreen::Instance->startLoading(r->activeLvl + kFirstLevelScene, true);
    else eng::World::current().loadScene(r->activeLvl + kFirstLevelScene);
    // The level is copied before activeLvl is cleared, and both changes come after the save and
    // after the scene number was worked out. Level 4, for example, loads scene 7.
    r->actualPlayingLvl = r->activeLvl;
    r->activeLvl = -1;
}

void WorldMap::buttonBack() {
    SavingScript* r = record();
    if (!r || !canTakePress()) return;
    if (r->completedLvls > kVillageOpensAfter) {
        r->saveAllData();
        // With this false the village's TitleOverlay starts in its off state instead of showing
        // the waiting title.
        r->openMenuFromAnim = false;
        if (LoadingScreen::Instance) LoadingScreen::Instance->startLoading(kVillageScene, false);
        else eng::World::current().loadScene(kVillageScene);
        return;
    }
    if (MessageBox::Instance)
        MessageBox::Instance->showMessage(menukit::tr("chicks_village_info"), menukit::tr("chicks_village_info_desc"), true);
}

void WorldMap::mail() { eng::Device::openAddress(MenuLinks::get("mail")); }

// Several names can be listed at once. Their order is that of the tests below, not the order of
// opening.
std::vector<std::string> WorldMap::openWindows() const {
    std::vector<std::string> out;
    if (MessageBox::Instance && MessageBox::Instance->messageActive) out.push_back("message");
    if (unlockLvlWindowShowed) out.push_back("unlock");
    if (settingsWindowShowed) out.push_back("settings");
    if (settingsWindow && settingsWindow->languageOpen()) out.push_back("language");
    if (giftPanelOpen) out.push_back("gift");
    if (timersWindowShowed) out.push_back("bestTimes");
    if (rateWindow && rateWindow->isShown()) out.push_back("rate");
    if (exitPanelOpen) out.push_back("exit");
    if (storeWindowShowed) out.push_back("store");
    if (rewardWindow && rewardWindow->isShown()) out.push_back("reward");
    if (achievementWindowShowed) out.push_back("crowns");
    if (skinsPanelOpen) out.push_back("skins");
    return out;
}

bool WorldMap::canTakePress() const { return !loading() && !topWindow(); }

MenuWindow* WorldMap::topWindow() const {
    MenuWindow* w = MenuWindow::top();
    // The skins panel, opened over a window, is drawn over it and takes the keys first.
    return w && skinsPanelOpen && w->openedAt() < skinsOpenedAt ? nullptr : w;
}

// Finds the button the confirm key will click. The stored indexes are clamped in case a list has
// become shorter. The skins panel falls back to its first usable button, while the HUD gives null
// for an unusable one, which keys() relies on to step past it.
eng::Button* WorldMap::focusedButton() const {
    if (MenuWindow* w = topWindow()) return w->focusedButton();
    if (skinsPanelOpen) {
        if (skinsFocus.empty()) return nullptr;
        eng::Button* b = skinsFocus[size_t(std::clamp(m_skinsFocus, 0, int(skinsFocus.size()) - 1))];
        if (eng::focusable(b)) return b;
        for (eng::Button* other : skinsFocus)
            if (eng::focusable(other)) return other;
        return nullptr;
    }
    if (m_lockStop || m_flagStop || hudFocus.empty()) return nullptr;
    eng::Button* b = hudFocus[size_t(std::clamp(m_focus, 0, int(hudFocus.size()) - 1))];
    return eng::focusable(b) ? b : nullptr;
}

// Gives the screen rectangle of the selected lock or flag, for stops that are no buttons. On false
// the caller's rectangle is left untouched.
bool WorldMap::focusedSpot(eng::Rect& screen) const {
    if (topWindow() || skinsPanelOpen || !(m_lockStop || m_flagStop)) return false;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return false;
    const eng::Rect world = m_lockStop ? eng::Rect::fromCenter(m_lockStop->transform().position().xy(), MapLock::kTapHalfSize)
                                       : eng::Rect::fromCenter(m_flagStop->position() + eng::Vec2{0, MapFlag::kTapHalfSize.y - 4},
                                                               MapFlag::kTapHalfSize);
    const eng::Vec2 size = eng::Canvas::screenSize();
    const eng::Vec2 a = cam->worldToScreen({world.minX, world.minY}, size), b = cam->worldToScreen({world.maxX, world.maxY}, size);
    screen = eng::Rect::fromCorners(a, b);
    return true;
}

std::string WorldMap::focusedStop() const {
    if (m_lockStop) return "lock " + std::to_string(m_lockStop->idx);
    if (m_flagStop) return "flag " + std::to_string(m_flagStop->lvlNumber);
    return "";
}

void WorldMap::onUpdate() {
    // Contacts and walking run before the input tests, so an open window or a running video does
    // not halt the bunny.
    if (bunny && FlagList::Instance) bunny->contacts(FlagList::Instance->waypoints);
    bunnyMovement();
    // Under the loading cover nothing more may start: the scene is on its way out.
    if (loading() || !canMove) return;
    if (MenuHooks::VideoShowing && MenuHooks::VideoShowing()) return;
    // The back key uses up the frame: keys and taps are not looked at, so one frame cannot both
    // close a window and press something under it.
    if (eng::Input::backPressed()) {
        backKey();
        return;
    }
    keys();
    taps();
}

void WorldMap::backKey() {
    // The message box closes itself on the back key, and what lies under it stays.
    if (MessageBox::Instance && MessageBox::Instance->isVisible()) return;
    // One press closes one layer: the top window, else the skins panel. With neither open it
    // brings up the exit window.
    if (MenuWindow* top = topWindow()) top->onBack();  // the top window only
    else if (skinsPanelOpen) {
        if (MenuHooks::CloseSkinsPanel) MenuHooks::CloseSkinsPanel();
        else skinsPanelOpen = false;
    } else if (exitWindow) exitWindow->showWindow();
}

void WorldMap::keys() {
    MenuWindow* top = topWindow();
    // A press is the moment the axis crosses 0.5. Going from 0.2 to 0.8 counts once; staying at
    // 0.8 does not count again, so a held stick does not race through the buttons.
    const bool up = eng::Input::getAxisRaw("Vertical") >= 0.5f && eng::Input::previous().vertical < 0.5f;
    const bool down = eng::Input::getAxisRaw("Vertical") <= -0.5f && eng::Input::previous().vertical > -0.5f;
    const bool left = MenuInput::leftPressed(), right = MenuInput::rightPressed();
    const eng::Vec2 dir{left ? -1.0f : right ? 1.0f : 0.0f, up ? 1.0f : down ? -1.0f : 0.0f};
    if (top) {
        if (dir.x != 0 || dir.y != 0) top->moveFocusToward(dir);
    } else if (skinsPanelOpen) {
        // Left / Right step the skins, as the panel's arrows do; Up / Down walk its buttons.
        if (eng::Button* arrow = left ? skinsPrevious : right ? skinsNext : nullptr; eng::focusable(arrow)) arrow->click();
        if (up || down)
            if (eng::Button* to = eng::focusToward(skinsFocus, focusedButton(), {0, dir.y}))
                m_skinsFocus = int(std::find(skinsFocus.begin(), skinsFocus.end(), to) - skinsFocus.begin());
    } else {
        if (left) stepTarget(-1);
        if (right) stepTarget(1);
        const int n = int(hudFocus.size());
        if (n > 0 && (up || down)) {
            // The stop has to go first: focusedButton gives null while one is selected, so the
            // loop below would find no button.
            clearStop();
            for (int tries = 0; tries < n; ++tries) {
                // Adding n before the second remainder keeps the index from going negative: with 4
                // buttons, up from 0 gives -1, then 3. The loop passes over unusable buttons and,
                // if none can be used, ends where it began after n steps.
                m_focus = ((m_focus + (down ? 1 : -1)) % n + n) % n;
                if (focusedButton()) break;
            }
        }
    }
    if (!MenuInput::confirmPressed()) return;
    // A selected lock or flag takes the confirm key ahead of the HUD, but not ahead of a window or
    // the skins panel.
    if (!top && !skinsPanelOpen && (m_lockStop || m_flagStop)) pressStop();
    else if (eng::Button* b = focusedButton(); b && b->isInteractable()) b->click();
}

void WorldMap::focusSpot(eng::Vec2 world) {
    if (!MenuCamera::Instance) return;
    // The x is clamped by the camera's own rule and the height stays at camYPos, so a spot near
    // the map's edge need not end up in the middle of the screen.
    MenuCamera::Instance->instantPos = {MenuCamera::Instance->clampX(world.x), MenuCamera::Instance->camYPos};
    MenuCamera::Instance->instantMove = true;
}

void WorldMap::pressStop() {
    if (m_lockStop) {
        m_lockStop->unlockLock();  // opens with stars enough, else says how many it needs
        // A lock that stays closed remains selected, so confirm can be pressed on it again.
        if (m_lockStop->unlocked) clearStop();
    } else if (m_flagStop) {
        // The pointer is copied because clearStop drops the selection before the tap is passed on.
        MapFlag* f = m_flagStop;
        clearStop();
        f->onTap();  // the video offer
    }
}

// Moves the target one level left or right, or selects the lock or flag that bars the way. Each
// path through the loop body returns, so one press looks at a single neighbour.
void WorldMap::stepTarget(int direction) {
    SavingScript* r = record();
    if (!r || !FlagList::Instance) return;
    if (m_lockStop || m_flagStop) {
        // Back from a stop onto the target; on past one there is nothing.
        if (direction < 0) clearStop();
        return;
    }
    const auto& flags = FlagList::Instance->waypoints;
    // With no target yet, right starts before the first flag and left after the last: with 10
    // flags they look at 0 and 9. Past either end the loop does not run and nothing changes.
    const int from = r->targetLvl < 0 ? (direction > 0 ? -1 : int(flags.size())) : r->targetLvl;
    for (int n = from + direction; n >= 0 && n < int(flags.size()); n += direction) {
        MapFlag* f = flags[size_t(n)];
        // A world without an entry in unlockedLocks counts as closed.
        const bool worldOpen = size_t(f->worldNumber) < r->unlockedLocks.size() && r->unlockedLocks[size_t(f->worldNumber)] == 1;
        if (!worldOpen) {
            // The closed world's lock is the next stop.
            if (direction > 0)
                for (MapLock* l : locks)
                    if (l->idx == f->worldNumber && !l->unlocked && l->gameObject().activeInHierarchy()) {
                        m_lockStop = l;
                        focusSpot(l->transform().position().xy());
                    }
            return;
        }
        if (!f->unlocked) {
            // Selecting the flag opens nothing; confirm must follow, which goes through pressStop.
            // Going left, a closed flag is not selected.
            if (direction > 0 && f->canUnlock) {
                m_flagStop = f;
                focusSpot(f->position());
            }
            return;  // the next one is closed: the target stays
        }
        // A step by key goes through the same onTap as a finger on the flag, so both choose a
        // level by the same rules.
        f->onTap();
        m_focus = 0;  // Enter now plays the level under the bunny
        focusSpot(f->position());
        return;
    }
}

void WorldMap::taps() {
    if (!eng::Input::pointerDown()) return;
    clearStop();  // a finger takes over from the keys
    // Touches on buttons and panels belong to the UI; without this test they would also hit the
    // flags and locks behind them.
    if (eng::Input::isPointerOverUI()) return;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    const eng::Vec2 world = cam->screenToWorld(eng::Input::pointerPosition(), eng::Canvas::screenSize());
    // Locks are tried before flags and the first hit ends the search, so where the two overlap the
    // lock takes the tap. Locks hidden in the scene are passed over.
    for (MapLock* l : locks)
        if (l->gameObject().activeInHierarchy() && l->containsTap(world)) {
            l->unlockLock();
            return;
        }
    if (FlagList::Instance)
        for (MapFlag* f : FlagList::Instance->waypoints)
            if (f->containsTap(world)) {
                f->onTap();
                return;
            }
}
