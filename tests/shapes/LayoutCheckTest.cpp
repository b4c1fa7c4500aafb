// Every screen the game shows, at every screen shape from 4:3 to 21:9, in both
// languages: the real scenes stepped headless, every window they open, and the
// laid-out screen rectangles read back. What the player sees on top (everything
// drawn after the last full-screen blocker) must be whole: each button and text
// on screen and inside its panel, no two buttons on one another, no button over
// a text that is not its own, every text inside its box, no screen edge
// showing an empty band, a window's dim reaching every edge, no button on a
// village house, and every UI picture drawn at its canvas's one pixel scale.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../menu/MenuFixture.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/sdl/Presenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level_ui/LevelUi.h"
#include "menu/BestTimesWindow.h"
#include "menu/GiftWindow.h"
#include "menu/QuitWindow.h"
#include "menu/RateWindow.h"
#include "menu/SettingsWindow.h"
#include "menu/WorldMap.h"
#include "store/AchievementsScreen.h"
#include "store/CrownBoard.h"
#include "store/SkinsPanel.h"
#include "store/StoreWindow.h"
#include "village/BuildWindow.h"
#include "village/FoodTray.h"
#include "village/HouseSite.h"
#include "village/VillageController.h"
#include "village/VillageScreen.h"

namespace {

struct Shape {
    int w, h;
};
constexpr Shape kShapes[] = {{1024, 768}, {1280, 720}, {1280, 800}, {2340, 1080}, {2560, 1080}};

// One drawn UI element as the player sees it, in screen pixels (origin bottom-left).
struct Piece {
    const eng::GameObject* object = nullptr;
    std::string path;
    eng::Rect rect;          // the element's box
    eng::Rect ink;           // a text's laid-out glyphs (its box for others)
    bool button = false, text = false, hasPanel = false;
    eng::Rect panel, panelInner;  // the nearest sliced panel drawn under it, and inside its border
    std::string panelPath;
};

bool within(const eng::Rect& in, const eng::Rect& out, float slack = 1) {
    return in.minX >= out.minX - slack && in.maxX <= out.maxX + slack && in.minY >= out.minY - slack &&
           in.maxY <= out.maxY + slack;
}
// Overlapping by more than a pixel both ways.
bool covers(const eng::Rect& a, const eng::Rect& b) {
    return std::min(a.maxX, b.maxX) - std::max(a.minX, b.minX) > 1 && std::min(a.maxY, b.maxY) - std::max(a.minY, b.minY) > 1;
}
bool below(const eng::GameObject& o, const eng::GameObject& root) {
    for (const eng::Transform* t = &o.transform(); t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}
std::string str(const eng::Rect& r) {
    char b[96];
    std::snprintf(b, sizeof b, "[%.0f,%.0f..%.0f,%.0f]", r.minX, r.minY, r.maxX, r.maxY);
    return b;
}

class Collector {
public:
    std::vector<Piece> pieces;
    std::vector<std::string> blockers;  // full-screen layers that leave part of the screen uncovered
    std::vector<eng::Rect> opaque;      // plain layers drawn fully opaque (a cutscene's black bars)
    std::vector<std::string> offGrid;   // pictures drawn at another pixel scale than their canvas's UI

    void run(eng::Vec2 screen) {
        m_screen = screen;
        std::vector<eng::Canvas*> order(eng::Canvas::all().begin(), eng::Canvas::all().end());
        std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
        for (eng::Canvas* c : order) {
            if (!c->isActiveAndEnabled()) continue;
            if (c->transform().parent() && c->transform().parent()->gameObject().getComponentInParent<eng::Canvas>()) continue;
            m_reference = c->referenceResolution * c->scale();
            m_pixel = float(c->pixelScale());
            visit(c->gameObject(), c->gameObject().name(), 1, nullptr);
        }
    }

private:
    struct PanelRef {
        eng::Rect outer, inner;
        std::string path;
    };
    void visit(eng::GameObject& o, const std::string& path, float alpha, const PanelRef* panel) {
        if (!o.activeSelf()) return;
        for (const auto& c : o.components())
            if (auto* g = dynamic_cast<eng::CanvasGroup*>(c.get()); g && g->enabled())
                alpha = (g->ignoreParentGroups ? 1 : alpha) * g->alpha;
        if (alpha <= 0.01f) return;
        auto* rt = o.getComponent<eng::RectTransform>();
        PanelRef mine;
        const PanelRef* childPanel = panel;
        if (rt && !o.getComponent<eng::Canvas>()) {
            const eng::Rect r = rt->screenRect();
            const eng::UiXform x = rt->screenXform();
            auto* img = o.getComponent<eng::Image>();
            auto* txt = o.getComponent<eng::Text>();
            auto* btn = o.getComponent<eng::Button>();
            const bool shownImage = img && img->enabled() && img->color.a * alpha > 0.01f;
            if (shownImage && !img->sprite.valid() && img->color.a * alpha > 0.99f) opaque.push_back(r);
            // One pixel grid: every picture of the UI is drawn at the canvas's UI scale
            // (a backdrop that covers the screen is a picture of the scene, not of the UI).
            if (shownImage && img->sprite.valid() && !img->cover && covers(r, {0, 0, m_screen.x, m_screen.y})) {
                const eng::Vec2 k = img->drawnPixel(rt->size(), x);
                if (k.x != m_pixel || k.y != m_pixel) {
                    char b[64];
                    std::snprintf(b, sizeof b, " is drawn at %gx%g screen pixels an art pixel, the UI at %g", k.x, k.y, m_pixel);
                    offGrid.push_back(path + b);
                }
            }
            if (shownImage && img->raycastTarget && r.minX <= 1 && r.minY <= 1 && r.maxX >= m_screen.x - 1 &&
                r.maxY >= m_screen.y - 1 && img->color.a * alpha > 0.3f)
                pieces.clear();  // a full-screen blocker: what was drawn before is under it
            else if (shownImage && img->raycastTarget && !img->sprite.valid() && img->color.a * alpha > 0.3f &&
                     r.size().x >= m_reference.x - 1 && r.size().y >= m_reference.y - 1)
                // A plain layer as large as the whole layout is a window's dim: it must
                // reach every edge, or the screen's sides stay bright and take taps.
                blockers.push_back(path + " blocks only " + str(r) + " of the screen");
            if (shownImage && img->type == eng::Image::Type::Sliced && img->sprite.valid() && img->sprite.sheet->slice().present) {
                const eng::NineSlice& n = img->sprite.sheet->slice();
                const float px = std::max(1.0f, std::round(img->pixelsPerUnit * x.sx));
                const float hw = r.size().x / 2, hh = r.size().y / 2;
                mine = {r, {r.minX + std::min(n.left * px, hw), r.minY + std::min(n.bottom * px, hh), r.maxX - std::min(n.right * px, hw),
                            r.maxY - std::min(n.top * px, hh)}, path};
                childPanel = &mine;
            }
            const bool shownText = txt && txt->enabled() && txt->color.a * alpha > 0.01f && !txt->text().empty();
            const bool shownButton = btn && btn->enabled() && btn->isInteractable();
            if (shownText || shownButton) {
                Piece p;
                p.object = &o;
                p.path = path;
                p.rect = p.ink = r;
                p.button = shownButton;
                if (shownText) {
                    const eng::Vec2 size = rt->size();
                    const eng::TextLayout& lay = txt->layoutOnScreen(size, x.sy);
                    bool any = false;
                    eng::Rect ink;
                    for (const eng::LaidGlyph& g : lay.glyphs()) {
                        if (g.codepoint == U' ') continue;
                        const eng::Vec2 a = x.apply({g.x, size.y - g.y - g.h}), b = x.apply({g.x + g.w, size.y - g.y});
                        const eng::Rect gr = eng::Rect::fromCorners(a, b);
                        ink = any ? ink.united(gr) : gr;
                        any = true;
                    }
                    if (any) {
                        p.text = true;
                        p.ink = ink;
                    }
                }
                if (panel && panel->path != path) {  // the panel under it (not its own picture)
                    p.hasPanel = true;
                    p.panel = panel->outer;
                    p.panelInner = panel->inner;
                    p.panelPath = panel->path;
                }
                if (p.button || p.text) pieces.push_back(p);
            }
        }
        for (eng::Transform* child : o.transform().children())
            visit(child->gameObject(), path + "/" + child->gameObject().name(), alpha, childPanel);
    }
    eng::Vec2 m_screen, m_reference;
    float m_pixel = 1;  // screen pixels per art pixel of the canvas being read
};

// Whether the outermost column (or row) of the picture, and the one 6 pixels
// further in, are all the colour the camera clears to: nothing drawn there.
bool emptyBand(SDL_Surface* s, bool column, bool far, Uint32 clear) {
    auto at = [&](int x, int y) { return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x]; };
    const int n = column ? s->h : s->w;
    for (int inset : {0, 6}) {
        const int line = far ? (column ? s->w : s->h) - 1 - inset : inset;
        for (int i = 0; i < n; ++i)
            if ((column ? at(line, i) : at(i, line)) != clear) return false;
    }
    return true;
}
Uint32 clearColour(SDL_Surface* s) {
    const eng::Camera* cam = eng::Camera::main();
    const eng::Color c = cam && cam->clearBackground ? cam->backgroundColor : eng::Color{0, 0, 0, 1};
    auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return SDL_MapRGBA(s->format, byte(c.r), byte(c.g), byte(c.b), 255);
}

// Faults this check finds that are not mended yet, each by where it shows and
// what it names. A problem listed here is reported but does not fail the check;
// an entry that no longer matches anything fails it, so the list only shrinks.
struct Open {
    const char *where, *what, *why;
};
constexpr Open kOpen[] = {
    // Pictures sized to their boxes rather than to whole art pixels at the UI's scale.
    {" map-crowns", "/Crown is drawn at", "the crown cards' crowns are smaller than their art at the UI's scale (the art is too large for a card)"},
    {" map-bestTimes ", "/Scroll_Down is drawn at", "the best-times board's scroll arrow is sized to its box (its art at the UI's scale is wider than the margin it sits in)"},
    {" map-crowns", "/Label_Disabled is drawn at", "the crown cards' locks are smaller than their art at the UI's scale (the art is too large for a card)"},
    {" map-crowns", "Crown_27/Name ", "at 4:3 \"King Bunny's\" alone is wider than a card: the name takes three lines"},
};

class LayoutCheck : public MenuFixture {
protected:
    using Opener = std::function<void()>;
    struct State {
        std::string name;
        int scene;                  // loaded before the opener (-1: stay)
        std::function<void(SavingScript&)> setUp;  // the record before loading
        Opener open;
    };

