/*
 * Implements the world's host interface on top of the scene, so that code in the world can reach
 * the screen without including the scene's headers.
 */
#pragma once

#include "world/world_host.h"

namespace velor {

class city;

/// Hands each call of the world to the part of the screen that answers it.
class SceneHost final : public WorldHost {
public:
    // Only a reference is kept, so the scene must outlive its host.
    explicit SceneHost(city& scene) : scene_(scene) {}

    // This and the next two hand out the scene's own objects, which the caller must not keep
    // beyond the scene.
    HeroBars& bars() override;
    ChatLog& chat() override;
    SkillRing& ring() override;
    // Empty while the stick is not held.
    std::optional<float> stickHeading() const override;
    void cityCloseCallback() override;

    void dressHero() override;
    void updateThanhchi240() override;

    void menuRunCallback() override;
    void menuRelaxCallback() override;
    void showBattleButton(bool shown) override;
    void showBattleResult() override;

    void openPotionShop() override;
    bool isDragging(const ItemObject& item) const override;
    void cancelItemPress() override;
    void countProgressSecond() override;
    void closeProgress() override;
    void scrollMinimap() override;

    void countQuestKill(int monsterKind) override;
    void grantHonour(int upTo) override;

private:
    city& scene_;
};

}  // namespace velor
