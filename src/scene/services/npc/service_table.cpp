/*
 * Keeps one table of the services and answers two questions about an id: how its row looks, and
 * what happens when it is chosen. Small builders turn the repeated kinds of row, such as shops,
 * smiths and instances, into a Service with a name, a request, a gate and a state. describeService
 * reads the name, then lets either the gate or the state finish the row. requestService finds the
 * same entry, tests the level and runs the request. Both go through serviceOf and levelOf, so the
 * level of a gate is worked out the same way for the two.
 */
#include "scene/services/npc/service_table.h"

#include <algorithm>
#include <vector>

#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/npcs.h"
#include "core/ids/smith_modes.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "scene/services/npc/service.h"
#include "scene/windows/gates.h"
#include "scene/windows/hero_windows.h"
#include "scene/windows/inventory_windows.h"
#include "scene/windows/net_windows.h"
#include "scene/windows/npc_windows.h"
#include "scene/windows/smith_windows.h"
#include "views/smith/events/exchanges.h"
#include "views/world/tasks.h"
#include "world/maps/escort.h"
#include "world/maps/map_services.h"
#include "world/world.h"

namespace velor {
namespace {

using namespace serviceid;
using namespace service_request;
using namespace service_state;

// The services that do nothing, and that no NPC offers.
constexpr int kRelicPower = 72;
constexpr int kCraftFragment = 77;
// This id and the two after it have a state but no request: their rows can turn grey, while
// choosing them does nothing here.
constexpr int kShare = 900;
constexpr int kTimedGift = 901;
constexpr int kCompensation = 1901;
constexpr int kSealNeeded = 2003;
constexpr int kDecreePower = 3001;

constexpr Color kMoneyBlue{0, 182, 228};
// Given both to the gate of the row and to openXinXam, so that the two agree on one level.
constexpr int kLuckySticksLevel = 50;
constexpr int kFactionLevel = 100;
// Stands as one part inside a formatted name, so the rows for wings and shield share both
// wordings.
constexpr Bilingual kPunch{"Đục lỗ Socket", "Socket hole punch"};

// The kinds of row that there are several of

/// Most rows run the level on without a blank.
constexpr Gate tight(int level) {
    return {.level = level, .format = Gate::kTight};
}

// Adapts a function that needs just the world to the form of a request, which is handed the city.
Service::Request onMap(void (*event)(World&)) {
    return [event](city& scene) { event(scene.world()); };
}

// Shops have an empty gate. Their colour comes from a state, since a Service has no colour of its
// own here.
Service shop(int id, Text name, ShopKind kind, Color color = color::kAmber) {
    return {id, {name}, [kind](city& scene) { openShop(scene, kind); }, {}, tinted(color)};
}

// The name serves twice: as the text of the row and as an argument of the offer that the row
// opens.
Service reset(int id, Phrase name, RebirthKind kind, int itemId) {
    return {id, name, offerReset(kind, itemId, name)};
}

// The level goes to the gate and also into the window, so a changed gate reaches both. Without a
// gate argument the level is 1; passing {} instead takes the defaults of Gate.
Service smith(int id, Phrase name, SmithMode mode, Gate gate = tight(1), Service::State state = {}) {
    return {id, name, [=](city& scene) { openSmithy0(scene, mode, gate.level); }, gate, std::move(state)};
}

// The Bilingual is formatted into the phrase whole, which leaves the choice of language to the
// moment when the row is read.
Service mountCraft(int id, Bilingual mount, SmithMode mode) {
    return smith(id, Phrase::formatted("%s %s (*)", Text::Craft, mount), mode);
}

// The class name in brackets is added by the state. A hero below 200 who is shown the level text
// does not see it, because describeService runs one or the other.
Service classCraft(int id, int itemId, HeroClass heroClass, SmithMode mode) {
    return smith(id, {Text::Craft, ItemName{itemId}}, mode, {200},
                 followedBy(Phrase::formatted("(%s)", heroClass), color::kMagenta));
}

// As with smith, the window is told the level of the gate, so the two cannot drift apart.
Service event(int id, Phrase name, Exchange exchange, Gate gate = {}, Service::State state = {}) {
    return {id, name, [=](city& scene) { openEvent(scene, exchange, gate.level); }, gate, std::move(state)};
}

Service score(int id, int itemId, ScoreExchange exchange) {
    return {id, {Text::Exchange, ItemName{itemId}}, [exchange](city& scene) { openScoreLosst(scene, exchange); }};
}

/// The row names `nodeId`, which also has the level and the wait, and leads to `mapId`.
Service instanceBy(int id, int nodeId, int mapId, Service::State state = {}) {
    // The wait is shown only when no state is given. A state passed in takes its place and has to
    // call showWait itself, as showTower and showFactionBattle do.
    if (!state) state = [nodeId](ServiceRow& row, city& scene) { showWait(row, scene, nodeId); };
    // The gate holds the node's id instead of a number, and levelOf looks the level up. The
    // Antechamber row thus has the name and level of the Hunting Ground but leads to the
    // Antechamber's map.
    return {id, {MapName{nodeId}}, [=](city& scene) { openMapLosst(scene, mapId, nodeId); }, {.mapId = nodeId}, state};
}

// The common case, where the map that is entered also supplies the name, the level and the wait.
Service instance(int id, int mapId, Service::State state = {}) {
    return instanceBy(id, mapId, mapId, std::move(state));
}

/// Its row names the floor before the level, which only its state can do.
Service tower() {
    Service service = instance(kEnterTower, mapid::kTower, showTower);
    // An empty format makes describeService skip its own level text and run showTower at every
    // level. The map id stays in the gate, so requestService still tests the level.
    service.gate.format = "";
    return service;
}

Service factionBattle() {
    Service service = instance(kEnterFactionBattle, mapid::kFactionBattle, showFactionBattle);
    // Only the request is swapped; the name, the gate and the state built by instance stay.
    service.request = enterFactionBattle;
    return service;
}

Service journey(int id, int mapId) {
    const auto markOwnFaction = [mapId](ServiceRow& row, city& scene) {
        // The choice is compared with the map's id, so one faction row at most gets the star, and
        // a hero without a faction sees none.
        if (scene.character().thelucChoice == mapId) row = {row.text + " (*)", color::kGreen};
    };
    // The map's id is used three times: for the name, as the destination and for the level of the
    // gate.
    return {
        id, {MapName{mapId}}, [mapId](city& scene) { scene.world().goTo(mapId); }, {.mapId = mapId}, markOwnFaction};
}

// The closing row has to stay first, because serviceOf falls back on the front of the list. A row
// gives its id, name, request, gate and state in that order, and parts left out at the end keep
// their defaults. An empty request makes requestService do nothing. The search stops at the first
// match, so a second row with the same id would not be reached. Two ids may share a map, as the
// two Mirror rows do.
std::vector<Service> makeServices() {
    using T = Text;
    using Mode = SmithMode;
    // Shortens the rows below. The parts are taken by value, so texts, item names and plain
    // strings can be mixed in one call.
    const auto formatted = [](auto... parts) { return Phrase::formatted(parts...); };
    return {
        {kClose, {T::Close}},

        // The dialog turns to a list for these
        {kBack, {T::Back}},
        {kQuestList, {T::Challenge}, {}, {}, showQuestList},
        {kChangeClass, {T::Activate, ItemName{item::kClassChange}}},
        {kTravelToMainTown, {T::Town}},
        {kTravelToLesserTown, {T::Close}},
        {kTravelToClassHome, {"Đi đến môn phái"}},

        // Shops and chests
        shop(kWeaponShop, T::WeaponShop, ShopKind::Weapons),
        shop(kArmourShop, T::ArmourShop, ShopKind::Armour),
        shop(kJewelleryShop, T::JewelleryShop, ShopKind::Jewellery),
        shop(kPotionShop, T::PotionShop, ShopKind::Potions),
        shop(kWingShop, T::Wings, ShopKind::Wings),
        shop(kMoneyShop, T::MoneyShop, ShopKind::Money, kMoneyBlue),
        {kStorageChest, {T::StorageChest}, [](city& scene) { openCube(scene, Location::FirstChest); }},
        {kExtraChest, {T::ExtraChest}, openSecondChest, {}, showSecondChest},
        {kSecondExtraChest, {T::ExtraChest, "2"}, offerThirdChest, {}, showThirdChest},

        // The hero
        {kTraining, {T::Training}, explainTraining, {}, showTraining},
        reset(kResetSkills, {T::ResetSkills}, RebirthKind::ClassSkills, item::kSkillReset),
        reset(kResetPotential, {T::ResetPotential}, RebirthKind::StatPoints, item::kPointReset),
        reset(kResetMasterSkills, {T::ResetSkills, "Master"}, RebirthKind::MasterSkills, item::kMasterSkillReset),
        {kRebirth,
         {T::Activate, ItemName{item::kRebirthToken}},
         offerReset(RebirthKind::Rebirth, item::kRebirthToken,
                    formatted("%s %s: %s +1", T::Activate, ItemName{item::kRebirthToken}, T::Reset))},
        {kResetPet, {T::Activate, ItemName{item::kPetReset}}, offerPetReset},
        {kFaction, formatted("%s  %s", T::Join, T::Faction), openTheluc, tight(kFactionLevel), showFaction},

        // Tasks and gifts
        {kBounty, {T::Bounty}, openSatthu, tight(kTaskLevel), showBounty},
        {kHandIn, {T::HandInTask}, openDatau, tight(kTaskLevel), showHandIn},
        {kOnlineGiftCode, {T::EnterGiftCode}, openGiftcode},
        {kAttendance, {T::Attendance}, viewAdsGifttime},

        // Travel
        {kReturnToField, {T::ReturnToField}, returnToField},
        journey(kEnterEscort, mapid::kEscort),
        journey(kFirstFactionTravel, mapid::kFirstFaction),
        journey(kFirstFactionTravel + 1, mapid::kFirstFaction + 1),
        journey(kFirstFactionTravel + 2, mapid::kFirstFaction + 2),
        journey(kLastFactionTravel, mapid::kLastFaction),

        // Instances
        instance(kEnterBossChain, mapid::kBossChain),
        instanceBy(kEnterAntechamber, mapid::kHuntingGround, mapid::kAntechamber),
        instance(kEnterMirror, mapid::kMirror),
        instance(kEnterMirrorAlias, mapid::kMirror),
        instance(kEnterFighterWaves, mapid::kFighterWaves),
        instance(kEnterArena, mapid::kArena),
        instance(kEnterSiege, mapid::kSiege),
        tower(),
        instance(kEnterStatueDefence, mapid::kStatueDefence),
        instance(kEnterDragonTrial, mapid::kDragonTrial),
        factionBattle(),
        instance(kEnterDuels, mapid::kDuels),
        instance(kEnterWarlords, mapid::kWarlords),
        instance(kEnterBetrayal, mapid::kBetrayal),
        instance(kEnterBattlefield, mapid::kBattlefield),
        instance(kEnterClanWar, mapid::kClanWar),
        instance(kEnterGuardianSiege, mapid::kGuardianSiege),
        instance(kEnterFortress, mapid::kFortress),
        {kRestartTower, {T::Reset, MapName{mapid::kTower}}, offerTowerRestart, {}, showTowerRestart},
        score(kScoreForCharm, item::kScoreToken, ScoreExchange::RandomPrize),
        score(kScoreForShard, item::kOptionShard, ScoreExchange::FixedPrize),

        // Events on the map
        {kFightStranger, {T::Fight}, fightStranger},
        {kStartEscort, {MapName{mapid::kEscort}}, onMap(startEscort)},
        {kEscortReward, {MapName{mapid::kEscort}}, claimEscortReward, {}, showEscortReward},
        {kWakeTurret, {T::Activate, NpcName{npcid::kDormantTurret}}, onMap(openNpc30)},
        {kActivateAltar, {T::Activate, NpcName{npcid::kAltar}}, onMap(openNpc31)},
        {kOpenMapChest, {T::OpenChest}, offerChestKey},

        // The smiths
        smith(kUpgrade, {T::Upgrade, T::Item}, Mode::Upgrade),
        smith(kRaiseFourthLine, {T::Upgrade, ItemName{item::kLineStone}}, Mode::RaiseFourthLine),
        smith(kSetLineGem, {T::Inlay, ItemName{item::kLineGem}}, Mode::SetLineGem),
        smith(kAddFixedLines, formatted("%s 280 %s", T::Inlay, T::Option), Mode::AddFixedLines),
        smith(kMakeOptionStone, {T::Craft, ItemName{item::kOptionStone}}, Mode::MakeOptionStone),
        smith(kSetOptionStone, {T::Inlay, ItemName{item::kOptionStone}}, Mode::SetOptionStone),
        smith(kRemoveOptionStone, {T::Cancel, ItemName{item::kOptionStone}}, Mode::RemoveOptionStone),
        smith(kRaiseSkillTalisman, {T::Upgrade, ItemName{item::kSkillTalisman}}, Mode::RaiseSkillTalisman, {220}),
        smith(kFillOptionTalisman, {T::Inlay, ItemName{item::kOptionTalisman}}, Mode::FillOptionTalisman, {220}),
        smith(kCraftRelic, {T::Craft, ItemName{item::kForgedRelic}}, Mode::CraftRelic),
        smith(kCraftWings1, formatted("%s %s 1", T::Craft, T::Wings), Mode::CraftWings1, tight(10)),
        smith(kCraftWings2, formatted("%s %s 2", T::Craft, T::Wings), Mode::CraftWings2, tight(150)),
        smith(kCraftWings3, formatted("%s %s 3", T::Craft, T::Wings), Mode::CraftWings3, tight(300)),
        smith(kPunchWings, formatted("%s %s 3", kPunch, T::Wings), Mode::PunchWings, tight(300)),
        smith(kPunchShield, formatted("%s %s 300", kPunch, T::Shield), Mode::PunchShield, tight(300)),
        smith(kCraftRawSocketStone, {T::Craft, T::RawSocketStone}, Mode::CraftRawSocketStone),
        smith(kCraftSocketJewel, {T::Craft, T::SocketJewel}, Mode::CraftSocketJewel),
        smith(kSetSocketJewel, formatted("%s %s %s", T::Inlay, T::Socket, T::Option), Mode::SetSocketJewel),
        smith(kRemoveSocketJewel, formatted("%s %s %s", T::Cancel, T::Socket, T::Option), Mode::RemoveSocketJewel),
        mountCraft(kCraftWolf, {"Sói thường", "Wolf"}, Mode::CraftWolf),
        mountCraft(kCraftGoldenWolf, {"Sói hoàng kim", "Golden Wolf"}, Mode::CraftGoldenWolf),
        mountCraft(kCraftWarHorse, {"Chiến mã", "War Horse"}, Mode::CraftWarHorse),
        smith(kCraftShield, formatted("%s %s 300", T::Craft, T::Shield), Mode::CraftShield, {200},
              tinted(color::kMagenta)),
        classCraft(kCraftBook, item::kMageBook, HeroClass::Mage, Mode::CraftBook),
        classCraft(kCraftOrb, item::kSummonerOrb, HeroClass::Summoner, Mode::CraftOrb),
        // These open to every hero.
        smith(kGraftSouls, {Bilingual{"Ghép linh hồn cao hơn", "Match higher souls"}}, Mode::GraftSouls, {}),
        smith(kRemoveSouls, {Bilingual{"Tách linh hồn khỏi trang bị", "Separating souls from equipment"}},
              Mode::RemoveSouls, {}),
        smith(kPunchSoulHole, {Bilingual{"Đục lỗ linh hồn cho trang bị", "Soul punching for equipment"}},
              Mode::PunchSoulHole, {}),
        smith(kOpenSealedBox, {T::Craft, T::GoldenItem}, Mode::OpenSealedBox, {}),
        smith(kSplitStack, {T::SplitStack}, Mode::SplitStack, {}),
        smith(kMergeStacks, {T::MergeStacks}, Mode::MergeStacks, {}),

        // Exchanges and games of chance
        event(kOpenGoldenBox, {T::Activate, ItemName{item::kSetBox}}, Exchange::GoldenBox),
        event(kDeliverCharm, {T::Deliver, T::Goods}, Exchange::Collector),
        event(kEventDraw, {T::Event}, Exchange::EventDraw),
        event(kExchangeTreasureMap, formatted("%s [%s]", T::Exchange, ItemName{item::kTreasureMap}),
              Exchange::TreasureMap, tight(50)),
        event(kExchangeBook120, {"Đổi sách Kỹ năng 120"}, Exchange::Book120, {120}),
        event(kExchangeBook150, {"Đổi sách Kỹ năng 150"}, Exchange::Book150, {.level = kBook150Level, .format = ""},
              showBook150),
        event(kMakeDecree, {T::Receive, ItemName{item::kDecree}}, Exchange::Decree, {70}),
        {kTreasureWheel, {T::TreasureWheel}, [](city& scene) { openBatbao(scene, WindowTag::TreasureWheel); }},
        {kBlessing, {T::Blessing, T::FiveElements}, [](city& scene) { openBatbao(scene, WindowTag::Blessing); }},
        {kLuckySticks,
         {ItemName{item::kLuckyStick}},
         [](city& scene) { openXinXam(scene, kLuckySticksLevel); },
         {kLuckySticksLevel}},

        // Rows that only close the dialog
        {kRelicPower, {T::Power, ItemName{item::kRelic}}},
        {kCraftFragment, {T::Craft, ItemName{item::kFactionFragment}}},
        {kSealNeeded, {T::Needed, ItemName{item::kSeal}}},
        {kDecreePower, {T::Power, ItemName{item::kDecree}}},
        {kShare, {""}, {}, {}, showShare},
        {kTimedGift, {""}, {}, {}, showTimedGift},
        {kCompensation, {T::Close}, {}, {}, showCompensation},
    };
}

// The reference stays valid until the program ends, as the list is static and const.
const Service& serviceOf(int id) {
    // Built once, on the first call, and then shared. This works for every player because names
    // are phrases that are read for a given player later, and requests receive the city as an
    // argument.
    static const std::vector<Service> kServices = makeServices();
    const auto service = std::ranges::find(kServices, id, &Service::id);
    // An unknown id yields the closing row, which has a name but no request. It can therefore be
    // shown and chosen without an effect, and callers need no check for a missing service.
    return service != kServices.end() ? *service : kServices.front();
}

// A map that is found decides the level, even when the gate has a number too. The number counts
// only when the gate leads to no known map.
int levelOf(const Gate& gate, const PlayerClass& player) {
    const WorldObject* map = player.worldObjects.findUnlessNone(gate.mapId);
    return map ? map->requiredLevel : gate.level;
}

}  // namespace

ServiceRow describeService(city& scene, int serviceId) {
    const Service& service = serviceOf(serviceId);
    const PlayerClass& player = scene.player();
    // Worked out on each call, so a change to the hero or to the map's required level shows the
    // next time the row is read.
    const int level = levelOf(service.gate, player);

    // Only the text is set here; the other fields start from the defaults of ServiceRow until the
    // gate or the state changes them.
    ServiceRow row{service.name.read(player)};
    // The gate and the state exclude each other. For the faction row, a hero at level 80 gets the
    // level text with 100 and showFaction does not run; from level 100 on it does. With an empty
    // format the state runs at either level and has to tell about the level itself.
    if (player.hero().level < level && !service.gate.format.empty()) {
        markGated(row, player, level, service.gate.format);
    } else if (service.state) {
        service.state(row, scene);
    }
    return row;
}

// The state is not consulted here: a row that its state has painted red still runs its request
// once the level is reached.
void requestService(city& scene, int serviceId) {
    const Service& service = serviceOf(serviceId);
    // The request is tested first, for two reasons: calling an empty one would throw, and a row
    // that does nothing should not answer with a message about levels.
    if (service.request && passesLevelGate(scene, levelOf(service.gate, scene.player()))) service.request(scene);
}

}  // namespace velor
