#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/check_value.h"
#include "core/records/hero_object.h"

namespace velor {

/// One of the three character slots. Short names are the keys of the characters file; times are seconds since 1970.
///
/// Many fields are covered by the check values: reseal() the character after changing it (save/check_values.h).
struct CharObject {
    static constexpr std::size_t kMaxNameBytes = 60;
    static constexpr int kCurrentDataVersion = 36069;
    static constexpr int kCahPerClaim = 3;  ///< What claiming an achievement adds to `cah`.
    static constexpr int kCqtPerQuest = 4;  ///< What completing a quest adds to `cqt`.

    // Identity
    int slotId = 0;  ///< 1 to 3; names the character's files.
    int idrd = 0;    ///< Random id that binds items, skills and files to this character.
    std::string name;
    bool renamed = false;
    int dataVersion = 0;
    std::uint32_t createTime = 0;
    int boundAccountId = 0;  ///< 0 until the first cloud save.
    HeroObject hero;

    // Wallet; in play it changes only through GameplayDelegate::changeWallet.
    int money = 0;  ///< The premium currency.
    int gold = 0;
    int honour = 0;

    // Place and looks
    int mapId = 0;
    int savedMapId = 0;  ///< Where death and the return scroll lead.
    int posX = 0;
    int posY = 0;
    int wornWingId = 0;
    int wornWeaponCode = 0;         ///< Main weapon + 10000 * off-hand weapon.
    int mountKind = 0;              ///< 0 none, 1 to 4; derived, not saved.
    std::array<int, 9> controls{};  ///< The HUD's hotkeys: skill or item ids.
    /// The hotkey of the first skill button, the only one from which an aura works.
    static constexpr std::size_t kAuraHotkey = 1;

    // Progress
    int campaignZone = 0;
    int campaignRound = 0;
    int challengeStat = 0;  ///< The property that the hand-in challenge asks for; 0 none, -1 reward pending.
    int challengeValue = 0;
    int challengeStage = 0;
    int bountyMonster = 0;  ///< 0 none, -1 killed.
    int bountyNode = 0;
    int bountyIndex = 0;  ///< Bounties claimed.
    int bountyCount = 0;
    int thelucChoice = 0;  ///< The faction ("thế lực") joined, as the id of its map; 0 none.
    int thelucCount = 0;   ///< Faction points.
    int idx50 = 0;         ///< The wave reached on the endless map.
    int eventDrawCount = 0;
    int cpb1 = 0;           ///< Hand-ins to the event collector.
    int blessingDraws = 0;  ///< Minutes until the blessing reels spin again.
    int blessingPoints = 0;
    int merchantTime = 0;
    int merchantMap = 0;
    int hig = 0;   ///< Minutes played.
    int cah = 0;   ///< Tally of achievements claimed.
    int cqt = 0;   ///< Tally of quests completed.
    int itp1 = 0;  ///< itp1 to itp5: tallies that pace rare items.
    int itp2 = 0;
    int itp3 = 0;
    int itp4 = 0;
    int itp5 = 0;

    // One-time and timed rewards
    bool chestTaken1 = false;  ///< The second storage chest is unlocked.
    bool chestTaken2 = false;  ///< The third one is.
    bool compensationTaken = false;
    bool giftCodeUsed = false;
    bool inviteFirst = false;
    bool shareFirst = false;
    int attendanceCount = 0;  ///< Attendances today.
    int adsWatched = 0;       ///< Attendances in all.
    std::uint32_t nextAttendanceTime = 0;
    std::uint32_t nextFreeGoldTime = 0;
    std::uint32_t videoTime = 0;
    std::uint32_t receiveTime = 0;
    std::uint32_t tayhaTime = 0;
    std::uint32_t shareTime = 0;
    std::uint32_t t306 = 0;  ///< No soul gem drops before this time.
    std::uint32_t lastBossTime = 0;
    std::uint32_t lastSeenTime = 0;  ///< A clock behind this has been turned back.

    // Standing with the server
    bool serverChecked = false;
    bool isLocked = false;  ///< Some shops and rewards refuse a locked character.
    int lockId = 0;
    int checkCount = 0;
    int clockFaultCount = 0;
    int playCount = 0;     ///< Plays since the last cloud save.
    bool isfake2 = false;  ///< Favoured by a gift code: better odds. Needs a matching `ldsc`.
    bool isar2 = false;
    bool isgr2 = false;
    int vlo = 0;
    int cnch = 0;
    int ccnm = 0;
    int cc50 = 0;  ///< cc50, cc20, cc30: grants of money, honour and energy; they bound an unbound character's wallet.
    int cc20 = 0;
    int cc30 = 0;
    int cact = 0;  ///< The host's `act` value, once it has marked this character.
    int cno = 0;   ///< 69 in a sound character.
    int cin = 0;   ///< Plays left before a ban; 0 for no limit.

    // Seals
    int saveCounter = 0;  ///< Ties the character's files to one another; raised by every full save.
    CheckValue dataCk2 = 0;
    CheckValue dataCk4 = 0;
    int guardSumA = 0;
    CheckValue guardSumB = 0;
    CheckValue guardSumExp = 0;
    int guardSumRs = 0;
    CheckValue trd = 0;      ///< Guards the creation time.
    int ldsc = 0;            ///< Guards `isfake2`.
    std::string walletText;  ///< Guards all five currencies; not saved.
    int walletCheck = 0;     ///< Guards all but gold; not saved.

    bool isEmpty() const { return hero.heroClass == HeroClass::None; }

    bool operator==(const CharObject&) const = default;
};

}  // namespace velor
