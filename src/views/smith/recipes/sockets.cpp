// Punching sockets, setting jewels in them and taking those out.
#include "rules/bonuses/sockets.h"

#include "core/ids/properties.h"
#include "views/inventory/joining.h"
#include "views/smith/recipes/families.h"

namespace velor {
namespace {

using namespace item;

constexpr int kSockets = Quote::kSockets;
constexpr int kNoSocket = 0;

constexpr int lineOfSocket(int socket) {
    return kFirstSocketLine + socket - 1;
}

int socketCode(const ItemObject& item, int socket) {
    return item.lineCode(lineOfSocket(socket));
}

int countSockets(const ItemObject& item, int code) {
    return static_cast<int>(std::ranges::count(item.lines.end() - kSockets, item.lines.end(), code, &OptionLine::code));
}

bool hasSockets(const ItemObject& item) {
    return countSockets(item, kNoSocket) < kSockets;
}

ItemObject withOpenSocket(const ItemObject& item, int socket) {
    return withLine(item, lineOfSocket(socket), {prop::kOpenSocket, 0});
}

/// The jewels' recipes, with how they ask for the gear.
class SocketWork : public Recipe {
public:
    using Recipe::Recipe;

protected:
    std::string needsSockets() const { return inLanguage("Cần trang bị có lỗ khảm", "Needs gear with sockets"); }
    std::string needsJewel() const { return inLanguage("Cần trang bị đã khảm ngọc", "Needs gear with a jewel set"); }
};

class SetSocketJewel : public SocketWork {
public:
    using SocketWork::SocketWork;

    std::string title() const override { return inLanguage("Khảm ngọc vào lỗ", "Set a socket jewel"); }
    std::string caption() const override { return text(Text::Inlay); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        return piece.kind() == ItemKind::Jewel || isJewel(piece) || (isMain(piece) && !main && hasSockets(piece.item));
    }
    bool isMain(const Piece& piece) const override { return isEquipment(piece.kind()); }
    Quote askForMain() const override { return Quote::refusal(needsSockets()); }

    Quote check(const Anvil& anvil) const override {
        constexpr int kCost = 1'000'000;
        const ItemObject& item = anvil.main->item;
        if (!hasSockets(item)) return askForMain();
        if (countSockets(item, prop::kOpenSocket) == 0) {
            return Quote::refusal(inLanguage("Mọi lỗ khảm đã có ngọc", "Every socket already holds a jewel"));
        }
        const Piece* jewel = anvil.lastWhere(isJewel);
        if (const auto why = jewel ? whyNot(*jewel, item) : std::nullopt) return Quote::refusal(*why);

        Quote quote = Quote::offer(title(), kCertain, kCost,
                                   {need(anvil, kForgeStone), need(anvil, kCraftStone),
                                    need(text(Text::SocketJewel), anvil.countWhere(isJewel), 1)});
        if (quote.isMet()) {
            quote.note = QuoteRow::met(say(inLanguage("Khảm vào lỗ %d", "Set it in socket %d"), socketOf(*jewel)));
        }
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        const Piece& jewel = *anvil.lastWhere(isJewel);
        const int socket = socketOf(jewel);
        return Handiwork::changedTo(withLine(anvil.main->item, lineOfSocket(socket), jewel.item.line(1)),
                                    say(inLanguage("Đã khảm ngọc vào lỗ %d", "The jewel is set in socket %d"), socket));
    }

private:
    static bool isJewel(const Piece& piece) { return piece.kind() == ItemKind::SocketJewel; }
    static int socketOf(const Piece& jewel) { return jewel.item.lineValue(kSocketNumberLine); }

    std::optional<std::string> whyNot(const Piece& jewel, const ItemObject& item) const {
        const int socket = socketOf(jewel);
        const int code = jewel.item.lineCode(1);
        if (!isBetween(socket, 1, kSockets)) return text(Text::ItemDoesNotFit);
        if (socketCode(item, socket) != prop::kOpenSocket)
            return say(inLanguage("Lỗ khảm %d đã có ngọc", "Socket %d already holds a jewel"), socket);
        if (code != 0 && countSockets(item, code) > 0) {
            return inLanguage("Trang bị đã có ngọc loại này", "The gear already holds a jewel of this kind");
        }
        return std::nullopt;
    }
};

/// The jewel is destroyed.
class RemoveSocketJewel : public SocketWork {
public:
    using SocketWork::SocketWork;

