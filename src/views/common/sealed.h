#pragma once

#include <utility>

#include "core/check_value.h"

namespace velor {

/// A window's own state under a check value, so that an edit made from outside the game shows. `State` names its
/// fields in `void addTo(Digest&) const`. Ask `holds()` before acting on it:
///
///     if (!draw_.holds()) return;
///     draw_.edit()->tick(random);
///     show(draw_->digits);
template <class State>
class Sealed {
public:
    /// Write access; the state is sealed again when it ends.
    class Editor {
    public:
        explicit Editor(Sealed& sealed) : sealed_(sealed) {}
        ~Editor() { sealed_.check_ = sealed_.digest(); }
        Editor(const Editor&) = delete;
        Editor& operator=(const Editor&) = delete;

        State& operator*() const { return sealed_.state_; }
        State* operator->() const { return &sealed_.state_; }

    private:
        Sealed& sealed_;
    };

    Sealed() : Sealed(State{}) {}
    explicit Sealed(State state, CheckValue salt = 0) : state_(std::move(state)), salt_(salt), check_(digest()) {}

    bool holds() const { return check_ == digest(); }
    const State& operator*() const { return state_; }
    const State* operator->() const { return &state_; }
    Editor edit() { return Editor(*this); }

private:
    CheckValue digest() const {
        Digest digest(salt_);
        state_.addTo(digest);
        return digest.value();
    }

    State state_;
    CheckValue salt_;
    CheckValue check_;
};

}  // namespace velor
