#pragma once

#include "views/misc/ranking/rank_cache.h"
#include "views/world_popup.h"

namespace velor {

class ListApp;

/// The leaderboards: four kinds of ten pages each. A page comes from the cache or else, through the screen, from the
/// server; the window takes no touch while it waits for one.
class RankView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::Rankings;

    explicit RankView(ActionDelegate& owner);

    void firstLoad();
    RankPage shownPage() const { return shown_; }
    /// Takes the server's reply, unless it answers a request that has been given up.
    void getRankByType(const ReceiveObject& reply);
    /// Shows the hero of the first entry with that id.
    void openHeroView(int id);

    void setEnable(bool enabled) override;

private:
    void addTabs();
    void addHeadings();

    void beginLoad(RankPage page);
    void loadRankIn();
    void finishLoad();
    void finishLoadFromBin();
    void updateListApp();
    void addShopItem(const RankObjectOpen& entry);
    void CancelNap();
    void onRemoved() override;

    RankCache cache_;
    RankEntries entries_;
    RankPage shown_;
    bool waitingReply_ = false;
    bool showsSpinner_ = false;  ///< For a page from the cache; the transport looks after its own.

    ChoiceGroup tabs_;
    ListApp* list_;
    Label* pageLabel_;
    Button* previous_;
    Button* next_;
    Watch<Node> heroView_;
};

}  // namespace velor