    // Everything wrong with what is on screen now.
    std::vector<std::string> check(const std::string& where, eng::Vec2 screen) {
        Collector c;
        c.run(screen);
        m_opaque = c.opaque;
        std::vector<std::string> out;
        for (const std::string& b : c.blockers) out.push_back(where + " " + b);
        for (const std::string& g : c.offGrid) out.push_back(where + " " + g);
        const eng::Rect whole{0, 0, screen.x, screen.y};
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            const Piece& p = c.pieces[i];
            const std::string self = where + " " + p.path;
            const eng::Rect& body = p.button ? p.rect : p.ink;
            if (!covers(body, whole)) continue;  // moved away (scrolled off, a window slid out)
            if (!within(body, whole)) out.push_back(self + " is cut by the screen's edge " + str(body));
            if (p.text && !within(p.ink, p.rect, 2)) out.push_back(self + " overflows its box " + str(p.ink) + " in " + str(p.rect));
            if (p.hasPanel) {
                // Inside the panel's border; a ribbon thinner than the text holds it
                // across its middle, so then only its ends count.
                eng::Rect room = p.panelInner;
                if (room.size().y < p.ink.size().y) room.minY = p.panel.minY, room.maxY = p.panel.maxY;
                if (p.text && !within(p.ink, room, 0))
                    out.push_back(self + " runs into the border of " + p.panelPath + " " + str(p.ink) + " in " + str(room));
                // A button set on the frame on purpose (a corner's close button) has its middle outside.
                else if (p.button && p.panelInner.contains(p.rect.center()) && !within(p.rect, p.panelInner))
                    out.push_back(self + " hangs over the border of " + p.panelPath + " " + str(p.rect) + " in " + str(p.panelInner));
            }
            if (!p.button) continue;
            for (size_t j = 0; j < c.pieces.size(); ++j) {
                const Piece& q = c.pieces[j];
                if (j == i || below(*q.object, *p.object) || below(*p.object, *q.object)) continue;
                if (q.button && j > i && covers(p.rect, q.rect))
                    out.push_back(self + " and " + q.path + " overlap " + str(p.rect) + " " + str(q.rect));
                else if (q.text && !q.button && covers(p.rect, q.ink))
                    out.push_back(self + " covers the text " + q.path + " " + str(p.rect) + " " + str(q.ink));
            }
        }
        // The village's houses are drawn in the world: no button may stand on one
        // (on its whole picture, the room the largest house of the site takes).
        if (VillageController::Instance && eng::Camera::main())
            for (const HouseSite* h : VillageController::Instance->buildings) {
                if (!h->builded || !h->buildingSprite || !h->buildingSprite->activeInHierarchy()) continue;
                const auto* sr = h->buildingSprite->getComponent<eng::SpriteRenderer>();
                if (!sr) continue;
                const eng::Rect house = onScreen(sr->bounds(), screen);
                for (const Piece& p : c.pieces)  // (a house's own panel floats over it on purpose)
                    if (p.button && p.path.find("/Houses/") == std::string::npos && covers(p.rect, house))
                        out.push_back(where + " " + p.path + " stands on the house of site " + std::to_string(h->idx) + " " +
                                      str(p.rect) + " " + str(house));
            }
        return out;
    }

