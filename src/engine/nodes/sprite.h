#pragma once

#include "engine/nodes/node.h"

namespace velor {

struct Frame;

/// One frame of a sheet, anchored at its centre. `setSize` stretches the picture and leaves the children alone; a
/// frame that has borders keeps their width (a nine-slice). With no frame it draws nothing.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view frameName);
    Sprite(std::string_view frameName, Vec2 size);

    /// Resets the size to the frame's untrimmed size and keeps all else. An empty name shows nothing.
    void setFrame(std::string_view frameName);
    void setFrame(const Frame* frame);
    const Frame* frame() const { return frame_; }
    std::string_view frameName() const;

protected:
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    const Frame* frame_ = nullptr;
};

/// A stretched sprite that always keeps its rim: where the frame has no borders, its outer thirds serve.
class NineSlice : public Sprite {
public:
    using Sprite::Sprite;

protected:
    void draw(Renderer& renderer, const Paint& paint) override;
};

}  // namespace velor
