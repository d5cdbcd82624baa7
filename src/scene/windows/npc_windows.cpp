/*
 * Opens the NPC dialog, quest log, shops, gold exchange and task panels once their checks pass,
 * and handles the codes those windows send back. Shops and the hand-in challenge normally come
 * with the bag beside them, while a bounty whose reward is due is paid without a panel. A failed
 * check ends the call before any window is touched. npcAction closes windows through the stack,
 * which also settles the input locks.
 */
#include "scene/windows/npc_windows.h"

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"
#include "scene/services/economy.h"
#include "scene/services/npc/bounty_reward.h"
#include "scene/services/npc/service_table.h"
#include "scene/windows/gates.h"
#include "scene/windows/inventory_windows.h"
#include "views/world/datau_view.h"
#include "views/world/npc_view.h"
#include "views/world/open_cave.h"
#include "views/world/quest_view.h"
#include "views/world/satthu_view.h"
#include "views/world/shop_view.h"
#include "views/world/tasks.h"

namespace velor {
namespace {

constexpr int kMostHandInHonour = 3;

void handInAction(city& scene, HandInChoice choice) {
    switch (choice) {
        case HandInChoice::Close: scene.windows().dismiss(WindowTag::HandIn); break;
        // Uses `close` rather than `dismiss`, because the hand-in panel may still be open and its
        // locks must then stay.
        case HandInChoice::CloseBag: scene.windows().close(WindowTag::Bag); break;
        case HandInChoice::GrantHonour: scene.economy().grantHonour(kMostHandInHonour); break;
    }
}

}  // namespace

void openNpcDialog(city& scene, int npcId) {
    // The dialog is not a stacked window, so the clearing that comes with the NPC window would
    // leave it in place, above it at z 2000 against 1000.
    scene.windows().close(WindowTag::Dialog);
    scene.windows().open<NpcView>(npcId, [&scene](int serviceId) { return describeService(scene, serviceId); });
}

void cityQuestCallback(city& scene) {
    scene.windows().open<QuestView>();
}

void openShop(city& scene, ShopKind kind) {
    if (!scene.verifyCharacter("kill 25", "....Check data (5)....")) return;
    // Only the money shop has to pass the account lock; other kinds skip it.
    if (kind == ShopKind::Money && !passesAccountLock(scene)) return;
    openBesideBag<ShopView>(scene, kind);
}

void menuSilverCallback(city& scene) {
    scene.windows().open<OpenCave>();
}

void openDatau(city& scene) {
    if (!scene.verifyCharacter("kill 8", "....Check data (7)....")) return;
    // The bag is brought up only while no reward is due.
    if (scene.character().challengeStat != task::kRewardDue) return openBesideBag<DatauView>(scene);
    scene.windows().open<DatauView>();
}

void openSatthu(city& scene) {
    if (!scene.verifyCharacter("kill 7", "....Check data (7)....")) return;
    if (scene.player().hero().level < kTaskLevel) {
        GameplayDelegate& game = scene.game();
        return game.openMessage(formatText("%s %s %s %d", game.getText(Text::Bounty), game.getText(Text::Requires),
                                           game.getText(Text::Level), kTaskLevel));
    }
    // This comes after the level check, so a hero below `kTaskLevel` is not paid even when the
    // reward is due.
    if (scene.character().bountyMonster == task::kRewardDue) return payBounty(scene);
    scene.windows().open<SatthuView>();
}

bool npcAction(city& scene, Action code, int a, int) {
    switch (code) {
        case Action::QuestLog:
        case Action::Shop:
        case Action::Bounty:
            // Any value but 0 leaves the window open and still counts as handled.
            if (a == 0) scene.windows().dismiss(windowOf(code));
            break;
        case Action::GoldExchange: scene.windows().answer(WindowTag::GoldExchange, a); break;
        case Action::HandIn: handInAction(scene, static_cast<HandInChoice>(a)); break;
        default: return false;
    }
    return true;
}

}  // namespace velor
