#pragma once
// The options record as the login reads it: no repairs, no writing back.
#include "records/core/optionen.h"

// Reads record 0 of "Domivo.opt" into Optionen when the file exists,
// without checking or repairing any field. A file shorter than one record
// gives its bytes and zeros behind them; a file that cannot be read leaves
// Optionen as it is. Nothing is reported and nothing is written.
void opt_lesen1();
