#include "engine/sdl/Presenter.h"

#include <algorithm>
#include <cmath>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Report.h"
#include "engine/SafeFile.h"
#include "engine/World.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/TextureRegistry.h"
#include "engine/render/WorldDrawer.h"
#include "engine/sdl/InputBindings.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontList.h"

namespace eng {

namespace {
// One pixel format for the screen, the targets and every image: SDL's software
// blitters have fast paths for ARGB8888 into ARGB8888, and fall back to a slow
// per-pixel path between most other pairs.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kAtlasSize = 1024;

Uint8 byte(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

// A picture as PNG bytes in memory: the file is then written with every error
// checked (a full disk, a device that takes nothing), which the library's own
// file writing does not report.
bool encodePng(SDL_Surface* surface, std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
        const auto* bytes = static_cast<std::string*>(c->hidden.unknown.data1);
        return whence == RW_SEEK_CUR && offset == 0 ? Sint64(bytes->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(c->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
        return n;
    };
    rw->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    out.clear();
    return IMG_SavePNG_RW(surface, rw, 1) == 0;
}

// The GL driver's own name (GL_RENDERER) of the renderer's current context, or
// "" when the renderer does not draw through GL.
std::string glDriverName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
    if (std::strncmp(info.name, "opengl", 6) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Mesa's CPU rasterizers: every GL call is drawn by the processor.
bool softwareGl(const std::string& driver) {
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (driver.find(soft) != std::string::npos) return true;
    return false;
}

bool writePng(SDL_Surface* surface, const std::filesystem::path& file) {
    std::string png, error;
    if (!encodePng(surface, png)) error = IMG_GetError();
    else if (SafeFile::writeOver(file, png, error)) return true;
    Log::info("Cannot write " + file.string() + ": " + error);
    return false;
}

}  // namespace

struct Presenter::Impl {
    bool headless = false;
    bool ok = false;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // headless target
    SDL_Renderer* renderer = nullptr;
    int width = 1280, height = 720;
    TTF_Font* font = nullptr;
    int fontPixels = 16;
    bool soundOpen = false;
    bool drewOnce = false;
    bool warnedNoCamera = false;
    bool gl = false;     // drawing through GL (else SDL's software renderer)
    int reportId = -1;

    struct Tex {
        SDL_Texture* tex = nullptr;
        SDL_Texture* white = nullptr;  // silhouette for flashes
        // On the software renderer, the picture and its silhouette mirrored
        // (horizontally, vertically, both): SDL would otherwise make a mirrored
        // copy of the piece for every flipped sprite of every frame.
        SDL_Texture* mirrored[2][3] = {{nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}};
        // The picture once more, copied without blending (opaque art): switching
        // one texture's blend mode back and forth makes SDL rebuild its blit each time.
        SDL_Texture* opaque = nullptr;
        // Set at the first attempt, even a failed one, so a broken image is loaded and logged only
        // once.
        bool tried = false;
        int w = 0, h = 0;
        // Packed rows of w pixels without padding, so a pixel sits at y * w + x.
        std::vector<Uint32> pixels;  // kept to find plain areas
    };
    // Large stretched pieces (a panel's middle) that are one opaque colour are filled.
    struct PlainKey {
        // a holds the texture id and source x, b holds y, width and height. The fields of b stay
        // apart while width and height are below 2^20.
        uint64_t a, b;
        bool operator==(const PlainKey&) const = default;
    };
    struct Area {
        Uint32 colour = 0;  // the one opaque colour, or 0
        bool opaque = false;
    };
    // Looked at once per piece, kept in one open table: a piece first seen mid-level
    // (the camera reaching new ground) allocates nothing until thousands are known.
    struct AreaSlot {
        PlainKey key{0, 0};
        Area area;
        bool used = false;
    };
    std::vector<AreaSlot> areas = std::vector<AreaSlot>(8192);
    size_t areaCount = 0;
    static size_t slotOf(const PlainKey& k, size_t slots) {
        return size_t(((k.a * 0x9E3779B97F4A7C15ull) ^ (k.b * 0xC2B2AE3D27D4EB4Full)) >> 20) & (slots - 1);
    }
    const Area& area(uint32_t id, const SDL_Rect& src);
    void fill(const SDL_FRect& r, Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha);
    void blendOnScreen(const SDL_FRect& r, Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha);
    // The software screen while it is the render target (null on a GPU renderer
    // and while a camera target is bound).
    SDL_Surface* screenSurface = nullptr;
    SDL_Surface* softwareScreen = nullptr;
    std::vector<Tex> textures;
    // SDL's software renderer re-plans a picture's blit (and allocates) each time the way
    // it is copied changes: stretched or at its size, its colour modulated or not, its
    // alpha modulated or not, onto a camera's target or the screen. A picture used in more
    // than one way in a frame (a UI piece at the UI's scale and at its size, a pop-up
    // fading out beside the HUD's icon) would allocate at every change, every frame. On
    // the software renderer each way of copying a picture has its own copy of it, made at
    // its first use and kept (the same as the glyph atlas's uses). Each picture made from
    // an image is listed here with how it was made, and its copies by use.
    struct Made {
        uint32_t id = 0;
        int flip = 0;
        bool white = false;
        bool opaque = false;
        int firstUse = -1;  // the picture itself serves the way it was first copied
        SDL_Texture* uses[16] = {};
    };
    std::unordered_map<SDL_Texture*, Made> made;
    SDL_Texture* forUse(SDL_Texture* tex, bool stretched);
    // Every glyph lives in one atlas texture, so a text draws from one texture.
    struct Glyph {
        SDL_Rect at{0, 0, 0, 0};
        bool ok = false;
    };
    std::unordered_map<uint32_t, Glyph> glyphs;
    SDL_Texture* glyphAtlas = nullptr;
    // The software renderer maps a picture again (and allocates) whenever its colour or alpha
    // starts or stops being modulated, it starts or stops being stretched, or it is copied onto
    // another surface: there each of those uses has its own copy of the atlas, made from the
    // pixels kept here.
    std::vector<Uint32> atlasPixels;
    SDL_Texture* glyphUses[16] = {};
    bool drawingToTarget = false;
    SDL_Point drawSize{0, 0};  // the surface drawn on now (a camera's target or the screen)
    // Turned pieces on the software renderer are turned here, into one picture kept for it:
    // SDL would make two temporary pictures for every turned copy of every frame.
    SDL_Texture* turned = nullptr;
    SDL_Point turnedSize{0, 0};
    void copyPlain(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst);
    bool copyTurned(const Tex& t, bool white, const SDL_Rect& src, const SDL_FRect& dst, double angle, SDL_FPoint centre,
                    int flip, Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha);
    uint32_t texturesLoaded = TextureRegistry::kWhite;  // every registered image below this number is loaded
    int atlasX = 0, atlasY = 0, atlasRow = 0;  // shelf packing
    bool warnedAtlasFull = false;
    std::vector<SDL_Texture*> targets;  // one per camera pass
    std::vector<SDL_Point> targetSizes;  // what each target holds: it only grows, a camera zooming back and forth makes none

    InputBindings bindings;
    std::vector<SDL_GameController*> pads;
    bool mouseHeld = false;
    int wheel = 0;  // notches since the last frame
    Vec2 pointer;
    SDL_FingerID finger = 0;
    bool fingerDown = false;
    bool paused = false;
    WorldDrawer drawer;

    ~Impl();
    bool init(bool headless, int w, int h, Presenter::Drawing drawing);
    SDL_Renderer* makeWindowRenderer(Presenter::Drawing drawing);
    void openFont();
    SDL_Texture* texture(uint32_t id, bool white);
    SDL_Texture* makeTexture(const Tex& t, int flip, bool white);
    Glyph* glyph(uint32_t cp);
    SDL_Texture* glyphTexture(Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha, bool stretched);
    void render();
    void copyGrown(SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect& clip, bool opaque);
    void drawList(const DrawList& list);
    void fillRects(const std::vector<DrawItem>& items, const DrawBatch& batch);
    void toggleFullscreen();
    void setPaused(bool p);
    void updateSize();
};

Presenter::Impl::~Impl() {
    if (reportId >= 0) Report::removeProvider(reportId);
    for (auto& t : textures) {
        if (t.tex) SDL_DestroyTexture(t.tex);
        if (t.white) SDL_DestroyTexture(t.white);
        if (t.opaque) SDL_DestroyTexture(t.opaque);
        for (auto& kind : t.mirrored)
            for (SDL_Texture* m : kind)
                if (m) SDL_DestroyTexture(m);
    }
    for (auto& [tex, m] : made)
        for (SDL_Texture* u : m.uses)
            if (u) SDL_DestroyTexture(u);
    if (glyphAtlas) SDL_DestroyTexture(glyphAtlas);
    if (turned) SDL_DestroyTexture(turned);
    for (SDL_Texture* t : glyphUses)
        if (t) SDL_DestroyTexture(t);
    for (SDL_Texture* t : targets)
        if (t) SDL_DestroyTexture(t);
    for (SDL_GameController* p : pads) SDL_GameControllerClose(p);
    if (soundOpen) AudioDevice::install(nullptr);
    if (font) TTF_CloseFont(font);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

SDL_Renderer* Presenter::Impl::makeWindowRenderer(Presenter::Drawing drawing) {
    if (drawing != Presenter::Drawing::Software) {
        SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                             SDL_RENDERER_TARGETTEXTURE);
        const std::string driver = r ? glDriverName(r) : "";
        if (r && drawing == Presenter::Drawing::Automatic && softwareGl(driver)) {
            Log::info("The GL driver draws on the processor (" + driver + "): drawing with the software renderer");
            SDL_DestroyRenderer(r);
            r = nullptr;
        } else if (r) {
            gl = !driver.empty();
            return r;
        } else if (drawing == Presenter::Drawing::Gl) {
            Log::info(std::string("No GL renderer (") + SDL_GetError() + "): drawing with the software renderer");
        }
    }
    // SDL would otherwise hand the software renderer's frame to GL as a texture
    // each frame; written straight into the window's own framebuffer it costs far less.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    gl = false;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

bool Presenter::Impl::init(bool hl, int w, int h, Presenter::Drawing drawing) {
    headless = hl;
    width = std::max(1, w);
    height = std::max(1, h);
    // Pixel art: nearest filtering for every scaled copy.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (headless) {
        if (SDL_Init(0) != 0) {
            Log::info(std::string("SDL cannot start: ") + SDL_GetError());
            return false;
        }
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    } else {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
            Log::info(std::string("SDL cannot start: ") + SDL_GetError());
            return false;
        }
        window = SDL_CreateWindow("Carrot Trail", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            Log::info(std::string("No window: ") + SDL_GetError());
            return false;
        }
        renderer = makeWindowRenderer(drawing);
        soundOpen = SdlAudioDevice::open();
        if (soundOpen) AudioDevice::install(std::make_unique<SdlAudioDevice>());
    }
    if (!renderer) {
        Log::info(std::string("No renderer: ") + SDL_GetError());
        return false;
    }
    // SDL keeps the draw commands of a frame in a list that grows as a busy frame
    // needs, and keeps what it made: room for a busy frame is made here, before any
    // scene (copies cut to the screen's edge and crowds are many commands).
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    for (int i = 0; i < 8192; ++i) {
        const SDL_Rect r{0, 0, 1, 1};
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, Uint8(i & 1));
        SDL_RenderFillRect(renderer, &r);
    }
    SDL_RenderFlush(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    reportId = Report::addProvider([this](nlohmann::json& r) { r["renderer"] = gl ? "gl" : "software"; });
    softwareScreen = headless ? surface : nullptr;
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() == 0) openFont();
    bindings = InputBindings::load(Assets::path("config/input.json"));
    updateSize();
    return true;
}

void Presenter::Impl::openFont() {
    const FontList fonts = FontList::load();
    fontPixels = fonts.pixelSize;
    for (const std::filesystem::path& file : fonts.files) {
        if (!std::filesystem::exists(file)) continue;
        font = TTF_OpenFont(file.string().c_str(), fontPixels);
        if (!font) continue;
        // The printable ASCII set is in the atlas before any scene: a count or a
        // timer showing a new digit mid-level renders nothing then.
        glyphs.reserve(1024);
        for (uint32_t cp = 32; cp < 127; ++cp) glyph(cp);
        return;
    }
    Log::info("No UI font found (assets/config/fonts.json); texts are not drawn");
}

// Without a window the size given to init stays. With one, the drawable size is asked for again on
// each call, which is how resizing and fullscreen changes are noticed.
void Presenter::Impl::updateSize() {
    if (window) SDL_GetRendererOutputSize(renderer, &width, &height);
    Canvas::setScreenSize({float(width), float(height)});
}

SDL_Texture* Presenter::Impl::texture(uint32_t id, bool white) {
    if (id >= textures.size()) textures.resize(id + 1);
    Tex& t = textures[id];
    if (!t.tried) {
        t.tried = true;
        SDL_Surface* s = nullptr;
        if (id == TextureRegistry::kWhite) {
            s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, kFormat);
            if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        } else {
            const auto& path = TextureRegistry::pathOf(id);
            SDL_Surface* raw = path.empty() ? nullptr : IMG_Load(path.string().c_str());
            if (!raw && !path.empty()) Log::info("Cannot load image " + path.string() + ": " + IMG_GetError());
            if (raw) {
                s = SDL_ConvertSurfaceFormat(raw, kFormat, 0);
                SDL_FreeSurface(raw);
            }
        }
        if (s) {
            t.w = s->w;
            t.h = s->h;
            t.pixels.resize(size_t(s->w) * size_t(s->h));
            for (int y = 0; y < s->h; ++y)
                std::memcpy(&t.pixels[size_t(y) * size_t(s->w)], static_cast<Uint8*>(s->pixels) + y * s->pitch,
                            size_t(s->w) * 4);
            SDL_FreeSurface(s);
            t.tex = makeTexture(t, SDL_FLIP_NONE, false);
            t.white = makeTexture(t, SDL_FLIP_NONE, true);
            if (!gl && (t.opaque = makeTexture(t, SDL_FLIP_NONE, false))) SDL_SetTextureBlendMode(t.opaque, SDL_BLENDMODE_NONE);
            if (!gl)
                for (int flip = 1; flip <= 3; ++flip)
                    for (int kind = 0; kind < 2; ++kind) t.mirrored[kind][flip - 1] = makeTexture(t, flip, kind == 1);
            if (!gl) {
                const auto note = [&](SDL_Texture* x, int flip, bool white, bool opaque) {
                    if (x) made[x] = Made{id, flip, white, opaque, -1, {}};
                };
                note(t.tex, SDL_FLIP_NONE, false, false);
                note(t.white, SDL_FLIP_NONE, true, false);
                note(t.opaque, SDL_FLIP_NONE, false, true);
                for (int flip = 1; flip <= 3; ++flip)
                    for (int kind = 0; kind < 2; ++kind) note(t.mirrored[kind][flip - 1], flip, kind == 1, false);
            }
        }
    }
    return white ? t.white : t.tex;
}

// The picture of `t`, mirrored by `flip` and, for a flash's silhouette, every
// pixel white with its alpha kept.
SDL_Texture* Presenter::Impl::makeTexture(const Tex& t, int flip, bool white) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, t.w, t.h, 32, kFormat);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < t.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        const Uint32* from = &t.pixels[size_t(flip & SDL_FLIP_VERTICAL ? t.h - 1 - y : y) * size_t(t.w)];
        for (int x = 0; x < t.w; ++x) {
            const Uint32 p = from[flip & SDL_FLIP_HORIZONTAL ? t.w - 1 - x : x];
            row[x] = white ? p | 0x00ffffffu : p;
        }
    }
    SDL_UnlockSurface(s);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
}

