#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/definitions/item_object_open.h"
#include "core/ids/items.h"
#include "core/ids/smith_modes.h"
#include "core/ids/texts.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "rules/dice.h"
#include "views/smith/quote.h"

namespace velor {

struct PlayerClass;

/// An item with its definition.
struct Piece {
    const ItemObject& item;
    const ItemObjectOpen& definition;

    int id() const { return definition.id; }
    ItemKind kind() const { return definition.kind; }
    const std::string& name() const { return definition.name; }
    int upgradeLevel() const { return item.upgradeLevel; }
    bool isSetPiece() const { return definition.setId > 0; }
    template <class... Ids>
    bool is(Ids... ids) const {
        return isOneOf(id(), ids...);
    }
};

/// What lies on the smith's panel, as a recipe sees it. It is a view: it lasts for one question.
struct Anvil {
    std::vector<Piece> pieces{};  ///< In the order of the bag's list, the main item among them.
    const Piece* main = nullptr;
    int selectedLine = 0;  ///< The socket that the player has chosen, from 1.

    /// Records, not the units in their stacks.
    int count(int itemId) const;
    bool has(int itemId) const { return count(itemId) > 0; }
    template <class Test>
    int countWhere(Test test) const {
        return static_cast<int>(std::ranges::count_if(pieces, test));
    }

    // These give null when there is none.

    const ItemObject* first(int itemId) const;
    const ItemObject* last(int itemId) const;
    template <class Test>
    const Piece* lastWhere(Test test) const {
        const auto piece = std::find_if(pieces.rbegin(), pieces.rend(), test);
        return piece == pieces.rend() ? nullptr : &*piece;
    }
};

/// One mode of the smith. It only answers: `Smithy` asks it, and the window carries the answers out. To add one, name
/// its mode, derive a class in `recipes/`, and give it a line in its file's factory.
class Recipe {
public:
    /// What every recipe works with.
    struct Tools {
        PlayerClass& player;
        Random& random;
    };

    explicit Recipe(const Tools& tools) : player_(tools.player), dice_(tools.random) {}
    virtual ~Recipe() = default;

    virtual std::string title() const = 0;
    /// Of the button.
    virtual std::string caption() const = 0;

    virtual bool takesStacks() const { return false; }
    /// Whether the piece may join the panel. `main` is the main item that lies there already, or null.
    virtual bool accepts(const Piece& piece, const Piece* main) const = 0;
    /// Whether the work could be done on that piece.
    virtual bool isMain(const Piece& piece) const = 0;
    /// Otherwise the last of several such pieces is the main item.
    virtual bool prefersFirst() const { return false; }

    /// What the window asks for while there is no main item.
    virtual Quote askForMain() const = 0;
    /// From here on the anvil has a main item.
    virtual Quote check(const Anvil& anvil) const = 0;
    /// From here on the quote is met.
    virtual Handiwork succeed(const Anvil& anvil, const Quote& quote) const = 0;
    /// Work that is certain needs none of its own.
    virtual Handiwork fail(const Anvil& anvil, const Quote& quote) const;

protected:
    const PlayerClass& player() const { return player_; }
    const Dice& dice() const { return dice_; }

    /// A new item that lies nowhere yet. Null when its definition is missing or edited.
    ItemPtr make(int itemId, ItemRequest request = {}) const;

    // Wording. An argument may be a `Text`, a string or a number.

    template <class... Parts>
    std::string say(std::string_view format, const Parts&... parts) const {
        return formatText(format, spelled(parts)...);
    }
    /// The parts, with blanks between them.
    template <class First, class... Parts>
    std::string words(const First& first, const Parts&... parts) const {
        return (say("%s", first) + ... + say(" %s", parts));
    }
    const std::string& text(Text id) const;
    const char* inLanguage(const char* vietnamese, const char* english) const;
    std::string_view nameOf(int itemId) const;

    /// "Forge Stone 2/3", met from `needed` on.
    QuoteRow need(const Anvil& anvil, int itemId, int needed = 1) const;
    QuoteRow need(std::string_view what, int present, int needed) const;
    /// Met by neither fewer nor more.
    QuoteRow needExactly(std::string_view what, int present, int needed) const;
    /// "failed: Receive +5": the note on a failure that lowers the main item, or what is named, to that level.
    std::string fallsTo(int level) const;
    std::string fallsTo(std::string_view what, int level) const;
    /// "failed: Lose ...": the note on a failure that uses up what is named.
    std::string losing(std::string_view what) const;
    std::string losing(std::string_view first, std::string_view second) const;
    /// The toasts that end a piece of work, named by what was being done.
    std::string succeeded(std::string_view work) const { return words(work, Text::Succeeded); }
    std::string failed(std::string_view work) const { return words(work, Text::Failed); }
    /// The refusal for what cannot go further.
    std::string atMaximum(std::string_view what) const { return words(what, Text::AtMaximum); }

private:
    const std::string& spelled(Text id) const { return text(id); }
    template <class Part>
    const Part& spelled(const Part& part) const {
        return part;
    }

    PlayerClass& player_;
    Dice dice_;
};

using RecipePtr = std::unique_ptr<const Recipe>;

/// Null for a number that is no mode.
RecipePtr makeRecipe(SmithMode mode, const Recipe::Tools& tools);

}  // namespace velor
