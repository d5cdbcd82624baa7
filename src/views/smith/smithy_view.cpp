/*
 * Shows the smith's window and carries out what Smithy decides. Each check passes the panel to
 * Smithy and then paints the quote: cost, chance, needs, note and sockets. When the work is
 * started, Smithy rolls, and the window charges for it before it changes the main piece or hands
 * out a product. The labels and buttons are made once and refilled after each check, so they must
 * exist before the first one.
 */
#include "views/smith/smithy_view.h"

#include "core/gameplay_delegate.h"
#include "core/ids/properties.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"

namespace velor {
namespace {

constexpr float kLeft = 13;
constexpr float kRowWidth = 240;
constexpr float kRowStep = 30;
constexpr float kFirstMaterialY = 210;
/// Without any material rows above it.
constexpr float kNoteTop = 218;
constexpr float kNoteBottom = 70;
constexpr ButtonLook kLineButton{"barherostat_dis.png", "barherostat.png", {12, 13}, 216};

Color colorOf(QuoteRow::Tone tone) {
    switch (tone) {
        case QuoteRow::Tone::Warning: return color::kMagenta;
        case QuoteRow::Tone::Property: return Color{128, 178, 255};
        default: return color::ofRequirement(tone == QuoteRow::Tone::Met);
    }
}

void dress(Label& label, const QuoteRow& row) {
    label.setText(row.text);
    label.setColor(colorOf(row.tone));
    label.setScale(font::kScale);
}

// Shrinks after dressing, because dress sets the scale anew and would undo it.
void showOnOneLine(Label& label, const QuoteRow& row) {
    dress(label, row);
    label.shrinkToWidth(kRowWidth);
}

}  // namespace

// The bag is refilled while smithy_ is being built, so what is still on the panel afterwards
// arrives there as leftovers. The first check comes last, since painting a quote needs the rows
// and buttons.
SmithyView0::SmithyView0(ActionDelegate& owner, SmithMode mode)
    : Workbench(owner, kTag, Location::SmithPanel), smithy_(player(), game().random(), mode, tidyUp()) {
    addFittings(smithy_.title(), smithy_.caption(), kLowTitleDrop);
    addIconButton({.at = {25, 25}}, "btguide.png", [this] { menuGuideCallback(); });
    addRows();
    addLineButtons();
    updateCheck();
}

bool SmithyView0::accepts(const ItemObject& item, const ItemObjectOpen& definition) {
    if (smithy_.checkValid(item, definition)) return true;
    game().openMessage(smithy_.refusalOf(item));
    return false;
}

bool SmithyView0::checkItem() {
    const bool isReady = smithy_.checkItem(panelItems());
    showQuote();
    return isReady;
}

ItemList SmithyView0::tidyUp() {
    returnAllToBag();
    return panelItems();
}

void SmithyView0::addRows() {
    const auto addRow = [this](float y) { return &addLabel({.at = {kLeft, y}, .z = 10, .anchor = anchor::kLeft}, ""); };
    requirementLabel_ = addRow(430);
    chanceLabel_ = addRow(400);
    costLabel_ = addRow(370);
    goldIcon_ = &addSprite({.z = 5, .scale = 0.8f}, "mvgold.png");
    float y = kFirstMaterialY;
    for (Label*& row : materialRows_) {
        row = addRow(y);
        y -= kRowStep;
    }
    noteRow_ = &addParagraph({.z = 10}, "", kRowWidth);
}

void SmithyView0::addLineButtons() {
    int line = 1;
    for (Button*& button : lineButtons_) {
        const Vec2 at(133, 210 - 28 * (line - 1));
        // The callback copies line; a reference would outlive the loop's counter.
        button = &addButton(
            {.at = at}, "", [this, line] { menuSelectCallback(line); }, kLineButton);
        button->setSize({240, 25});
        button->caption().setAnchor(anchor::kLeft);
        ++line;
    }
}

void SmithyView0::showQuote() {
    const Quote& quote = smithy_.quote();
    if (!quote.requirement.text.empty()) showOnOneLine(*requirementLabel_, quote.requirement);
    chanceLabel_->setText(quote.chance ? formatText("%s: %d%%", text(Text::SuccessRate), *quote.chance) : "");
    showCost();
    // Rows beyond the needs are emptied, or those of an earlier quote would remain.
    for (std::size_t row = 0; row < materialRows_.size(); ++row) {
        showOnOneLine(*materialRows_[row], row < quote.materials.size() ? quote.materials[row] : QuoteRow{});
    }

    // The note moves with the number of needs: three put its top at 128, which leaves a height of
    // 58 down to kNoteBottom.
    const float noteTop = kNoteTop - kRowStep * static_cast<float>(quote.materials.size());
    dress(*noteRow_, quote.note);
    noteRow_->setPosition({kLeft, noteTop});
    fitParagraph(*noteRow_, kRowWidth, noteTop - kNoteBottom);
    showSockets();
}

void SmithyView0::showCost() {
    const int cost = smithy_.quote().cost;
    costLabel_->setText(formatText("%s: %d", text(Text::Cost), cost));
    costLabel_->setColor(cost == 0 ? color::kWhite : color::ofRequirement(smithy_.canPay()));
    // Measured after setText, so the icon follows the length of the amount.
    goldIcon_->setPosition({costLabel_->size().x * font::kScale + 30, costLabel_->position().y});
}

void SmithyView0::showSockets() {
    const Quote& quote = smithy_.quote();
    // Lines count from 1, but the sockets are indexed from 0. A code of 0 hides the button and
    // empties its caption.
    for (int line = 1; line <= static_cast<int>(lineButtons_.size()); ++line) {
        const int code = quote.sockets[line - 1];
        const Text state = code == prop::kOpenSocket ? Text::NotInlaid : Text::AlreadyInlaid;
        Button& button = *lineButtons_[line - 1];
        // The buttons lie where a note would.
        button.setVisible(code > 0 && quote.note.text.empty());
        button.setEnabled(line != smithy_.selectedLine());
        button.setCaption(code > 0 ? formatText("(%s %d) %s", text(Text::Socket), line, text(state)) : "");
    }
}

void SmithyView0::menuOpenCallback() {
    const Handiwork work = smithy_.work(panelItems());
    // Abandoned work skips carryOut but still gives its message; a refused charge ends here
    // without one.
    if (!work.isAbandoned && !carryOut(work)) return;
    if (!work.message.empty()) game().openMessage(work.message);
}

void SmithyView0::menuSelectCallback(int line) {
    // The quote is renewed because lay hands the selected line on to the recipe.
    smithy_.selectLine(line);
    updateCheck();
}

void SmithyView0::menuGuideCallback() {
    game().openMessage(formatText("%s %s", text(Text::Requires), text(Text::Goods)));
}

bool SmithyView0::carryOut(const Handiwork& work) {
    // A copy, because a later check resets the main piece inside Smithy.
    const ItemPtr main = smithy_.mainItem();
    ItemList usedUp = panelItems();
    // Everything else on the panel is used up, spare stones and charms included.
    if (!work.takesMain) std::erase(usedUp, main);
    // Must come first: if the charge is refused, the main piece has not been changed yet.
    if (!charge(smithy_.quote().cost, usedUp)) return false;

    if (work.changed) {
        *main = *work.changed;
        // The seal has to follow the new values, since the next check tests it and refuses the
        // panel if it does not hold.
        game().reseal(*main);
        work.flashes ? updateVongsang0(main) : grid()->show(main);
    }
    for (const ItemPtr& item : work.forBag) addToBag(item);
    if (work.product) addItemDopho(work.product, work.product->cell);
    finishWork();
    return true;
}

}  // namespace velor
