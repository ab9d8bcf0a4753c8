#pragma once
// The shell's part of the module initialisation and of the state reset.

// Lets the data module's initialisation read the colour record and the
// data-screen layout at their place in its order.
void Shell_Initialisierung_anmelden();
// Every shell variable back to its start value.
void Shell_Zuruecksetzen();
