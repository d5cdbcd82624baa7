// The server's replies, from the transport to the screen that takes them. A cloud copy is one, so this also plays on
// with whatever a damaged character file gets past its checks.
#include "fuzz/harness/game_target.h"
#include "net/cloud_files.h"
#include "net/reply_parser.h"
#include "save/check_values.h"
#include "scene/city.h"
#include "scene/gifts/gift_commands.h"
#include "scene/windows/inventory_windows.h"

namespace velor::fuzz {
namespace {

using enum GiftCommand;
constexpr GiftCommand kCommandsWithArguments[]{SetMasterTier, SetResets, RemoveChests, Manual,          WholeSet, Mount,
                                               SetBox,        GoldPouch, SetStone,     SkilledFragment, FreeItem};

std::string reply(ReplyType type, std::string_view members) {
    return ScriptedServer::reply(raw(type), formatText("[{%s}]", members));
}

std::string gift(int level, int gold, int itemId) {
    return reply(ReplyType::Gift,
                 formatText(R"("lv":%d,"mo":2,"si":%d,"it":%d,"mon":1,"idlock":0)", level, gold, itemId));
}

class Replies final : public GameTarget {
public:
    std::vector<std::string> seeds() override {
        const std::string account = R"("types":1,"svid":1,"accid":7,"user":"player1","pass":"hunter22")";
        // The members from cloudCopy each begin with a comma, so they can follow account directly.
        std::vector inputs{
            reply(ReplyType::Account, account + cloudCopy()),
            reply(ReplyType::CloudSave, account),
            reply(ReplyType::AccountDeleted, account),
            reply(ReplyType::DateWindow, R"("y":2099,"m":12,"d":31,"y2":2020,"m2":1,"d2":1)"),
            reply(ReplyType::ServerClock, R"("tsv":1800000000)"),
            reply(ReplyType::Attendance, R"("ok":1,"ca":20,"c":5,"m":40950,"s":1147800)"),
            reply(ReplyType::Share, R"("fbid":"shared")"),
            std::string(R"({"t":10,"e":1,"m":"The gift code is not valid"})"),
            gift(100, 0, 1),
        };
        // A command goes out as its number in the si member, the one that holds the gold of a
        // plain gift, with level and item at 0.
        for (const GiftCommand command : kCommandsWithArguments) inputs.push_back(gift(0, raw(command), 0));
        return inputs;
    }

    void run(std::string_view input) override {
        const ReceiveObject parsed = parseReply(enciphered(input, player().saveKey));
        // Checked before the rewind, so input that is dropped here does not cost one. An unusable
        // reply that carries a message still goes on.
        if (!isUsable(parsed) && parsed.message.empty()) return;

        rewind();
        // These three are received in the city, with the character in play; all others at the
        // character list, before play.
        if (isOneOf(parsed.answerType, ReplyType::Gift, ReplyType::ServerClock, ReplyType::Attendance)) {
            require(play(), "the sound character plays");
            receive(input);
            require(world() && isSealed(*player().currentChar), "no reply spoils the character in play");
        } else {
            // The reply may have replaced the character's files, so play may be refused here and
            // its result is not required.
            receive(input);
            play();
        }
        if (world()) lookAtBelongings(*world());
    }

private:
    // Puts the deciphered files between backticks under their member names, so that mutations
    // reach the XML; run enciphers them again with the same saveKey.
    std::string cloudCopy() const {
        std::string members = formatText(R"(,"%s":"%s")", kCharactersMember, fileInTheClear(save_file::kCharacters));
        for (const CloudFile& file : cloudFilesOf(1)) {
            members += formatText(R"(,"%s":"%s")", file.member, fileInTheClear(file.fileName));
        }
        return members;
    }

    void lookAtBelongings(city& scene) {
        openCube(scene, Location::FirstChest);
        // A list of its own, so that the loop and the views do not depend on bagItems staying as
        // it is.
        const ItemList items = player().bagItems;
        for (const ItemPtr& item : items) scene.viewItem(item, true, kDesignCentre, items);
        driver_.wait(0.1f);
    }
};

}  // namespace

std::unique_ptr<Target> makeTarget() {
    return std::make_unique<Replies>();
}

}  // namespace velor::fuzz
