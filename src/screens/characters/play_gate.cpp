/*
 * Decides whether the current character may be played, running a fixed chain of checks that stops
 * at the first objection. The chain starts with the clock and dates, then verifies the stored
 * record before changing it, counts the play, compares the guards, loads the character's files and
 * tests the seal once more. The checks share the player, the character and the state of the list
 * visit. An objection is returned as the verdict itself, so the caller either shows a dialog, asks
 * the server for dates or enters the world.
 */
#include "screens/characters/play_gate.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "rules/rebirth.h"
#include "rules/skill_points.h"
#include "rules/stats/potential.h"
#include "save/check_values.h"
#include "save/date_window.h"
#include "save/save_game.h"
#include "screens/characters/migrations.h"
#include "screens/characters/slots.h"

namespace velor {
namespace {

/// A device that shows an earlier day has a wrong clock.
constexpr Day kReleaseDay{2022, 10, 1};
constexpr int kDateRefusalKind = -999;

/// In the host's `act` value, or in a character's `cact`, `cno` or `dataVersion`, it bars the character.
constexpr int kBanMark = 4095;
constexpr int kActAfterBan = 77;
constexpr int kActToRecord = 99;

constexpr int kDefaultMerchantTime = 5;
constexpr int kDefaultVideoTime = 20;
constexpr int kSetStamps = 99999;

// A hero with more resets than these is urged to keep a cloud copy, by the plays since the last one.
constexpr int kResetsBeforeFirstCloudSave = 2;
constexpr int kResetsAfterCloudSave = 120;
constexpr int kPlaysWithoutPrompt = 20;
constexpr int kPlaysUntilShutOut = 35;

/// Older characters were not held to the tighter wallet limits.
constexpr int kVersionOfTightLimits = 36030;

// The half keeps the mark of a character whose idrd is 0 apart from the token's starting value of
// 0: it gives 0.5, while idrd 1200 gives 1200.5. Gate and dismissPrompt must both use this
// function, since the two floats are compared for exact equality.
float continueMark(const CharObject& character) {
    return static_cast<float>(character.idrd) + 0.5f;
}

// The upper and lower bounds come first, so unspentPotential works on values within range. A
// negative remainder means that more points were spent than the hero has.
bool isPlausible(const HeroObject& hero) {
    if (hero.level > kMaxHeroLevel || hero.resets > kMostResets || hero.masterTier > kMaxMasterTier) return false;
    if (hero.level < 0 || hero.resets < 0 || std::ranges::min(hero.spentPoints) < 0) return false;
    return unspentPotential(hero) >= 0;
}

/// With no account to vouch for it, a character may hold only what the game can have granted it.
bool isWalletPlausible(const CharObject& c) {
    if (c.boundAccountId != 0) return true;
    // With cc50 at 2 and adsWatched at 10, grantedMoney is 2000 and earnedMoney 2200. The general
    // limit is then 2000 + 8000 = 10000, and the tight one 2200 + 1000 = 3200. The factors are 64
    // bits wide so that large counts can't overflow an int. The smaller of the two sums differs
    // from grantedMoney only when adsWatched is negative.
    const std::int64_t grantedMoney = std::int64_t{1000} * c.cc50;
    const std::int64_t earnedMoney = grantedMoney + std::int64_t{20} * c.adsWatched;
    const bool meetsTightLimits = c.honour <= std::int64_t{5} * c.cc20 + 1000 && c.money <= earnedMoney + 1000;
    return c.money <= std::min(grantedMoney, earnedMoney) + 8000 &&
           c.hero.innerEnergy <= std::int64_t{10} * c.cc30 + 100 &&
           (c.dataVersion < kVersionOfTightLimits || meetsTightLimits);
}

/// One run through the checks. Each gives nothing to let the character go on.
class Gate {
public:
    // The player's currentChar must not be null, because it is dereferenced here. The gate holds
    // references and is meant to live no longer than the call to passGate.
    Gate(GameplayDelegate& game, PlayerClass& player, const ListVisit& visit)
        : game_(game), player_(player), character_(*player.currentChar), visit_(visit) {}

