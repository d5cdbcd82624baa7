/*
 * Opens the smithy, the event exchange, the lucky sticks and the two games of chance, and handles
 * their codes. The first three go through a level gate and stand beside the bag; the games are
 * chosen by tag and have neither. Of the codes, the blessing's is the one that leads on: its
 * window closes, and a dialog then offers an exchange of points or a video.
 */
#include "scene/windows/smith_windows.h"

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "scene/services/dialogs.h"
#include "scene/windows/gates.h"
#include "scene/windows/inventory_windows.h"
#include "views/smith/chance/batbao_view.h"
#include "views/smith/chance/chucphuc_view.h"
#include "views/smith/chance/xam_view.h"
#include "views/smith/events/event_view.h"
#include "views/smith/smithy_view.h"

namespace velor {
namespace {

void offerBlessingExchange(city& scene) {
    const GameplayDelegate& game = scene.game();
    const int points = scene.character().blessingPoints;
    offer(scene, {.type = DialogType::Blessing,
                  .kind = raw(BlessingChoice::Exchange),
                  .text = formatText(scene.player().inLanguage(
                                         "%s %d %s %s. Đổi 1 [Tín vật môn phái] ngẫu nhiên thuộc tính cần %d điểm?",
                                         "%s %d %s %s. Trade %d points for one [Sect Token] of random lines?"),
                                     game.getText(Text::YouHave), points, game.getText(Text::PointsUnit),
                                     game.getText(Text::Blessing), kBlessingExchangePoints),
                  .confirm = points >= kBlessingExchangePoints});
}

void offerBlessingVideo(city& scene) {
    offer(scene,
          {.type = DialogType::Blessing,
           .kind = raw(BlessingChoice::Video),
           .text = scene.player().inLanguage("Bạn có đồng ý xem video quảng cáo để hủy bỏ thời gian chờ chúc phúc?",
                                             "Watch a video to end the wait for the blessing?"),
           .confirm = true});
}

void blessingAction(city& scene, BlessingChoice choice) {
    // The window goes first, so the offer does not share the screen with it. A choice of 0 also
    // unlocks at once; any other leaves the locks to whatever is still open.
    scene.windows().answer(WindowTag::Blessing, raw(choice));
    if (choice == BlessingChoice::Exchange) offerBlessingExchange(scene);
    if (choice == BlessingChoice::Video) offerBlessingVideo(scene);
}

}  // namespace

void openSmithy0(city& scene, SmithMode mode, int level) {
    // A hero below `level` gets no window, and the bag is not opened either.
    if (passesLevelGate(scene, level)) openBesideBag<SmithyView0>(scene, mode);
}

void openEvent(city& scene, Exchange exchange, int level) {
    if (!passesLevelGate(scene, level)) return;
    openBesideBag<EventView>(scene, exchange);
}

void openXinXam(city& scene, int level) {
    if (!passesLevelGate(scene, level)) return;
    openBesideBag<XamView>(scene);
}

void openBatbao(city& scene, WindowTag game) {
    // Any other tag opens nothing.
    if (game == WindowTag::TreasureWheel) scene.windows().open<BatbaoView>();
    if (game == WindowTag::Blessing) scene.windows().open<ChucphucView>();
}

bool smithAction(city& scene, Action code, int a, int) {
    switch (code) {
        case Action::Smith:
        case Action::EventExchange:
        case Action::LuckySticks:
            // These panels close on 0 alone, whereas the wheel and the blessing below close on
            // every value.
            if (a == 0) scene.windows().dismiss(windowOf(code));
            break;
        case Action::TreasureWheel: scene.windows().answer(WindowTag::TreasureWheel, a); break;
        case Action::Blessing: blessingAction(scene, static_cast<BlessingChoice>(a)); break;
        default: return false;
    }
    return true;
}

}  // namespace velor
