// What a row of the table of services is made of, and the requests and row states that the table chooses from.
#pragma once

#include <functional>

#include "core/ids/dialogs.h"
#include "scene/services/npc/phrase.h"
#include "views/world/service_row.h"

namespace velor {

class city;

/// The level that a service takes. Below it the row is red and names the level, and the service refuses.
struct Gate {
    static constexpr std::string_view kSpaced = "%s (%s %d)";
    static constexpr std::string_view kTight = "%s(%s %d)";

    int level = 0;
    int mapId = 0;  ///< In place of `level`: that of this map.
    /// Of the row below the level: its name, the word for level, and the level. Empty leaves it to the row's state.
    std::string_view format = kSpaced;
};

struct Service {
    using Request = std::function<void(city&)>;
    /// Adds to a row that has passed its gate what the character's progress has to say.
    using State = std::function<void(ServiceRow&, city&)>;

    int id;
    Phrase name;
    Request request{};  ///< Empty when the dialog only closes, or turns to a list of its own.
    Gate gate{};
    State state{};
};

namespace service_request {

/// Asks whether to use up the item for that reset.
Service::Request offerReset(RebirthKind kind, int itemId, Phrase question);
void offerPetReset(city& scene);
/// Opens a chest that has to be unlocked first, or offers to unlock it.
void openSecondChest(city& scene);
void offerThirdChest(city& scene);
void explainTraining(city& scene);
void fightStranger(city& scene);
void returnToField(city& scene);
void offerTowerRestart(city& scene);
void claimEscortReward(city& scene);
void offerChestKey(city& scene);
/// Enters the instance or, while `nodeId` is still closed after the last visit, asks for a ticket.
void openMapLosst(city& scene, int mapId, int nodeId);
/// Refuses a hero who has joined no faction.
void enterFactionBattle(city& scene);
void openScoreLosst(city& scene, ScoreExchange exchange);

}  // namespace service_request

namespace service_state {

Service::State tinted(Color color);
/// Appends the phrase.
Service::State followedBy(Phrase phrase, Color color = color::kAmber);
/// Tells how long the instance stays closed.
void showWait(ServiceRow& row, const city& scene, int nodeId);
void showSecondChest(ServiceRow& row, city& scene);
void showThirdChest(ServiceRow& row, city& scene);
void showTraining(ServiceRow& row, city& scene);
void showQuestList(ServiceRow& row, city& scene);
void showBounty(ServiceRow& row, city& scene);
void showHandIn(ServiceRow& row, city& scene);
void showFaction(ServiceRow& row, city& scene);
void showFactionBattle(ServiceRow& row, city& scene);
void showTower(ServiceRow& row, city& scene);
void showTowerRestart(ServiceRow& row, city& scene);
void showEscortReward(ServiceRow& row, city& scene);
void showBook150(ServiceRow& row, city& scene);
void showShare(ServiceRow& row, city& scene);
void showTimedGift(ServiceRow& row, city& scene);
void showCompensation(ServiceRow& row, city& scene);

}  // namespace service_state

/// Makes the row that of a service which takes a higher level.
void markGated(ServiceRow& row, const PlayerClass& player, int level, std::string_view format = Gate::kSpaced);

/// The level from which a hero trains.
inline constexpr int kTrainingLevel = 50;
/// The level from which the exchange of level-150 books opens.
inline constexpr int kBook150Level = 130;

}  // namespace velor
