#pragma once

namespace velor {

class World;

/// Brings the worn companion and the worn pet onto the map as allies ("đồng hành"), and again after they have fallen.
class Companions {
public:
    explicit Companions(World& world) : world_(world) {}

    /// For a new map: they come within a second, or never.
    void reset();

    // Once a second
    void addDonghanhSudo();   ///< The companion.
    void addDonghanhTrung();  ///< The pet.

private:
    World& world_;
    int companionCountdown_ = 0;  ///< Seconds until the next try.
    int petCountdown_ = 0;
    int petUid_ = 0;
};

}  // namespace velor
