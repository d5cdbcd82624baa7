// The server's replies that are meant for the world screen.
#pragma once

namespace velor {

class city;
struct ReceiveObject;

class WorldReplies {
public:
    explicit WorldReplies(city& scene) : scene_(scene) {}

    /// An online gift code.
    void checkGift(const ReceiveObject& reply);
    /// A leaderboard page.
    void getRankByType(const ReceiveObject& reply);
    /// The server's clock.
    void checkTimeServer(const ReceiveObject& reply);
    /// The daily attendance.
    void updateGifttime(const ReceiveObject& reply);

private:
    /// The two clocks at one moment, in seconds.
    struct ClockReading {
        int server = 0;
        int device = 0;
    };

    city& scene_;
    ClockReading serverTimeBase_;  ///< All zero until the first reply.
};

}  // namespace velor
