#pragma once

#include <string_view>

namespace velor {

class GameTables;
struct PlayerClass;

// Mistakes in the tables that would fail silently in play. Each check reports to the row at fault.

/// Every id that the code names has a row.
void checkNamedIds(const GameTables& tables);
/// Everything is said in both languages, and the texts can stand in any format.
void checkWording(const GameTables& tables, std::string_view localGiftCode);
/// The loader cuts no name or description. `loaded` holds the tables, in either language.
void checkLengths(const GameTables& tables, const PlayerClass& loaded);
void checkItems(const GameTables& tables);
void checkSkills(const GameTables& tables);
/// Maps and their links, monsters and NPCs.
void checkWorld(const GameTables& tables);
void checkQuestsAndAchievements(const GameTables& tables);

}  // namespace velor
