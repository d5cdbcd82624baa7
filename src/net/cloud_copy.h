// The account and its copy of the characters, as the device sees them. No nodes.
#pragma once

#include <string>
#include <variant>

#include "core/records/cloud_save.h"

namespace velor {

class GameplayDelegate;
struct Payload;
struct PlayerClass;

/// The `types` of an upload and of its reply that also clears the device and signs out.
constexpr int kUploadAndSignOut = 1;

/// Takes the server's id, the account's id and the credentials from a reply. Saves nothing.
void storeAccount(PlayerClass& player, const Payload& reply);
void clearAccount(PlayerClass& player);

/// All three slots, with their files as they are stored.
CloudSave collectCloudSave(GameplayDelegate& game, const PlayerClass& player, int types);

/// The copy to upload, with each file read once; or the name of the first character that the game would not let play
/// with its record and the files as they were read, once the account vouches for it. Such a copy is not to be sent.
std::variant<CloudSave, std::string> copyToUpload(GameplayDelegate& game, PlayerClass& player, int types);

/// After an upload: binds the unbound characters to the account and clears their count of plays. Saves nothing.
void bindCharacters(PlayerClass& player);

/// Replaces the characters and their files by the copy in the reply, as one commit, once each character of it has
/// passed the checks of a load before play, with every one of its files. Anything less replaces nothing. False when
/// the copy was damaged or incomplete, or could not be stored.
bool restoreCloudCopy(GameplayDelegate& game, PlayerClass& player, const Payload& reply);

}  // namespace velor
