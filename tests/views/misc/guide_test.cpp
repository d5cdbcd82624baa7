#include "core/ids/items.h"
#include "core/ids/npcs.h"
#include "core/widgets/list_app.h"
#include "core/widgets/style.h"
#include "engine/nodes/label.h"
#include "engine/strings.h"
#include "save/check_values.h"
#include "scene/windows/net_windows.h"
#include "support/world_fixture.h"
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
        game().resealCharacter();
    }
    const NpcObjectOpen& npcOffering(int serviceId) const {
        return *std::ranges::find_if(player().npcOpens, [serviceId](const NpcObjectOpen& npc) {
            return std::ranges::count(npc.services, serviceId) > 0;
        });
    }
    testing::AssertionResult restartIn(int language) {
        player().languageCode = language;
        game().saveConfig();
        testing::AssertionResult restarted = restart();
        if (restarted && player().languageCode != language)
            return testing::AssertionFailure() << "still the old language";
        return restarted;
    }
    bool helpSays(const std::string& words) const {
        return std::ranges::any_of(helpLines(), [&](const HelpLine& line) {
            return std::string_view(player().inLanguage(line.vietnamese, line.english)).find(words) !=
                   std::string::npos;
        });
    }
};

TEST_F(Guide, TakesAnyHeroToTheNpcForFreeAndShowsEachTabFromItsTop) {
    ASSERT_TRUE(start());
    const int gold = character().gold;
    ASSERT_TRUE(play("tap 150 20\ndrag 300 80 300 400\ntap 160 460\nexpect \"Elder Maren\""));
    ASSERT_TRUE(play("tap 260 460\nexpect \"Crafting mounts\"\ntap 320 20\ntap 60 460\nexpect \"Crafting wings\""));
    ASSERT_TRUE(play("tap 630 60"));  // The pedlar wanders.
    EXPECT_TRUE(isOpen(WindowTag::Guide));

    ASSERT_TRUE(play("tap 630 142"));
    EXPECT_TRUE(map().findNpc(npcid::kWingSmith));
    EXPECT_EQ(character().gold, gold);
    EXPECT_TRUE(worldAnswers());
}

TEST_F(Guide, GivesTheInputBackWhenAnNpcHasNoOneMap) {
    ASSERT_TRUE(start());
    player().npcOpens.find(npcid::kSmith)->bValue = npcplace::kAllTowns;
    ASSERT_TRUE(play("tap 150 20\ntap 630 388"));
    EXPECT_FALSE(isOpen(WindowTag::Guide));
    EXPECT_TRUE(worldAnswers());
}

TEST_F(Guide, EveryActivitysNpcStandsWhereItsButtonLeadsAndOffersIt) {
    using namespace serviceid;
    const std::pair<int, int> entrances[]{
        {29, kEnterBossChain},     {30, kEnterArena},         {31, kEnterFighterWaves}, {32, kEnterFortress},
        {33, kEnterMirror},        {36, kEnterAntechamber},   {38, kEnterDragonTrial},  {39, kEnterDuels},
        {40, kEnterBattlefield},   {42, kEnterClanWar},       {43, kEnterWarlords},     {44, kEnterBetrayal},
        {45, kEnterSiege},         {47, kEnterGuardianSiege}, {50, kEnterTower},        {52, kEnterEscort},
        {53, kEnterStatueDefence},
    };
    ASSERT_TRUE(start());
    knightTheHero();
    const std::vector<Activity> activities = listActivities(player());
    for (const auto& [mapId, serviceId] : entrances) {
        const auto listed = std::ranges::find(activities, node(mapId).name, &Activity::title);
        ASSERT_NE(listed, activities.end()) << mapId;
        EXPECT_EQ(listed->npcId, npcOffering(serviceId).id) << mapId;
    }
    for (const Activity& activity : activities) {
        EXPECT_NE(activity.title, node(mapid::kFactionBattle).name);
        const NpcObjectOpen* npc = activity.npcId != 0 ? player().npcOpens.find(activity.npcId) : nullptr;
        if (!npc || destinationOf(*npc) == 0) continue;
        world().goTo(destinationOf(*npc));
        EXPECT_TRUE(map().findNpc(npc->id)) << activity.title;
    }
}

TEST_F(Guide, TheHelpNamesTheNpcsAndPlacesOfThisWorldInBothLanguages) {
    ASSERT_TRUE(start());
    for (const int language : {PlayerClass::kEnglish, PlayerClass::kVietnamese}) {
        ASSERT_TRUE(restartIn(language));
        for (const int craft : {serviceid::kCraftWolf, serviceid::kPunchWings, serviceid::kCraftBook}) {
            const NpcObjectOpen& npc = npcOffering(craft);
            EXPECT_TRUE(
                helpSays(formatText(player().inLanguage("%s ở %s", "%s, in %s"), npc.name, node(npc.bValue).name)))
                << npc.name;
        }
        EXPECT_TRUE(helpSays(formatText(player().inLanguage("%s và %s", "%s and %s"), node(mapid::kFirstLair).name,
                                        node(mapid::kSecondLair).name)));
        for (const int level : {1, 90, 130, 220, 280}) {
            EXPECT_TRUE(std::ranges::any_of(player().worldObjects, [level](const WorldObject& place) {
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

TEST_F(Guide, EveryNpcsNameAndWordsFitTheirColumnsUnshrunkInBothLanguages) {
    ASSERT_TRUE(start());
    for (const int language : {PlayerClass::kEnglish, PlayerClass::kVietnamese}) {
        ASSERT_TRUE(restartIn(language));
        ASSERT_TRUE(play("tap 150 20\ntap 160 460"));
        const Node* guide = scene().windows().find<GuideView>(WindowTag::Guide);
        ASSERT_NE(guide, nullptr);
        const auto* rows = listRows(*guide);
        ASSERT_NE(rows, nullptr);
        for (const NpcObjectOpen& npc : player().npcOpens) {
            for (const std::string& words : {npc.name, npc.text}) {
                std::vector<const Label*> labels;
                for (const auto& row : *rows) collectLabels(*row, words, labels);
                ASSERT_EQ(labels.size(), 1) << words;
                EXPECT_EQ(labels.front()->scale().x, font::kScale) << words;
            }
        }
    }
}

using VideoOffer = WorldJourney;

TEST_F(VideoOffer, DescribesItsPrizesAndStartsAVideoOnlyWhenTaken) {
    ASSERT_TRUE(start(HeroClass::Knight, 90));
    character().videoTime = 0;
    game().resealCharacter();
    cityVideoCallback(scene());
    driver.tap(Vec2{210, 342});
    EXPECT_TRUE(driver.sees("[" + player().itemOpens.find(item::kLifeCharm)->name + "]"));
    ASSERT_TRUE(play("tap \"Cancel\"\nwait 0.3"));
    EXPECT_TRUE(worldAnswers());
    EXPECT_EQ(player().videoRewardKind, 0);

    cityVideoCallback(scene());
    ASSERT_TRUE(play("tap \"OK\""));
    EXPECT_TRUE(worldAnswers());
    EXPECT_EQ(player().videoRewardKind, raw(DialogType::RewardedVideo));
}

}  // namespace
}  // namespace velor
