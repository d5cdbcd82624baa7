// Opens the windows that deal with the server or the host, and answers their action codes.
#pragma once

#include "core/ids/actions.h"

namespace velor {

class city;

/// The leaderboards.
void menuRankCallback(city& scene);
/// The gift code that the game checks itself, and the one that it sends to the server.
void cityGiftcodeCallback(city& scene);
void openGiftcode(city& scene);
/// The daily attendance, for a character that is bound to the signed-in account.
void viewAdsGifttime(city& scene);
/// The offer of a rewarded video, while there is one to be had.
void cityVideoCallback(city& scene);

bool netAction(city& scene, Action code, int a, int b);

}  // namespace velor