Presenter::Impl::Glyph* Presenter::Impl::glyph(uint32_t cp) {
    auto it = glyphs.find(cp);
    if (it != glyphs.end()) return it->second.ok ? &it->second : nullptr;
    Glyph& g = glyphs[cp];
    if (!font || !TTF_GlyphIsProvided32(font, cp)) return nullptr;
    if (!glyphAtlas) {
        glyphAtlas = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STATIC, kAtlasSize, kAtlasSize);
        if (!glyphAtlas) return nullptr;
        SDL_SetTextureBlendMode(glyphAtlas, SDL_BLENDMODE_BLEND);
        std::vector<Uint32> clear(size_t(kAtlasSize) * kAtlasSize, 0);
        SDL_UpdateTexture(glyphAtlas, nullptr, clear.data(), kAtlasSize * 4);
        if (!gl) atlasPixels = std::move(clear);
    }
    // Solid rendering keeps Unifont's pixels hard; colour comes from the colour mod.
    SDL_Surface* raw = TTF_RenderGlyph32_Solid(font, cp, SDL_Color{255, 255, 255, 255});
    SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, kFormat, 0) : nullptr;
    if (raw) SDL_FreeSurface(raw);
    if (!s) return nullptr;
    if (atlasX + s->w > kAtlasSize) {
        atlasX = 0;
        atlasY += atlasRow + 1;
        atlasRow = 0;
    }
    if (s->w > kAtlasSize || atlasY + s->h > kAtlasSize) {
        if (!warnedAtlasFull) Log::info("The glyph atlas is full: some characters are not drawn");
        warnedAtlasFull = true;
        SDL_FreeSurface(s);
        return nullptr;
    }
    g.at = {atlasX, atlasY, s->w, s->h};
    SDL_UpdateTexture(glyphAtlas, &g.at, s->pixels, s->pitch);
    if (!atlasPixels.empty()) {
        for (int y = 0; y < s->h; ++y)
            std::memcpy(&atlasPixels[size_t(atlasY + y) * kAtlasSize + size_t(atlasX)],
                        static_cast<const Uint8*>(s->pixels) + size_t(y) * size_t(s->pitch), size_t(s->w) * 4);
        for (SDL_Texture* t : glyphUses)
            if (t) SDL_UpdateTexture(t, &g.at, s->pixels, s->pitch);
    }
    atlasX += s->w + 1;
    atlasRow = std::max(atlasRow, s->h);
    g.ok = true;
    SDL_FreeSurface(s);
    return &g;
}

