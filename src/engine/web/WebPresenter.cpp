/*
 * Draws the world and its canvases through WebGL 2 as textured quads with a single shader program.
 * Each frame updateSize() settles the buffer size, WorldDrawer builds the draw lists, each
 * camera's list is drawn into an offscreen target of its own, that target is scaled onto the
 * canvas, and the UI list goes on top at full resolution. Textures and glyphs are loaded when
 * first drawn and kept until the end. The vertex array and its two buffers stay bound from init()
 * on, so the drawing code uploads and draws without binding them again. The vertices vector is
 * scratch space shared by all drawing steps.
 */
#include "engine/web/WebPresenter.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <stb/stb_truetype.h>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/SafeFile.h"
#include "engine/World.h"
#include "engine/render/TextureRegistry.h"
#include "engine/render/WorldDrawer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontList.h"

namespace eng {

namespace {

// Side of the square glyph atlas in pixels; drawList divides glyph positions by it to get texture
// coordinates.
constexpr int kAtlasSize = 1024;
// Coverage at or above this is a pixel of the glyph, below it none: Unifont's
// outlines are whole pixels, so this keeps them as the desktop's solid text does.
constexpr unsigned char kInkThreshold = 128;

// Positions come in target pixels with the origin top left and y down. On a target 640 wide, x = 0
// maps to -1, 320 to 0 and 640 to 1; y is flipped so that row 0 lands at +1.
const char* kVertexShader = R"(#version 300 es
in vec2 aPos;
in vec2 aUv;
in vec4 aColour;
in float aFlash;
uniform vec2 uSize;
out vec2 vUv;
out vec4 vColour;
out float vFlash;
void main() {
    vUv = aUv;
    vColour = aColour;
    vFlash = aFlash;
    gl_Position = vec4(aPos.x / uSize.x * 2.0 - 1.0, 1.0 - aPos.y / uSize.y * 2.0, 0.0, 1.0);
})";

// The colour modulates the image; a flash whitens it, its alpha kept.
const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
in float vFlash;
uniform sampler2D uTexture;
out vec4 outColour;
void main() {
    vec4 t = texture(uTexture, vUv);
    vec3 c = mix(t.rgb * vColour.rgb, vec3(1.0), vFlash);
    outColour = vec4(c, t.a * vColour.a);
})";

// The attribute pointers in init() describe this layout, so a field added or changed here needs a
// matching change there and in the shader.
struct Vertex {
    float x, y, u, v;
    float r, g, b, a;
    float flash;
};

// A failure is logged but the shader is returned all the same; linking then fails, and that is
// where init() gives up.
GLuint compile(GLenum type, const char* source) {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::info(std::string("A shader does not compile: ") + log);
    }
    return s;
}

// Leaves the new texture bound. With null pixels only the storage is made, which is how
// useTarget() gets a texture to draw into.
GLuint makeTexture(int w, int h, const void* pixels) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Pixel art: nearest filtering for every scaled copy.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return t;
}

