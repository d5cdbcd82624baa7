#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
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

        bool operator==(const Vertex&) const = default;
    };

    /// Of the last frame.
    struct Totals {
        int drawCalls = 0;
        int quads = 0;
        /// How many times over the quads cover the window, of those blended with what is behind them and of the others.
        float blendedCover = 0;
        float opaqueCover = 0;
    };

    /// How a draw call reads its texture. Where two would show the same pixels, the cheaper is taken.
    enum class Sampling : std::uint8_t {
        Exact,     ///< a texel a pixel, on whole pixels: the nearest texel, which is what filtering gives there
        Smooth,    ///< filtered from the full-size picture
        Shrunken,  ///< filtered from its smaller levels too, where it is drawn small
    };

    /// What a draw call is made with.
    struct DrawState {
        unsigned texture = 0;
        unsigned program = 0;
        int minFilter = 0;  ///< as GL names them
        int magFilter = 0;
        bool blended = true;

        bool operator==(const DrawState&) const = default;
    };

    /// Sees each draw call's vertices, four to a quad, just before it is made.
    using Observer = std::function<void(const DrawState&, const std::vector<Vertex>&)>;

    /// The uploaded textures stay within `textureBytes`, save those that the last frames drew.
    explicit Renderer(Assets& assets, std::size_t textureBytes = kTextureBytes);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// False if the shaders did not compile.
    bool works() const;

    /// The pixels of the framebuffer that show the window, grown or shrunk to whole ones as GL takes them.
    void setViewport(const Rect& pixels);
    /// What the uploaded textures may hold before those that no frame has drawn for a while are let go.
    static constexpr std::size_t kTextureBytes = 16 << 20;
    /// How long a texture stays uploaded, undrawn, once the textures are over their budget.
    static constexpr std::uint64_t kFramesKeptUndrawn = 600;

    /// Uploads one texture ahead of its first use until the textures first reach their budget, and lets go of those
    /// long undrawn while they are over it. Called once a frame, it spreads the work so that no frame stalls.
    void uploadNextTexture();
    /// Counts the texture as drawn in this frame, so that it stays uploaded for what will draw it soon, and if it is
    /// not uploaded, decodes its image on a thread of its own to upload it at a frame to come.
    void prefetch(Texture& texture);
    /// What the uploaded textures hold.
    std::size_t textureBytes() const { return textureBytes_; }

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

    /// Of the window, as the viewport shows it.
    Vec2 pixelsPerPoint() const { return viewport_.size / windowSize_; }
    /// `area` of the window, grown out to whole pixels.
    Rect onWholePixels(const Rect& area) const;

    /// A picture of part of the window that the renderer draws into. It is kept under the node that owns it, and let
    /// go once no frame has shown it for a while.
    struct Picture {
        Texture* texture = nullptr;  ///< premultiplied, a texel for each of the window's pixels that it covers
        Rect area;                   ///< of the window, on whole pixels
        std::uint64_t key = 0;       ///< what its owner drew into it, in the owner's own terms
    };
    /// The picture kept under `owner`, or null.
    const Picture* picture(const void* owner) const;
    /// Makes the picture of `owner` cover `area` of the window, whose sides must lie on whole pixels, clears it, and
    /// runs `drawInside` to draw into it as into the window, within that area; then drawing goes on where it was.
    /// Its quads are not among the totals. Null, and nothing drawn, where the GL driver cannot make such a picture.
    const Picture* drawPicture(const void* owner, const Rect& area, std::uint64_t key,
                               const std::function<void()>& drawInside);
    /// Shows the picture over `area` of the window, and keeps it for the frames to come.
    void show(const Picture& picture, const Rect& area, bool opaque);

    /// The part of the window that can be drawn to now.
    const Rect& visibleArea() const { return clips_.back(); }
    /// Until the matching pop, drawing stays inside `area` of the window. This does not break a draw call.
    void pushClip(const Rect& area) { clips_.push_back(visibleArea().intersection(area)); }
    void popClip() { clips_.pop_back(); }

    /// Runs `drawInside`, letting it show only where `drawShape` leaves an alpha above 0 within `area` of the window.
    /// It is drawn into a picture of that area kept under `owner`, so that the window needs no stencil buffer, and
    /// drawn again only in a frame where what they draw has changed. Where the GL driver cannot make the picture, it
    /// shows within `area` alone.
    void withStencil(const void* owner, const Rect& area, const std::function<void()>& drawShape,
                     const std::function<void()>& drawInside);

    const Totals& totals() const { return totals_; }
    void setObserver(Observer observer) { observer_ = std::move(observer); }
    /// What the viewport shows.
    Image capture() const;

