#include "engine/render/WorldDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/TileLayer.h"
#include "engine/TiledMap.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParallaxBackground.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

// Stable and in place (std::stable_sort takes a buffer); the lists are a handful long.
template <typename T, typename Less>
void insertionSort(std::vector<T>& v, Less less) {
    for (size_t i = 1; i < v.size(); ++i)
        for (size_t j = i; j > 0 && less(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
}

constexpr int64_t kLayerShift = 32;
int64_t sortKey(int layer, int order) { return (int64_t(layer) << kLayerShift) + int64_t(order); }
// Backgrounds go under every sorting layer, tiles into "Default" under its sprites.
constexpr int kBackgroundLayer = -1;
constexpr int kTileOrderBase = -100000;

struct CameraView {
    Rect view;
    float originX, originY;  // target pixel = (x - originX, originY - y)
    float shownBottom;       // world y of the screen's lowest row
};

void addSprite(DrawList& list, const CameraView& cv, Sprite s, Vec2 pos, Vec2 scale, float rotation, bool flipX,
               bool flipY, Color color, float flash, int64_t key) {
    const SpriteFrame& f = s.sheet->frames()[size_t(s.frame)];
    const Vec2 piv = s.pivot();
    const bool fx = flipX != (scale.x < 0), fy = flipY != (scale.y < 0);
    const float sx = std::abs(scale.x), sy = std::abs(scale.y);
    const float fw = float(f.w), fh = float(f.h);
    // Mirroring turns the sprite about its pivot.
    const float left = -(fx ? fw - piv.x : piv.x) * sx;
    const float bottom = -(fy ? fh - piv.y : piv.y) * sy;
    // The pivot lands on a whole target pixel; the sprite hangs off it.
    const float px = std::round(pos.x - cv.originX), py = std::round(cv.originY - pos.y);
    DrawItem it;
    it.texture = s.sheet->texture();
    it.sx = f.x;
    it.sy = f.y;
    it.sw = f.w;
    it.sh = f.h;
    it.x = px + std::round(left);
    it.y = py - std::round(bottom + fh * sy);
    it.w = fw * sx;
    it.h = fh * sy;
    it.flipX = fx;
    it.flipY = fy;
    it.color = color;
    it.flash = flash;
    it.key = key;
    if (rotation != 0) {
        it.angle = -rotation;  // world angles turn anticlockwise; the target's y points down
        it.cx = px - it.x;
        it.cy = py - it.y;
    }
    list.add(it);
}

uint32_t tilesetTexture(const TilesetRef& ts) {
    // Looked up once per tileset: building a path every tile would allocate every frame.
    struct Entry {
        const TilesetRef* ref;
        std::string image;
        uint32_t id;
    };
    static std::vector<Entry> entries;
    for (const Entry& e : entries)
        if (e.ref == &ts && e.image == ts.image) return e.id;
    const uint32_t id = TextureRegistry::idOf(Assets::path(ts.image));
    // The tiles' picture is first needed here: one that cannot be read is broken content, as a
    // sprite's picture is, rather than a level drawn without its ground.
    int w = 0, h = 0;
    if (!ts.image.empty())
        if (const std::string problem = SpriteSheet::pngProblem(Assets::path(ts.image), w, h); !problem.empty())
            Assets::noteBroken(ts.image + ": " + problem);
    for (Entry& e : entries)
        if (e.ref == &ts) {
            e.image = ts.image;
            e.id = id;
            return id;
        }
    entries.push_back({&ts, ts.image, id});
    return id;
}

void addTiles(DrawList& list, const CameraView& cv, const TileLayer& layer, Vec2 camPos) {
    if (!layer.map) return;
    const Vec3 origin = layer.transform().position();
    // Parallax moves the layer with a fraction of the camera.
    const float offX = origin.x + camPos.x * (1 - layer.parallax.x), offY = origin.y + camPos.y * (1 - layer.parallax.y);
    const int tw = layer.tileWidth, th = layer.tileHeight;
    const int c0 = std::max(0, int(std::floor((cv.view.minX - offX) / float(tw))));
    const int c1 = std::min(layer.width - 1, int(std::floor((cv.view.maxX - offX) / float(tw))));
    const int r0 = std::max(0, int(std::floor((cv.view.minY - offY) / float(th))));
    const int r1 = std::min(layer.height - 1, int(std::floor((cv.view.maxY - offY) / float(th))));
    const int64_t key = sortKey(SortingLayers::idOf("Default"), kTileOrderBase + layer.sortingOrder);
    for (int rb = r0; rb <= r1; ++rb) {
        const int row = layer.height - 1 - rb;  // row 0 is the top of the map
        for (int col = c0; col <= c1; ++col) {
            const size_t i = size_t(row) * size_t(layer.width) + size_t(col);
            if (i >= layer.gids.size()) continue;
            const int gid = layer.gids[i];
            if (gid <= 0) continue;
            const TilesetRef* ts = layer.map->tilesetFor(gid);
            if (!ts || ts->image.empty()) continue;
            const int local = gid - ts->firstGid;
            const int cols = std::max(1, ts->columns);
            DrawItem it;
            it.texture = tilesetTexture(*ts);
            it.sx = ts->margin + (local % cols) * (ts->tileWidth + ts->spacing);
            it.sy = ts->margin + (local / cols) * (ts->tileHeight + ts->spacing);
            it.sw = ts->tileWidth;
            it.sh = ts->tileHeight;
            it.x = std::round(offX + float(col * tw) - cv.originX);
            it.y = std::round(cv.originY - (offY + float((rb + 1) * th)));
            it.w = float(tw);
            it.h = float(th);
            const uint8_t fl = i < layer.flips.size() ? layer.flips[i] : 0;
            it.flipX = fl & 1;
            it.flipY = fl & 2;
            it.color = {1, 1, 1, layer.opacity};
            it.key = key;
            list.add(it);
        }
    }
}

void addBackground(DrawList& list, const CameraView& cv, const ParallaxBackground& bg, Vec2 camPos) {
    const SpriteSheet* sh = bg.sheet();
    if (!sh) return;
    const float w = float(sh->imageWidth()), h = float(sh->imageHeight());
    const Vec3 t = bg.transform().position();
    const float base = t.x + (camPos.x - t.x) * (1 - bg.parallax);
    const float first = base - std::ceil((base - cv.view.minX) / w) * w;
    // Backgrounds stand on the bottom of the picture, whatever height the screen shows.
    const float bottom = cv.shownBottom + bg.yOffset - (camPos.y - t.y) * bg.verticalParallax;
    const int64_t key = sortKey(kBackgroundLayer, bg.sortingOrder);
    // The first copy lands on a whole pixel and the others follow it by whole image
    // widths: rounding each copy on its own (halves away from zero) opened a one-pixel
    // seam where a copy crossed the target's left edge.
    const float left = std::floor(first - cv.originX + 0.5f);
    int copy = 0;
    for (float x = first; x < cv.view.maxX; x += w, ++copy) {
        DrawItem it;
        it.texture = sh->texture();
        it.sw = sh->imageWidth();
        it.sh = sh->imageHeight();
        it.x = left + float(copy) * w;
        it.y = std::round(cv.originY - (bottom + h));
        it.w = w;
        it.h = h;
        it.color = bg.color;
        it.key = key;
        list.add(it);
    }
}

void addParticles(DrawList& list, const CameraView& cv, const ParticleEmitter& pe) {
    const int64_t key = sortKey(SortingLayers::idOf(pe.sortingLayer), pe.sortingOrder);
    for (const ParticleEmitter::Particle& p : pe.particles()) {
        const float size = pe.sizeOf(p);
        const Color c = pe.colorOf(p);
        if (pe.sprite.valid()) {
            const float k = size / std::max(1.0f, pe.sprite.size().y);
            addSprite(list, cv, pe.sprite, p.position, {k, k}, 0, false, false, c, 0, key);
            continue;
        }
        DrawItem it;
        it.texture = TextureRegistry::kWhite;
        it.sw = it.sh = 1;
        const float s = std::max(1.0f, std::round(size));
        it.x = std::round(p.position.x - cv.originX - s * 0.5f);
        it.y = std::round(cv.originY - p.position.y - s * 0.5f);
        it.w = it.h = s;
        it.color = c;
        it.key = key;
        list.add(it);
    }
}

// The most items one camera view of the scene can hold: every sprite renderer
// (asleep ones too: pooled objects wake mid-level), every particle an emitter
// may have, the tiles a view-sized window can cover, the copies of a background
// across the view.
size_t roomForView(const Rect& view) {
    const float vw = view.maxX - view.minX, vh = view.maxY - view.minY;
    size_t room = 0;
    World::current().forEachObject(
        [&](GameObject& o) {
            for (const auto& c : o.components()) {
                Component* comp = c.get();
                if (dynamic_cast<SpriteRenderer*>(comp)) {
                    ++room;
                } else if (auto* p = dynamic_cast<ParticleEmitter*>(comp)) {
                    room += size_t(std::max(0, p->maxParticles));
                } else if (auto* t = dynamic_cast<TileLayer*>(comp)) {
                    if (t->tileWidth <= 0 || t->tileHeight <= 0) continue;
                    const size_t cols = size_t(std::ceil(vw / float(t->tileWidth))) + 1;
                    const size_t rows = size_t(std::ceil(vh / float(t->tileHeight))) + 1;
                    const size_t filled = size_t(std::count_if(t->gids.begin(), t->gids.end(), [](int g) { return g > 0; }));
                    room += std::min(filled, cols * rows);
                } else if (auto* b = dynamic_cast<ParallaxBackground*>(comp)) {
                    const SpriteSheet* sh = b->sheet();
                    if (sh && sh->imageWidth() > 0) room += size_t(std::ceil(vw / float(sh->imageWidth()))) + 1;
                }
            }
        },
        true);
    return room;
}

struct CameraContext {
    DrawList* list;
    const CameraView* cv;
    Vec2 camPos;
    uint32_t mask;
};

// ---- UI ----

struct UiContext {
    DrawList* list;
    float screenW, screenH;
    int64_t key;
};

void addQuad(const UiContext& u, uint32_t tex, int sx, int sy, int sw, int sh, float x0, float y0, float x1, float y1,
             Color c, float flash, bool keepSize = false) {
    // (x0, y0)-(x1, y1) in screen pixels, origin bottom-left. Pieces that meet
    // round their edges; a whole picture keeps its size (keepSize) so that its
    // art pixels stay even.
    DrawItem it;
    it.texture = tex;
    it.sx = sx;
    it.sy = sy;
    it.sw = sw;
    it.sh = sh;
    float l = std::round(std::min(x0, x1)), r = std::round(std::max(x0, x1));
    float b = std::round(std::min(y0, y1)), t = std::round(std::max(y0, y1));
    if (keepSize) {
        r = l + std::round(std::abs(x1 - x0));
        t = b + std::round(std::abs(y1 - y0));
    }
    if (r <= l || t <= b) return;
    if (r <= 0 || l >= u.screenW || t <= 0 || b >= u.screenH) return;  // off the screen
    it.x = l;
    it.y = u.screenH - t;
    it.w = r - l;
    it.h = t - b;
    it.color = c;
    it.flash = flash;
    it.key = u.key;
    u.list->add(it);
}

void addImage(const UiContext& u, const Image& img, Vec2 size, const UiXform& x, float alpha) {
    Color c = img.color;
    c.a *= alpha;
    if (c.a <= 0) return;
    if (!img.sprite.valid()) {
        const Vec2 a = x.apply({0, 0}), b = x.apply(size);
        addQuad(u, TextureRegistry::kWhite, 0, 0, 1, 1, a.x, a.y, b.x, b.y, c, img.flashAmount);
        return;
    }
    const SpriteSheet& sh = *img.sprite.sheet;
    const SpriteFrame& f = sh.frames()[size_t(img.sprite.frame)];
    const uint32_t tex = sh.texture();
    if (img.type == Image::Type::Sliced && sh.slice().present) {
        const NineSlice& n = sh.slice();
        // Border pixels keep their art size, a whole number of screen pixels each
        // (the same on every element of a canvas); only the middle stretches.
        const Vec2 art = img.drawnPixel(size, x);
        const float px = art.x / x.sx, py = art.y / x.sy;
        const float bl = std::min(n.left * px, size.x / 2), br = std::min(n.right * px, size.x / 2);
        const float bb = std::min(n.bottom * py, size.y / 2), bt = std::min(n.top * py, size.y / 2);
        const float xs[4] = {0, bl, size.x - br, size.x};
        const float ys[4] = {size.y, size.y - bt, bb, 0};  // top to bottom
        const int sxs[4] = {f.x, f.x + n.left, f.x + f.w - n.right, f.x + f.w};
        const int sys[4] = {f.y, f.y + n.top, f.y + f.h - n.bottom, f.y + f.h};
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col) {
                const int sw = sxs[col + 1] - sxs[col], shh = sys[r + 1] - sys[r];
                if (sw <= 0 || shh <= 0) continue;
                const Vec2 a = x.apply({xs[col], ys[r + 1]}), b = x.apply({xs[col + 1], ys[r]});
                addQuad(u, tex, sxs[col], sys[r], sw, shh, a.x, a.y, b.x, b.y, c, img.flashAmount);
            }
        return;
    }
    // The art is drawn at a whole number of screen pixels per art pixel, the one
    // nearest to the size the layout gives it, and centred in its box. Art set
    // in a box of another shape keeps that shape, each side on whole pixels.
    float w = size.x, h = size.y;
    if (f.w > 0 && f.h > 0 && x.sx > 0 && x.sy > 0) {
        const Vec2 art = img.drawnPixel(size, x);
        w = float(f.w) * art.x / x.sx;
        h = float(f.h) * art.y / x.sy;
    }
    const float ox = (size.x - w) / 2, oy = (size.y - h) / 2;
    int sw = f.w, shh = f.h, sy = f.y;
    if (img.type == Image::Type::Filled) {
        const float t = clamp01(img.fillAmount);
        if (img.fillMethod == Image::FillMethod::Horizontal) {
            sw = int(std::round(float(f.w) * t));
            w *= float(sw) / float(std::max(1, f.w));
        } else {
            const int keep = int(std::round(float(f.h) * t));
            sy = f.y + f.h - keep;  // fills from the bottom
            h *= float(keep) / float(std::max(1, f.h));
            shh = keep;
        }
        if (sw <= 0 || shh <= 0) return;
    }
    const Vec2 a = x.apply({ox, oy}), b = x.apply({ox + w, oy + h});
    addQuad(u, tex, f.x, sy, sw, shh, a.x, a.y, b.x, b.y, c, img.flashAmount, true);
}

void addText(const UiContext& u, const Text& text, Vec2 size, const UiXform& x, float alpha) {
    // Laid out for this screen: each font pixel a whole number of screen pixels.
    const TextLayout& lay = text.layoutOnScreen(size, x.sy);
    const SpriteSheet* glyphs = text.glyphSheet();
    const Vec2 corner = x.apply({0, size.y});
    const float left = std::round(corner.x), top = std::round(u.screenH - corner.y);
    int shown = 0;
    for (const LaidGlyph& g : lay.glyphs()) {
        if (text.maxVisibleCharacters >= 0 && shown++ >= text.maxVisibleCharacters) break;
        if (g.codepoint == U' ') continue;
        Color c = g.hasColor ? g.color : text.color;
        c.a *= alpha * (g.hasColor ? text.color.a : 1);
        if (c.a <= 0) continue;
        // Layout runs top-down inside the box; the box maps bottom-up.
        const Vec2 a = x.apply({g.x, size.y - g.y - g.h}), b = x.apply({g.x + g.w, size.y - g.y});
        if (g.sprite >= 0) {
            if (!glyphs || g.sprite >= int(glyphs->frames().size())) continue;
            const SpriteFrame& f = glyphs->frames()[size_t(g.sprite)];
            addQuad(u, glyphs->texture(), f.x, f.y, f.w, f.h, a.x, a.y, b.x, b.y, Color{1, 1, 1, c.a}, text.flashAmount);
            continue;
        }
        if (b.x <= 0 || a.x >= u.screenW || b.y <= 0 || a.y >= u.screenH) continue;  // off the screen
        DrawItem it;
        it.texture = TextureRegistry::kGlyphs;
        it.codepoint = uint32_t(g.codepoint);
        it.glyphSize = std::round(g.size * x.sy);
        // The box's corner and each glyph's place in it are rounded apart, so the
        // glyphs of a line stay whole font pixels apart wherever the box lands.
        it.x = left + std::round(g.x * x.sx);
        it.y = top + std::round(g.y * x.sy);
        it.w = std::round(g.w * x.sx);
        it.h = std::round(g.h * x.sy);
        it.color = c;
        it.flash = text.flashAmount;
        it.key = u.key;
        u.list->add(it);
    }
}

void visitUi(const UiContext& u, GameObject& o, Vec2 parentSize, const UiXform& parentX, float alpha) {
    if (!o.activeSelf()) return;
    for (const auto& c : o.components())
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled()) alpha = (g->ignoreParentGroups ? 1 : alpha) * g->alpha;
    if (alpha <= 0) return;
    Vec2 size = parentSize;
    UiXform x = parentX;
    if (auto* rt = o.getComponent<RectTransform>(); rt && !o.getComponent<Canvas>()) {
        Rect local;
        rt->place(parentSize, parentX, local, x);
        size = local.size();
    }
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* img = dynamic_cast<Image*>(c.get())) addImage(u, *img, size, x, alpha);
        else if (auto* txt = dynamic_cast<Text*>(c.get())) addText(u, *txt, size, x, alpha);
    }
    for (Transform* child : o.transform().children()) visitUi(u, child->gameObject(), size, x, alpha);
}

}  // namespace

