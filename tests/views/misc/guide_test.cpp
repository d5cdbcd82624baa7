/*
 * Checks the guide window, its help texts and the video offer. The tests tap through the tabs,
 * follow buttons to NPCs and compare the listed activities with the NPCs and maps of the loaded
 * world. Several run once in English and once in Vietnamese, restarting in between so that texts
 * are loaded anew. The free functions in the middle search the window's tree of nodes for labels,
 * list rows and pictures.
 */
#include "core/ids/items.h"
#include "core/ids/npcs.h"
#include "core/widgets/list_app.h"
#include "core/widgets/style.h"
#include "engine/nodes/label.h"
#include "engine/strings.h"
#include "save/check_values.h"
#include "scene/windows/net_windows.h"
#include "support/world_fixture.h"
#include "views/common/reward_cell.h"
#include "views/misc/guide/activities.h"
#include "views/misc/guide/guide_view.h"
#include "views/misc/guide/help_lines.h"

namespace velor {
namespace {

class Guide : public WorldFixture {
protected:
    /// The messenger shows himself only to a knighted hero.
    void knightTheHero() {
        character().hero.masterTier = 1;
        // The tier was changed directly, so the character needs a new seal to stay valid.
        game().resealCharacter();
    }
    const NpcObjectOpen& npcOffering(int serviceId) const {
        // Gives the first NPC that lists the service. At least one must do so, because the result
        // is used without a check.
        return *std::ranges::find_if(player().npcOpens, [serviceId](const NpcObjectOpen& npc) {
            return std::ranges::count(npc.services, serviceId) > 0;
        });
    }
    testing::AssertionResult restartIn(int language) {
        player().languageCode = language;
        // The choice has to be saved first, as the restart reads it back from the configuration.
        game().saveConfig();
        testing::AssertionResult restarted = restart();
        // A restart that works but comes back in another language also counts as a failure, or the
        // caller would test the same texts twice.
        if (restarted && player().languageCode != language)
            return testing::AssertionFailure() << "still the old language";
        return restarted;
    }
    bool helpSays(const std::string& words) const {
        return std::ranges::any_of(helpLines(), [&](const HelpLine& line) {
            // Looks only at the text of the current language, so words found in the other one do
            // not count.
            return std::string_view(player().inLanguage(line.vietnamese, line.english)).find(words) !=
                   std::string::npos;
        });
    }
};

TEST_F(Guide, TakesAnyHeroToTheNpcForFreeAndShowsEachTabFromItsTop) {
    ASSERT_TRUE(start());
    const int gold = character().gold;
    // The first list is dragged before the tab changes. Seeing the first NPC shows that the new
    // tab does not take over the old scroll position.
    ASSERT_TRUE(play("tap 150 20\ndrag 300 80 300 400\ntap 160 460\nexpect \"Elder Maren\""));
    ASSERT_TRUE(play("tap 260 460\nexpect \"Crafting mounts\"\ntap 320 20\ntap 60 460\nexpect \"Item Wings\""));
    // An NPC without a fixed place has no destination, so the guide stays open and nobody travels.
    ASSERT_TRUE(play("tap 630 60"));  // The pedlar wanders.
    EXPECT_TRUE(isOpen(WindowTag::Guide));

    ASSERT_TRUE(play("tap 630 142"));
    EXPECT_TRUE(map().findNpc(npcid::kWingSmith));
    // The journey to the smith is free.
    EXPECT_EQ(character().gold, gold);
    EXPECT_TRUE(worldAnswers());
}

TEST_F(Guide, GivesTheInputBackWhenAnNpcHasNoOneMap) {
    ASSERT_TRUE(start());
    // The smith now stands in all towns, so no single map can be chosen. The guide must still
    // close and leave the world usable.
    player().npcOpens.find(npcid::kSmith)->bValue = npcplace::kAllTowns;
    ASSERT_TRUE(play("tap 150 20\ntap 630 388"));
    EXPECT_FALSE(isOpen(WindowTag::Guide));
    EXPECT_TRUE(worldAnswers());
}

TEST_F(Guide, EveryActivitysNpcStandsWhereItsButtonLeadsAndOffersIt) {
    using namespace serviceid;
    // Pairs each map with the service that lets the hero in. The map's name is the activity's
    // title, and the service leads to the NPC expected to offer it.
    const std::pair<int, int> entrances[]{
        {29, kEnterBossChain},     {30, kEnterArena},         {31, kEnterFighterWaves}, {32, kEnterFortress},
        {33, kEnterMirror},        {36, kEnterAntechamber},   {38, kEnterDragonTrial},  {39, kEnterDuels},
        {40, kEnterBattlefield},   {42, kEnterClanWar},       {43, kEnterWarlords},     {44, kEnterBetrayal},
        {45, kEnterSiege},         {47, kEnterGuardianSiege}, {50, kEnterTower},        {52, kEnterEscort},
        {53, kEnterStatueDefence},
    };
    ASSERT_TRUE(start());
    // Without this the messenger would be missing from his map when the journeys below look for
    // him.
    knightTheHero();
    const std::vector<Activity> activities = listActivities(player());
    for (const auto& [mapId, serviceId] : entrances) {
        const auto listed = std::ranges::find(activities, node(mapId).name, &Activity::title);
        // The test stops here for a missing activity, since the next line reads the entry found.
        ASSERT_NE(listed, activities.end()) << mapId;
        EXPECT_EQ(listed->npcId, npcOffering(serviceId).id) << mapId;
    }
    for (const Activity& activity : activities) {
        EXPECT_NE(activity.title, node(mapid::kFactionBattle).name);
        const NpcObjectOpen* npc = activity.npcId != 0 ? player().npcOpens.find(activity.npcId) : nullptr;
        // Activities without an NPC, or whose NPC has no single map, offer no journey to check.
        if (!npc || destinationOf(*npc) == 0) continue;
        // Really goes there, so the NPC must be on the map and not only in the definitions.
        world().goTo(destinationOf(*npc));
        EXPECT_TRUE(map().findNpc(npc->id)) << activity.title;
    }
}

TEST_F(Guide, TheHelpNamesTheNpcsAndPlacesOfThisWorldInBothLanguages) {
    ASSERT_TRUE(start());
    for (const int language : {PlayerClass::kEnglish, PlayerClass::kVietnamese}) {
        ASSERT_TRUE(restartIn(language));
        for (const int craft : {serviceid::kCraftWolf, serviceid::kPunchWings, serviceid::kCraftBook}) {
            // Looked up again after each restart, because the definitions are loaded anew with
            // names in the new language.
            const NpcObjectOpen& npc = npcOffering(craft);
            EXPECT_TRUE(helpSays(
                formatText(player().inLanguage("NPC %s ở %s", "NPC %s in %s"), npc.name, node(npc.bValue).name)))
                << npc.name;
        }
        EXPECT_TRUE(helpSays(node(mapid::kFirstLair).name + ", " + node(mapid::kSecondLair).name));
        for (const int level : {1, 90, 130, 220, 280}) {
            EXPECT_TRUE(std::ranges::any_of(player().worldObjects, [level](const WorldObject& place) {
                // The level must match exactly; a field for a neighbouring level is not enough.
                return place.nodeType == maptype::kField && place.requiredLevel == level;
            })) << level;
        }
    }
}

/// The labels below the node that read just so.
void collectLabels(const Node& node, const std::string& text, std::vector<const Label*>& found) {
    const auto* label = dynamic_cast<const Label*>(&node);
    if (label && label->text() == text) found.push_back(label);
    for (const auto& child : node.children()) collectLabels(*child, text, found);
}

/// The rows of the first list below the node, shown or scrolled away.
const std::vector<std::shared_ptr<AppObject>>* listRows(const Node& node) {
    if (const auto* list = dynamic_cast<const ListApp*>(&node)) return &list->rows();
    for (const auto& child : node.children()) {
        if (const auto* rows = listRows(*child)) return rows;
    }
    return nullptr;
}

/// Every label below the node, in the order drawn.
void collectTexts(const Node& node, std::vector<std::string>& found) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) found.push_back(label->text());
    for (const auto& child : node.children()) collectTexts(*child, found);
}

