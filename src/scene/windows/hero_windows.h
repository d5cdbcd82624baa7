// Opens the windows of the hero, the pet and their skills, and answers their action codes.
#pragma once

#include "core/ids/actions.h"

namespace velor {

class city;

void cityCharCallback(city& scene);
/// The meridians ("kinh mạch").
void cityKinhmachCallback(city& scene);
void citySkillCallback(city& scene);
void openMasterSkill(city& scene);
void openPet(city& scene);
/// The faction ("thế lực") of the current map.
void openTheluc(city& scene);

bool heroAction(city& scene, Action code, int a, int b);

}  // namespace velor
