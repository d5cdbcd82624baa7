#pragma once

#include <vector>

#include "bake/sound/instrument.h"

namespace velor {

struct Note {
    double start = 0;  ///< Seconds.
    Tone tone;
    float stress = 1;
};

/// The notes of one line of a score. See content/sounds/README.md.
std::vector<Note> readNotes(const TableRow& line, double secondsPerBeat);

}  // namespace velor
