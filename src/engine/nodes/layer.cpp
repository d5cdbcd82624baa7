/*
 * Sizes a layer to the stage's window when it is built.
 */
#include "engine/nodes/layer.h"

#include "engine/stage.h"

namespace velor {

Layer::Layer() {
    setSize(Stage::current().windowSize());
    setAnchor(anchor::kCentre);
    placeByCorner();
}

}  // namespace velor
