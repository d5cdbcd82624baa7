#pragma once

#include "engine/nodes/node.h"

namespace velor {

/// Rain over the whole window, wherever the node stands. It needs no asset and takes no random draw.
class Rain : public Node {
public:
    Rain() { setAnimating(true); }

protected:
    void animate(float seconds) override { age_ += seconds; }
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    double age_ = 0;
};

}  // namespace velor
