// Punching sockets, setting jewels in them and taking those out.
#include "rules/bonuses/sockets.h"

#include "core/ids/properties.h"
#include "views/inventory/joining.h"
#include "views/smith/recipes/families.h"

namespace velor {
namespace {

using namespace item;

// Handles the sockets of an item, which are stored as ordinary option lines. A socket line is in
// one of three states, told apart by its code: kNoSocket when nothing is punched,
// prop::kOpenSocket when it is punched and empty, and any other code when a jewel sits in it.
// PunchSocket leads from the first state to the second, SetSocketJewel from the second to the
// third, and RemoveSocketJewel back to the second. Sockets are numbered from 1 and reach their
// line through lineOfSocket. In all three recipes succeed relies on the tests made in check.
constexpr int kSockets = Quote::kSockets;
constexpr int kNoSocket = 0;

// Socket 1 lies on kFirstSocketLine itself, hence the minus 1. The socket must be within 1 to
// kSockets; nothing here tests it.
constexpr int lineOfSocket(int socket) {
    return kFirstSocketLine + socket - 1;
}

int socketCode(const ItemObject& item, int socket) {
    return item.lineCode(lineOfSocket(socket));
}

// Counts over the last kSockets lines of the item, while socketCode goes through kFirstSocketLine.
// Both must mean the same lines, so the sockets have to stay at the end of the array.
int countSockets(const ItemObject& item, int code) {
    return static_cast<int>(std::ranges::count(item.lines.end() - kSockets, item.lines.end(), code, &OptionLine::code));
}

// True as soon as one socket is punched, whether it is open or holds a jewel.
bool hasSockets(const ItemObject& item) {
    return countSockets(item, kNoSocket) < kSockets;
}

// Overwrites whatever the line held, so it serves both to punch a new socket and to empty one that
// holds a jewel.
ItemObject withOpenSocket(const ItemObject& item, int socket) {
    return withLine(item, lineOfSocket(socket), {prop::kOpenSocket, 0});
}

class SetSocketJewel : public Recipe {
public:
    using Recipe::Recipe;

    std::string title() const override { return words(Text::Inlay, Text::Socket); }
    std::string caption() const override { return text(Text::Inlay); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        // Materials and socket jewels may be placed at any time. The main piece needs an empty
        // main place and at least one punched socket.
        return piece.kind() == ItemKind::Jewel || isJewel(piece) || (isMain(piece) && !main && hasSockets(piece.item));
    }
    bool isMain(const Piece& piece) const override { return isEquipment(piece.kind()); }
    Quote askForMain() const override { return Quote::refusal(words(Text::Requires, Text::Item, Text::Socket)); }

    Quote check(const Anvil& anvil) const override {
        constexpr int kCost = 1'000'000;
        const ItemObject& item = anvil.main->item;
        if (!hasSockets(item)) return askForMain();
        // Sockets exist but none is open, so there is no room for another jewel.
        if (countSockets(item, prop::kOpenSocket) == 0) return Quote::refusal(words(title(), Text::Completed));
        const Piece* jewel = anvil.lastWhere(isJewel);
        // A missing jewel is no refusal. The code goes on to the offer, where the jewel appears
        // among the materials still needed.
        if (const auto why = jewel ? whyNot(*jewel, item) : std::nullopt) return Quote::refusal(*why);

        Quote quote = Quote::offer(title(), kCertain, kCost,
                                   {need(anvil, kForgeStone), need(anvil, kCraftStone),
                                    need(text(Text::SocketJewel), anvil.countWhere(isJewel), 1)});
        // Also guards the pointer: jewel may be null here, and a met quote implies that one was
        // counted.
        if (quote.isMet()) {
            quote.note =
                QuoteRow::met(say(inLanguage("Khảm socket dòng %d", "Mosaic socket line %d"), socketOf(*jewel)));
        }
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        const Piece& jewel = *anvil.lastWhere(isJewel);
        return Handiwork::changedTo(withLine(anvil.main->item, lineOfSocket(socketOf(jewel)), jewel.item.line(1)),
                                    succeeded(title()));
    }

private:
    static bool isJewel(const Piece& piece) { return piece.kind() == ItemKind::SocketJewel; }
    // A jewel carries its own socket number as the value of one of its lines, so the player does
    // not choose the socket.
    static int socketOf(const Piece& jewel) { return jewel.item.lineValue(kSocketNumberLine); }

