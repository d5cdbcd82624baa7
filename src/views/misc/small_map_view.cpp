#include "views/misc/small_map_view.h"

#include <algorithm>

#include "engine/nodes/clip_node.h"
#include "world/map/map_points.h"
#include "world/map_class.h"

namespace velor {
namespace {

constexpr Vec2 kViewport{600, 400};
constexpr float kLeastScale = 0.3f;
/// Of the mask over the ground, which lets the markers stand out.
constexpr int kGroundShade = 170;

/// A small map is shrunk less, so that it fills the viewport.
float scaleFor(Vec2 mapSize) {
    const Vec2 filling = kViewport / glm::max(mapSize, Vec2{1, 1});
    return std::max({kLeastScale, filling.x, filling.y});
}

}  // namespace

SmallMapView::SmallMapView(ActionDelegate& owner, MapClass& map)
    : WorldPopup(owner, kTag), map_(map), mapScale_(scaleFor(map.size())) {
    setWindow("mvmapsmallmask1ct.png", kViewport, {400, 270});
    addCloseButton({585, 385}, [this] { close(); });

    const auto stencil = std::make_shared<Sprite>("mvmapsmallmask1.png", kViewport);
    stencil->setPosition(kViewport / 2.0f);
    const Vec2 shrunk = truncated(map.size() * mapScale_);
    miniRoot_ = &add<ClipNode>({.z = 10}, stencil).add<Sprite>({}, "bgmask.png", shrunk);
    miniRoot_->setOpacity(kGroundShade);
    map.showMinimap(*miniRoot_, mapScale_);

    scrollMax_ = truncated(shrunk / 2.0f);
    scrollMin_ = truncated(kViewport - shrunk / 2.0f);
    miniRoot_->setPosition(glm::max(glm::min(centredOnHero(), scrollMax_), scrollMin_));
    keepNamesInView();
}

void SmallMapView::update() {
    map_.updateMarker(*map_.heroActor);
    const Vec2 wanted = centredOnHero();
    if (scrollMin_.x < wanted.x && wanted.x < scrollMax_.x) miniRoot_->setX(wanted.x);
    if (scrollMin_.y < wanted.y && wanted.y < scrollMax_.y) miniRoot_->setY(wanted.y);
    keepNamesInView();
}

/// A name at the edge of the viewport slides in, rather than being cut, while its marker shows.
void SmallMapView::keepNamesInView() const {
    map_.keepMinimapNamesIn({miniRoot_->size() / 2.0f - miniRoot_->position(), kViewport});
}

/// The map layer marks things for as long as the shrunk map has a parent.
void SmallMapView::onRemoved() {
    miniRoot_.remove();
}

Vec2 SmallMapView::centredOnHero() const {
    return (miniRoot_->size() + kViewport) / 2.0f - map_.heroActor->position() * mapScale_;
}

}  // namespace velor
