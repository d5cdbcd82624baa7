// The popups that take turns under WindowTag::Info.
#pragma once

#include "core/action_delegate.h"

namespace velor {

class city;

void showItemCard(city& scene, const ItemPtr& item, bool own, Vec2 point, const ItemList& list);
void showSkillCard(city& scene, const SkillPtr& skill, bool own, Vec2 point);
void showItemPreview(city& scene, const ItemObjectOpen& definition, Vec2 point, PreviewMode mode);
void showSkillPreview(city& scene, const SkillObjectOpen& definition, Vec2 point);

void showProgress(city& scene, TimedAction action, int value);
/// Lowers an open progress bar by a second, and ends it at 0.
void countProgressSecond(city& scene);
/// Closes the progress bar without its action, and leaves any other popup alone.
void closeProgress(city& scene);
void finishProgress(city& scene, TimedAction action, int value);

/// Opens the panel of boosters, or closes it.
void menuItemEpandCallback(city& scene);

}  // namespace velor