SDL_Texture* Presenter::Impl::glyphTexture(Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha, bool stretched) {
    if (gl || atlasPixels.empty()) return glyphAtlas;
    const int use = (red != 255 || green != 255 || blue != 255 ? 1 : 0) | (alpha != 255 ? 2 : 0) | (drawingToTarget ? 4 : 0) |
                    (stretched ? 8 : 0);
    SDL_Texture*& t = glyphUses[use];
    if (!t) {
        t = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STATIC, kAtlasSize, kAtlasSize);
        if (!t) return glyphAtlas;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(t, nullptr, atlasPixels.data(), kAtlasSize * 4);
    }
    return t;
}

// Fills a rectangle by the cheapest way that gives the right result. The draw blend mode is BLEND
// again on return, as the rest of the code expects.
void Presenter::Impl::fill(const SDL_FRect& r, Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha) {
    if (alpha == 0) return;
    // A large see-through fill on the software screen (a window's dimmer) is
    // blended here row by row: SDL's own blended fill takes each pixel apart.
    if (screenSurface && alpha < 255 && r.w * r.h >= 65536) {
        // Draws queued earlier must reach the surface before it is changed by hand; otherwise they
        // would land on top of this fill.
        SDL_RenderFlush(renderer);
        blendOnScreen(r, red, green, blue, alpha);
        return;
    }
    // Opaque fills are written, not blended.
    SDL_SetRenderDrawBlendMode(renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, red, green, blue, alpha);
    SDL_RenderFillRectF(renderer, &r);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Blends a colour into the headless surface directly. It cuts the rectangle to the surface but
// knows nothing of SDL's clip rectangle, so it may only run while none is set, as in the interface
// pass.
void Presenter::Impl::blendOnScreen(const SDL_FRect& r, Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha) {
    SDL_Surface* s = screenSurface;
    // Both edges are rounded, not the width, so rectangles that share an edge meet without a gap.
    // From x 10.4 with width 20.3, the pixels 10 to 30 are covered.
    const int x0 = std::max(0, int(std::lround(r.x))), y0 = std::max(0, int(std::lround(r.y)));
    const int x1 = std::min(s->w, int(std::lround(r.x + r.w))), y1 = std::min(s->h, int(std::lround(r.y + r.h)));
    if (x1 <= x0 || y1 <= y0) return;
    // out = c * a + dst * (255 - a), per channel, in 0..255 with rounding; alpha goes to opaque.
    const Uint32 a = alpha, na = 255 - a;
    // The 128 is for rounding: (v + (v >> 8)) >> 8 in the loop then divides by 255 without a
    // division. Black at alpha 128 over 200 gives 200 * 127 + 128 = 25528, and (25528 + 99) >> 8 =
    // 100.
    const Uint32 pr = red * a + 128, pg = green * a + 128, pb = blue * a + 128;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = y0; y < y1; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = x0; x < x1; ++x) {
            const Uint32 d = row[x];
            const Uint32 rr = pr + ((d >> 16) & 0xff) * na, gg = pg + ((d >> 8) & 0xff) * na, bb = pb + (d & 0xff) * na;
            const Uint32 da = d >> 24;
            // An opaque pixel stays opaque: with a = 128 and da = 255 this is 128 + 127 = 255.
            const Uint32 aa = a + (da * na + 127) / 255;
            row[x] = aa << 24 | ((rr + (rr >> 8)) >> 8) << 16 | ((gg + (gg >> 8)) >> 8) << 8 | ((bb + (bb >> 8)) >> 8);
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

const Presenter::Impl::Area& Presenter::Impl::area(uint32_t id, const SDL_Rect& src) {
    const PlainKey key{uint64_t(id) << 32 | uint32_t(src.x), uint64_t(uint32_t(src.y)) << 40 | uint64_t(src.w) << 20 | uint64_t(src.h)};
    for (size_t i = slotOf(key, areas.size());; i = (i + 1) & (areas.size() - 1)) {
        if (!areas[i].used) break;
        if (areas[i].key == key) return areas[i].area;
    }
    Area r;
    const Tex& t = textures[id];
    if (src.x >= 0 && src.y >= 0 && src.w > 0 && src.h > 0 && src.x + src.w <= t.w && src.y + src.h <= t.h) {
        const Uint32 first = t.pixels[size_t(src.y) * size_t(t.w) + size_t(src.x)];
        bool same = true, opaque = true;
        for (int y = src.y; y < src.y + src.h; ++y)
            for (int x = src.x; x < src.x + src.w; ++x) {
                const Uint32 p = t.pixels[size_t(y) * size_t(t.w) + size_t(x)];
                same = same && p == first;
                opaque = opaque && (p >> 24) == 0xff;
            }
        r.opaque = opaque;
        r.colour = same && opaque ? first : 0;
    }
    if ((areaCount + 1) * 2 > areas.size()) {  // kept at most half full
        std::vector<AreaSlot> old(areas.size() * 2);
        old.swap(areas);
        for (const AreaSlot& s : old)
            if (s.used) {
                size_t i = slotOf(s.key, areas.size());
                while (areas[i].used) i = (i + 1) & (areas.size() - 1);
                areas[i] = s;
            }
    }
    size_t i = slotOf(key, areas.size());
    while (areas[i].used) i = (i + 1) & (areas.size() - 1);
    areas[i] = {key, r, true};
    ++areaCount;
    return areas[i].area;
}

bool Presenter::Impl::copyTurned(const Tex& t, bool white, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                                 SDL_FPoint centre, int flip, Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha) {
    if (gl || t.pixels.empty() || dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return false;
    if (src.x < 0 || src.y < 0 || src.x + src.w > t.w || src.y + src.h > t.h) return false;
    // Turned clockwise (y down) by `angle` degrees about `centre`, relative to the rectangle's corner.
    const double rad = angle * 3.14159265358979323846 / 180.0, c = std::cos(rad), s = std::sin(rad);
    const double ox = dst.x + centre.x, oy = dst.y + centre.y;
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const auto& [px, py] : {std::pair{0.0, 0.0}, {double(dst.w), 0.0}, {0.0, double(dst.h)}, {double(dst.w), double(dst.h)}}) {
        const double qx = px - centre.x, qy = py - centre.y;
        const double x = ox + c * qx - s * qy, y = oy + s * qx + c * qy;
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    const int bx = std::max(0, int(std::floor(minX))), by = std::max(0, int(std::floor(minY)));
    const int ex = std::min(drawSize.x, int(std::ceil(maxX))), ey = std::min(drawSize.y, int(std::ceil(maxY)));
    if (ex <= bx || ey <= by) return true;  // nothing of it is seen
    const int bw = ex - bx, bh = ey - by;
    if (!turned || turnedSize.x < bw || turnedSize.y < bh) {
        if (turned) SDL_DestroyTexture(turned);
        turnedSize = {std::max({bw, turnedSize.x, 128}), std::max({bh, turnedSize.y, 128})};
        turned = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STREAMING, turnedSize.x, turnedSize.y);
        if (!turned) {
            turnedSize = {0, 0};
            return false;
        }
        SDL_SetTextureBlendMode(turned, SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect area{0, 0, bw, bh};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(turned, &area, &pixels, &pitch) != 0) return false;
    const double kx = double(src.w) / dst.w, ky = double(src.h) / dst.h;
    for (int y = 0; y < bh; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + size_t(y) * size_t(pitch));
        const double qy = by + y + 0.5 - oy;
        for (int x = 0; x < bw; ++x) {
            const double qx = bx + x + 0.5 - ox;
            // Back to the unturned rectangle, then to the source pixel (nearest).
            const double u = c * qx + s * qy + centre.x, v = -s * qx + c * qy + centre.y;
            Uint32 p = 0;
            if (u >= 0 && v >= 0 && u < dst.w && v < dst.h) {
                int sx = std::min(src.w - 1, int(u * kx)), sy = std::min(src.h - 1, int(v * ky));
                if (flip & SDL_FLIP_HORIZONTAL) sx = src.w - 1 - sx;
                if (flip & SDL_FLIP_VERTICAL) sy = src.h - 1 - sy;
                p = t.pixels[size_t(src.y + sy) * size_t(t.w) + size_t(src.x + sx)];
                if (white) p |= 0x00ffffffu;
            }
            row[x] = p;
        }
    }
    SDL_UnlockTexture(turned);
    SDL_SetTextureColorMod(turned, red, green, blue);
    SDL_SetTextureAlphaMod(turned, alpha);
    const SDL_Rect to{bx, by, bw, bh};
    SDL_RenderCopy(renderer, turned, &area, &to);
    return true;
}

namespace {
// One axis of a copy grown by a whole number k, cut to the visible span
// [lo, hi): a partly visible source pixel at either end, then the whole ones.
struct Piece {
    int src, srcLen, dst, dstLen;
};
int visiblePieces(int src, int srcLen, int dst, int dstLen, int lo, int hi, Piece out[3]) {
    if (srcLen <= 0 || dstLen % srcLen != 0) return -1;
    const int k = dstLen / srcLen;
    const int from = std::max(dst, lo), to = std::min(dst + dstLen, hi);
    if (to <= from) return 0;
    int first = (from - dst) / k, last = (to - dst - 1) / k;  // source pixels seen
    int n = 0;
    const int firstEnd = dst + (first + 1) * k;
    if (from > dst + first * k) {  // the first is cut
        out[n++] = {src + first, 1, from, std::min(firstEnd, to) - from};
        if (first == last) return n;
        ++first;
    }
    const bool lastCut = to < dst + (last + 1) * k;
    const int wholeEnd = lastCut ? last : last + 1;
    if (wholeEnd > first) out[n++] = {src + first, wholeEnd - first, dst + first * k, (wholeEnd - first) * k};
    if (lastCut) out[n++] = {src + last, 1, std::max(from, dst + last * k), to - std::max(from, dst + last * k)};
    return n;
}
}  // namespace

namespace {
// SDL's nearest stretch of one axis: destination pixel j shows source pixel
// (inc / 2 + j * inc) >> 16, inc = (srcLen << 16) / dstLen. The visible span
// [lo, hi) as runs of one source pixel each; -1 when they are too many.
int sourceRuns(int src, int srcLen, int dst, int dstLen, int lo, int hi, std::array<SDL_Point, 64>& from,
               std::array<SDL_Point, 64>& to) {
    const int64_t inc = (int64_t(srcLen) << 16) / dstLen;
    int n = 0;
    for (int j = std::max(lo, dst) - dst, end = std::min(hi, dst + dstLen) - dst; j < end;) {
        const int64_t s = (inc / 2 + j * inc) >> 16;
        int k = j + 1;
        while (k < end && ((inc / 2 + k * inc) >> 16) == s) ++k;
        if (n == int(from.size())) return -1;
        from[size_t(n)] = {src + int(s), 1};
        to[size_t(n)] = {dst + j, k - j};
        ++n;
        j = k;
    }
    return n;
}
}  // namespace

// The copy of `tex` kept for the way it is copied now (its colour and alpha as set on
// it, stretched or not, onto a target or the screen), with that colour and alpha.
SDL_Texture* Presenter::Impl::forUse(SDL_Texture* tex, bool stretched) {
    const auto it = made.find(tex);
    if (it == made.end()) return tex;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(tex, &r, &g, &b);
    SDL_GetTextureAlphaMod(tex, &a);
    const int use = (stretched ? 1 : 0) | ((r & g & b) != 255 ? 2 : 0) | (a != 255 ? 4 : 0) | (drawingToTarget ? 8 : 0);
    Made& m = it->second;
    if (m.firstUse < 0) m.firstUse = use;
    if (use == m.firstUse) return tex;
    SDL_Texture*& u = m.uses[use];
    if (!u) {
        u = makeTexture(textures[m.id], m.flip, m.white);
        if (!u) return tex;
        if (m.opaque) SDL_SetTextureBlendMode(u, SDL_BLENDMODE_NONE);
    }
    SDL_SetTextureColorMod(u, r, g, b);
    SDL_SetTextureAlphaMod(u, a);
    return u;
}

// SDL's software renderer stretches a copy that reaches past the surface's edge
// into a temporary picture of its whole size first (two allocations, every
// frame a window slides in): such a copy is cut to the visible runs of source
// pixels, each stretched in place, the very pixels SDL would have shown.
void Presenter::Impl::copyPlain(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst) {
    const SDL_Rect d{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};  // as the software renderer rounds
    const bool stretched = d.w != src.w || d.h != src.h;
    const bool inside = d.x >= 0 && d.y >= 0 && d.x + d.w <= drawSize.x && d.y + d.h <= drawSize.y;
    if (gl) {
        SDL_RenderCopyF(renderer, tex, &src, &dst);
        return;
    }
    SDL_Texture* twin = forUse(tex, stretched);
    if (!stretched || inside || d.w <= 0 || d.h <= 0 || src.w <= 0 || src.h <= 0) {
        SDL_RenderCopyF(renderer, twin, &src, &dst);
        return;
    }
    SDL_Texture* single = forUse(tex, false);  // a run of one pixel is copied at its size
    // Grown by a whole number (the UI's scale): the whole pixels seen in one copy, a cut one
    // at each edge.
    Piece px[3], py[3];
    const int kx = visiblePieces(src.x, src.w, d.x, d.w, 0, drawSize.x, px);
    const int ky = kx < 0 ? -1 : visiblePieces(src.y, src.h, d.y, d.h, 0, drawSize.y, py);
    if (kx >= 0 && ky >= 0) {
        for (int y = 0; y < ky; ++y)
            for (int x = 0; x < kx; ++x) {
                const SDL_Rect s{px[x].src, py[y].src, px[x].srcLen, py[y].srcLen};
                const SDL_Rect t{px[x].dst, py[y].dst, px[x].dstLen, py[y].dstLen};
                SDL_RenderCopy(renderer, s.w == t.w && s.h == t.h ? single : twin, &s, &t);
            }
        return;
    }
    std::array<SDL_Point, 64> sx, dx, sy, dy;
    const int nx = sourceRuns(src.x, src.w, d.x, d.w, 0, drawSize.x, sx, dx);
    const int ny = nx < 0 ? -1 : sourceRuns(src.y, src.h, d.y, d.h, 0, drawSize.y, sy, dy);
    if (nx < 0 || ny < 0) {
        SDL_RenderCopyF(renderer, twin, &src, &dst);
        return;
    }
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x) {
            const SDL_Rect s{sx[size_t(x)].x, sy[size_t(y)].x, 1, 1};
            const SDL_Rect t{dx[size_t(x)].x, dy[size_t(y)].x, dx[size_t(x)].y, dy[size_t(y)].y};
            SDL_RenderCopy(renderer, t.w == 1 && t.h == 1 ? single : twin, &s, &t);
        }
}

void Presenter::Impl::fillRects(const std::vector<DrawItem>& items, const DrawBatch& batch) {
    // Plain rectangles (dimmers, bars, square particles) are filled, not copied from
    // a stretched 1x1 image: the software renderer fills whole rows at once.
    for (uint32_t n = batch.first; n < batch.first + batch.count; ++n) {
        const DrawItem& it = items[n];
        if (it.angle != 0) {
            SDL_Texture* tex = texture(it.texture, false);
            if (!tex) continue;
            const SDL_Rect src{0, 0, 1, 1};
            const SDL_FRect dst{it.x, it.y, it.w, it.h};
            const SDL_FPoint centre{it.cx, it.cy};
            if (copyTurned(textures[it.texture], false, src, dst, it.angle, centre, SDL_FLIP_NONE, byte(it.color.r),
                           byte(it.color.g), byte(it.color.b), byte(it.color.a)))
                continue;
            SDL_SetTextureColorMod(tex, byte(it.color.r), byte(it.color.g), byte(it.color.b));
            SDL_SetTextureAlphaMod(tex, byte(it.color.a));
            SDL_RenderCopyExF(renderer, tex, &src, &dst, it.angle, &centre, SDL_FLIP_NONE);
            continue;
        }
        const float f = std::clamp(it.flash, 0.0f, 1.0f);  // a flash whitens the colour
        const auto mix = [f](float v) { return byte(v + (1 - v) * f); };
        fill({it.x, it.y, it.w, it.h}, mix(it.color.r), mix(it.color.g), mix(it.color.b), byte(it.color.a));
    }
}

void Presenter::Impl::drawList(const DrawList& list) {
    const std::vector<DrawItem>& items = list.items();
    for (const DrawBatch& batch : list.batches()) {
        if (batch.texture == TextureRegistry::kWhite) {
            fillRects(items, batch);
            continue;
        }
        const bool glyphs = batch.texture == TextureRegistry::kGlyphs;
        SDL_Texture* tex = glyphs ? glyphAtlas : texture(batch.texture, false);
        // Items of a batch share the texture; its colour and alpha are set only when they change.
        Uint32 mod = 0;
        bool modSet = false;
        SDL_Texture* modTex = nullptr;
        for (uint32_t n = batch.first; n < batch.first + batch.count; ++n) {
            const DrawItem& it = items[n];
            SDL_Rect src{it.sx, it.sy, it.sw, it.sh};
            SDL_FRect dst{it.x, it.y, it.w, it.h};
            if (glyphs) {
                Glyph* g = glyph(it.codepoint);
                if (!g) continue;
                src = g->at;
                // Unifont's cells are fontPixels high: scale the cell to the glyph's size.
                const float k = it.glyphSize / float(fontPixels);
                dst = {it.x, it.y, std::round(float(g->at.w) * k), std::round(float(g->at.h) * k)};
                // Whether the glyph is stretched is known once its rectangle on screen is.
                tex = glyphTexture(byte(it.color.r), byte(it.color.g), byte(it.color.b), byte(it.color.a),
                                   int(dst.w) != src.w || int(dst.h) != src.h);
                if (!tex) continue;
            }
            if (!tex) continue;
            const Uint8 a = byte(it.color.a);
            const Uint32 want = Uint32(byte(it.color.r)) << 24 | Uint32(byte(it.color.g)) << 16 |
                                Uint32(byte(it.color.b)) << 8 | a;
            if (!modSet || want != mod || tex != modTex) {
                SDL_SetTextureColorMod(tex, byte(it.color.r), byte(it.color.g), byte(it.color.b));
                SDL_SetTextureAlphaMod(tex, a);
                mod = want;
                modSet = true;
                modTex = tex;
            }
            // Large pieces are looked at once: one colour is filled, opaque art is copied without blending.
            const Area* look = !glyphs && it.angle == 0 && it.w * it.h >= 4096 ? &area(it.texture, src) : nullptr;
            if (look && look->colour && it.flash <= 0) {
                const Uint32 flat = look->colour;
                const auto ch = [&](int shift, float m) { return Uint8(float((flat >> shift) & 0xff) * std::clamp(m, 0.0f, 1.0f) + 0.5f); };
                fill(dst, ch(16, it.color.r), ch(8, it.color.g), ch(0, it.color.b), a);
                continue;
            }
            const SDL_RendererFlip flip =
                SDL_RendererFlip((it.flipX ? SDL_FLIP_HORIZONTAL : 0) | (it.flipY ? SDL_FLIP_VERTICAL : 0));
            const SDL_FPoint centre{it.cx, it.cy};
            // A flipped piece that is not turned is drawn from the mirrored picture.
            const Tex* mirror = !glyphs && it.angle == 0 && flip != SDL_FLIP_NONE && textures[it.texture].mirrored[0][flip - 1]
                                    ? &textures[it.texture]
                                    : nullptr;
            if (mirror) {
                if (flip & SDL_FLIP_HORIZONTAL) src.x = mirror->w - src.x - src.w;
                if (flip & SDL_FLIP_VERTICAL) src.y = mirror->h - src.y - src.h;
                SDL_Texture* m = mirror->mirrored[0][flip - 1];
                SDL_SetTextureColorMod(m, byte(it.color.r), byte(it.color.g), byte(it.color.b));
                SDL_SetTextureAlphaMod(m, a);
                copyPlain(m, src, dst);
            } else {
                const bool copy = look && look->opaque && a == 255 && (mod >> 8) == 0xffffffu;
                SDL_Texture* plain = copy ? textures[it.texture].opaque : nullptr;
                if (plain) {
                    SDL_SetTextureColorMod(plain, 255, 255, 255);
                    SDL_SetTextureAlphaMod(plain, 255);
                }
                if (copy && !plain) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
                if (it.angle == 0 && flip == SDL_FLIP_NONE) copyPlain(plain ? plain : tex, src, dst);
                else if (glyphs || it.angle == 0 ||
                         !copyTurned(textures[it.texture], false, src, dst, it.angle, centre, flip, byte(it.color.r),
                                     byte(it.color.g), byte(it.color.b), a))
                    SDL_RenderCopyExF(renderer, plain ? plain : tex, &src, &dst, it.angle, it.angle != 0 ? &centre : nullptr, flip);
                if (copy && !plain) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            }
            if (it.flash > 0 && !glyphs) {
                SDL_Texture* w = mirror ? mirror->mirrored[1][flip - 1] : texture(it.texture, true);
                if (w) {
                    SDL_SetTextureColorMod(w, 255, 255, 255);
                    SDL_SetTextureAlphaMod(w, Uint8(std::clamp(it.flash, 0.0f, 1.0f) * float(a)));
                    if (mirror || (it.angle == 0 && flip == SDL_FLIP_NONE)) copyPlain(w, src, dst);
                    else if (it.angle == 0 ||
                             !copyTurned(textures[it.texture], true, src, dst, it.angle, centre, flip, 255, 255, 255,
                                         Uint8(std::clamp(it.flash, 0.0f, 1.0f) * float(a))))
                        SDL_RenderCopyExF(renderer, w, &src, &dst, it.angle, it.angle != 0 ? &centre : nullptr, flip);
                }
            }
        }
    }
}

// A camera's target grown onto the screen. SDL's software renderer scales a
// copy that reaches past the screen's edge into a temporary picture of the
// whole grown size first (an allocation and a full-size stretch every frame):
// cut to what is visible, every piece lies inside and is stretched in place.
void Presenter::Impl::copyGrown(SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect& clip, bool opaque) {
    const int left = std::max(0, clip.x), top = std::max(0, clip.y);
    const int right = std::min(width, clip.x + clip.w), bottom = std::min(height, clip.y + clip.h);
    Piece xs[3], ys[3];
    const int nx = gl ? -1 : visiblePieces(src.x, src.w, dst.x, dst.w, left, right, xs);
    const int ny = gl ? -1 : visiblePieces(src.y, src.h, dst.y, dst.h, top, bottom, ys);
    if (nx < 0 || ny < 0) {
        SDL_RenderCopy(renderer, tex, &src, &dst);
        return;
    }
    // A cut corner can come out one screen pixel for one target pixel: SDL would copy it
    // unstretched between stretched pieces and re-plan the target's blit twice (two
    // allocations in every frame the camera stands so). On an opaque target such a piece
    // is copied first, one pixel wider towards its neighbour, which then covers that pixel.
    const auto single = [&](int x, int y) { return xs[x].srcLen == xs[x].dstLen && ys[y].srcLen == ys[y].dstLen; };
    const bool widen = opaque && (nx > 1 || ny > 1);
    if (widen)
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x) {
                if (!single(x, y)) continue;
                const SDL_Rect s{xs[x].src, ys[y].src, xs[x].srcLen, ys[y].srcLen};
                SDL_Rect d{xs[x].dst, ys[y].dst, xs[x].dstLen, ys[y].dstLen};
                if (nx > 1) {
                    if (x > 0) --d.x;
                    ++d.w;
                } else {
                    if (y > 0) --d.y;
                    ++d.h;
                }
                SDL_RenderCopy(renderer, tex, &s, &d);
            }
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x) {
            if (widen && single(x, y)) continue;
            const SDL_Rect s{xs[x].src, ys[y].src, xs[x].srcLen, ys[y].srcLen};
            const SDL_Rect d{xs[x].dst, ys[y].dst, xs[x].dstLen, ys[y].dstLen};
            SDL_RenderCopy(renderer, tex, &s, &d);
        }
}

