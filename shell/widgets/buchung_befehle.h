#pragma once
// The look of the two booking dialogs, taken from the colour record.
#include "records/widgets/buchungsformular.h"

Buchungsformular_Aussehen Eingabe_Aussehen();
