#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace velor {

/// Goes through a list of actors that may change under it: each actor that is still listed when its turn comes is given
/// once, whatever was removed before it or added after it. An actor that left and came back is not given again.
template <class Actor>
class ActorWalk {
public:
    explicit ActorWalk(const std::vector<Actor*>& actors) : actors_(actors) { given_.reserve(actors.size()); }

    /// The next actor that has not been given, or null when there is none.
    Actor* next() {
        if (last_) {
            const bool inPlace = index_ < actors_.size() && actors_[index_] == last_;
            // Where the actor itself, or one before it, left the list, look again from the start.
            index_ = inPlace ? index_ + 1 : 0;
            shifted_ = shifted_ || !inPlace;
        }
        while (shifted_ && index_ < actors_.size() && std::ranges::find(given_, actors_[index_]) != given_.end()) {
            ++index_;
        }
        if (index_ >= actors_.size()) return nullptr;
        last_ = actors_[index_];
        given_.push_back(last_);
        return last_;
    }

private:
    const std::vector<Actor*>& actors_;
    std::size_t index_ = 0;  ///< Where the last actor given stood.
    Actor* last_ = nullptr;
    std::vector<const Actor*> given_;
    /// Whether the list has changed under the walk. Until it does, those given are the ones before `index_`, and
    /// nobody needs to look them up.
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