    // A world rectangle where the main camera draws it, in screen pixels (origin bottom-left).
    static eng::Rect onScreen(const eng::Rect& world, eng::Vec2 screen) {
        const eng::PixelView pv = eng::Camera::main()->pixelView(screen);
        const float k = float(pv.scale) * float(pv.targetW) / pv.world.size().x;
        const float x0 = pv.screenX + (world.minX - pv.world.minX) * k, x1 = pv.screenX + (world.maxX - pv.world.minX) * k;
        const float top = pv.screenY + (pv.world.maxY - world.maxY) * k, bottom = pv.screenY + (pv.world.maxY - world.minY) * k;
        return {x0, screen.y - bottom, x1, screen.y - top};
    }

    void openMap(const std::function<void(SavingScript&)>& setUp) {
        load(1);
        if (setUp) setUp(record());
        record().openMenuFromAnim = false;
        record().saveAllData();
        load(2);
        seconds(1);
    }
    static void progressed(SavingScript& r) {
        r.completedLvls = 3;  // not yet asked to rate
        r.targetLvl = 2;
        r.activeLvl = 2;
        r.coins = 500;
    }
    // Whether a plain opaque layer lies along the whole of that edge of the screen
    // (its colour may be the camera's clear colour: it is drawn all the same).
    bool edgeDrawn(const char* edge, eng::Vec2 screen) const {
        for (const eng::Rect& r : m_opaque) {
            const bool across = r.minX <= 1 && r.maxX >= screen.x - 1, along = r.minY <= 1 && r.maxY >= screen.y - 1;
            if ((edge == std::string("top") && across && r.maxY >= screen.y - 1 && r.minY <= screen.y - 7) ||
                (edge == std::string("bottom") && across && r.minY <= 1 && r.maxY >= 7) ||
                (edge == std::string("left") && along && r.minX <= 1 && r.maxX >= 7) ||
                (edge == std::string("right") && along && r.maxX >= screen.x - 1 && r.minX <= screen.x - 7))
                return true;
        }
        return false;
    }
    std::vector<eng::Rect> m_opaque;  // of the screen checked last

