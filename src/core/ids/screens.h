#pragma once

namespace velor {

/// The screens. A screen is the root controller's child whose tag is its type.
enum class ScreenType : int { Loading = 0, Title = 1, World = 2, CharacterList = 10, CharacterCreation = 11 };

}  // namespace velor
