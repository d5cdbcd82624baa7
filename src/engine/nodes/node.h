#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/act.h"
#include "engine/geometry.h"
#include "engine/touch.h"

namespace velor {

class Agenda;
class Renderer;
class Stage;
struct Paint;

/// A number or an enumerator to find a child or a schedule by. 0 is a real tag.
struct Tag {
    constexpr Tag() = default;
    constexpr Tag(int number) : value(number) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr Tag(Enum enumerator) : value(static_cast<int>(enumerator)) {}

    bool operator==(const Tag&) const = default;

    int value = INT_MIN;
};

inline constexpr Tag kNoTag{};

/// Where and how a new child stands: `{.at = {400, 240}, .z = 5, .scale = 0.6f}`.
struct Placement {
    Vec2 at{0, 0};
    int z = 0;
    Tag tag = kNoTag;
    std::optional<float> scale = std::nullopt;
    std::optional<Vec2> anchor = std::nullopt;
    std::optional<Color> color = std::nullopt;
};

/// An element of the scene. Nodes are made by `add` or `std::make_shared`, and owned by their parents.
///
/// A node may be removed inside any callback, its own too. At once it is no longer found, touched or stepped, but it
/// stays in memory until the frame ends. Acts and schedules run only while the node is in the running scene.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree

    /// Makes a `T` from `arguments` and adds it.
    template <class T = Node, class... Arguments>
    T& add(const Placement& placement, Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        T& made = *child;
        made.place(placement);
        addChild(std::move(child));
        return made;
    }
    /// A child that still has another parent is detached from it first.
    void addChild(std::shared_ptr<Node> child);
    void addChild(std::shared_ptr<Node> child, int z);
    void addChild(std::shared_ptr<Node> child, int z, Tag tag);

    /// Stops the acts and schedules of this node and all below it, and runs their `onRemoved`. The node keeps its
    /// children and can be added again. Harmless without a parent.
    void removeFromParent();
    /// Takes the node off its parent to put it elsewhere: acts and schedules wait, and `onRemoved` does not run.
    void detach();
    void removeChild(Tag tag);
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In order of adding.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    /// Back to front: by z, ties in order of adding.
    const std::vector<Node*>& childrenInDrawOrder() const;
    /// The first direct child with this tag; null if there is none, or if it is no `T`.
    template <class T = Node>
    T* child(Tag tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    bool isRunning() const { return stage_ != nullptr; }

    Tag tag() const { return tag_; }
    void setTag(Tag tag) { tag_ = tag; }

    // Geometry. Children are placed from the parent's lower left corner.

    void place(const Placement& placement);
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    /// A negative x mirrors.
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    /// Degrees, clockwise; reads back as set.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Unscaled.
    Vec2 size() const { return box_.size; }
    void setSize(Vec2 size) { box_.size = size; }
    /// A negative z draws behind the parent.
    int z() const { return z_; }
    void setZ(int z);

    /// The node's own box in its own space, and in its parent's. Children do not count.
    const Rect& localBox() const { return box_; }
    Rect boundingBox() const { return transform().bounds(box_); }
    /// From this node's space to its parent's, and to the window's.
    Affine transform() const;
    Affine windowTransform() const;
    Vec2 toWindow(Vec2 local) const { return windowTransform().apply(local); }
    Vec2 toLocal(Vec2 inWindow) const { return windowTransform().inverse().apply(inWindow); }
    bool covers(Vec2 inWindow) const { return box_.contains(toLocal(inWindow)); }

    // Looks. Colour and opacity do not pass to children.

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// 0 to 255.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);

    // Time

    /// Runs beside the acts that the node already has.
    void run(Act act);
    /// Drops their pending callbacks, and leaves schedules alone.
    void stopActs();

    /// Calls `tick` with the elapsed seconds every `interval`: at most once a frame, and never catching up. It replaces
    /// the schedule that has the same key, and starts from zero.
    void schedule(Tag key, float interval, std::function<void(float)> tick);
    void scheduleOnce(Tag key, float delay, std::function<void()> callback);
    void unschedule(Tag key);
    void unscheduleAll();
    bool isScheduled(Tag key) const;

    // For the engine's own use, and for new kinds of control

    /// Draws the node and all below it.
    void visit(Renderer& renderer, const Paint& inherited);
    /// Asked topmost first when a finger goes down; a claim brings the later phases to `followTouch`.
    virtual TouchClaim claimTouch(const Touch&) { return TouchClaim::None; }
    virtual void followTouch(TouchPhase, const Touch&) {}
    /// False hides a point of the window from this node and all below it.
    virtual bool admitsTouchAt(Vec2) const { return true; }
    /// While the topmost shown node that says so is there, touches go to it and what it holds, and to nothing else.
    virtual bool isModal() const { return false; }

protected:
    /// Runs when the node enters the running scene, after its children have.
    virtual void onEnter() {}
    /// Runs at once when this node or one above it is removed: parents first, and already out of the scene. The place
    /// for work that the next statement relies on.
    virtual void onRemoved() {}

    /// Draws the node's own picture.
    virtual void draw(Renderer&, const Paint&) {}
    /// Draws the children behind, the node, then the children in front.
    virtual void drawTree(Renderer& renderer, const Paint& paint);

    /// While it is switched on, `animate` runs on every step.
    void setAnimating(bool animating);
    virtual void animate(float /*seconds*/) {}

    /// A part enters, leaves and acts with its owner, but is no child: the owner draws it as it sees fit.
    void addPart(std::shared_ptr<Node> part);
    void removePart(Node* part);

    void setLocalBox(const Rect& box) { box_ = box; }
    /// Makes the position that of the lower left corner; the anchor stays the centre of scaling and turning.
    void placeByCorner() { placedByCorner_ = true; }

private:
    friend class Stage;

    Node* findChild(Tag tag) const;
    Agenda& agenda();
    void enter(Stage& stage);
    void leave();
    void cleanUp();
    template <class Visitor>
    void forEachBelow(Visitor visitor);
    void enrol();
    bool hasWork() const;
    void step(float seconds);

    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    Vec2 anchor_{0, 0};
    Rect box_;
    float rotation_ = 0;
    int z_ = 0;
    Color color_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool animating_ = false;
    bool enrolled_ = false;  ///< in the stage's list of nodes to step
    mutable bool drawOrderStale_ = false;

    Tag tag_;
    std::uint32_t arrival_ = 0;  ///< its turn among its parent's children
    std::uint32_t arrivals_ = 0;
    Node* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    mutable std::vector<Node*> drawOrder_;
    std::vector<std::shared_ptr<Node>> parts_;
    std::unique_ptr<Agenda> agenda_;
};

/// Another owning pointer to a node.
template <class T>
std::shared_ptr<T> share(T& node) {
    return std::static_pointer_cast<T>(node.shared_from_this());
}

/// A pointer to a node that someone else may remove. It reads as null while the node has no parent.
template <class T = Node>
class Watch {
public:
    Watch() = default;
    Watch(std::nullptr_t) {}
    Watch(T& node) : node_(node.weak_from_this()) {}
    Watch(T* node) {
        if (node) node_ = node->weak_from_this();
    }

    T* get() const { return static_cast<T*>(attached()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return attached() != nullptr; }

    /// Removes the node if it is still there, and forgets it.
    void remove() {
        Node* node = attached();
        node_.reset();
        if (node) node->removeFromParent();
    }

private:
    Node* attached() const {
        const std::shared_ptr<Node> node = node_.lock();
        return node && node->parent() ? node.get() : nullptr;
    }

    std::weak_ptr<Node> node_;
};

}  // namespace velor