// An empty file still counts as read, so callers that need content have to check the bytes
// themselves.
bool readFile(const std::filesystem::path& file, std::vector<unsigned char>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

struct WebPresenter::Impl {
    std::string canvas;
    bool ok = false;
    bool fixedSize = false;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    int width = 1280, height = 720;
    float ratio = 1;
    GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
    GLint sizeUniform = -1;
    // How many quads the index buffer covers. The index pattern is the same for every quad, so the
    // buffer is rewritten only when more are needed.
    size_t quadCapacity = 0;
    std::vector<Vertex> vertices;
    bool warnedNoCamera = false;

    struct Tex {
        GLuint id = 0;
        int w = 0, h = 0;
        // Set on the first attempt, successful or not, so that a broken image is not read again
        // every frame.
        bool tried = false;
    };
    std::vector<Tex> textures;

    // The font and every glyph drawn so far, in one atlas texture.
    std::vector<unsigned char> fontBytes;
    // stb_truetype keeps a pointer into fontBytes instead of a copy, so those bytes must stay
    // unchanged for as long as the font is used.
    stbtt_fontinfo font{};
    bool fontOk = false;
    int fontPixels = 16;
    float fontScale = 1;
    int ascent = 0, cellHeight = 0;
    struct Glyph {
        int x = 0, y = 0, w = 0, h = 0;
        // False marks a character that cannot be drawn; the entry stays in the map so that the
        // search is not repeated.
        bool ok = false;
    };
    std::unordered_map<uint32_t, Glyph> glyphs;
    Tex atlas;
    // Where the next glyph goes: glyphs fill a row from left to right, and atlasRow is the height
    // of the tallest one in the current row.
    int atlasX = 0, atlasY = 0, atlasRow = 0;
    bool warnedAtlasFull = false;

    struct Target {
        GLuint texture = 0, framebuffer = 0;
        int w = 0, h = 0;
    };
    // One per camera index, reused from frame to frame.
    std::vector<Target> targets;
    WorldDrawer drawer;

    ~Impl();
    bool init(int w, int h);
    void openFont();
    const Tex* texture(uint32_t id);
    const Glyph* glyph(uint32_t cp);
    void render();
    void drawList(const DrawList& list, int targetW, int targetH);
    void quad(const DrawItem& it, float u0, float v0, float u1, float v1, float x, float y, float w, float h);
    void flush(GLuint texture, size_t firstQuad, size_t quads);
    void useTarget(Target& t, int w, int h);
};

// The textures and framebuffers are deleted while the context still exists; the program and
// buffers go with the context itself.
WebPresenter::Impl::~Impl() {
    if (!context) return;
    for (const Tex& t : textures)
        if (t.id) glDeleteTextures(1, &t.id);
    if (atlas.id) glDeleteTextures(1, &atlas.id);
    for (const Target& t : targets) {
        if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
        if (t.texture) glDeleteTextures(1, &t.texture);
    }
    emscripten_webgl_destroy_context(context);
}

bool WebPresenter::Impl::init(int w, int h) {
    // Both sizes must be positive to fix the buffer's size; otherwise updateSize() derives it from
    // the page.
    fixedSize = w > 0 && h > 0;
    if (fixedSize) width = w, height = h;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    // The back buffer is read for screenshots after the frame is drawn.
    attributes.preserveDrawingBuffer = true;
    context = emscripten_webgl_create_context(canvas.c_str(), &attributes);
    if (context <= 0) {
        Log::info("No WebGL 2 context on " + canvas);
        // A failed creation may return a negative handle; it is set to 0 so that the destructor
        // sees there is nothing to release.
        context = 0;
        return false;
    }
    emscripten_webgl_make_context_current(context);

    program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragmentShader));
    // Locations take effect only at linking, so they are bound before it. The numbers 0 to 3 are
    // those used for the attribute pointers below.
    glBindAttribLocation(program, 0, "aPos");
    glBindAttribLocation(program, 1, "aUv");
    glBindAttribLocation(program, 2, "aColour");
    glBindAttribLocation(program, 3, "aFlash");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Log::info("The drawing program does not link");
        return false;
    }
    glUseProgram(program);
    sizeUniform = glGetUniformLocation(program, "uSize");
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);

    glGenVertexArrays(1, &vao);
    // The vertex array remembers the attribute setup and the index buffer. It stays bound, so
    // later glBufferData calls reach these two buffers.
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, flash)));

    glEnable(GL_BLEND);
    // Straight alpha, as the desktop blends: colour by the source's alpha, alpha accumulated.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    openFont();
    return true;
}

// Takes the first file in the list that can be read and parsed. With none, fontOk stays false and
// glyph() returns null for every character.
void WebPresenter::Impl::openFont() {
    const FontList fonts = FontList::load();
    fontPixels = fonts.pixelSize;
    for (const std::filesystem::path& file : fonts.files) {
        if (!readFile(file, fontBytes) || fontBytes.empty()) continue;
        const int offset = stbtt_GetFontOffsetForIndex(fontBytes.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&font, fontBytes.data(), offset)) continue;
        // The font's size is its em in pixels, as the desktop's font library sets it.
        fontScale = stbtt_ScaleForMappingEmToPixels(&font, float(fontPixels));
        int asc = 0, desc = 0, gap = 0;
        stbtt_GetFontVMetrics(&font, &asc, &desc, &gap);
        ascent = int(std::ceil(float(asc) * fontScale));
        // The descent is negative below the baseline, so subtracting adds to the height: an ascent
        // of 14 and a descent of -2 make a cell 16 pixels high.
        cellHeight = ascent - int(std::ceil(float(desc) * fontScale));
        fontOk = true;
        return;
    }
    fontBytes.clear();
    Log::info("No UI font found (assets/config/fonts.json); texts are not drawn");
}

// Loads on first use and returns null for an image that could not be loaded. The pointer is good
// only until a call with a higher id, which may resize the vector and move its elements.
const WebPresenter::Impl::Tex* WebPresenter::Impl::texture(uint32_t id) {
    if (id >= textures.size()) textures.resize(id + 1);
    Tex& t = textures[id];
    if (!t.tried) {
        t.tried = true;
        // A single white pixel, so plain coloured rectangles go through the same shader as images:
        // white times the colour is the colour.
        if (id == TextureRegistry::kWhite) {
            const uint32_t white = 0xffffffffu;
            t.id = makeTexture(1, 1, &white);
            t.w = t.h = 1;
        } else {
            const auto& path = TextureRegistry::pathOf(id);
            std::vector<unsigned char> bytes;
            int w = 0, h = 0, channels = 0;
            unsigned char* pixels = nullptr;
            if (!path.empty() && readFile(path, bytes))
                pixels = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
            if (!pixels && !path.empty())
                Log::info("Cannot load image " + path.string() + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "?"));
            if (pixels) {
                t.id = makeTexture(w, h, pixels);
                t.w = w;
                t.h = h;
                stbi_image_free(pixels);
            }
        }
    }
    return t.id ? &t : nullptr;
}

const WebPresenter::Impl::Glyph* WebPresenter::Impl::glyph(uint32_t cp) {
    auto found = glyphs.find(cp);
    if (found != glyphs.end()) return found->second.ok ? &found->second : nullptr;
    // Inserted before the checks below, so each early return leaves an entry marked as not
    // drawable. The reference holds because unordered_map does not move its elements.
    Glyph& g = glyphs[cp];
    if (!fontOk) return nullptr;
    const int index = stbtt_FindGlyphIndex(&font, int(cp));
    // Index 0 is the font's missing-glyph shape; such characters are left out instead of drawn as
    // a box.
    if (index == 0) return nullptr;
    if (!atlas.id) {
        std::vector<unsigned char> clear(size_t(kAtlasSize) * kAtlasSize * 4, 0);
        atlas.id = makeTexture(kAtlasSize, kAtlasSize, clear.data());
        atlas.w = atlas.h = kAtlasSize;
    }
    // The glyph's cell: its advance wide, the font's line high, the baseline at the ascent.
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&font, index, &advance, &bearing);
    const int w = std::max(1, int(std::lround(float(advance) * fontScale)));
    const int h = std::max(1, cellHeight);
    // No room left in this row, so the next one starts below its tallest glyph: at x = 1020 a
    // glyph 8 wide would end at 1028, past 1024, and with rows 16 high the next one begins 17
    // further down.
    if (atlasX + w > kAtlasSize) {
        atlasX = 0;
        atlasY += atlasRow + 1;
        atlasRow = 0;
    }
    if (w > kAtlasSize || atlasY + h > kAtlasSize) {
        if (!warnedAtlasFull) Log::info("The glyph atlas is full: some characters are not drawn");
        warnedAtlasFull = true;
        return nullptr;
    }
    // The box is relative to the baseline with y down, so rows above the baseline have negative y.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&font, index, fontScale, fontScale, &x0, &y0, &x1, &y1);
    std::vector<unsigned char> coverage(size_t(std::max(0, x1 - x0)) * size_t(std::max(0, y1 - y0)));
    if (!coverage.empty())
        stbtt_MakeGlyphBitmap(&font, coverage.data(), x1 - x0, y1 - y0, x1 - x0, fontScale, fontScale, index);
    std::vector<uint32_t> cell(size_t(w) * size_t(h), 0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Moves the baseline to the ascent's row: with an ascent of 14, y = -14 lands in row
            // 0. x already includes the left bearing. Ink outside the cell is cut off, so it
            // cannot spill into a neighbour in the atlas.
            const int cx = x, cy = ascent + y;
            if (cx < 0 || cx >= w || cy < 0 || cy >= h) continue;
            if (coverage[size_t(y - y0) * size_t(x1 - x0) + size_t(x - x0)] >= kInkThreshold)
                cell[size_t(cy) * size_t(w) + size_t(cx)] = 0xffffffffu;
        }
    glBindTexture(GL_TEXTURE_2D, atlas.id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, atlasX, atlasY, w, h, GL_RGBA, GL_UNSIGNED_BYTE, cell.data());
    g = {atlasX, atlasY, w, h, true};
    // One empty column is left between glyphs, as one empty row is between lines, so that sampling
    // at an edge does not pick up the neighbour.
    atlasX += w + 1;
    atlasRow = std::max(atlasRow, h);
    return &g;
}

// Appends four vertices in the order top left, top right, bottom right, bottom left, which the
// index pattern relies on. Flips swap only the texture coordinates, so the rectangle itself stays
// in place.
void WebPresenter::Impl::quad(const DrawItem& it, float u0, float v0, float u1, float v1, float x, float y, float w,
                              float h) {
    if (it.flipX) std::swap(u0, u1);
    if (it.flipY) std::swap(v0, v1);
    float px[4] = {x, x + w, x + w, x};
    float py[4] = {y, y, y + h, y + h};
    if (it.angle != 0) {
        // Clockwise on a y-down target, about the item's centre point.
        const float a = it.angle * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
        const float ox = x + it.cx, oy = y + it.cy;
        for (int i = 0; i < 4; ++i) {
            const float dx = px[i] - ox, dy = py[i] - oy;
            // At 90 degrees c is 0 and s is 1, so a corner 10 to the right of the centre moves to
            // 10 below it.
            px[i] = ox + dx * c - dy * s;
            py[i] = oy + dx * s + dy * c;
        }
    }
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    const float flash = std::clamp(it.flash, 0.0f, 1.0f);
    for (int i = 0; i < 4; ++i)
        vertices.push_back({px[i], py[i], us[i], vs[i], std::clamp(it.color.r, 0.0f, 1.0f), std::clamp(it.color.g, 0.0f, 1.0f),
                            std::clamp(it.color.b, 0.0f, 1.0f), std::clamp(it.color.a, 0.0f, 1.0f), flash});
}

void WebPresenter::Impl::flush(GLuint tex, size_t firstQuad, size_t quads) {
    if (!quads || !tex) return;
    glBindTexture(GL_TEXTURE_2D, tex);
    // The last argument is a byte offset into the index buffer: quad 2 starts at 2 * 6 * 4 = 48.
    glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, reinterpret_cast<void*>(firstQuad * 6 * sizeof(uint32_t)));
}

// Turns the batches into quads in list order, which is also the order of painting, so runs are
// joined only when they are neighbours. The target and its viewport must be set by the caller; the
// given size only feeds the shader.
void WebPresenter::Impl::drawList(const DrawList& list, int targetW, int targetH) {
    // Every quad of the list goes into one buffer; each run of one texture is one draw.
    vertices.clear();
    struct Run {
        GLuint texture;
        size_t first, count;
    };
    std::vector<Run> runs;
    const std::vector<DrawItem>& items = list.items();
    for (const DrawBatch& batch : list.batches()) {
        const bool glyphItems = batch.texture == TextureRegistry::kGlyphs;
        const Tex* tex = glyphItems ? nullptr : texture(batch.texture);
        // A batch whose image is missing is skipped and the rest of the list is still drawn.
        if (!glyphItems && !tex) continue;
        const size_t first = vertices.size() / 4;
        for (uint32_t n = batch.first; n < batch.first + batch.count; ++n) {
            const DrawItem& it = items[n];
            if (glyphItems) {
                const Glyph* g = glyph(it.codepoint);
                if (!g) continue;
                // Unifont's cells are fontPixels high: scale the cell to the glyph's size.
                const float k = it.glyphSize / float(fontPixels);
                quad(it, float(g->x) / kAtlasSize, float(g->y) / kAtlasSize, float(g->x + g->w) / kAtlasSize,
                     float(g->y + g->h) / kAtlasSize, it.x, it.y, std::round(float(g->w) * k), std::round(float(g->h) * k));
                continue;
            }
            if (batch.texture == TextureRegistry::kWhite) {
                quad(it, 0, 0, 1, 1, it.x, it.y, it.w, it.h);
                continue;
            }
            // Turns the source rectangle from image pixels into the range 0 to 1: sx = 16 and sw =
            // 16 in an image 64 wide give 0.25 to 0.5.
            quad(it, float(it.sx) / float(tex->w), float(it.sy) / float(tex->h), float(it.sx + it.sw) / float(tex->w),
                 float(it.sy + it.sh) / float(tex->h), it.x, it.y, it.w, it.h);
        }
        // Counted from the vertices rather than taken from the batch, since glyphs that cannot be
        // drawn add no quad.
        const size_t count = vertices.size() / 4 - first;
        // Read only after the loop, because the atlas texture is created by the first glyph that
        // needs it.
        const GLuint id = glyphItems ? atlas.id : tex->id;
        if (count && !runs.empty() && runs.back().texture == id && runs.back().first + runs.back().count == first)
            runs.back().count += count;
        else if (count)
            runs.push_back({id, first, count});
    }
    const size_t quads = vertices.size() / 4;
    if (!quads) return;
    if (quads > quadCapacity) {
        // At least doubles, so a slowly growing scene does not rebuild the indices every frame:
        // going from 100 to 101 quads makes room for 200.
        quadCapacity = std::max(quads, quadCapacity * 2);
        std::vector<uint32_t> indices(quadCapacity * 6);
        for (size_t q = 0; q < quadCapacity; ++q) {
            const uint32_t b = uint32_t(q * 4);
            // Two triangles share the diagonal of the four vertices: quad 1 uses 4, 5, 6 and 4, 6,
            // 7.
            const uint32_t six[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
            std::copy(six, six + 6, indices.begin() + long(q * 6));
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(), GL_STATIC_DRAW);
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    glUniform2f(sizeUniform, float(targetW), float(targetH));
    for (const Run& r : runs) flush(r.texture, r.first, r.count);
}

// Rebuilds the texture and framebuffer only when there are none yet or the size has changed, then
// makes them the current target. The old contents remain, so the caller clears.
void WebPresenter::Impl::useTarget(Target& t, int w, int h) {
    if (!t.framebuffer || t.w != w || t.h != h) {
        if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
        if (t.texture) glDeleteTextures(1, &t.texture);
        t.texture = makeTexture(w, h, nullptr);
        glGenFramebuffers(1, &t.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
        t.w = w;
        t.h = h;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, w, h);
}

void WebPresenter::Impl::render() {
    if (!World::exists()) return;
    drawer.build({float(width), float(height)});
    // Clearing obeys the scissor rectangle, so it has to be off for the whole canvas to turn
    // black.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Only ever grows: targets of cameras that are gone are kept for reuse until the presenter is
    // destroyed.
    if (targets.size() < drawer.cameraCount()) targets.resize(drawer.cameraCount());
    for (size_t i = 0; i < drawer.cameraCount(); ++i) {
        const CameraPass& pass = drawer.camera(i);
        if (pass.targetW <= 0 || pass.targetH <= 0) continue;
        // Each camera draws at its art pixel size, then grows by a whole number with nearest filtering.
        useTarget(targets[i], pass.targetW, pass.targetH);
        // A camera that does not clear starts from full transparency, so what earlier cameras drew
        // shows through wherever it draws nothing.
        const Color c = pass.clears ? pass.clear : Color{0, 0, 0, 0};
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
        drawList(pass.list, pass.targetW, pass.targetH);

        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        const int cx = int(pass.clipRect.minX), cy = int(pass.clipRect.minY);
        const int cw = int(pass.clipRect.maxX - pass.clipRect.minX), ch = int(pass.clipRect.maxY - pass.clipRect.minY);
        glEnable(GL_SCISSOR_TEST);
        // The clip rectangle counts from the top and GL's scissor from the bottom: on a canvas 720
        // high, a clip at y = 100 that is 200 high starts at 720 - 100 - 200 = 420.
        glScissor(cx, height - cy - ch, std::max(0, cw), std::max(0, ch));
        // An opaque target replaces what is under it; a see-through one is blended.
        const bool opaque = pass.clears && pass.clear.a >= 1;
        if (opaque) glDisable(GL_BLEND);
        DrawItem whole;
        const Rect& r = pass.screenRect;
        // The camera's own quads were drawn by drawList above, so the scratch vector can be reused
        // for this single one.
        vertices.clear();
        // The target's rows are stored bottom-up: its top is at v = 1.
        quad(whole, 0, 1, 1, 0, float(int(r.minX)), float(int(r.minY)), float(int(r.maxX - r.minX)), float(int(r.maxY - r.minY)));
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
        // When every list so far was empty, drawList has not made the index buffer yet, so the
        // indices for one quad are made here.
        if (quadCapacity == 0) {
            const uint32_t six[6] = {0, 1, 2, 0, 2, 3};
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof six, six, GL_STATIC_DRAW);
            quadCapacity = 1;
        }
        glUniform2f(sizeUniform, float(width), float(height));
        flush(targets[i].texture, 0, 1);
        // Blending must be back on before the next camera's list or the UI is drawn.
        if (opaque) glEnable(GL_BLEND);
        glDisable(GL_SCISSOR_TEST);
    }
    // The canvas is the bound target again at this point, with the full viewport and no scissor,
    // which the UI list relies on.
    drawList(drawer.ui(), width, height);
    if (drawer.cameraCount() == 0 && !warnedNoCamera) {
        warnedNoCamera = true;
        Log::info("No camera in the scene: only the canvases are drawn");
    }
}

// When init() fails the object still exists, but ok() is false and draw() and saveScreenshot()
// return at once.
WebPresenter::WebPresenter(const std::string& canvas, int width, int height) : m(std::make_unique<Impl>()) {
    m->canvas = canvas;
    m->ok = m->init(width, height);
    if (m->ok) updateSize();
}

// Defined here because the unique_ptr needs the complete Impl to delete it.
WebPresenter::~WebPresenter() = default;

bool WebPresenter::ok() const { return m->ok; }
int WebPresenter::width() const { return m->width; }
int WebPresenter::height() const { return m->height; }
float WebPresenter::pixelRatio() const { return m->ratio; }

void WebPresenter::updateSize() {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(m->canvas.c_str(), &cssW, &cssH);
    if (m->fixedSize) {
        // Buffer pixels per CSS pixel: a fixed width of 1280 shown 640 wide gives 2. An element
        // without a width gives 1 instead of dividing by zero.
        m->ratio = cssW > 0 ? float(double(m->width) / cssW) : 1.0f;
    } else {
        // A phone's screen is sharp: the buffer has the device's pixels, not the page's.
        const double dpr = std::max(0.5, emscripten_get_device_pixel_ratio());
        // An element 390 wide on a screen with a pixel ratio of 3 gets a buffer 1170 wide. The
        // minimum of 1 covers an element that has no size.
        m->width = std::max(1, int(std::lround(cssW * dpr)));
        m->height = std::max(1, int(std::lround(cssH * dpr)));
        m->ratio = float(dpr);
    }
    int bufW = 0, bufH = 0;
    emscripten_get_canvas_element_size(m->canvas.c_str(), &bufW, &bufH);
    // Done only on a real change, since setting a canvas's size clears it even when the numbers
    // are the same.
    if (bufW != m->width || bufH != m->height) emscripten_set_canvas_element_size(m->canvas.c_str(), m->width, m->height);
    Canvas::setScreenSize({float(m->width), float(m->height)});
}

void WebPresenter::draw() {
    if (!m->ok) return;
    // Runs before rendering so that the canvases and the camera layout use this frame's size.
    updateSize();
    m->render();
}

// Reads back what the last draw() left in the canvas, encodes it as PNG in memory and writes the
// file only when that succeeded.
bool WebPresenter::saveScreenshot(const std::filesystem::path& file) {
    if (!m->ok) return false;
    std::vector<unsigned char> pixels(size_t(m->width) * size_t(m->height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, m->width, m->height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::string png;
    // Captures nothing, so it converts to the plain function pointer the encoder expects; the
    // string travels through the context argument. Appending keeps the data whole however many
    // pieces it arrives in.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
    };
    // GL's rows are bottom-up; the file's top-down.
    stbi_flip_vertically_on_write(1);
    const bool encoded = stbi_write_png_to_func(append, &png, m->width, m->height, 4, pixels.data(), m->width * 4) != 0;
    // The text for an encoding failure, in which case writeOver is not reached at all.
    std::string error = "the picture could not be encoded";
    if (encoded && SafeFile::writeOver(file, png, error)) return true;
    Log::info("Cannot write " + file.string() + ": " + error);
    return false;
}

}  // namespace eng
