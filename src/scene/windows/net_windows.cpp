/*
 * Opens the leaderboards, the gift code windows, the attendance and the video offer, and turns
 * what they report into server requests. The openers that have a condition check it before
 * anything reaches the window stack, and mostly explain a refusal with a message. Later netAction
 * receives the window's code and its argument `a`, and looks the window up by class or tag instead
 * of keeping a pointer to it. It returns false for a code that belongs to another group of
 * windows.
 */
#include "scene/windows/net_windows.h"

#include "core/case_delegate.h"
#include "core/gameplay_delegate.h"
#include "core/ids/npcs.h"
#include "core/ids/sounds.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"
#include "net/open_giftcode.h"
#include "rules/bag_grid.h"
#include "scene/city.h"
#include "scene/windows/window_stack.h"
#include "views/misc/ads_gifttime.h"
#include "views/misc/ads_view.h"
#include "views/misc/ranking/rank_view.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kRankingsLevel = 50;
constexpr int kVideoLevel = 90;
constexpr int kAttendanceFreeCells = 5;

void rankingsAction(city& scene, RankingsChoice choice) {
    switch (choice) {
        case RankingsChoice::Close: scene.windows().dismiss(WindowTag::Rankings); break;
        case RankingsChoice::RequestPage:
            // The page comes from the window itself, since `a` carries only the choice. If the
            // window has gone in the meantime, nothing is sent and popups stay enabled.
            if (const auto* window = scene.windows().find<RankView>()) {
                const RankPage wanted = window->shownPage();
                scene.setEnablePopup(false);
                scene.server().getRankByType(scene.player().accountId, wanted.type, wanted.page);
            }
            break;
        case RankingsChoice::ShowSpinner: scene.server().addLoading(); break;
        case RankingsChoice::HideSpinner: scene.server().removeLoading(false); break;
    }
}

/// The screen stays locked until the server has answered.
void submitGiftCode(city& scene, std::string_view code) {
    const PlayerClass& player = scene.player();
    const CharObject& character = scene.character();
    scene.setEnablePopup(false);
    // The conversions must keep the order of the arguments: only the sixth, `userName`, is text,
    // and the other six are integers.
    scene.server().checkGift(
        player.accountId, code,
        formatText("%d  |  %d  |  %d  |  %d  |  %d  |  %s  |  %d", character.createTime, character.idrd,
                   character.adsWatched, player.timeTrusted, character.checkCount, player.userName, character.lockId));
}

void onlineGiftCodeAction(city& scene, int a) {
    const auto* popup = scene.windows().find<OpenGiftcodeOnline>();
    // The code is read while the popup is still a child of the scene; the `answer` below removes
    // it, so `popup` must not be used after that.
    if (popup && a == GiftCodePopup::kAccepted) submitGiftCode(scene, popup->getCode());
    scene.windows().answer(WindowTag::OnlineGiftCode, a);
}

void localGiftCodeAction(city& scene, bool accepted) {
    scene.windows().dismiss(WindowTag::LocalGiftCode);
    if (accepted) scene.viewDialog({.text = scene.game().getText(Text::GiftReceived)});
}

void claimAttendance(city& scene) {
    GameplayDelegate& game = scene.game();
    // Exactly 5 free cells are enough. With 4 the server is not asked, and the message names the 5
    // that are needed.
    if (freeBagCells(scene.player()) < kAttendanceFreeCells) {
        return game.openMessage(
            formatText("%s (%d %s)", game.getText(Text::BagFull), kAttendanceFreeCells, game.getText(Text::FreeCells)));
    }
    const CharObject& character = scene.character();
    scene.server().getGifttime(character.boundAccountId, character.slotId, character.createTime);
}

}  // namespace

void menuRankCallback(city& scene) {
    // Level 50 passes and level 49 gets the message.
    if (scene.player().hero().level < kRankingsLevel) {
        GameplayDelegate& game = scene.game();
        return game.openMessage(
            formatText("%s: %s %d", game.getText(Text::Requires), game.getText(Text::Level), kRankingsLevel));
    }
    // The rankings row is not Kept, so opening them again replaces the window and loads afresh.
    // The result is null only once the world has been left.
    if (auto* window = scene.windows().open<RankView>()) window->firstLoad();
}

void cityGiftcodeCallback(city& scene) {
    scene.windows().open<OpenGiftcode>();
}

void openGiftcode(city& scene) {
    scene.windows().open<OpenGiftcodeOnline>();
}

void viewAdsGifttime(city& scene) {
    const int account = scene.character().boundAccountId;
    // Zero stands for no bound account and needs its own test, because a player whose `accountId`
    // is also 0 would otherwise match.
    if (account == 0 || account != scene.player().accountId) return scene.game().openMessage(Text::SignInToSave);
    if (!scene.game().isCharacterSealed()) return;
    scene.windows().open<AdsGifttime>();
}

void cityVideoCallback(city& scene) {
    // The table row of the video offer has no click trait, so the sound is played here, and it is
    // heard on a refusal too.
    scene.game().openSound(sound::kClick);
    const CharObject& character = scene.character();
    // A set `merchantMap` opens the offer whatever the level. Without it the hero needs level 90
    // and a `videoTime` of 0: level 95 with 0 opens, level 95 with any other time gets the
    // message.
    if (character.merchantMap == 0 && (character.hero.level < kVideoLevel || character.videoTime != 0)) {
        return scene.game().openMessage(
            formatText("[%s] %s", scene.world().npcName(npcid::kMerchant), "chưa xuất hiện"));
    }
    scene.windows().open<AdsView>(scene);
}

bool netAction(city& scene, Action code, int a, int) {
    switch (code) {
        case Action::Rankings: rankingsAction(scene, static_cast<RankingsChoice>(a)); break;
        case Action::ShowRankedHero:
            if (auto* window = scene.windows().find<RankView>()) window->openHeroView(a);
            break;
        case Action::OnlineGiftCode: onlineGiftCodeAction(scene, a); break;
        case Action::LocalGiftCode: localGiftCodeAction(scene, a != 0); break;
        // The window goes on either answer, and before the claim, so a full-bag message does not
        // appear under it.
        case Action::Attendance:
            scene.windows().dismiss(WindowTag::Attendance);
            if (a != 0) claimAttendance(scene);
            break;
        case Action::VideoOffer: scene.windows().dismiss(WindowTag::VideoOffer); break;
        default: return false;
    }
    return true;
}

}  // namespace velor