    std::optional<std::string> whyNot(const Piece& jewel, const ItemObject& item) const {
        const int socket = socketOf(jewel);
        const int code = jewel.item.lineCode(1);
        // Has to come before socketCode, which turns the number into a line without testing it.
        if (!isBetween(socket, 1, kSockets)) return text(Text::ItemDoesNotFit);
        // Anything but an open socket is refused, which covers both a socket that holds a jewel
        // and one that was never punched.
        if (socketCode(item, socket) != prop::kOpenSocket) return words(Text::Socket, socket, Text::AlreadyInlaid);
        // One item may not hold the same code in two sockets. Code 0 is left out because it equals
        // kNoSocket and would match the lines that are not punched yet.
        if (code != 0 && countSockets(item, code) > 0) return words(Text::Attribute, Text::AlreadyInlaid);
        return std::nullopt;
    }
};

/// The jewel is destroyed.
class RemoveSocketJewel : public Recipe {
public:
    using Recipe::Recipe;

    std::string title() const override { return words(Text::Cancel, Text::Socket); }
    std::string caption() const override { return text(Text::Cancel); }
    bool accepts(const Piece& piece, const Piece* main) const override { return isMain(piece) && !main; }
    bool isMain(const Piece& piece) const override { return isEquipment(piece.kind()); }
    Quote askForMain() const override { return Quote::refusal(words(Text::Requires, Text::Item, Text::AlreadyInlaid)); }

    Quote check(const Anvil& anvil) const override {
        constexpr int kCost = 100'000;
        const ItemObject& item = anvil.main->item;
        // All sockets are open, so there is no jewel to take out. An item with some open and some
        // unpunched sockets passes this test and the next, and is then refused for whichever
        // socket is chosen.
        if (countSockets(item, prop::kOpenSocket) == kSockets) {
            return Quote::refusal(words(Text::Requires, Text::Socket, Text::AlreadyInlaid));
        }
        if (!hasSockets(item)) return Quote::refusal(words(Text::Requires, Text::Item, Text::Socket));

        const int chosen = anvil.selectedLine;
        // The range test comes first and short-circuits, so a selection outside 1 to kSockets does
        // not reach socketCode.
        const bool holdsJewel =
            isBetween(chosen, 1, kSockets) && !isOneOf(socketCode(item, chosen), kNoSocket, prop::kOpenSocket);
        Quote quote = holdsJewel ? Quote::offer(words(Text::Select, Text::Socket, Text::AlreadyInlaid), kCertain, kCost)
                                 : Quote::refusal(words(Text::Choose, Text::Socket, Text::AlreadyInlaid));
        // The codes are filled in for a refusal too, so the quote lists the sockets while the
        // player has yet to choose one. The array counts from 0, the sockets from 1.
        for (int socket = 1; socket <= kSockets; ++socket) quote.sockets[socket - 1] = socketCode(item, socket);
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        return Handiwork::changedTo(
            withOpenSocket(anvil.main->item, anvil.selectedLine),
            words(Text::Cancel, Text::Inlay, Text::Socket, anvil.selectedLine, Text::Succeeded));
    }

    Handiwork fail(const Anvil&, const Quote&) const override {
        return Handiwork::unchanged(words(Text::Cancel, Text::Inlay, Text::Socket, Text::Failed));
    }
};

// The same text in both languages. The two must take the same format arguments in the same order,
// since spelled picks one of them and the caller passes the arguments blindly.
struct Wording {
    const char* vietnamese;
    const char* english;
};

/// Each socket takes one drill more than the last, at worse odds.
class PunchSocket : public Recipe {
public:
    // What sets one kind of punching apart from another. The two ids decide which items are taken;
    // what and grade only word the title and the prompt.
    struct Terms {
        int itemA;
        int itemB;
        Text what;
        int grade;
        /// Vietnamese, then English: of the socket's number, then of that and the outcome; of the outcome alone.
        Wording note;
        // Takes the socket number and then the outcome, as %d and %s.
        Wording success;
        Wording failure;
    };

    PunchSocket(const Tools& tools, const Terms& terms) : Recipe(tools), terms_(terms) {}

