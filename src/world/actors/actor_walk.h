#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

namespace velor {

/// Goes through a list of actors that may change under it: each actor that is still listed when its turn comes is given
/// once, whatever was removed before it or added after it. An actor that left and came back is not given again.
template <class Actor>
class ActorWalk {
public:
    explicit ActorWalk(const std::vector<Actor*>& actors) : actors_(actors) { order_.reserve(actors.size()); }

    /// The next actor that has not been given, or null when there is none.
    Actor* next() {
        if (last_) {
            if (index_ < actors_.size() && actors_[index_] == last_) {
                ++index_;
            } else {
                // The actor itself, or one before it, left the list: look again from the start.
                if (!shifted_) given_.insert(order_.begin(), order_.end());
                shifted_ = true;
                index_ = 0;
            }
        }
        while (index_ < actors_.size() && shifted_ && given_.contains(actors_[index_])) ++index_;
        if (index_ >= actors_.size()) return nullptr;

        last_ = actors_[index_];
        if (shifted_) {
            given_.insert(last_);
        } else {
            order_.push_back(last_);
        }
        return last_;
    }

private:
    const std::vector<Actor*>& actors_;
    std::size_t index_ = 0;  ///< Where the last actor given stood.
    Actor* last_ = nullptr;
    /// While the list keeps its order under the walk, those given are the ones before `index_`, and they are only
    /// noted down; once it changes, they are looked up.
    std::vector<const Actor*> order_;
    std::unordered_set<const Actor*> given_;
    bool shifted_ = false;
};

/// Calls `step` for each actor of a list that its own steps may shorten or lengthen, once for each that is still there
/// when its turn comes. Stops, and gives true, as soon as a step gives true.
template <class Actor, class Step>
bool walkUntil(const std::vector<Actor*>& actors, Step step) {
    ActorWalk<Actor> walk(actors);
    while (Actor* actor = walk.next()) {
        if (step(*actor)) return true;
    }
    return false;
}

}  // namespace velor
