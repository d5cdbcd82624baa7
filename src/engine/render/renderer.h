#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/paint.h"

namespace velor {

class Assets;
struct Frame;
struct Texture;

/// Draws textured quads with OpenGL ES 2. Quads of one texture are one draw call as long as no quad of another texture
/// comes between them where they overlap, and what cannot be seen is dropped. It needs a current GL context for as long
/// as it lives, and must end before the assets do.
class Renderer {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Tint tint;  ///< premultiplied
    };

    /// Of the last frame.
    struct Totals {
        int drawCalls = 0;
        int quads = 0;
        /// How many times over the quads cover the window, of those blended with what is behind them and of the others.
        float blendedCover = 0;
        float opaqueCover = 0;
    };

    /// Sees each draw call's vertices, four to a quad, just before it is made.
    using Observer = std::function<void(unsigned texture, bool blended, const std::vector<Vertex>&)>;

    explicit Renderer(Assets& assets);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// False if the shaders did not compile.
    bool works() const { return program_ != 0; }

    /// The pixels of the framebuffer that show the window.
    void setViewport(const Rect& pixels) { viewport_ = pixels; }
    /// Uploads one texture ahead of its first use. Called once a frame, it spreads the work so that no frame stalls.
    void uploadNextTexture();

    void begin(Vec2 windowSize);
    void end();

    /// `rect` is in the space of `paint`; `uv` is the part of the texture, from the rect's lower left. A quad whose
    /// part of the texture is `opaque`, every pixel of it wholly so, replaces what lies behind it without blending,
    /// unless its tint lets that show through.
    void quad(Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint, bool opaque = false);
    /// The frame's picture, with its untrimmed box stretched over `rect`: a quad for each of its pieces, if it has
    /// them.
    void frame(const Frame& frame, const Rect& rect, const Paint& paint);
    void fill(const Rect& rect, const Paint& paint);

    /// The part of the window that can be drawn to now.
    const Rect& visibleArea() const { return clips_.back(); }
    /// Until the matching pop, drawing stays inside `area` of the window. This does not break a draw call.
    void pushClip(const Rect& area) { clips_.push_back(visibleArea().intersection(area)); }
    void popClip() { clips_.pop_back(); }

    /// Runs `drawInside`, letting it show only where `drawShape` leaves an alpha above 0.
    template <class Shape, class Inside>
    void withStencil(const Shape& drawShape, const Inside& drawInside) {
        writeStencil(+1);
        drawShape();
        obeyStencil(+1);
        drawInside();
        writeStencil(-1);
        drawShape();
        obeyStencil(-1);
    }

    const Totals& totals() const { return totals_; }
    void setObserver(Observer observer) { observer_ = std::move(observer); }
    /// What the viewport shows.
    Image capture() const;

private:
    /// Quads of one texture that wait to be drawn in one call.
    struct Batch {
        unsigned texture = 0;
        bool blended = true;
        Rect bounds;  ///< of its quads, in the window
        std::vector<Vertex> vertices;
    };

    void upload(Texture& texture);
    void add(unsigned texture, const Rect& rect, const Rect& uv, const Paint& paint, bool opaque);
    void addTrimmed(unsigned texture, const Rect& rect, const Rect& uv, const Paint& paint, bool blended);
    void append(unsigned texture, const Rect& rect, const Rect& uv, const Paint& paint, bool blended);
    /// Lower left, lower right, upper left and upper right, in the window.
    void appendCorners(unsigned texture, const std::array<Vec2, 4>& corners, const Rect& uv, const Paint& paint,
                       bool blended);
    Batch& batchFor(unsigned texture, bool blended, const Rect& bounds);
    /// Draws what waits, in order.
    void flush();
    void draw(const Batch& batch);
    void useProgram(unsigned program);
    void writeStencil(int change);
    void obeyStencil(int change);

    Assets& assets_;
    unsigned program_ = 0;
    unsigned stencilProgram_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned white_ = 0;
    std::size_t texturesSeen_ = 0;

    Rect viewport_;
    Vec2 windowSize_{1, 1};
    std::vector<Rect> clips_;
    int stencilDepth_ = 0;
    bool blending_ = true;
    /// The first `waiting_` are drawn at the next flush; the others keep their memory for the frames to come.
    std::vector<Batch> batches_;
    std::size_t waiting_ = 0;
    Totals totals_;
    Observer observer_;
};

}  // namespace velor