    int sceneIndex(const char* name) { return eng::SceneRegistry::findByName(name)->buildIndex; }

    std::vector<State> states() {
        auto map = [this](Opener o) {
            return [this, o] {
                openMap(progressed);
                if (o) o();
                seconds(2);
            };
        };
        auto level = [this](std::function<void(LevelUi&)> o) {
            return [this, o] {
                load(3);
                seconds(1);
                if (o) {
                    tap({640, 360});
                    seconds(1);
                    o(*LevelUi::Instance);
                }
                seconds(2);
            };
        };
        auto village = [this](Opener o) {
            return [this, o] {
                load(1);
                progressed(record());
                record().openMenuFromAnim = false;
                record().saveAllData();
                load(1);
                seconds(2);
                if (o) o();
                seconds(2);
            };
        };
        return {
            {"title", -1, nullptr, [this] { load(1); seconds(2); }},
            {"map", -1, nullptr, map(nullptr)},
            {"map-settings", -1, nullptr, map([] { WorldMap::Instance->settingsWindow->showWindow(); })},
            {"map-gift", -1, nullptr, map([] { WorldMap::Instance->giftWindow->showWindow(); })},
            {"map-bestTimes", -1, nullptr, map([] { WorldMap::Instance->timersWindow->showWindow(); })},
            {"map-exit", -1, nullptr, map([] { WorldMap::Instance->exitWindow->showWindow(); })},
            {"map-rate", -1, nullptr, map([] { WorldMap::Instance->rateWindow->showWindow(); })},
            {"map-store", -1, nullptr, map([] { StoreWindow::Instance->showStore(); })},
            {"map-crowns", -1, nullptr, map([] { CrownBoard::Instance->showWindow(); })},
            {"map-crowns-claim", -1, nullptr, [this] {
                 // Every third crown found, every other of those claimed: the pills, the
                 // "claimed" labels and the locks side by side.
                 openMap([](SavingScript& r) {
                     progressed(r);
                     r.crownsUnlocked.assign(28, 0);
                     r.crownsCollected.assign(28, 0);
                     for (int i = 0; i < 28; i += 3) r.crownsUnlocked[size_t(i)] = 1, r.crownsCollected[size_t(i)] = (i / 3) % 2;
                 });
                 CrownBoard::Instance->showWindow();
                 seconds(2);
             }},
            {"map-achievements", -1, nullptr, map([] { AchievementsScreen::Instance->show(); })},
            {"map-leaderboard", -1, nullptr, map([] { LeaderboardScreen::Instance->show(0); })},
            {"map-skins", -1, nullptr, map([] { SkinsPanel::Instance->openSkinsPanel(); })},
            {"village", -1, nullptr, village(nullptr)},
            {"village-built", -1, nullptr, [this] {
                 // Every house built: the houses stand where the view starts, under the buttons.
                 load(1);
                 progressed(record());
                 record().openMenuFromAnim = false;
                 record().saveAllData();
                 load(1);
                 for (HouseSite* h : VillageController::Instance->buildings) {
                     record().saveInt(1, "B1" + std::to_string(h->idx));
                     h->load();
                 }
                 seconds(4);
             }},
            {"village-food", -1, nullptr, village([] { VillageScreen::Instance->foodTray->showPanel(); })},
            {"village-build", -1, nullptr, village([] {
                 HouseSite& h = *VillageController::Instance->buildings[0];
                 BuildWindow::Instance->showWindow();
                 BuildWindow::Instance->setWindow(h);
             })},
            {"furnishing", -1, nullptr, [this] { load(55); seconds(2); }},
            {"level", -1, nullptr, level(nullptr)},
            {"level-pause", -1, nullptr, level([](LevelUi& u) { u.pausePanelStatus(true); })},
            {"level-revive", -1, nullptr, level([](LevelUi& u) { u.revivePanelStatus(true); })},
            {"level-gameOver", -1, nullptr, level([](LevelUi& u) { u.gameOverPanelStatus(true); })},
            {"level-victory", -1, nullptr, level([](LevelUi& u) { u.victoryPanelStatus(true); })},
            {"intro", -1, nullptr, [this] { load(sceneIndex("intro")); seconds(3); }},
        };
    }
};

