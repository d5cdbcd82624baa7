#include "scene/windows/npc_windows.h"

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"
#include "scene/services/economy.h"
#include "scene/services/npc_dispatch.h"
#include "scene/windows/gates.h"
#include "scene/windows/inventory_windows.h"

namespace velor {
namespace {

constexpr int kBountyLevel = 10;
constexpr int kBountyKilled = -1;
constexpr int kMostHandInHonour = 3;

void handInAction(city& scene, HandInChoice choice) {
    switch (choice) {
        case HandInChoice::Close: scene.windows().dismiss(WindowTag::HandIn); break;
        case HandInChoice::CloseBag: scene.windows().close(WindowTag::Bag); break;
        case HandInChoice::GrantHonour: scene.economy().grantHonour(kMostHandInHonour); break;
    }
}

}  // namespace

void openNpcDialog(city& scene, int /*npcId*/) {
    scene.windows().close(WindowTag::Dialog);
    // PENDING(NpcView): scene.windows().open<NpcView>(npcId);
}

void cityQuestCallback(city& /*scene*/) {
    // PENDING(QuestView): scene.windows().open<QuestView>();
}

void openShop(city& scene, ShopKind kind) {
    if (!scene.verifyCharacter("kill 25", "....Check data (5)....")) return;
    if (kind == ShopKind::Money && !passesAccountLock(scene)) return;
    // PENDING(ShopView): openBesideBag<ShopView>(scene, kind);
}

void menuSilverCallback(city& /*scene*/) {
    // PENDING(OpenCave): scene.windows().open<OpenCave>();
}

void openDatau(city& scene) {
    if (!scene.verifyCharacter("kill 8", "....Check data (7)....")) return;
    // PENDING(DatauView): open<DatauView>() while challengeStat is -1; otherwise openBesideBag<DatauView>(scene).
}

void openSatthu(city& scene) {
    if (!scene.verifyCharacter("kill 7", "....Check data (7)....")) return;
    if (scene.player().hero().level < kBountyLevel) {
        GameplayDelegate& game = scene.game();
        return game.openMessage(formatText("%s %s %s %d", game.getText(Text::Bounty), game.getText(Text::Requires),
                                           game.getText(Text::Level), kBountyLevel));
    }
    if (scene.character().bountyMonster == kBountyKilled) return payBounty(scene);
    // PENDING(SatthuView): scene.windows().open<SatthuView>();
}

bool npcAction(city& scene, Action code, int a, int) {
    switch (code) {
        case Action::QuestLog:
        case Action::Shop:
        case Action::Bounty:
            if (a == 0) scene.windows().dismiss(windowOf(code));
            break;
        case Action::GoldExchange: scene.windows().answer(WindowTag::GoldExchange, a); break;
        case Action::HandIn: handInAction(scene, static_cast<HandInChoice>(a)); break;
        default: return false;
    }
    return true;
}

}  // namespace velor
