// The account and its copy of the characters, as the device sees them. No nodes.
#pragma once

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

/// After an upload: binds the unbound characters to the account and clears their count of plays. Saves nothing.
void bindCharacters(PlayerClass& player);

/// Replaces the characters and their files by the copy in the reply, as one commit. A damaged record never replaces a
/// sound character, and a copy that lacks a file that one of its heroes needs replaces nothing. False when the copy
/// was damaged or incomplete, or could not be stored.
bool restoreCloudCopy(GameplayDelegate& game, PlayerClass& player, const Payload& reply);

}  // namespace velor