    GateVerdict pass() {
        // The order is part of the logic. checkRecord has to see the seal before checkMarks and
        // countPlay change fields and reseal, or a wrong value would be covered by a fresh one.
        // checkGuards relies on the guards that checkMarks fills in.
        for (const auto check : {&Gate::checkClock, &Gate::checkRecord, &Gate::checkMarks, &Gate::countPlay,
                                 &Gate::checkGuards, &Gate::loadFiles, &Gate::checkStanding}) {
            if (Objection objection = (this->*check)()) return *std::move(objection);
        }
        // Reached when none of the seven checks objected. The class skills and stats come after
        // loadFiles because that step clears and replaces what the player holds.
        player_.playerLoaded = true;
        grantMissingClassSkills(player_);
        game_.updateHeroUpc(true);
        game_.updatePetUpc();
        return Admitted{};
    }

private:
    using Objection = std::optional<GateVerdict>;

    static Objection refusal(int kind, std::string message) {
        return DialogRequest{.type = DialogType::Refusal, .kind = kind, .text = std::move(message)};
    }
    static Objection prompt(std::string message) {
        return DialogRequest{.type = DialogType::AccountPrompt, .kind = 1, .text = std::move(message), .confirm = true};
    }
    Objection refusal(Text reason) const { return refusal(1, game_.getText(reason)); }
    Objection heroRefusal(Text reason) const { return refusal(raw(character_.hero.heroClass), game_.getText(reason)); }

    Objection checkClock() {
        if (!player_.timeTrusted) return heroRefusal(Text::CannotPlayNow);
        if (!isLastDaySealed(player_)) return refusal(Text::InvalidData);
        // The dashes tell this failure apart from the one above, which shows the same text.
        if (!isFirstDaySealed(player_)) return refusal(1, "--" + game_.getText(Text::InvalidData));

        const Day today = Day::of(game_.clock().localNow());
        const bool isInWindow = isInDateWindow(player_, today);
        // Before the server has answered, a missing or unsuitable window leads to a request.
        // Afterwards a dateY of 0 or a day outside the window ends in a refusal, so the list does
        // not keep asking.
        if (!visit_.dateAnswered) {
            if (player_.dateY == 0 || player_.dateY2 == 0 || !isInWindow) return NeedsDateWindow{};
        } else if (player_.dateY == 0) {
            return refusal(kDateRefusalKind,
                           player_.inLanguage("Cần cập nhật phiên bản mới nhất", "Update to the latest version"));
        } else if (!isInWindow) {
            return refusal(kDateRefusalKind,
                           player_.inLanguage("Thời gian thiết bị không hợp lệ.", "The device's time is not valid."));
        }
        if (today < kReleaseDay)
            return prompt(player_.inLanguage("Thời gian thiết bị không phù hợp. Cần chỉnh lại cho đúng thời gian",
                                             "The device's time is wrong. Set it to the right time"));
        return std::nullopt;
    }

    Objection checkRecord() {
        fillMissingCheckValue(character_);
        if (!isSealed(character_)) return refusal(Text::InvalidData);
        if (!isPlausible(character_.hero)) return heroRefusal(Text::InvalidData);
        return std::nullopt;
    }

    Objection checkMarks() {
        if (player_.act == kBanMark || character_.cact == kBanMark) {
            character_.cact = kActAfterBan;
            return heroRefusal(Text::CannotPlayNow);
        }
        if (player_.act == kActToRecord) character_.cact = kActToRecord;

        // Zero counts as not set. The defaults go in before the check values are renewed below.
        if (character_.merchantTime == 0) character_.merchantTime = kDefaultMerchantTime;
        if (character_.videoTime == 0) character_.videoTime = kDefaultVideoTime;
        // Must be read before the next line, which overwrites cno and would wipe out the mark.
        if (character_.cno >= kBanMark) return refusal(Text::CannotPlayNow);
        character_.cno = kSoundCno;
        resealCheckValues(character_);
        // An old save may still hold 0 in guardSumB, which checkGuards compares with a freshly
        // derived sum.
        fillMissingGuards(character_);
        return std::nullopt;
    }

