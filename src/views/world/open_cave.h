#pragma once

#include "views/world_popup.h"

namespace velor {

class ListApp;
enum class WalletCode : int;

/// The gold exchange: money buys packs of gold of a random size, and one pack is free every half hour.
class OpenCave : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::GoldExchange;

    explicit OpenCave(ActionDelegate& owner);

private:
    struct Offer;
    struct OfferLayout;

    Button& addOffer(const OfferLayout& layout, Text caption, int price, Callback pressed);
    /// Until the free pack is due; 0 when it is.
    int secondsToWait() const;
    void showCountdown();
    void updateSecond();
    void buyOne();
    void receiveBuySilver(const Offer& offer);
    /// Takes the price, or starts the wait for the next free pack. False, with nothing taken, when it cannot.
    bool payFor(const Offer& offer);
    /// Lists one pack that was bought.
    void openGold(int amount, Color color);

    static const Offer kFreePack;
    static const Offer kOnePack;
    static const Offer kTenPacks;
    static const OfferLayout kOneLayout;
    static const OfferLayout kTenLayout;

    Button* buyOne_ = nullptr;
    Button* buyTen_ = nullptr;
    Label* countdown_ = nullptr;
    ListApp* results_ = nullptr;
};

}  // namespace velor