void WorldDrawer::build(Vec2 screen) {
    m_cams.clear();
    World& w = World::current();
    w.forEachObject([this](GameObject& o) {
        for (const auto& c : o.components())
            if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled()) m_cams.push_back(cam);
    });
    insertionSort(m_cams, [](Camera* a, Camera* b) { return a->depth < b->depth; });
    if (m_passes.size() < m_cams.size()) m_passes.resize(m_cams.size());
    m_used = m_cams.size();
    for (size_t i = 0; i < m_used; ++i) buildCamera(m_passes[i], *m_cams[i], screen);
    buildUi(screen);
}

void WorldDrawer::buildCamera(CameraPass& pass, Camera& cam, Vec2 screen) {
    pass.camera = &cam;
    const PixelView pv = cam.pixelView(screen);
    pass.targetW = pv.targetW;
    pass.targetH = pv.targetH;
    pass.pixelScale = pv.scale;
    pass.view = pv.world;
    const float k = float(pv.scale);
    pass.screenRect = {pv.screenX, pv.screenY, pv.screenX + float(pv.targetW) * k, pv.screenY + float(pv.targetH) * k};
    pass.clipRect = pv.viewport;
    pass.clear = cam.backgroundColor;
    pass.clears = cam.clearBackground;
    pass.list.clear();
    if (pass.sizedFor != World::scenesBuilt()) {
        pass.sizedFor = World::scenesBuilt();
        pass.list.reserve(roomForView(pass.view));
    }
    const Vec2 drawn = cam.transform().position().xy() + cam.drawOffset;
    const float shownBottom = drawn.y - (pass.clipRect.maxY - pass.clipRect.minY) / (2 * k);
    const CameraView cv{pass.view, pass.view.minX, pass.view.maxY, shownBottom};
    CameraContext ctx{&pass.list, &cv, drawn, cam.cullingMask};
    World::current().forEachObject([&ctx](GameObject& o) {
        if (!(ctx.mask & Layers::bit(o.layer()))) return;
        for (const auto& c : o.components()) {
            Component* comp = c.get();
            if (!comp->enabled()) continue;
            if (auto* r = dynamic_cast<SpriteRenderer*>(comp)) {
                if (!r->visible() || !r->bounds().overlaps(ctx.cv->view)) continue;
                addSprite(*ctx.list, *ctx.cv, r->sprite, r->transform().position().xy(), r->transform().lossyScale(),
                          r->transform().rotation(), r->flipX, r->flipY, r->color, r->flashAmount,
                          sortKey(r->sortingLayerId(), r->sortingOrder));
            } else if (auto* t = dynamic_cast<TileLayer*>(comp)) {
                addTiles(*ctx.list, *ctx.cv, *t, ctx.camPos);
            } else if (auto* b = dynamic_cast<ParallaxBackground*>(comp)) {
                addBackground(*ctx.list, *ctx.cv, *b, ctx.camPos);
            } else if (auto* p = dynamic_cast<ParticleEmitter*>(comp)) {
                addParticles(*ctx.list, *ctx.cv, *p);
            }
        }
    });
    pass.list.finish();
}

void WorldDrawer::buildUi(Vec2 screen) {
    m_ui.clear();
    static std::vector<Canvas*> order;
    order.assign(Canvas::all().begin(), Canvas::all().end());
    insertionSort(order, [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : order) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->transform().parent() && c->transform().parent()->gameObject().getComponentInParent<Canvas>()) continue;
        UiContext u{&m_ui, screen.x, screen.y, int64_t(c->sortingOrder)};
        visitUi(u, c->gameObject(), c->size(), c->rootXform(), 1);
    }
    m_ui.finish();
}

}  // namespace eng