    std::string title() const override {
        return words(inLanguage("Đục lỗ Socket", "Socket hole punch"), terms_.what, terms_.grade);
    }
    std::string caption() const override { return inLanguage("Đục lỗ", "Punch"); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        return (isMain(piece) && !main) || piece.is(kForgeStone, kWingFeather, kDrill);
    }
    bool isMain(const Piece& piece) const override { return piece.is(terms_.itemA, terms_.itemB); }
    Quote askForMain() const override { return Quote::refusal(words(Text::Requires, terms_.what, terms_.grade)); }

    Quote check(const Anvil& anvil) const override {
        // Indexed by socket - 1. The third socket, for example, has a chance of 60 and takes 3
        // drills.
        constexpr int kChances[kSockets]{90, 75, 60, 45, 30};
        constexpr int kCost = 20'000'000;
        const int socket = nextSocket(anvil.main->item);
        // Must come before kChances is read: with all sockets punched, nextSocket gives kSockets +
        // 1, which would index past the end.
        if (socket > kSockets) return Quote::refusal(atMaximum(anvil.main->name()));

        Quote quote = Quote::offer(anvil.main->name(), kChances[socket - 1], kCost,
                                   {need(anvil, kDrill, socket), need(anvil, kWingFeather), need(anvil, kForgeStone)});
        if (quote.isMet()) quote.note = QuoteRow::met(say(spelled(terms_.note), socket));
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        // Worked out again from the same item, so it is the socket that check priced.
        const int socket = nextSocket(anvil.main->item);
        return Handiwork::changedTo(withOpenSocket(anvil.main->item, socket),
                                    say(spelled(terms_.success), socket, Text::Succeeded));
    }

    Handiwork fail(const Anvil&, const Quote&) const override {
        return Handiwork::unchanged(say(spelled(terms_.failure), Text::Failed));
    }

private:
    /// One past the last when all are there.
    static int nextSocket(const ItemObject& item) {
        // Stops at the first unpunched line. Open sockets and those with a jewel are both passed
        // over.
        int socket = 1;
        while (socket <= kSockets && socketCode(item, socket) != kNoSocket) ++socket;
        return socket;
    }

    // The result is used as a format string, so the texts in Terms must keep their placeholders.
    const char* spelled(const Wording& wording) const { return inLanguage(wording.vietnamese, wording.english); }

    Terms terms_;
};

constexpr PunchSocket::Terms kWingPunch{
    .itemA = kWings3A,
    .itemB = kWings3B,
    .what = Text::Wings,
    .grade = 3,
    .note = {"Đục lỗ socket cánh 3 dòng %d", "Socket hole punch for wing 3 line %d"},
    .success = {"Đục lỗ socket cánh 3 dòng %d %s", "Socket hole punch for wing 3 line %d %s"},
    .failure = {"Đục lỗ socket cánh 3 %s", "Socket hole punch for wing 3 %s"},
};
// The grade is taken from item_level, but the 300 in the texts is written out, so a change of one
// needs a change of the other.
constexpr PunchSocket::Terms kShieldPunch{
    .itemA = kCraftedShield,
    .itemB = kCraftedPhysicalShield,
    .what = Text::Shield,
    .grade = item_level::kSocketed,
    .note = {"Đục lỗ socket khiên 300 dòng %d", "Socket hole punch for shield 300 line %d"},
    .success = {"Đục lỗ socket khiên 300 dòng %d %s", "Socket hole punch for shield 300 line %d %s"},
    .failure = {"Đục lỗ socket khiên 300 %s", "Socket hole punch for shield 300 %s"},
};

}  // namespace

// Both punching modes share one class and differ only in the terms handed to it. Any other mode
// gives null.
RecipePtr socketRecipe(SmithMode mode, const Recipe::Tools& tools) {
    switch (mode) {
        case SmithMode::SetSocketJewel: return std::make_unique<SetSocketJewel>(tools);
        case SmithMode::RemoveSocketJewel: return std::make_unique<RemoveSocketJewel>(tools);
        case SmithMode::PunchWings: return std::make_unique<PunchSocket>(tools, kWingPunch);
        case SmithMode::PunchShield: return std::make_unique<PunchSocket>(tools, kShieldPunch);
        default: return nullptr;
    }
}

}  // namespace velor