// Counts only cells directly in the row, and of those only the ones whose picture exists and is
// visible. An empty cell adds nothing.
int shownPictures(const Node& row) {
    int shown = 0;
    for (const auto& child : row.children()) {
        const auto* cell = dynamic_cast<const RewardCell*>(child.get());
        if (cell && cell->iconSprite && cell->iconSprite->visible()) ++shown;
    }
    return shown;
}

// The four crafts come first, each composed of the table's words; the first instance is paid for, not asked for.
TEST_F(Guide, TheActivitiesComposeTheirLinesFromTheTextsInBothLanguages) {
    ASSERT_TRUE(start());
    for (const int language : {PlayerClass::kEnglish, PlayerClass::kVietnamese}) {
        ASSERT_TRUE(restartIn(language));
        // Reads the table at each call, so the expected lines follow the language of the current
        // round.
        const auto words = [this](Text id) { return player().getText(id); };
        const auto npcLine = [&](int npcId) {
            return formatText("%s %s %s", words(Text::GoTo), words(Text::Npc), player().npcOpens.find(npcId)->name);
        };
        const auto levelLine = [&](int level) {
            return formatText("%s %s: %d", words(Text::Level), words(Text::Requires), level);
        };
        const std::string asked = words(Text::Requires) + ":";
        struct Row {
            std::string title;
            int level;
            int npcId;
            int pictures;
        };
        // Built inside the loop because the titles depend on the language.
        const Row crafts[]{
            {words(Text::Upgrade) + " " + words(Text::Item), 1, npcid::kSmith, 4},
            {words(Text::Item) + " 380", 1, npcid::kOptionSmith, 2},
            {words(Text::Item) + " " + words(Text::Socket), 1, npcid::kWingSmith, 5},
            {words(Text::Item) + " " + words(Text::Wings), 10, npcid::kWingSmith, 2},
        };
        ASSERT_TRUE(play("tap 150 20"));
        const Node* guide = scene().windows().find<GuideView>(WindowTag::Guide);
        ASSERT_NE(guide, nullptr);
        const auto* rows = listRows(*guide);
        ASSERT_NE(rows, nullptr);
        // There must be a row after the four crafts, as it is read at the end of the round.
        ASSERT_GT(rows->size(), std::size(crafts));
        for (std::size_t i = 0; i < std::size(crafts); ++i) {
            std::vector<std::string> texts;
            collectTexts(*(*rows)[i], texts);
            // Other labels in the row are allowed; these four must be among them.
            EXPECT_THAT(texts, testing::IsSupersetOf(
                                   {crafts[i].title, levelLine(crafts[i].level), npcLine(crafts[i].npcId), asked}))
                << i;
            EXPECT_EQ(shownPictures(*(*rows)[i]), crafts[i].pictures) << crafts[i].title;
        }
        std::vector<std::string> instance;
        // With four crafts, index 4 is the first instance.
        collectTexts(*(*rows)[std::size(crafts)], instance);
        EXPECT_THAT(instance, testing::Contains(words(Text::Reward) + ":"));
        ASSERT_TRUE(play("tap @close.png"));
    }
}

