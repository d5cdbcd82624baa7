#pragma once

#include "core/load_class.h"
#include "core/save_form.h"

namespace velor {

class Table;

/// The table as the records of its data file. Cells that cannot be read are reported.
SaveForm toDataForm(DataKind kind, const Table& table);

}  // namespace velor