private:
    /// How the quads of a draw call are drawn, besides their texture.
    struct Look {
        bool blended = true;
        bool tinted = true;  ///< multiplied by their tint, which is not plain white
        Sampling sampling = Sampling::Smooth;

        bool operator==(const Look&) const = default;
    };
    /// Quads of one texture that wait to be drawn in one call.
    struct Batch {
        unsigned texture = 0;
        Look look;
        bool biased = false;  ///< drawn by the program that biases its level of detail
        Rect bounds;          ///< of its quads, in the window
        std::vector<Vertex> vertices;
    };

    /// Uploads it if need be, and notes that this frame draws it. False if it cannot be drawn.
    bool use(Texture& texture);
    void upload(Texture& texture);
    /// Reads the texture's file and lends its pixels, premultiplied, to `use`; reports it if it does not decode.
    void decodeHere(const Texture& texture, const std::function<void(PixelView)>& use);
    void release(Texture& texture);
    void releaseUndrawn();
    /// Makes the GL texture of a decoded image whose pixels are premultiplied.
    void make(Texture& texture, PixelView image);
    struct Prefetch;
    bool prefetching(const Texture& texture) const;
    /// Uploads the images decoded since; those still being decoded too, if `waiting`.
    void uploadPrefetched(bool waiting);
    struct KeptPicture;
    /// How a picture is drawn: always, or, for a shaped clip, with a stencil buffer and only when it changes.
    enum class PictureKind : std::uint8_t { Plain, ShapedClip };
    const Picture* drawPicture(const void* owner, const Rect& area, std::uint64_t key, PictureKind kind,
                               const std::function<void()>& drawInside);
    /// Made anew where the picture is missing or of another size or kind. False if the GL driver cannot.
    bool prepare(KeptPicture& kept, glm::ivec2 pixels, bool withStencil);
    void releasePicture(KeptPicture& kept);
    /// Into its framebuffer, cleared; the view is the picture's.
    void drawInto(KeptPicture& kept, const std::function<void()>& draw);
    /// Records what `drawInside` asks of GL and does it only if that differs from what the picture last showed.
    /// True if it drew.
    bool drawIntoIfChanged(KeptPicture& kept, const std::function<void()>& drawInside);
    void releaseUnshownPictures();
    /// Sets GL's viewport to `viewport_`, and the programs to fill it with `windowSize_` points from `origin_`.
    void applyView();
    /// The pixel of the viewport where a point of the window lands.
    Vec2 pixelOf(Vec2 point) const { return viewport_.origin + (point - origin_) * pixelsPerPoint(); }
    void add(const Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint, bool opaque);
    void addTrimmed(const Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint, bool blended);
    void append(const Texture& texture, const Rect& rect, const Rect& uv, const Paint& paint, bool blended);
    /// Lower left, lower right, upper left and upper right, in the window.
    void appendCorners(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& uv, const Paint& paint,
                       bool blended);
    Sampling samplingOf(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& uv) const;
    /// Of the quad's part of the texture, how many texels a pixel spans along the side where it spans most.
    float texelsPerPixel(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& uv) const;
    /// The texture, or its small copy where the quad is drawn small enough for it. The first such quad makes the copy,
    /// unless this frame has made one.
    const Texture& drawnFrom(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& uv);
    /// Of the texture's image, shrunk by `scale`. Not uploaded if the image does not decode.
    std::unique_ptr<Texture> makeSmallCopy(const Texture& texture, float scale);
    void releaseSmallCopy(const Texture& texture);
    Batch& batchFor(const Texture& texture, const Look& look, const Rect& bounds);
    /// Draws what waits, in order.
    void flush();
    void draw(const Batch& batch);
    DrawState stateOf(const Batch& batch) const;
    void submit(const DrawState& state, Sampling sampling, const std::vector<Vertex>& vertices);
    void useProgram(unsigned program);
    /// Within a picture, the stencil buffer marks where a shape covers, and then lets drawing show only there.
    enum class StencilUse : std::uint8_t { Off, Writing, Obeying };
    void useStencil(StencilUse use);
    void applyStencil(StencilUse use);
    /// Left, bottom, width and height in pixels of the framebuffer; a width of 0 ends it.
    using PixelBox = std::array<int, 4>;
    void useScissor(const PixelBox& box);

    /// One thing that drawing a picture asks of GL.
    struct Step {
        enum class Kind : std::uint8_t { Draw, Stencil, Scissor };
        Kind kind = Kind::Draw;
        DrawState state;
        Sampling sampling = Sampling::Smooth;
        std::vector<Vertex> vertices;
        StencilUse stencil = StencilUse::Off;
        PixelBox scissor{};

        bool operator==(const Step&) const = default;
    };
    /// The steps of one drawing of a picture. Its steps keep their memory from frame to frame.
    struct Recording {
        std::vector<Step> steps;
        std::size_t size = 0;
        bool picturesDrawn = false;  ///< a picture within it was drawn anew, which its steps do not show

        bool sameStepsAs(const Recording& other) const;
    };
    /// The next step, cleared.
    Step& record(Step::Kind kind);
    void perform(const Step& step);

    Assets& assets_;
    /// Those that draw colour, by whether they bias the level of detail and then whether they take the tint.
    std::array<std::array<unsigned, 2>, 2> programs_{};
    unsigned stencilProgram_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    std::unique_ptr<Texture> white_;
    std::size_t texturesSeen_ = 0;
    bool uploadingAhead_ = true;
    std::size_t textureBudget_;
    std::size_t textureBytes_ = 0;
    std::uint64_t frames_ = 0;

    Rect viewport_;
    Vec2 windowSize_{1, 1};
    Vec2 origin_{0, 0};  ///< of the window, in the picture being drawn
    std::vector<Rect> clips_;
    StencilUse stencil_ = StencilUse::Off;
    unsigned framebuffer_ = 0;
    bool blending_ = true;
    unsigned programInUse_ = 0;
    /// The filters last set on each texture, by handle.
    std::unordered_map<unsigned, Sampling> filtersSet_;
    /// The first `waiting_` are drawn at the next flush; the others keep their memory for the frames to come.
    std::vector<Batch> batches_;
    std::size_t waiting_ = 0;
    Totals totals_;
    Observer observer_;
    std::unordered_map<const void*, std::unique_ptr<KeptPicture>> pictures_;
    std::vector<std::unique_ptr<Prefetch>> prefetches_;
    /// By the texture that they copy.
    std::unordered_map<const Texture*, std::unique_ptr<Texture>> smallCopies_;
    bool smallCopyMade_ = false;  ///< in this frame
    /// Where GL's work goes instead of to GL, while it is set.
    Recording* recording_ = nullptr;
    /// Counts the textures let go, whose names GL may give to others.
    std::uint64_t texturesReleased_ = 0;
};

}  // namespace velor
