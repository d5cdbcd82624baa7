#pragma once

#include <memory>

#include "core/case_delegate.h"
#include "core/dialog_delegate.h"
#include "core/gameplay_delegate.h"
#include "core/player_class.h"
#include "engine/nodes/layer.h"
#include "engine/services.h"
#include "platform/bridge.h"
#include "save/save_game.h"

namespace velor {

class ServerLink;

/// The root of the scene. It stretches the 800 x 480 design space over the window, owns the player state, shows one
/// screen at a time, and answers the screens' calls by handing each to the layer that does the work.
class GameControl final : public Layer,
                          public GameplayDelegate,
                          public CaseDelegate,
                          public HostListener,
                          private DialogDelegate {
public:
    /// Shows the loading screen.
    GameControl(Services& services, Bridge& bridge);
    /// Saves the character in play. The screens must be gone by then: they point into the player state.
    ~GameControl() override;

    PlayerClass& player() { return player_; }
    ScreenType modelType() const { return modelType_; }
    /// The current screen, if it is a `Screen`.
    template <class Screen = Node>
    Screen* screen() const {
        return child<Screen>(modelType_);
    }

    // GameplayDelegate
    using GameplayDelegate::getExp;
    using GameplayDelegate::getExpBook;
    using GameplayDelegate::getText;
    using GameplayDelegate::newItem;
    using GameplayDelegate::openMessage;

    Random& random() override { return services_.random; }
    Clock& clock() override { return services_.clock; }
    Files& files() override { return services_.files; }
    const Settings& settings() override { return services_.settings; }
    Audio& audio() override { return services_.audio; }
    Bridge& bridge() override { return bridge_; }

    void addModel(ScreenType type) override;
    void removeModel(ScreenType type) override { removeChild(type); }
    const std::string& getText(int id) const override;
    glm::vec2 getPointScale(glm::vec2 windowPoint) const override { return windowPoint / designScale_; }
    void openSound(std::string_view path) override;
    void openMessage(std::string_view message) override;

    ItemPtr newItem(int itemId, ItemRequest request) override;
    void updateIdrd(int tries, ItemObject& item, const ItemList& others) override;
    void updateBox(const ItemObject& item, bool occupy) override;
    bool checkBox(int cell, const ItemObjectOpen& definition) const override;
    int getBox(const ItemObjectOpen& definition) const override;

    void updateHeroUpc(bool rebuildSkills) override;
    void updatePetUpc() override;
    int getExp(int level, int guard) const override;
    int getExpBook(int level, int count, int guard) const override;
    int x9e(CharObject& character, int level, int requirement, int guard) override;
    int checkArchi(int id, bool show, bool save) override;

    bool x7m21g42(WalletKind kind, int amount, int guard, WalletCode code) override;

    bool isCharacterSealed() const override;
    void resealCharacter() override;
    bool isSealed(const ItemObject& item) const override;
    void reseal(ItemObject& item) const override;
    bool isSealed(const SkillObject& skill) const override;
    void reseal(SkillObject& skill) const override;

    void saveAll() override { saves_.saveAll(); }
    void saveIni() override { saves_.saveIni(); }
    void saveConfig() override { saves_.saveConfig(); }
    void saveData() override { saves_.saveData(); }
    void saveItemOpen() override { saves_.saveItemOpen(); }
    void saveSkillOpen() override { saves_.saveSkillOpen(); }
    void saveArchiOpen() override { saves_.saveArchiOpen(); }
    void saveQuestOpen() override { saves_.saveQuestOpen(); }
    SaveGame& saves() override { return saves_; }

    // CaseDelegate
    void checkFbOk(int id) override;
    void deleteAccount(std::string_view user, std::string_view password) override;
    void createAccount(int loginType, std::string_view user, std::string_view password,
                       std::string_view passwordAgain) override;
    void saveDataOnline(const CloudSave& save) override;
    void checkGift(int accountId, std::string_view code, std::string_view parabonus) override;
    void getRankByType(int accountId, int type, int page) override;
    void checkDate(int accountId) override;
    void getGifttime(int accountId, int slotId, std::uint32_t createTime) override;
    void ClientExec(std::string_view path, const std::vector<ParaObject>& pairs, std::string_view key) override;
    void receiveData(const ReceiveObject& reply) override;
    void addLoading() override;
    void removeLoading(bool reEnable) override;

    // HostListener
    void setLanguge(int language) override;
    void setAct(int act) override { saves_.setAct(act); }
    void updateSave() override { saves_.saveAll(); }
    void updateFacebook(int value) override;
    void updateFacebookLogin(int, const std::string&, const std::string&) override {}
    /// On the current screen, which stays off until the dialog is answered.
    void showExitDialog(std::function<void()> quit) override;

private:
    /// Null for a type that has no screen.
    std::shared_ptr<Node> buildScreen(ScreenType type);
    /// Where a point of the design space lies among the controller's children.
    Vec2 fromDesign(Vec2 point) const;
    /// Shows the achievement's toast, in place of the last one.
    void openArchi(const ArchiObjectOpen& achievement);
    /// A toast that the device has refused a save, which keeps the old files and waits for the next one.
    void tellOfRefusedSave();

    // DialogDelegate, for the exit dialog
    void buttonDelegate(DialogType type, int kind, int itemId) override;
    void closeDelegate(DialogType type) override;

    Services services_;
    Bridge& bridge_;
    PlayerClass player_;
    SaveGame saves_;
    std::unique_ptr<ServerLink> link_;
    Vec2 designScale_;
    ScreenType modelType_ = ScreenType::Loading;
    Watch<> toast_;
    std::function<void()> quit_;  ///< What the exit dialog's button does, while it is open.
};

}  // namespace velor
