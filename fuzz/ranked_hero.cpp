// Another player's files, which nothing verifies: a page of the leaderboard, its first hero, and all of that hero's
// cards.
#include "views/misc/ranking/ranked_hero.h"

#include "core/receive_object.h"
#include "core/save_form.h"
#include "engine/files.h"
#include "fuzz/harness/game_target.h"
#include "net/reply_parser.h"
#include "save/check_values.h"
#include "save/file_names.h"
#include "save/item_records.h"
#include "scene/city.h"
#include "scene/windows/net_windows.h"
#include "scene/windows/window_stack.h"
#include "views/misc/ranking/rank_view.h"

namespace velor::fuzz {
namespace {

class RankedHeroes final : public GameTarget {
public:
    /// One hero for each kind of item, since the kind decides what a card shows.
    std::vector<std::string> seeds() override {
        const std::string skills = fileInTheClear(save_file::skills(1));
        std::vector inputs{page(raw(HeroClass::Knight), skills, fileInTheClear(save_file::worn(1)))};
        std::map<ItemKind, const ItemObjectOpen*> kinds;
        for (const ItemObjectOpen& definition : player().itemOpens) kinds[definition.kind] = &definition;
        for (const auto& [kind, definition] : kinds) {
            player().bagCells.fill(false);
            const ItemPtr item = game().newItem(definition->id);
            if (!item) continue;
            item->itemLocation = Location::WornByHero;
            SaveForm worn;
            getItemNode(worn.root(), *item);
            const std::string& key = player().saveKey;
            inputs.push_back(page(std::max(definition->classDigits, 1), "", inTheClear(worn.encode(key), key)));
        }
        return inputs;
    }

    /// The world is kept from one input to the next, which only a page of the leaderboard leaves as it was.
    void run(std::string_view input) override {
        const ReceiveObject reply = parseReply(enciphered(input, player().saveKey));
        // Other replies, such as gifts, change the hero in play: the replies target takes them on a fresh world.
        if (reply.answerType != ReplyType::Ranking) return;
        const RankEntries entries = readRankReply(reply);
        if (entries.empty()) return;
        if (!world()) {
            rewind();
            require(play(), "the sound character plays");
        }

        city& scene = *world();
        const int level = scene.character().hero.level;
        menuRankCallback(scene);
        receive(input);
        auto* leaderboard = scene.windows().find<RankView>();
        require(leaderboard != nullptr, "the leaderboard stays open while it receives a page");
        leaderboard->openHeroView(entries.front().id);
        for (const Vec2 tab : kOtherSkillTabs) driver_.tap(tab);
        const RankedHero hero = decodeRankedHero(entries.front(), player());
        for (const ItemPtr& item : hero.items) scene.viewItem(item, false, kDesignCentre, hero.items);
        for (const SkillPtr& skill : hero.skills) scene.viewSkill(skill, false, kDesignCentre);

        require(!scene.hasLeft(), "another player's hero cannot end the game");
        require(scene.character().hero.level == level && isSealed(scene.character()),
                "another player's hero leaves ours as it was");
        for (const std::string& problem : driver_.takeProblems()) require(false, problem);
        scene.windows().dismiss(WindowTag::Rankings);
        game().files().removeFolder(kCacheFolder);
        driver_.step();
    }

private:
    static constexpr const char* kCacheFolder = "\\rankdata";
    static constexpr Vec2 kOtherSkillTabs[]{{517, 433}, {600, 433}};

    static std::string page(int heroClass, std::string_view skills, std::string_view items) {
        return ScriptedServer::reply(
            raw(ReplyType::Ranking),
            formatText(R"([{"id":1,"ra":4,"na":"Rival","lv":200,"rs":3,"ql":1,"mp":%d,"sk":"%s","it":"%s"}])",
                       heroClass, skills, items));
    }
};

}  // namespace

std::unique_ptr<Target> makeTarget() {
    return std::make_unique<RankedHeroes>();
}

}  // namespace velor::fuzz
