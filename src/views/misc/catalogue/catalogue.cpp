#include "views/misc/catalogue/catalogue.h"

#include <algorithm>
#include <optional>

#include "core/definitions/static_checks.h"
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/numbers.h"

namespace velor {
namespace {

using namespace item_set;
using enum HeroClass;

struct GoldenSet {
    int id;
    std::string_view name;
    HeroClass wearer;
};

constexpr GoldenSet kSets[]{
    {kTorvin, "Torvin", None},
    {kSethra, "Sethra", Mage},
    {kOndel, "Ondel", Mage},
    {kKorrWyrm, "Korr Wyrm", Knight},
    {kSavageWyrm, "Savage Wyrm", Knight},
    {kBrand, "Brand", Knight},
    {kLirenWarden, "Liren Warden", Archer},
    {kFaelinWarden, "Faelin Warden", Archer},
    {kDravosTempest, "Dravos Tempest", Spellblade},
    {kHalricTempest, "Halric Tempest", Spellblade},
    {kPyrrenIronclad, "Pyrren Ironclad", Lord},
    {kBastorIronclad, "Bastor Ironclad", Lord},
    {kVeyraEmberveil, "Veyra Emberveil", Summoner},
    {kNyssaEmberveil, "Nyssa Emberveil", Summoner},
    {kTarn, "Tarn", Brawler},
    {kGrell, "Grell", Brawler},
};

const GoldenSet* findSet(int setId) {
    const GoldenSet* set = std::ranges::find(kSets, setId, &GoldenSet::id);
    return set == std::end(kSets) ? nullptr : set;
}

void addHeader(std::vector<CatalogueRow>& rows, const PlayerClass& player, HeroClass wearer) {
    if (wearer == None) {
        rows.push_back({CatalogueRow::Kind::Header, 0, player.getText(Text::GoldenItem)});
    } else if (const HeroObjectOpen* heroClass = player.heroOpens.find(wearer)) {
        rows.push_back({CatalogueRow::Kind::Header, raw(wearer), heroClass->name});
    }
}

}  // namespace

std::string_view setNameOf(int setId) {
    const GoldenSet* set = findSet(setId);
    return set ? set->name : "";
}

std::vector<CatalogueRow> listCatalogue(const PlayerClass& player) {
    std::vector<CatalogueRow> rows;
    int lastSetId = 0;
    std::optional<HeroClass> lastWearer;
    for (const ItemObjectOpen& piece : player.itemOpens) {
        if (piece.setId <= 0) continue;
        if (!isSealed(piece)) return {};
        if (piece.setId != lastSetId) {
            const GoldenSet* set = findSet(piece.setId);
            const HeroClass wearer = set ? set->wearer : lastWearer.value_or(None);
            if (wearer != lastWearer) addHeader(rows, player, wearer);
            rows.push_back({CatalogueRow::Kind::Set, piece.setId, setNameOf(piece.setId)});
            lastSetId = piece.setId;
            lastWearer = wearer;
        }
        rows.push_back({CatalogueRow::Kind::Piece, piece.id, piece.name});
    }
    return rows;
}

}  // namespace velor
