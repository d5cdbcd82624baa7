/*
 * Drives one scene frame by frame: step() delivers posted work, steps the busy nodes and then
 * frees what has been retired. Living stages form a linked list through outer_, headed by
 * newestStage, which is how nodes reach a stage without being handed one. Removed nodes wait in
 * retired_, so that code still running within them does not lose its object in mid-frame.
 */
#include "engine/stage.h"

#include <cassert>

#include "engine/assets.h"
#include "engine/input.h"
#include "engine/mailbox.h"
#include "engine/nodes/node.h"
#include "engine/render/renderer.h"

namespace velor {
namespace {

Stage* newestStage = nullptr;

}  // namespace

Stage::Stage(const Files& files, Vec2 windowSize)
    : outer_(std::exchange(newestStage, this)),
      windowSize_(windowSize),
      assets_(std::make_unique<Assets>(files)),
      mailbox_(std::make_unique<Mailbox>()),
      scene_(std::make_shared<Node>()) {
    input_ = std::make_unique<Input>(*scene_, windowSize);
    scene_->setSize(windowSize);
    scene_->enter(*this);
}

Stage::~Stage() {
    // Done while this stage is still linked, because retire() needs a stage to hand nodes to. The
    // unlinking then searches the whole list, so stages may end in any order.
    clearScene();
    Stage** link = &newestStage;
    while (*link != this) link = &(*link)->outer_;
    *link = outer_;
}

Stage& Stage::current() {
    assert(newestStage && "a node that shows something needs a Stage");
    return *newestStage;
}

void Stage::post(std::function<void()> work) {
    mailbox_->post(std::move(work));
}

void Stage::step() {
    ++stepCount_;
    mailbox_->deliver();
    // A pause stops only the nodes; posted work is still delivered and retired nodes are still
    // freed.
    if (!paused_) stepNodes();
    endFrame();
}

void Stage::stepNodes() {
    // Callbacks add to the list; those nodes wait for the next step.
    for (std::size_t i = 0, count = busyNodes_.size(); i < count; ++i) busyNodes_[i]->step(kStepSeconds);
}

void Stage::endFrame() {
    std::erase_if(busyNodes_, [this](std::shared_ptr<Node>& node) {
        if (node->hasWork()) return false;
        node->enrolled_ = false;
        // This copy keeps the node alive past the erase, so its destructor cannot run while
        // busyNodes_ is being compacted.
        retired_.push_back(node);
        return true;
    });
    // One at a time, since a destructor may retire more.
    for (std::size_t i = 0; i < retired_.size(); ++i) const std::shared_ptr<Node> freed = std::move(retired_[i]);
    retired_.clear();
}

void Stage::retire(std::shared_ptr<Node> node) {
    // Without a living stage the reference is simply dropped on return.
    if (newestStage) newestStage->retired_.push_back(std::move(node));
}

void Stage::draw(Renderer& renderer) {
    renderer.begin(windowSize_);
    scene_->visit(renderer, {});
    renderer.end();
}

void Stage::clearScene() {
    scene_->removeAllChildren();
    endFrame();
}

}  // namespace velor
