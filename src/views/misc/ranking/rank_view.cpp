/*
 * Shows leaderboard pages as rows and opens one ranked hero above them. The tabs, the arrows and
 * firstLoad all go through beginLoad, which notes the wanted page and then takes it from the cache
 * after a short pause, or reports a request and waits for getRankByType or the timeout. Touch is
 * off from the start of a load until the rows are rebuilt or the wait ends. A row's press goes to
 * the owner, and openHeroView finds the entry again by its id.
 */
#include "views/misc/ranking/rank_view.h"

#include <algorithm>
#include <array>

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/list_app.h"
#include "engine/strings.h"
#include "views/common/full_screen.h"
#include "views/misc/ranking/rank_hero_view.h"
#include "views/misc/ranking/rank_labels.h"

namespace velor {
namespace {

constexpr int kLastPage = 10;

enum class Timer { Reply, CacheRead };
constexpr float kReplySeconds = 8;
constexpr float kCacheReadSeconds = 1;

constexpr Vec2 kRowSize{800, 30};
constexpr float kMiddle = kRowSize.y / 2;
// The left edges of the columns.
constexpr float kNameX = 85;
constexpr float kClassX = 230;
constexpr float kResetsX = 475;
constexpr float kLevelX = 575;
constexpr Vec2 kTabCaptionAt{50, 15};
constexpr float kColumnGap = 8;

constexpr int kHeroViewZ = 1000;

/// The picture is taller than a row, and of two that overlap the lower one is touched: so each ends at its row's top.
void addInfoButton(AppObject& row, std::string_view caption) {
    constexpr float kScale = 0.75f;
    Button& button = row.addButton({.at = {740, kMiddle}, .scale = kScale}, look::kButton.frame,
                                   look::kButton.disabledFrame, caption);
    button.setCaptionScale(0.7f);
    const Vec2 picture = button.size();
    // Measured before scaling: half the picture below the middle, and above it the 15 up to the
    // row's top, which is 20 when divided by 0.75. A picture 60 high gives a button 50 high.
    button.setSize({picture.x, picture.y / 2 + kMiddle / kScale});
    // The anchor is the picture's middle, not the button's, so the picture stays centred on the
    // row: 30 / 50 gives 0.6. It needs the size set just before.
    button.setAnchor(picture / 2.0f / button.size());
}

}  // namespace

// Only builds the window: no page is loaded and the page label stays blank until firstLoad is
// called.
RankView::RankView(ActionDelegate& owner) : WorldPopup(owner, kTag), cache_(game().files(), player()) {
    coverScreen(*this);
    addLabel({.at = {10, 460}, .anchor = anchor::kLeft}, Text::Ranking);
    addCloseButton({780, 460}, [this] { close(); });
    addTabs();
    addHeadings();
    list_ = &add<ListApp>({.at = {0, 121}, .z = 10}, Vec2{kRowSize.x, 266}, kRowSize);

    pageLabel_ = &addLabel({.at = {400, 100}, .color = color::kAmber}, "");
    // The arrows read shown_ when they are pressed, so one pair serves every tab and page.
    previous_ = &addButton({.at = {300, 100}}, "<<", [this] { beginLoad({shown_.type, shown_.page - 1}); });
    next_ = &addButton({.at = {500, 100}}, ">>", [this] { beginLoad({shown_.type, shown_.page + 1}); });
}

void RankView::addTabs() {
    const std::array<std::string, 4> captions{formatText("%s 1", text(Text::Reset)),
                                              formatText("%s 2", text(Text::Reset)), text(Text::Item), "New..."};
    int type = 0;
    for (const std::string& caption : captions) {
        const float x = 50 + 83 * static_cast<float>(type);
        // A tab opens at its first page. The type is captured by value because the loop goes on
        // counting.
        Button& tab = addTab(tabs_, {.at = {x, 430}, .scale = 0.8f}, caption, [this, type] { beginLoad({type, 1}); });
        tab.setCaptionScale(font::kScale).caption().setPosition(kTabCaptionAt);
        ++type;
    }
}

void RankView::addHeadings() {
    addSprite({.at = {400, 400}}, "barherostat.png").setSize({788, 28});
    for (const auto& [x, heading] : {std::pair{kClassX, Text::Hero}, {kResetsX, Text::Reset}, {kLevelX, Text::Level}}) {
        addLabel({.at = {x, 400}, .anchor = anchor::kLeft, .color = color::kGreen}, heading);
    }
}

void RankView::setEnable(bool enabled) {
    WorldPopup::setEnable(enabled);
    // list_ has no value until the constructor sets it, so this must not be called before then.
    list_->setEnable(enabled);
}

// Loading

void RankView::firstLoad() {
    tabs_.choose(0);
    beginLoad({0, 1});
}

void RankView::beginLoad(RankPage page) {
    shown_ = page;
    pageLabel_->setText(std::to_string(shown_.page));
    // The two arrows keep the page within 1 to 10; beginLoad takes the number as it comes.
    previous_->setEnabled(shown_.page > 1);
    next_->setEnabled(shown_.page < kLastPage);
    loadRankIn();
}

void RankView::loadRankIn() {
    setEnable(false);
    // Expiry goes before the read, so that a page it drops is requested anew rather than shown.
    if (cache_.expire(game().clock().now())) owner().actionDelegate(Action::SaveSettings);

    if (std::optional<RankEntries> cached = cache_.read(shown_)) {
        // Until the timer fires, entries_ is already the new page while the rows are still the old
        // one, which is one reason for keeping touch off.
        entries_ = std::move(*cached);
        showsSpinner_ = true;
        report(RankingsChoice::ShowSpinner);
        scheduleOnce(Timer::CacheRead, kCacheReadSeconds, [this] { finishLoadFromBin(); });
    } else {
        // Has to be set for the answer to be taken, since getRankByType drops whatever comes while
        // it is false.
        waitingReply_ = true;
        report(RankingsChoice::RequestPage);
        scheduleOnce(Timer::Reply, kReplySeconds, [this] { finishLoad(); });
    }
}

void RankView::getRankByType(const ReceiveObject& reply) {
    // If page 2 timed out and page 3 is now awaited, a late answer for page 2 is dropped here and
    // does not fill page 3.
    if (!waitingReply_ || reply.askedPage != shown_) return;
    // A timeout left running could end the wait of a later load.
    unschedule(Timer::Reply);
    waitingReply_ = false;
    entries_ = readRankReply(reply);
    cache_.write(shown_, entries_);
    updateListApp();
}

/// No reply came; the rows of the page before stay.
void RankView::finishLoad() {
    // An answer that comes after the 8 seconds is now ignored, so the rows do not change once
    // touch is back. entries_ still belongs to the rows that stay, and they can open their heroes.
    waitingReply_ = false;
    setEnable(true);
}

void RankView::finishLoadFromBin() {
    showsSpinner_ = false;
    report(RankingsChoice::HideSpinner);
    updateListApp();
}

void RankView::onRemoved() {
    // The view can go before finishLoadFromBin has run, and the spinner would then stay. The flag
    // keeps it from hiding one that it did not show.
    if (showsSpinner_) report(RankingsChoice::HideSpinner);
}

// The rows

void RankView::updateListApp() {
    list_->clearRows();
    for (const RankObjectOpen& entry : entries_) addShopItem(entry);
    list_->setPro();
    // Ends the touch lock of loadRankIn, for a reply and for a cached page alike.
    setEnable(true);
}

void RankView::addShopItem(const RankObjectOpen& entry) {
    AppObject& row = list_->addRow();
    // The same id by which openHeroView looks the entry up.
    row.value1 = entry.id;
    row.value2 = entry.heroClass;
    row.value3 = entry.level;

    // The place sits a little below the row's middle line.
    constexpr Vec2 kPlace{55, 13};
    // Place 4 and beyond are written as numbers. Zero and negative places go to medalOf too, and
    // get the blank disc.
    if (entry.rank > kRanksWithMedal) {
        row.add<Label>({.at = kPlace}, "blood_number_bold.fnt", std::to_string(entry.rank)).shrinkToWidth(50);
    } else {
        row.add<Sprite>({.at = kPlace}, medalOf(entry.rank));
    }
    // The name has 230 - 85 - 8 = 137 before the class column.
    addRankedName(row, {kNameX, kMiddle}, kClassX - kNameX - kColumnGap, entry);
    addRankedClass(row, {kClassX, kMiddle}, kResetsX - kClassX - kColumnGap, entry, player());
    for (const auto& [x, figure] : {std::pair{kResetsX, entry.resets}, {kLevelX, entry.level}}) {
        // Qualified because the popup's own addLabel hides the free function in here.
        velor::addLabel(row, {.at = {x, kMiddle}, .anchor = anchor::kLeft}, std::to_string(figure), font::kNumber);
    }
    addInfoButton(row, text(Text::Info));
    row.setDelegate(owner(), Action::ShowRankedHero);
}

// One hero

void RankView::openHeroView(int id) {
    // Of entries with the same id the first is opened. An unknown id returns before touch is
    // turned off, so the list stays usable.
    const auto entry = std::ranges::find(entries_, id, &RankObjectOpen::id);
    if (entry == entries_.end()) return;
    setEnable(false);
    // Only one hero view is kept, so an earlier one goes before heroView_ is set anew.
    heroView_.remove();
    heroView_ = addPopup<RankHeroView>(*this, kHeroViewZ, kNoTag, owner(), *entry, [this] { CancelNap(); });
    heroView_->setScaleY(player().uiScale);
}

// Handed to the hero view as its closing callback; it gives back the touch that openHeroView took
// from the list.
void RankView::CancelNap() {
    heroView_.remove();
    setEnable(true);
}

}  // namespace velor
