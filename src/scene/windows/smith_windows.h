// Opens the smith, the event exchanges and the games of chance, and answers their action codes.
#pragma once

#include "core/ids/actions.h"

namespace velor {

class city;
enum class SmithMode : int;
enum class Exchange : int;  // views/smith/events/exchanges.h

/// These three open for a hero of at least that level, with the bag beside them.
void openSmithy0(city& scene, SmithMode mode, int level);
void openEvent(city& scene, Exchange exchange, int level);
/// The lucky sticks ("xin xăm").
void openXinXam(city& scene, int level);
/// The treasure wheel ("bát bảo") or the blessing reels, by tag.
void openBatbao(city& scene, WindowTag game);

bool smithAction(city& scene, Action code, int a, int b);

}  // namespace velor