    std::string title() const override { return inLanguage("Gỡ ngọc khảm", "Remove a socket jewel"); }
    std::string caption() const override { return inLanguage("Gỡ", "Remove"); }
    bool accepts(const Piece& piece, const Piece* main) const override { return isMain(piece) && !main; }
    bool isMain(const Piece& piece) const override { return isEquipment(piece.kind()); }
    Quote askForMain() const override { return Quote::refusal(needsJewel()); }

    Quote check(const Anvil& anvil) const override {
        constexpr int kCost = 100'000;
        const ItemObject& item = anvil.main->item;
        if (countSockets(item, prop::kOpenSocket) == kSockets) {
            return Quote::refusal(needsJewel());
        }
        if (!hasSockets(item)) return Quote::refusal(needsSockets());

        const int chosen = anvil.selectedLine;
        const bool holdsJewel =
            isBetween(chosen, 1, kSockets) && !isOneOf(socketCode(item, chosen), kNoSocket, prop::kOpenSocket);
        Quote quote = holdsJewel
                          ? Quote::offer(say(inLanguage("Gỡ ngọc ở lỗ %d", "Remove the jewel of socket %d"), chosen),
                                         kCertain, kCost)
                          : Quote::refusal(inLanguage("Chọn một lỗ có ngọc", "Choose a socket that holds a jewel"));
        for (int socket = 1; socket <= kSockets; ++socket) quote.sockets[socket - 1] = socketCode(item, socket);
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        return Handiwork::changedTo(
            withOpenSocket(anvil.main->item, anvil.selectedLine),
            say(inLanguage("Đã gỡ ngọc ở lỗ %d", "The jewel of socket %d is removed"), anvil.selectedLine));
    }
};

/// Each socket takes one drill more than the last, at worse odds.
class PunchSocket : public Recipe {
public:
    struct Terms {
        int itemA;
        int itemB;
        Text what;
        int grade;
        const char* vietnameseWork;  ///< Of the socket's number.
        const char* englishWork;
    };

    PunchSocket(const Tools& tools, const Terms& terms) : Recipe(tools), terms_(terms) {}

    std::string title() const override {
        return say(inLanguage("Đục lỗ khảm: %s %d", "Punch a socket: %s %d"), terms_.what, terms_.grade);
    }
    std::string caption() const override { return inLanguage("Đục lỗ", "Punch"); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        return (isMain(piece) && !main) || piece.is(kForgeStone, kWingFeather, kDrill);
    }
    bool isMain(const Piece& piece) const override { return piece.is(terms_.itemA, terms_.itemB); }
    Quote askForMain() const override { return Quote::refusal(words(Text::Requires, terms_.what, terms_.grade)); }

    Quote check(const Anvil& anvil) const override {
        constexpr int kChances[kSockets]{90, 75, 60, 45, 30};
        constexpr int kCost = 20'000'000;
        const int socket = nextSocket(anvil.main->item);
        if (socket > kSockets) return Quote::refusal(atMaximum(anvil.main->name()));

        Quote quote = Quote::offer(anvil.main->name(), kChances[socket - 1], kCost,
                                   {need(anvil, kDrill, socket), need(anvil, kWingFeather), need(anvil, kForgeStone)});
        if (quote.isMet()) quote.note = QuoteRow::met(workOn(socket));
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        const int socket = nextSocket(anvil.main->item);
        return Handiwork::changedTo(withOpenSocket(anvil.main->item, socket), succeeded(workOn(socket)));
    }

    Handiwork fail(const Anvil& anvil, const Quote&) const override {
        return Handiwork::unchanged(failed(workOn(nextSocket(anvil.main->item))));
    }

private:
    /// One past the last when all are there.
    static int nextSocket(const ItemObject& item) {
        int socket = 1;
        while (socket <= kSockets && socketCode(item, socket) != kNoSocket) ++socket;
        return socket;
    }

    std::string workOn(int socket) const { return say(inLanguage(terms_.vietnameseWork, terms_.englishWork), socket); }

    Terms terms_;
};

constexpr PunchSocket::Terms kWingPunch{
    kWings3A, kWings3B, Text::Wings, 3, "Đục lỗ khảm %d trên cánh 3", "Punching socket %d in wings 3"};
constexpr PunchSocket::Terms kShieldPunch{
    kCraftedShield,        kCraftedPhysicalShield,          Text::Shield,
    item_level::kSocketed, "Đục lỗ khảm %d trên khiên 300", "Punching socket %d in shield 300"};

}  // namespace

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
