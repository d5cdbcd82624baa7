#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "core/guards.h"
#include "core/ids/screens.h"
#include "core/ids/wallet.h"
#include "core/records/item_object.h"

namespace velor {

class Audio;
class Bridge;
class Clock;
class Files;
class Random;
class SaveGame;
class Settings;
enum class Text : int;
struct CharObject;
struct ItemObjectOpen;
struct SkillObject;

/// What the root controller does for every screen. "The character" is PlayerClass::currentChar.
class GameplayDelegate {
public:
    // The outside world

    virtual Random& random() = 0;
    virtual Clock& clock() = 0;
    virtual Files& files() = 0;
    virtual const Settings& settings() = 0;
    virtual Audio& audio() = 0;
    virtual Bridge& bridge() = 0;

    // Screens, texts and sounds

    /// Makes `type` the current screen and builds it. The screen that leaves then removes itself.
    virtual void addModel(ScreenType type) = 0;
    virtual void removeModel(ScreenType type) = 0;
    void switchModel(ScreenType from, ScreenType to) {
        addModel(to);
        removeModel(from);
    }

    /// Empty for an id outside the table. The reference lasts until the language changes.
    virtual const std::string& getText(int id) const = 0;
    const std::string& getText(Text id) const { return getText(static_cast<int>(id)); }

    /// A point of the window in design points.
    virtual glm::vec2 getPointScale(glm::vec2 windowPoint) const = 0;
    /// Plays the effect, if effects are on.
    virtual void openSound(std::string_view path) = 0;
    /// Shows a toast for five seconds, in place of the last one.
    virtual void openMessage(std::string_view message) = 0;
    void openMessage(Text id) { openMessage(getText(id)); }

    // Items and the bag

    /// Makes, seals and bags an item. Null when the definition is missing or edited, or the bag has no room.
    virtual ItemPtr newItem(int itemId, ItemRequest request) = 0;
    ItemPtr newItem(int itemId, int count = 1) { return newItem(itemId, ItemRequest{.count = count}); }
    /// Draws the item's `idrd` again, up to `tries` times, while one of `others` has it; then re-seals the item.
    virtual void updateIdrd(int tries, ItemObject& item, const ItemList& others) = 0;
    /// Takes or frees the bag cells under the item.
    virtual void updateBox(const ItemObject& item, bool occupy) = 0;
    /// Whether such an item fits with its top-left corner on `cell`.
    virtual bool checkBox(int cell, const ItemObjectOpen& definition) const = 0;
    /// The first cell where such an item fits, or bag::kNoRoom.
    virtual int getBox(const ItemObjectOpen& definition) const = 0;

    // Stats, experience and achievements

    /// Recomputes the hero's totals; with `rebuildSkills` also the skill lists and the skills that items grant.
    virtual void updateHeroUpc(bool rebuildSkills) = 0;
    virtual void updatePetUpc() = 0;

    /// The experience that completes `level`; -1 for a wrong guard.
    virtual int getExp(int level, int guard) const = 0;
    int getExp(int level) const { return getExp(level, guard::exp(level)); }
    /// The experience that a book gives at `level`; -1 for a wrong guard.
    virtual int getExpBook(int level, int count, int guard) const = 0;
    int getExpBook(int level) const { return getExpBook(level, 1, guard::expBook(level, 1)); }
    /// 0 when `requirement` is that of `level`; otherwise voids the character's seal and gives -1.
    virtual int x9e(CharObject& character, int level, int requirement, int guard) = 0;
    bool checkLevel(CharObject& character, int level, int requirement) {
        return x9e(character, level, requirement, guard::level(level, requirement)) == 0;
    }

    /// Completes an achievement, once. Gives its id when this call did so, else 0.
    virtual int checkArchi(int id, bool show, bool save) = 0;

    // The wallet

    /// The guarded change of a currency. It keeps the guard sums in step, and a sealed character sealed. It does not
    /// test for sufficient funds. A refusal changes nothing and leaves the world for the title screen.
    virtual bool x7m21g42(WalletKind kind, int amount, int guard, WalletCode code) = 0;
    bool changeWallet(WalletKind kind, int amount, WalletCode code) {
        return x7m21g42(kind, amount, guard::wallet(kind, amount, code), code);
    }
    bool earn(WalletKind kind, int amount) { return changeWallet(kind, amount, WalletCode::Gain); }
    bool pay(WalletKind kind, int price) { return changeWallet(kind, -price, WalletCode::Loss); }

    // The seals of the character and of what it owns; save/check_values.h has the single values.

    virtual bool isCharacterSealed() const = 0;
    /// Brings the character's guard sums and both check values up to date.
    virtual void resealCharacter() = 0;
    virtual bool isSealed(const ItemObject& item) const = 0;
    virtual void reseal(ItemObject& item) const = 0;
    virtual bool isSealed(const SkillObject& skill) const = 0;
    virtual void reseal(SkillObject& skill) const = 0;

    // Saving

    /// Raises the save counter, re-seals and writes all of the character's files as one. Nothing happens while no
    /// character is in play; one whose seal is broken is written as it is.
    virtual void saveAll() = 0;
    virtual void saveIni() = 0;
    virtual void saveConfig() = 0;
    /// The characters file.
    virtual void saveData() = 0;
    virtual void saveItemOpen() = 0;
    virtual void saveSkillOpen() = 0;
    virtual void saveArchiOpen() = 0;
    virtual void saveQuestOpen() = 0;
    /// Everything else about the saved game: reading it, the chests, and several writes as one (save/save_game.h).
    virtual SaveGame& saves() = 0;

protected:
    ~GameplayDelegate() = default;
};

}  // namespace velor