TEST_F(Guide, EveryNpcsNameAndWordsFitTheirColumnsUnshrunkInBothLanguages) {
    ASSERT_TRUE(start());
    for (const int language : {PlayerClass::kEnglish, PlayerClass::kVietnamese}) {
        ASSERT_TRUE(restartIn(language));
        ASSERT_TRUE(play("tap 150 20\ntap 160 460"));
        const Node* guide = scene().windows().find<GuideView>(WindowTag::Guide);
        ASSERT_NE(guide, nullptr);
        const auto* rows = listRows(*guide);
        ASSERT_NE(rows, nullptr);
        // All NPCs are checked, including those whose rows are scrolled out of view, because the
        // search goes through the list's rows and not the screen.
        for (const NpcObjectOpen& npc : player().npcOpens) {
            for (const std::string& words : {npc.name, npc.text}) {
                std::vector<const Label*> labels;
                for (const auto& row : *rows) collectLabels(*row, words, labels);
                // Exactly one label must match. None would mean a missing or altered text, and two
                // would leave open which row was measured.
                ASSERT_EQ(labels.size(), 1) << words;
                // A label at the standard scale was not made smaller to fit its column.
                EXPECT_EQ(labels.front()->scale().x, font::kScale) << words;
            }
        }
    }
}

using VideoOffer = WorldJourney;

TEST_F(VideoOffer, DescribesItsPrizesAndStartsAVideoOnlyWhenTaken) {
    ASSERT_TRUE(start(HeroClass::Knight, 90));
    // No waiting time remains, so the offer can be made at once; the new seal covers the change.
    character().videoTime = 0;
    game().resealCharacter();
    cityVideoCallback(scene());
    driver.tap(Vec2{210, 342});
    EXPECT_TRUE(driver.sees("[" + player().itemOpens.find(item::kLifeCharm)->name + "]"));
    ASSERT_TRUE(play("tap \"Cancel\"\nwait 0.3"));
    EXPECT_TRUE(worldAnswers());
    // Cancelling must not leave a reward waiting.
    EXPECT_EQ(player().videoRewardKind, 0);

    cityVideoCallback(scene());
    ASSERT_TRUE(play("tap \"OK\""));
    EXPECT_TRUE(worldAnswers());
    // Only accepting the offer notes which kind of reward the video is for.
    EXPECT_EQ(player().videoRewardKind, raw(DialogType::RewardedVideo));
}

}  // namespace
}  // namespace velor
