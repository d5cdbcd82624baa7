#pragma once

#include <array>

#include "core/ids/heroes.h"
#include "core/napthe_delegate.h"
#include "views/world_popup.h"

namespace velor {

class AppObject;
class RuneClass;
class StatList;
struct HeroObjectOpen;

/// The hero's level, attributes and stats; the way to spend potential, to be reborn, and to the meridians.
class HeroView : public WorldPopup, private NaptheDelegate {
public:
    static constexpr WindowTag kTag = WindowTag::Hero;

    explicit HeroView(ActionDelegate& owner);

    /// Spends one of the last few potential points ("tiềm năng") on that attribute, or else asks how many.
    void openTiemnang(int code);
    void openReset();
    void updateView() override;
    void removePop() override { CancelNap(); }

private:
    struct AttributeRow {
        AppObject* row = nullptr;
        Label* total = nullptr;
    };
    struct LevelRow {
        Label* level = nullptr;
        RuneClass* bar = nullptr;
        Label* progress = nullptr;
    };

    void OkNap(int code, int value) override;
    void OpenMess(std::string_view message) override;
    void CancelNap() override;

    void setHeroInfoView();
    void addPortraitRow(const HeroObjectOpen& heroClass);
    void addLevelRow();
    /// The level and its experience, which may grow while the window is open.
    void showLevel();
    void addResetRow();
    void addPotentialRow();
    void addAttributeRow(int index);
    void addAttributesWithTheirStats();
    void addOtherStats();

    void updateTiemnang(int code, int amount);
    template <class Window, class... Arguments>
    void openPopup(Arguments... arguments);

    StatList* list_;
    Label* freePoints_ = nullptr;  ///< Null while the list has no rows.
    LevelRow level_;
    std::array<AttributeRow, attribute::kCount> attributes_;
    Watch<Popup> popup_;
};

}  // namespace velor
