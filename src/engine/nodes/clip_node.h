#pragma once

#include "engine/nodes/node.h"

namespace velor {

/// Shows its children only where the stencil's alpha is above 0. The stencil is placed like a child, and runs acts,
/// but is not among the children.
class ClipNode : public Node {
public:
    explicit ClipNode(std::shared_ptr<Node> stencil);

    Node& stencil() const { return *stencil_; }

protected:
    void drawTree(Renderer& renderer, const Paint& paint) override;

private:
    Node* stencil_;
};

}  // namespace velor
