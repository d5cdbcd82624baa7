#pragma once

#include "views/common/sealed.h"
#include "views/world_popup.h"

namespace velor {

class RuneClass;

/// The twelve meridians ("kinh mạch") as the signs of the zodiac, and the pills that give the energy to raise them.
class KinhmachView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::Meridians;

    explicit KinhmachView(ActionDelegate& owner);

private:
    struct State {
        int selectedSign;  ///< From 1.
        int energyCopy;    ///< The hero's energy, as this window's own changes should have left it.

        void addTo(Digest& digest) const { digest.add(selectedSign, energyCopy); }
    };

    void addSigns();
    void addButtons();
    void addLabels();

    void selectSign(int sign);
    void updateTab();
    /// The energy ("chân khí"), and what the next attempt asks of it.
    void updateChankhi();
    /// The effect ("hiệu quả") of the selected meridian.
    void updateHieuqua();
    void showPills();
    void showMeridianSkill(const Node& button);

    void menuUpCallback();
    void menuUseItemCallback();
    /// Changes the energy, and voids the character's seal if anything else has changed it meanwhile.
    bool changeEnergy(int amount);
    bool takeOnePill(const ItemPtr& stack);

    bool isSound() const;
    int& points() const;
    int tier() const;

    Sealed<State> state_;
    ChoiceGroup signs_;
    Watch<RuneClass> bar_;
    Button* useButton_ = nullptr;
    Button* upgradeButton_ = nullptr;
    Label* pills_ = nullptr;
    Label* energy_ = nullptr;
    Label* effect_ = nullptr;
    Label* completed_ = nullptr;
    Label* cost_ = nullptr;
    Label* chance_ = nullptr;
    Label* progress_ = nullptr;
};

}  // namespace velor
