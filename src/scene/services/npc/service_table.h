// Everything that an NPC can offer. A new service is an id in core/ids/npcs.h and one row of the table here.
#pragma once

#include "views/world/service_row.h"

namespace velor {

class city;

/// An id that is no service reads as the closing row.
ServiceRow describeService(city& scene, int serviceId);
/// Carries the service out, or says which level it takes. An id that is no service does nothing.
void requestService(city& scene, int serviceId);

}  // namespace velor
