/*
 * Samples a track: a binary search finds the last key reached, and that key's easing decides how
 * far the pose moves towards the next one.
 */
#include "engine/formats/rig_keys.h"

#include <algorithm>

namespace velor {
namespace {

float ease(Easing easing, float t) {
    switch (easing) {
        case Easing::In: return t * t;
        case Easing::Out: return t * (2 - t);
        case Easing::InOut: return t * t * (3 - 2 * t);
        case Easing::Hold: return 0;
        case Easing::Linear: break;
    }
    return t;
}

}  // namespace

KeyData sampleKeys(const std::vector<KeyData>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &KeyData::time);
    if (next == keys.begin()) return keys.front();
    KeyData key = *(next - 1);
    if (next == keys.end()) return key;

    // The search makes key.time <= time < next->time, so the divisor is above zero even when keys
    // share a time. With keys at 1 and 3, time 1.5 gives 0.25, which In turns into 0.0625.
    const float t = ease(key.easing, (time - key.time) / (next->time - key.time));
    const auto blend = [t](auto& from, auto to) { from += (to - from) * t; };
    blend(key.change.position, next->change.position);
    blend(key.change.rotation, next->change.rotation);
    blend(key.change.scale, next->change.scale);
    blend(key.change.opacity, next->change.opacity);
    return key;
}

}  // namespace velor
