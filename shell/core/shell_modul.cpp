/*
 * Connects the shell's global state to the data module. One function hands over the two reading
 * steps, colours before data screen; the other clears the variables, so a new shell variable has
 * to be added there.
 */
#include "shell/core/shell_modul.h"

#include "records/core/datenhaltung.h"
#include "shell/core/datenbild.h"
#include "shell/core/farben.h"
#include "shell/core/startpasswort.h"
#include "shell/core/termine.h"

void Shell_Initialisierung_anmelden() { Initialisierungsschritte_setzen({farben_lesen, Datenbild_lesen}); }

void Shell_Zuruecksetzen() {
  Farbwerte.clear();
  Stilname.clear();
  Farbwahl_abgebrochen = 0;
  Datenbild.clear();
  Datenbild_Sperre = 0;
  Terminpuffer.clear();
  Terminlesepuffer.clear();
  Passwort_ok = 0;
  Startpasswort.clear();
  Eingabe1.clear();
  Eingabe2.clear();
}