TEST_F(LayoutCheck, EveryScreenIsWholeAtEveryShapeInBothLanguages) {
    const auto dir = std::filesystem::path(CT_BINARY_DIR) / "screenshots" / "shapes";
    std::filesystem::create_directories(dir);
    std::vector<std::string> problems;
    for (const Shape& s : kShapes) {
        const eng::Vec2 screen{float(s.w), float(s.h)};
        eng::Presenter presenter(true, s.w, s.h);
        ASSERT_TRUE(presenter.ok());
        for (eng::Language lang : {eng::Language::English, eng::Language::SimplifiedChinese}) {
            for (const State& st : states()) {
                TearDown();
                SetUp();
                eng::Canvas::setScreenSize(screen);
                eng::Localization::setLanguage(lang);
                st.open();
                const std::string where = std::to_string(s.w) + "x" + std::to_string(s.h) +
                                          (lang == eng::Language::English ? " en " : " zh ") + st.name;
                for (const std::string& p : check(where, screen)) problems.push_back(p);
                if (lang != eng::Language::English) continue;
                presenter.draw();
                const auto file = dir / (st.name + "_" + std::to_string(s.w) + "x" + std::to_string(s.h) + ".png");
                ASSERT_TRUE(presenter.saveScreenshot(file));
                SDL_Surface* raw = IMG_Load(file.string().c_str());
                ASSERT_NE(raw, nullptr);
                SDL_Surface* png = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(raw);
                for (auto [column, far, edge] : {std::tuple{true, false, "left"}, {true, true, "right"}, {false, false, "top"}, {false, true, "bottom"}})
                    if (!edgeDrawn(edge, screen) && emptyBand(png, column, far, clearColour(png))) problems.push_back(where + " shows an empty band at the " + edge + " edge");
                SDL_FreeSurface(png);
            }
        }
    }
    std::ofstream(dir / "problems.txt") << [&] {
        std::string all;
        for (const auto& p : problems) all += p + "\n";
        return all;
    }();
    std::vector<bool> met(std::size(kOpen), false);
    std::erase_if(problems, [&](const std::string& p) {
        for (size_t i = 0; i < std::size(kOpen); ++i)
            if (p.find(kOpen[i].where) != std::string::npos && p.find(kOpen[i].what) != std::string::npos) {
                met[i] = true;
                return true;
            }
        return false;
    });
    for (size_t i = 0; i < std::size(kOpen); ++i)
        EXPECT_TRUE(met[i]) << "mended: take \"" << kOpen[i].where << kOpen[i].what << "\" (" << kOpen[i].why << ") off the open list";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first:\n"
                                  << [&] {
                                         std::string first;
                                         for (size_t i = 0; i < problems.size() && i < 60; ++i) first += problems[i] + "\n";
                                         return first;
                                     }();
}

}  // namespace