void Presenter::Impl::render() {
    updateSize();
    if (!World::exists()) return;
    drawer.build({float(width), float(height)});
    // Images are loaded as soon as a scene names them, not at their first draw mid-scene.
    for (const uint32_t n = TextureRegistry::count(); texturesLoaded < n; ++texturesLoaded)
        if (texturesLoaded != TextureRegistry::kGlyphs) texture(texturesLoaded, false);
    SDL_SetRenderTarget(renderer, nullptr);
    // A first camera that paints its whole viewport over the whole screen leaves nothing to clear.
    const bool covered = drawer.cameraCount() > 0 && drawer.camera(0).clears && drawer.camera(0).clear.a >= 1 &&
                         drawer.camera(0).clipRect.minX <= 0 && drawer.camera(0).clipRect.minY <= 0 &&
                         drawer.camera(0).clipRect.maxX >= float(width) && drawer.camera(0).clipRect.maxY >= float(height);
    if (!covered) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    if (targets.size() < drawer.cameraCount()) {
        targets.resize(drawer.cameraCount(), nullptr);
        targetSizes.resize(drawer.cameraCount(), SDL_Point{0, 0});
    }
    for (size_t i = 0; i < drawer.cameraCount(); ++i) {
        const CameraPass& pass = drawer.camera(i);
        // Each camera draws at its art pixel size, then grows by a whole number with nearest filtering.
        if (!targets[i] || targetSizes[i].x < pass.targetW || targetSizes[i].y < pass.targetH) {
            if (targets[i]) SDL_DestroyTexture(targets[i]);
            const SDL_Point size{std::max(targetSizes[i].x, pass.targetW), std::max(targetSizes[i].y, pass.targetH)};
            targets[i] = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
            targetSizes[i] = targets[i] ? size : SDL_Point{0, 0};
        }
        if (!targets[i]) continue;
        // An opaque target is copied, not blended: the software renderer then stretches rows.
        const bool opaque = pass.clears && pass.clear.a >= 1;
        SDL_SetTextureBlendMode(targets[i], opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer, targets[i]);
        const Color c = pass.clears ? pass.clear : Color{0, 0, 0, 0};
        SDL_SetRenderDrawColor(renderer, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        if (targetSizes[i].x == pass.targetW && targetSizes[i].y == pass.targetH) SDL_RenderClear(renderer);
        else {  // only the part in use is cleared, and only it is copied to the screen
            const SDL_Rect used{0, 0, pass.targetW, pass.targetH};
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer, &used);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        }
        drawingToTarget = true;
        drawSize = {pass.targetW, pass.targetH};
        drawList(pass.list);
        drawingToTarget = false;
        SDL_SetRenderTarget(renderer, nullptr);
        const SDL_Rect clip{int(pass.clipRect.minX), int(pass.clipRect.minY), int(pass.clipRect.maxX - pass.clipRect.minX),
                            int(pass.clipRect.maxY - pass.clipRect.minY)};
        SDL_RenderSetClipRect(renderer, &clip);
        const SDL_Rect dst{int(pass.screenRect.minX), int(pass.screenRect.minY), int(pass.screenRect.maxX - pass.screenRect.minX),
                           int(pass.screenRect.maxY - pass.screenRect.minY)};
        copyGrown(targets[i], {0, 0, pass.targetW, pass.targetH}, dst, clip, opaque);
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    screenSurface = softwareScreen;
    drawSize = {width, height};
    drawList(drawer.ui());
    SDL_RenderFlush(renderer);
    screenSurface = nullptr;
    if (drawer.cameraCount() == 0 && !warnedNoCamera) {
        warnedNoCamera = true;
        Log::info("No camera in the scene: only the canvases are drawn");
    }
    drewOnce = true;
}

void Presenter::Impl::toggleFullscreen() {
    if (!window) return;
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Calls that change nothing are dropped. Minimising can bring both a minimised and a focus-lost
// event, and the world must hear of only one pause.
void Presenter::Impl::setPaused(bool p) {
    if (p == paused) return;
    paused = p;
    AudioDevice::current().pauseAll(p);
    if (!World::exists()) return;
    if (p) World::current().pauseApp();
    else World::current().resumeApp();
}

Presenter::Presenter(bool headless, int width, int height, Drawing drawing) : m_impl(std::make_unique<Impl>()) {
    m_impl->ok = m_impl->init(headless, width, height, drawing);
}

// Defined here because unique_ptr needs the full Impl type to delete it.
Presenter::~Presenter() = default;

bool Presenter::ok() const { return m_impl->ok; }
int Presenter::width() const { return m_impl->width; }
int Presenter::height() const { return m_impl->height; }
const char* Presenter::renderer() const { return m_impl->gl ? "gl" : "software"; }

bool Presenter::pollEvents(InputState& state) {
    bool open = true;
    if (!m_impl->ok) return true;
    if (!m_impl->headless) {
        SDL_Event e;
        int winW = m_impl->width, winH = m_impl->height;
        if (m_impl->window) SDL_GetWindowSize(m_impl->window, &winW, &winH);
        // Window coordinates to drawable pixels (HiDPI), origin bottom-left as the game wants.
        const float kx = winW > 0 ? float(m_impl->width) / float(winW) : 1, ky = winH > 0 ? float(m_impl->height) / float(winH) : 1;
        while (SDL_PollEvent(&e)) {
            m_impl->bindings.noteEvent(e);
            switch (e.type) {
                case SDL_QUIT: open = false; break;
                case SDL_APP_WILLENTERBACKGROUND: m_impl->setPaused(true); break;
                case SDL_APP_DIDENTERFOREGROUND: m_impl->setPaused(false); break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                        m_impl->setPaused(true);
                    else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                        m_impl->setPaused(false);
                    else if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                    break;
                case SDL_KEYDOWN:
                    if (!e.key.repeat && (e.key.keysym.sym == SDLK_F11 ||
                                          (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))))
                        m_impl->toggleFullscreen();
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                        m_impl->mouseHeld = true;
                        m_impl->bindings.notePointerPress();
                    }
                    if (e.button.which != SDL_TOUCH_MOUSEID)
                        m_impl->pointer = {float(e.button.x) * kx, float(m_impl->height) - float(e.button.y) * ky};
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) m_impl->mouseHeld = false;
                    break;
                case SDL_MOUSEWHEEL:
                    if (e.wheel.which != SDL_TOUCH_MOUSEID)
                        m_impl->wheel += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which != SDL_TOUCH_MOUSEID)
                        m_impl->pointer = {float(e.motion.x) * kx, float(m_impl->height) - float(e.motion.y) * ky};
                    break;
                case SDL_FINGERDOWN:
                    // The first finger down is the pointer until it lifts.
                    if (!m_impl->fingerDown) {
                        m_impl->fingerDown = true;
                        m_impl->bindings.notePointerPress();
                        m_impl->finger = e.tfinger.fingerId;
                        m_impl->pointer = {e.tfinger.x * float(m_impl->width), (1 - e.tfinger.y) * float(m_impl->height)};
                    }
                    break;
                case SDL_FINGERMOTION:
                    if (m_impl->fingerDown && e.tfinger.fingerId == m_impl->finger)
                        m_impl->pointer = {e.tfinger.x * float(m_impl->width), (1 - e.tfinger.y) * float(m_impl->height)};
                    break;
                case SDL_FINGERUP:
                    if (m_impl->fingerDown && e.tfinger.fingerId == m_impl->finger) m_impl->fingerDown = false;
                    break;
                case SDL_CONTROLLERDEVICEADDED:
                    if (SDL_GameController* p = SDL_GameControllerOpen(e.cdevice.which)) m_impl->pads.push_back(p);
                    break;
                case SDL_CONTROLLERDEVICEREMOVED:
                    for (size_t i = 0; i < m_impl->pads.size(); ++i)
                        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(m_impl->pads[i])) == e.cdevice.which) {
                            SDL_GameControllerClose(m_impl->pads[i]);
                            m_impl->pads.erase(m_impl->pads.begin() + long(i));
                            break;
                        }
                    break;
                default: break;
            }
        }
    }
    const bool pointerHeld = m_impl->mouseHeld || m_impl->fingerDown;
    m_impl->bindings.read(m_impl->headless ? nullptr : SDL_GetKeyboardState(nullptr), pointerHeld, m_impl->pads, state);
    state.pointer = pointerHeld;
    state.pointerPos = m_impl->pointer;
    state.pressed.wheel = std::clamp(m_impl->wheel, -100, 100);
    m_impl->wheel = 0;
    m_impl->updateSize();
    return open;
}

void Presenter::draw() {
    if (!m_impl->ok) return;
    m_impl->render();
    if (!m_impl->headless) SDL_RenderPresent(m_impl->renderer);
}

bool Presenter::saveScreenshot(const std::filesystem::path& file) {
    if (!m_impl->ok) return false;
    if (!m_impl->drewOnce) m_impl->render();
    if (m_impl->headless) return writePng(m_impl->surface, file);
    // The window's back buffer is gone after presenting: draw the frame again and read it.
    m_impl->render();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, m_impl->width, m_impl->height, 32, kFormat);
    const bool read = s && SDL_RenderReadPixels(m_impl->renderer, nullptr, kFormat, s->pixels, s->pitch) == 0;
    if (!read) Log::info("Cannot write " + file.string() + ": " + SDL_GetError());
    const bool ok = read && writePng(s, file);
    if (s) SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng
