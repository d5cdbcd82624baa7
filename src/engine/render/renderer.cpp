#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <future>
#include <optional>

#include <GLES2/gl2.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/log.h"

namespace velor {
namespace {

constexpr std::size_t kQuadsPerBatch = 4096;
/// How far back through the waiting batches a quad looks for one of its texture.
constexpr std::size_t kBatchesLookedBack = 32;
constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

enum Attribute : GLuint { kPosition, kUv, kTint };

constexpr const char* kVertexHead = R"(
    uniform vec2 origin;
    uniform vec2 windowSize;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 tint;
    varying vec2 texel;
    void place() {
        texel = uv;
        gl_Position = vec4((position - origin) / windowSize * 2.0 - 1.0, 0.0, 1.0);
    }
)";
/// Quads of plain white leave the tint out, which spares a multiplication and a varying at each pixel.
constexpr const char* kUntintedVertexMain = "void main() { place(); }";
constexpr const char* kTintedVertexMain = "varying vec4 factor; void main() { place(); factor = tint; }";

constexpr const char* kFragmentHead = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 texel;
)";

/// By whether the program biases the level of detail and then whether it takes the tint. The bias keeps a picture
/// drawn from its smaller levels as crisp as its neighbours.
constexpr std::array<std::array<const char*, 2>, 2> kColourMains{{
    {"void main() { gl_FragColor = texture2D(picture, texel); }",
     "varying vec4 factor; void main() { gl_FragColor = texture2D(picture, texel) * factor; }"},
    {"void main() { gl_FragColor = texture2D(picture, texel, -0.6); }",
     "varying vec4 factor; void main() { gl_FragColor = texture2D(picture, texel, -0.6) * factor; }"},
}};
/// Texels a pixel up to which, for that bias, a picture draws from its full size alone: just under 2 to the 0.6.
constexpr float kLargestFullSizeStep = 1.5f;
/// A picture with smaller levels that is drawn smaller than the step is drawn instead from a copy of it shrunk to this
/// many texels a pixel, which looks as the bias makes its levels look and is filtered from one level alone. The copy
/// serves the quads that span from the least to the most here; others are drawn from the picture's levels.
constexpr float kSmallCopyTexelsPerPixel = 1.5f;
constexpr float kLeastSmallCopyTexelsPerPixel = 1.0f;
constexpr float kLargestSmallCopyTexelsPerPixel = 1.75f;
/// How far from whole a figure may be that counts as whole, in pixels or texels.
constexpr float kWholeness = 1e-3f;
constexpr const char* kStencilMain = R"(
    varying vec4 factor;
    void main() {
        if (texture2D(picture, texel).a * factor.a <= 0.0) discard;
        gl_FragColor = vec4(1.0);
    })";

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

/// 0 if it does not build.
GLuint buildProgram(const char* fragmentMain, bool tinted = true) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {kVertexHead, tinted ? kTintedVertexMain : kUntintedVertexMain});
    attachShader(program, GL_FRAGMENT_SHADER, {kFragmentHead, fragmentMain});
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kTint, "tint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    glDeleteProgram(program);
    return 0;
}

using Sampling = Renderer::Sampling;

/// Minifying and magnifying.
std::pair<GLint, GLint> filtersOf(Sampling sampling) {
    switch (sampling) {
        case Sampling::Exact: return {GL_NEAREST, GL_NEAREST};
        case Sampling::Smooth: break;
        case Sampling::Shrunken: return {GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR};
    }
    return {GL_LINEAR, GL_LINEAR};
}

void setFilters(Sampling sampling) {
    const auto [minifying, magnifying] = filtersOf(sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnifying);
}

GLuint makeTexture(PixelView premultiplied) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    setFilters(Sampling::Smooth);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, premultiplied.width, premultiplied.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied.pixels.data());
    return texture;
}

std::unique_ptr<Texture> makeWhiteTexture() {
    Tint white;
    auto texture = std::make_unique<Texture>();
    texture->handle = makeTexture({1, 1, {&white, 1}});
    texture->texels = {1, 1};
    texture->tried = true;
    return texture;
}

/// Of the bound texture; false where the driver refuses, as plain OpenGL ES 2 does unless its sides are powers of two.
bool addSmallerLevels() {
    glGenerateMipmap(GL_TEXTURE_2D);
    return glGetError() == GL_NO_ERROR;
}

/// Decodes `bytes` and lends their pixels to `use`, premultiplied by their alpha: textures hold them so, as the
/// blending takes them. False if they do not decode.
bool lendPremultiplied(std::string_view bytes, const std::function<void(PixelView)>& use) {
    return lendDecodedImage(bytes, [&](PixelView image) {
        for (Tint& pixel : image.pixels) pixel = pixel.premultiplied();
        use(image);
    });
}

/// The GL driver frees a texture's pixels to the heap, which keeps them unless asked.
void giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool sidesArePowersOfTwo(const Texture& texture) {
    const auto isPowerOfTwo = [](float side) {
        const auto whole = static_cast<unsigned>(side);
        return whole != 0 && (whole & (whole - 1)) == 0;
    };
    return isPowerOfTwo(texture.texels.x) && isPowerOfTwo(texture.texels.y);
}

bool isWhole(float value) {
    return std::abs(value - std::round(value)) < kWholeness;
}

bool isWhole(Vec2 point) {
    return isWhole(point.x) && isWhole(point.y);
}

GLuint makeQuadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t first = 0; first < kQuadsPerBatch * 4; first += 4) {
        for (const std::size_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(first + corner));
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);
    return buffer;
}

void describeAttribute(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Renderer::Vertex),
                          reinterpret_cast<const void*>(offset));
}

/// Left, bottom, width and height in whole pixels.
std::array<int, 4> rounded(const Rect& rect) {
    const auto round = [](float value) { return static_cast<GLint>(std::lround(value)); };
    const GLint left = round(rect.left());
    const GLint bottom = round(rect.bottom());
    return {left, bottom, round(rect.right()) - left, round(rect.top()) - bottom};
}

Rect boundsOf(const std::array<Vec2, 4>& corners) {
    Vec2 low = corners[0];
    Vec2 high = low;
    for (const Vec2 corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low, high - low};
}

void setBlending(bool on) {
    if (on) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
}

/// The area that a quad of these sides covers within its visible part of its bounds.
float coverOf(Vec2 across, Vec2 up, const Rect& visibleBounds) {
    return std::min(std::abs(across.x * up.y - across.y * up.x), visibleBounds.size.x * visibleBounds.size.y);
}

}  // namespace

struct Renderer::Prefetch {
    Texture* texture = nullptr;
    std::future<std::optional<Image>> image;  ///< premultiplied
};

struct Renderer::KeptPicture {
    Picture picture;
    Texture texture;
    GLuint framebuffer = 0;
    GLuint stencil = 0;  ///< a renderbuffer, for pictures that need one
    bool drawn = false;  ///< since it was made
    /// What it shows, and the count of textures let go when it was drawn; and the frame's drawing, to compare.
    Recording shown;
    std::uint64_t texturesReleasedThen = 0;
    Recording drawing;
};

bool Renderer::Recording::sameStepsAs(const Recording& other) const {
    return size == other.size &&
           std::equal(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(size), other.steps.begin());
}

Renderer::Renderer(Assets& assets, std::size_t textureBytes)
    : assets_(assets),
      stencilProgram_(buildProgram(kStencilMain)),
      indexBuffer_(makeQuadIndices()),
      white_(makeWhiteTexture()),
      textureBudget_(textureBytes) {
    glGenBuffers(1, &vertexBuffer_);
    for (const bool biased : {false, true}) {
        for (const bool tinted : {false, true})
            programs_[biased][tinted] = buildProgram(kColourMains[biased][tinted], tinted);
    }
    programInUse_ = programs_[false][true];
}

bool Renderer::works() const {
    return stencilProgram_ != 0 && std::ranges::all_of(programs_, [](const auto& programs) {
               return std::ranges::all_of(programs, [](unsigned program) { return program != 0; });
           });
}

Renderer::~Renderer() {
    prefetches_.clear();
    for (auto& [owner, kept] : pictures_) releasePicture(*kept);
    for (const auto& [texture, copy] : smallCopies_) glDeleteTextures(1, &copy->handle);
    for (const auto& texture : assets_.textures()) {
        glDeleteTextures(1, &texture->handle);
        *texture = {texture->path, texture->mipmapped};
    }
    glDeleteTextures(1, &white_->handle);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    for (const auto& programs : programs_) {
        for (const unsigned program : programs) glDeleteProgram(program);
    }
    glDeleteProgram(stencilProgram_);
}

void Renderer::setViewport(const Rect& pixels) {
    const Vec2 low = glm::round(pixels.origin);
    viewport_ = {low, glm::round(pixels.origin + pixels.size) - low};
}

void Renderer::uploadNextTexture() {
    uploadPrefetched(false);
    releaseUndrawn();
    // Once the budget is reached, the others wait until they are drawn, so that none is uploaded only to be let go.
    if (textureBytes_ >= textureBudget_) uploadingAhead_ = false;
    const auto& textures = assets_.textures();
    if (uploadingAhead_ && texturesSeen_ < textures.size()) upload(*textures[texturesSeen_++]);
}

// The file is read here, since the disk belongs to this thread; decoding is what takes long.
void Renderer::prefetch(Texture& texture) {
    texture.lastDrawn = frames_;
    if (texture.tried || prefetching(texture)) return;
    auto bytes = assets_.files().readAsset(texture.path).value_or("");
    auto decode = [bytes = std::move(bytes)] {
        std::optional<Image> decoded;
        lendPremultiplied(bytes, [&](PixelView image) {
            decoded = Image{image.width, image.height, {image.pixels.begin(), image.pixels.end()}};
        });
        return decoded;
    };
    prefetches_.push_back(std::make_unique<Prefetch>(Prefetch{&texture, std::async(std::launch::async, decode)}));
}

bool Renderer::prefetching(const Texture& texture) const {
    return std::ranges::any_of(prefetches_, [&](const auto& prefetch) { return prefetch->texture == &texture; });
}

void Renderer::uploadPrefetched(bool waiting) {
    std::erase_if(prefetches_, [&](const std::unique_ptr<Prefetch>& prefetch) {
        if (!waiting && prefetch->image.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        Texture& texture = *prefetch->texture;
        std::optional<Image> image = prefetch->image.get();
        if (std::exchange(texture.tried, true)) return true;
        if (image) {
            make(texture, {image->width, image->height, image->pixels});
        } else {
            assets_.reportMissing("image", texture.path);
        }
        return true;
    });
}

bool Renderer::use(Texture& texture) {
    texture.lastDrawn = frames_;
    if (!texture.tried) upload(texture);
    return texture.handle != 0;
}

void Renderer::upload(Texture& texture) {
    if (texture.tried) return;
    // One on its way is waited for rather than decoded twice.
    if (prefetching(texture)) return uploadPrefetched(true);
    texture.tried = true;
    decodeHere(texture, [&](PixelView image) { make(texture, image); });
}

void Renderer::decodeHere(const Texture& texture, const std::function<void(PixelView)>& use) {
    if (!lendPremultiplied(assets_.files().readAsset(texture.path).value_or(""), use)) {
        assets_.reportMissing("image", texture.path);
    }
}

void Renderer::make(Texture& texture, PixelView premultiplied) {
    texture.handle = makeTexture(premultiplied);
    texture.texels = {premultiplied.width, premultiplied.height};
    texture.hasSmallerLevels = texture.mipmapped && addSmallerLevels();
    const std::size_t fullSize = sizeof(Tint) * premultiplied.pixels.size();
    // The smaller levels add a third, a quarter of what each level above them holds.
    texture.bytes = texture.hasSmallerLevels ? fullSize * 4 / 3 : fullSize;
    textureBytes_ += texture.bytes;
}

void Renderer::release(Texture& texture) {
    releaseSmallCopy(texture);
    ++texturesReleased_;
    glDeleteTextures(1, &texture.handle);
    filtersSet_.erase(texture.handle);
    textureBytes_ -= texture.bytes;
    texture = {.path = texture.path, .mipmapped = texture.mipmapped, .lastDrawn = texture.lastDrawn};
}

std::unique_ptr<Texture> Renderer::makeSmallCopy(const Texture& texture, float scale) {
    auto copy = std::make_unique<Texture>(Texture{.path = texture.path, .tried = true});
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(texture.texels * scale)), glm::ivec2(1));
    decodeHere(texture, [&](PixelView image) {
        Image small = shrunk(image, size.x, size.y);
        make(*copy, {small.width, small.height, small.pixels});
    });
    return copy;
}

void Renderer::releaseSmallCopy(const Texture& texture) {
    const auto found = smallCopies_.find(&texture);
    if (found == smallCopies_.end()) return;
    if (found->second->handle != 0) release(*found->second);
    smallCopies_.erase(found);
}

// Oldest first, so that what the last screens drew stays longest.
void Renderer::releaseUndrawn() {
    bool released = false;
    while (textureBytes_ > textureBudget_) {
        Texture* oldest = nullptr;
        for (const auto& texture : assets_.textures()) {
            if (texture->handle == 0 || texture->lastDrawn + kFramesKeptUndrawn >= frames_) continue;
            if (!oldest || texture->lastDrawn < oldest->lastDrawn) oldest = texture.get();
        }
        if (!oldest) break;
        release(*oldest);
        released = true;
    }
    if (released) giveBackFreedMemory();
}

void Renderer::begin(Vec2 windowSize) {
    ++frames_;
    smallCopyMade_ = false;
    releaseUnshownPictures();
    windowSize_ = windowSize;
    clips_.assign(1, {{0, 0}, windowSize});
    totals_ = {};

    origin_ = {0, 0};
    applyView();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    setBlending(blending_ = true);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    describeAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(kTint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
}

void Renderer::applyView() {
    const auto [left, bottom, width, height] = rounded(viewport_);
    glViewport(left, bottom, width, height);
    const auto place = [&](GLuint program) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "origin"), origin_.x, origin_.y);
        glUniform2f(glGetUniformLocation(program, "windowSize"), windowSize_.x, windowSize_.y);
    };
    place(stencilProgram_);
    for (const auto& programs : programs_) std::ranges::for_each(programs, place);
    programInUse_ = programs_.back().back();
}

Rect Renderer::onWholePixels(const Rect& area) const {
    const Vec2 pixelsPerPoint = this->pixelsPerPoint();
    const Vec2 low = glm::floor(area.origin * pixelsPerPoint);
    const Vec2 high = glm::ceil((area.origin + area.size) * pixelsPerPoint);
    return {low / pixelsPerPoint, (high - low) / pixelsPerPoint};
}

const Renderer::Picture* Renderer::picture(const void* owner) const {
    const auto found = pictures_.find(owner);
    return found == pictures_.end() ? nullptr : &found->second->picture;
}

const Renderer::Picture* Renderer::drawPicture(const void* owner, const Rect& area, std::uint64_t key,
                                               const std::function<void()>& drawInside) {
    return drawPicture(owner, area, key, PictureKind::Plain, drawInside);
}

bool Renderer::prepare(KeptPicture& kept, glm::ivec2 pixels, bool withStencil) {
    Texture& texture = kept.texture;
    if (texture.handle != 0 && texture.texels == Vec2(pixels) && (kept.stencil != 0) == withStencil) return true;
    releasePicture(kept);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (pixels.x <= 0 || pixels.y <= 0 || pixels.x > largest || pixels.y > largest) return false;

    texture.handle = makeTexture({pixels.x, pixels.y, {}});
    texture.texels = pixels;
    texture.tried = true;
    glGenFramebuffers(1, &kept.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, kept.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.handle, 0);
    if (withStencil) {
        glGenRenderbuffers(1, &kept.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, kept.stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, pixels.x, pixels.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, kept.stencil);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (!complete) releasePicture(kept);
    return complete;
}

const Renderer::Picture* Renderer::drawPicture(const void* owner, const Rect& area, std::uint64_t key, PictureKind kind,
                                               const std::function<void()>& drawInside) {
    flush();
    auto& kept = pictures_[owner];
    if (!kept) kept = std::make_unique<KeptPicture>();
    Texture& texture = kept->texture;
    const glm::ivec2 pixels = glm::round(area.size * pixelsPerPoint());
    if (!prepare(*kept, pixels, kind == PictureKind::ShapedClip)) {
        pictures_.erase(owner);
        return nullptr;
    }
    texture.lastDrawn = frames_;
    kept->picture = {&texture, area, key};

    // What the window's drawing had set, to come back to.
    const Rect viewport = viewport_;
    const Vec2 windowSize = windowSize_;
    const Vec2 origin = origin_;
    const std::vector<Rect> clips = std::exchange(clips_, {area});
    const Totals totals = totals_;
    const unsigned framebuffer = framebuffer_;
    const StencilUse stencil = stencil_;
    if (stencil != StencilUse::Off) useStencil(StencilUse::Off);
    Recording* const outer = std::exchange(recording_, nullptr);

    viewport_ = {{0, 0}, pixels};
    origin_ = area.origin;
    windowSize_ = area.size;
    const bool drew = kind == PictureKind::ShapedClip ? drawIntoIfChanged(*kept, drawInside) : [&] {
        drawInto(*kept, [&] {
            drawInside();
            flush();
        });
        return true;
    }();

    viewport_ = viewport;
    origin_ = origin;
    windowSize_ = windowSize;
    if (drew) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_ = framebuffer);
        applyView();
    }
    clips_ = clips;
    totals_ = totals;
    recording_ = outer;
    if (outer && drew) outer->picturesDrawn = true;
    if (stencil != StencilUse::Off) useStencil(stencil);
    return &kept->picture;
}

void Renderer::drawInto(KeptPicture& kept, const std::function<void()>& draw) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_ = kept.framebuffer);
    applyView();
    glClearColor(0, 0, 0, 0);
    glClear(kept.stencil != 0 ? GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
    draw();
    kept.drawn = true;
    kept.texturesReleasedThen = texturesReleased_;
}

// A texture let go since may have given its name to another, which the same steps would then draw.
bool Renderer::drawIntoIfChanged(KeptPicture& kept, const std::function<void()>& drawInside) {
    Recording& drawing = kept.drawing;
    drawing.size = 0;
    drawing.picturesDrawn = false;
    recording_ = &drawing;
    drawInside();
    flush();
    recording_ = nullptr;
    if (kept.drawn && kept.texturesReleasedThen == texturesReleased_ && !drawing.picturesDrawn &&
        drawing.sameStepsAs(kept.shown)) {
        return false;
    }
    std::swap(kept.shown, kept.drawing);
    drawInto(kept, [&] {
        for (std::size_t i = 0; i < kept.shown.size; ++i) perform(kept.shown.steps[i]);
    });
    return true;
}

void Renderer::show(const Picture& picture, const Rect& area, bool opaque) {
    picture.texture->lastDrawn = frames_;
    // Its rows run upward, as the window's do.
    add(*picture.texture, area, kWholeTexture, {}, opaque);
}

void Renderer::withStencil(const void* owner, const Rect& area, const std::function<void()>& drawShape,
                           const std::function<void()>& drawInside) {
    const Rect shown = visibleArea().intersection(area);
    if (shown.size.x <= 0 || shown.size.y <= 0) return;
    const Rect pictured = onWholePixels(shown);
    const Picture* picture = drawPicture(owner, pictured, 0, PictureKind::ShapedClip, [&] {
        useStencil(StencilUse::Writing);
        drawShape();
        useStencil(StencilUse::Obeying);
        drawInside();
        useStencil(StencilUse::Off);
    });
    if (picture) return show(*picture, picture->area, false);
    pushClip(pictured);
    drawInside();
    popClip();
}

void Renderer::releasePicture(KeptPicture& kept) {
    ++texturesReleased_;
    kept.drawn = false;
    glDeleteRenderbuffers(1, &kept.stencil);
    kept.stencil = 0;
    glDeleteFramebuffers(1, &kept.framebuffer);
    glDeleteTextures(1, &kept.texture.handle);
    filtersSet_.erase(kept.texture.handle);
    kept.framebuffer = 0;
    kept.texture.handle = 0;
}

void Renderer::releaseUnshownPictures() {
    std::erase_if(pictures_, [&](auto& entry) {
        KeptPicture& kept = *entry.second;
        if (kept.texture.lastDrawn + kFramesKeptUndrawn >= frames_) return false;
        releasePicture(kept);
        return true;
    });
}

void Renderer::end() {
    flush();
}

void Renderer::useProgram(unsigned program) {
    if (std::exchange(programInUse_, program) != program) glUseProgram(program);
}

void Renderer::quad(Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint, bool opaque) {
    if (use(texture)) add(texture, rect, uv, paint, opaque);
}

void Renderer::frame(const Frame& frame, const Rect& rect, const Paint& paint) {
    if (frame.drawn.size.x <= 0 || frame.size.x <= 0 || frame.size.y <= 0) return;
    const Vec2 stretch = rect.size / frame.size;
    const Rect whole{rect.origin + frame.drawn.origin * stretch, frame.drawn.size * stretch};
    const Rect bounds = paint.transform.bounds(whole);
    // Pieces that meet along a turned edge could leave a pixel between them, and a clip would cut them one by one.
    const bool inPieces = !frame.drawnPieces.empty() && paint.transform.isUpright() &&
                          (clips_.size() == 1 || visibleArea().contains(bounds));
    if (!inPieces) return quad(*frame.texture, whole, frame.uv, paint);

    Texture& texture = *frame.texture;
    if (!use(texture) || !visibleArea().intersects(bounds) || paint.tint.a == 0) return;
    // Where pieces meet they share their corners to the bit, so that no pixel of a seam is drawn twice or missed.
    const auto at = [&](Vec2 point) { return paint.transform.apply(rect.origin + point * stretch); };
    for (const Frame::Piece& piece : frame.drawnPieces) {
        const std::array corners{at(piece.low), at({piece.high.x, piece.low.y}), at({piece.low.x, piece.high.y}),
                                 at(piece.high)};
        if (visibleArea().intersects(boundsOf(corners))) appendCorners(texture, corners, piece.uv, paint, true);
    }
}

void Renderer::fill(const Rect& rect, const Paint& paint) {
    add(*white_, rect, kWholeTexture, paint, true);
}

void Renderer::add(const Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint, bool opaque) {
    const Rect& area = visibleArea();
    const Rect bounds = paint.transform.bounds(rect);
    if (!area.intersects(bounds) || bounds.size.x <= 0 || bounds.size.y <= 0 || paint.tint.a == 0) return;
    const bool blended = !opaque || paint.tint.a < 255;
    if (clips_.size() == 1 || area.contains(bounds)) return append(texture, rect, uv, paint, blended);
    if (paint.transform.isUpright()) return addTrimmed(texture, rect, uv, paint, blended);

    // A turned quad on the clip's edge is rare enough to have a draw call of its own.
    flush();
    useScissor(rounded({pixelOf(area.origin), area.size * pixelsPerPoint()}));
    append(texture, rect, uv, paint, blended);
    flush();
    useScissor({});
}

void Renderer::addTrimmed(const Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint, bool blended) {
    const Rect kept = rect.intersection(paint.transform.inverse().bounds(visibleArea()));
    if (kept.size.x <= 0 || kept.size.y <= 0) return;
    const Vec2 uvPerPoint = uv.size / rect.size;
    append(texture, kept, {uv.origin + (kept.origin - rect.origin) * uvPerPoint, kept.size * uvPerPoint}, paint,
           blended);
}

void Renderer::append(const Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint, bool blended) {
    const Vec2 corner = paint.transform.apply(rect.origin);
    const Vec2 across = paint.transform.x * rect.size.x;
    const Vec2 up = paint.transform.y * rect.size.y;
    appendCorners(texture, {corner, corner + across, corner + up, corner + across + up}, uv, paint, blended);
}

void Renderer::appendCorners(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& uv,
                             const Paint& paint, bool blended) {
    const Tint tint = paint.tint.premultiplied();
    const std::array<Vertex, 4> quad{{{corners[0], {uv.left(), uv.bottom()}, tint},
                                      {corners[1], {uv.right(), uv.bottom()}, tint},
                                      {corners[2], {uv.left(), uv.top()}, tint},
                                      {corners[3], {uv.right(), uv.top()}, tint}}};
    const Rect bounds = boundsOf(corners);
    const Texture& drawn = drawnFrom(texture, corners, uv);
    const Look look{.blended = blended, .tinted = tint != Tint{}, .sampling = samplingOf(drawn, corners, uv)};
    std::vector<Vertex>& vertices = batchFor(drawn, look, bounds).vertices;
    vertices.insert(vertices.end(), quad.begin(), quad.end());
    const float cover = coverOf(corners[1] - corners[0], corners[2] - corners[0], bounds.intersection(visibleArea()));
    (blended ? totals_.blendedCover : totals_.opaqueCover) += cover / (windowSize_.x * windowSize_.y);
}

// Filtering gives the nearest texel where each pixel's centre falls on a texel's, and a picture with smaller levels
// draws from its full size alone down to the bias's step. Both leave each pixel as it would be, for less work.
Renderer::Sampling Renderer::samplingOf(const Texture& texture, const std::array<Vec2, 4>& corners,
                                        const Rect& uv) const {
    const Vec2 pixelsPerPoint = viewport_.size / windowSize_;
    const Vec2 across = (corners[1] - corners[0]) * pixelsPerPoint;
    const Vec2 up = (corners[2] - corners[0]) * pixelsPerPoint;
    const Vec2 texels = glm::abs(uv.size) * texture.texels;
    const bool texelForPixel = std::abs(across.y) < kWholeness && std::abs(up.x) < kWholeness &&
                               std::abs(std::abs(across.x) - texels.x) < kWholeness &&
                               std::abs(std::abs(up.y) - texels.y) < kWholeness;
    if (texture.texels == Vec2(1, 1) || (texelForPixel && isWhole(viewport_.origin + corners[0] * pixelsPerPoint) &&
                                         isWhole(uv.origin * texture.texels))) {
        return Sampling::Exact;
    }
    const bool small = texelsPerPixel(texture, corners, uv) > kLargestFullSizeStep;
    return texture.hasSmallerLevels && small ? Sampling::Shrunken : Sampling::Smooth;
}

float Renderer::texelsPerPixel(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& uv) const {
    const Vec2 pixelsPerPoint = this->pixelsPerPoint();
    const Vec2 sides{glm::length((corners[1] - corners[0]) * pixelsPerPoint),
                     glm::length((corners[2] - corners[0]) * pixelsPerPoint)};
    const Vec2 texels = glm::abs(uv.size) * texture.texels;
    return std::max(texels.x / sides.x, texels.y / sides.y);
}

// Filtering from two levels costs a software rasterizer half as much again as filtering from one, and a picture drawn
// that small is most often drawn at one size, as a figure on the map is. Where its levels could not be made, the copy
// keeps it from being filtered from its full size alone. Making a copy takes a few milliseconds, so a frame makes one.
const Texture& Renderer::drawnFrom(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& uv) {
    if (!texture.mipmapped || texture.handle == 0) return texture;
    const float spanned = texelsPerPixel(texture, corners, uv);
    // A quad squashed flat spans no pixel, and no copy would fit another.
    if (!(spanned > kLargestFullSizeStep) || !std::isfinite(spanned)) return texture;
    auto found = smallCopies_.find(&texture);
    if (found == smallCopies_.end()) {
        if (std::exchange(smallCopyMade_, true)) return texture;
        found = smallCopies_.emplace(&texture, makeSmallCopy(texture, kSmallCopyTexelsPerPixel / spanned)).first;
    }
    const Texture* copy = found->second.get();
    if (copy->handle == 0) return texture;
    const float copySpanned = texelsPerPixel(*copy, corners, uv);
    const bool fits = copySpanned >= kLeastSmallCopyTexelsPerPixel && copySpanned <= kLargestSmallCopyTexelsPerPixel;
    return fits ? *copy : texture;
}

// Order matters only where quads overlap, so a quad may join an earlier batch of its texture, blending and sampling
// when it overlaps none of the batches after that one.
Renderer::Batch& Renderer::batchFor(const Texture& texture, const Look& look, const Rect& bounds) {
    for (std::size_t i = waiting_; i-- > 0 && waiting_ - i <= kBatchesLookedBack;) {
        Batch& batch = batches_[i];
        if (batch.texture == texture.handle && batch.look == look) {
            if (batch.vertices.size() == kQuadsPerBatch * 4) break;
            batch.bounds = batch.bounds.united(bounds);
            return batch;
        }
        if (batch.bounds.intersects(bounds)) break;
    }
    if (waiting_ == batches_.size()) batches_.emplace_back();
    Batch& started = batches_[waiting_++];
    started.texture = texture.handle;
    started.look = look;
    // The bias changes nothing on a picture without smaller levels, but keeps such a one from the fast path of some
    // software rasterizers, which misreads pictures whose sides are powers of two when it filters them.
    started.biased =
        look.sampling == Sampling::Shrunken || (look.sampling == Sampling::Smooth && sidesArePowersOfTwo(texture));
    started.bounds = bounds;
    started.vertices.clear();
    return started;
}

void Renderer::flush() {
    for (std::size_t i = 0; i < waiting_; ++i) draw(batches_[i]);
    waiting_ = 0;
}

Renderer::DrawState Renderer::stateOf(const Batch& batch) const {
    const auto [minifying, magnifying] = filtersOf(batch.look.sampling);
    const unsigned program =
        stencil_ == StencilUse::Writing ? stencilProgram_ : programs_[batch.biased][batch.look.tinted];
    return {batch.texture, program, minifying, magnifying, batch.look.blended};
}

void Renderer::draw(const Batch& batch) {
    const DrawState state = stateOf(batch);
    ++totals_.drawCalls;
    totals_.quads += static_cast<int>(batch.vertices.size() / 4);
    if (!recording_) return submit(state, batch.look.sampling, batch.vertices);
    Step& step = record(Step::Kind::Draw);
    step.state = state;
    step.sampling = batch.look.sampling;
    step.vertices.assign(batch.vertices.begin(), batch.vertices.end());
}

void Renderer::submit(const DrawState& state, Sampling sampling, const std::vector<Vertex>& vertices) {
    if (observer_) observer_(state, vertices);
    if (std::exchange(blending_, state.blended) != state.blended) setBlending(state.blended);
    useProgram(state.program);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    if (const auto [set, isNew] = filtersSet_.try_emplace(state.texture, sampling);
        isNew ? sampling != Sampling::Smooth : set->second != sampling) {
        set->second = sampling;
        setFilters(sampling);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
}

Renderer::Step& Renderer::record(Step::Kind kind) {
    Recording& recording = *recording_;
    if (recording.size == recording.steps.size()) recording.steps.emplace_back();
    Step& step = recording.steps[recording.size++];
    step.kind = kind;
    step.state = {};
    step.sampling = Sampling::Smooth;
    step.vertices.clear();
    step.stencil = StencilUse::Off;
    step.scissor = {};
    return step;
}

void Renderer::perform(const Step& step) {
    switch (step.kind) {
        case Step::Kind::Draw: return submit(step.state, step.sampling, step.vertices);
        case Step::Kind::Stencil: return applyStencil(step.stencil);
        case Step::Kind::Scissor: return useScissor(step.scissor);
    }
}

void Renderer::useScissor(const PixelBox& box) {
    if (recording_) {
        record(Step::Kind::Scissor).scissor = box;
        return;
    }
    const auto [left, bottom, width, height] = box;
    if (width == 0) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, width, height);
}

// Within a picture, the stencil buffer marks where its shape covers.

void Renderer::useStencil(StencilUse use) {
    flush();
    stencil_ = use;
    if (recording_) {
        record(Step::Kind::Stencil).stencil = use;
        return;
    }
    applyStencil(use);
}

void Renderer::applyStencil(StencilUse use) {
    const GLboolean colours = use == StencilUse::Writing ? GL_FALSE : GL_TRUE;
    glColorMask(colours, colours, colours, colours);
    if (use == StencilUse::Off) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    if (use == StencilUse::Writing) {
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else {
        glStencilFunc(GL_EQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

Image Renderer::capture() const {
    const auto [left, bottom, width, height] = rounded(viewport_);
    std::vector<Tint> upward(static_cast<std::size_t>(width * height));
    glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upward.data());

    Image image{width, height, {}};
    for (auto rowEnd = upward.end(); rowEnd != upward.begin(); rowEnd -= width) {
        image.pixels.insert(image.pixels.end(), rowEnd - width, rowEnd);
    }
    return image;
}

}  // namespace velor