    Objection countPlay() {
        // With firstGame set, a hero with 2 resets passes uncounted and one with 3 is counted.
        // Otherwise counting begins at 121.
        const int threshold = player_.firstGame ? kResetsBeforeFirstCloudSave : kResetsAfterCloudSave;
        if (character_.hero.resets <= threshold) return std::nullopt;

        const int plays = character_.playCount;
        // The count is read before it is raised. From -20 to 20 the play goes on, and from 21 to
        // 35 it needs a dismissed prompt. At 35 it is raised to 36, after which this block is
        // skipped and the prompt comes up on each attempt.
        if (isBetween(plays, -kPlaysUntilShutOut, kPlaysUntilShutOut)) {
            ++character_.playCount;
            resealCheckValues(character_);
            const bool isDismissed = visit_.promptToken == continueMark(character_);
            if (isDismissed || isBetween(plays, -kPlaysWithoutPrompt, kPlaysWithoutPrompt)) return std::nullopt;
        }
        return prompt(game_.getText(Text::SignInToPlay));
    }

    Objection checkGuards() {
        // Adding 1 keeps the drawn stamp from being 0, which stands for no stamp.
        if (player_.setStamp == 0) player_.setStamp = 1 + game_.random().below(kSetStamps);
        if (isGuardTrapped(character_)) return heroRefusal(Text::InvalidData);
        if (character_.dataVersion == kBanMark) return refusal(Text::CannotPlayNow);

        const HeroObject& hero = character_.hero;
        const bool lacksTier = lacksTierForResets(hero.resets, hero.masterTier);
        if (character_.guardSumB != getGuardSumB(character_) || lacksTier || !isWalletPlausible(character_)) {
            return heroRefusal(Text::InvalidData);
        }
        return std::nullopt;
    }

    Objection loadFiles() {
        // Cleared before loading, so that nothing of a character played earlier mixes with the
        // items and progress of this one.
        resetProgress(player_, Achievements::Closed);
        clearBelongings(player_);
        const FileVerdict verdict =
            game_.saves().loadCharacter([this](const ItemObject& item) { game_.updateBox(item, true); });
        if (!verdict) return std::nullopt;
        return verdict->asksForAccount ? prompt(verdict->message) : refusal(verdict->kind, verdict->message);
    }

    Objection checkStanding() {
        // Tested again because the steps in between have changed the character and renewed its
        // check values. A cin of 1 or 2 refuses, and a higher one counts down: 5 lets three
        // attempts past this test, becoming 4, 3 and 2, and the fourth is refused.
        if (!isSealed(character_) || isOneOf(character_.cin, 1, 2)) return refusal(Text::InvalidData);
        if (character_.cin > 0) {
            --character_.cin;
            resealCheckValues(character_);
        }
        if (!isLdscValid(character_)) return refusal(Text::InvalidData);
        return std::nullopt;
    }

    GameplayDelegate& game_;
    PlayerClass& player_;
    CharObject& character_;
    const ListVisit& visit_;
};

}  // namespace

GateVerdict passGate(GameplayDelegate& game, PlayerClass& player, const ListVisit& visit) {
    return Gate(game, player, visit).pass();
}

bool dismissPrompt(ListVisit& visit, const CharObject& character) {
    // Works on the count that countPlay has already raised. A play begun at 33 prompts and leaves
    // 34, which may be dismissed; the second pass raises it to 35 and goes on. One begun at 34
    // leaves 35, and closing the prompt no longer helps.
    if (!isBetween(character.playCount, 1 - kPlaysUntilShutOut, kPlaysUntilShutOut - 1)) return false;
    visit.promptToken = continueMark(character);
    return true;
}

}  // namespace velor
