#pragma once

#include <array>

#include "core/ids/heroes.h"
#include "views/world_popup.h"

namespace velor {

class RuneClass;
class StatList;

/// The pet's stats, above the four attributes that its potential goes to. It covers the pet window, whose child it is.
class PetViewInfo : public WorldPopup {
public:
    PetViewInfo(ActionDelegate& owner, ItemPtr pet);

    void updateView() override;

private:
    struct Attribute {
        MenuItem* button = nullptr;
        RuneClass* bar = nullptr;
        Label* total = nullptr;
    };

    void addIdentity();
    void addStats();
    Attribute addAttribute(int index);
    void updateTiemnang(int index);

    ItemPtr pet_;
    StatList* list_;
    std::array<Attribute, attribute::kCount> attributes_;
    Label* freePoints_;
};

}  // namespace velor
