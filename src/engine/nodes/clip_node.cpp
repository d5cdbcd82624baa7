#include "engine/nodes/clip_node.h"

#include "engine/assets.h"
#include "engine/nodes/sprite.h"
#include "engine/render/renderer.h"

namespace velor {
namespace {

/// The stencil's area in the window, if it is no more than an upright rectangle.
std::optional<Rect> plainArea(const Node& stencil, const Affine& parentToWindow) {
    const auto* sprite = dynamic_cast<const Sprite*>(&stencil);
    const Frame* frame = sprite ? sprite->frame() : nullptr;
    if (!frame || !frame->opaque || !stencil.visible() || !stencil.children().empty()) return std::nullopt;

    const Affine toWindow = parentToWindow * stencil.transform();
    if (!toWindow.isUpright()) return std::nullopt;
    const Vec2 stretch = stencil.size() / frame->size;
    return toWindow.bounds({frame->drawn.origin * stretch, frame->drawn.size * stretch});
}

}  // namespace

ClipNode::ClipNode(std::shared_ptr<Node> stencil) : stencil_(stencil.get()) {
    addPart(std::move(stencil));
}

void ClipNode::drawTree(Renderer& renderer, const Paint& paint) {
    // Most stencils are the plain strips of bars, which need no stencil buffer and no draw calls of their own.
    if (const std::optional<Rect> area = plainArea(*stencil_, paint.transform)) {
        renderer.pushClip(*area);
        Node::drawTree(renderer, paint);
        renderer.popClip();
        return;
    }
    // A stencil with parts of its own may reach anywhere.
    const Rect area = stencil_->children().empty()
                          ? (paint.transform * stencil_->transform()).bounds(stencil_->localBox())
                          : renderer.visibleArea();
    renderer.withStencil(
        this, area,
        [&] {
            stencil_->visit(renderer, {paint.transform, {}});
        },
        [&] { Node::drawTree(renderer, paint); });
}

}  // namespace velor
