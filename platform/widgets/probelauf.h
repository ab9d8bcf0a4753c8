#pragma once
// Test runs of a whole program. The start-up tests run the built programs as
// processes on damaged data folders and must know when start-up is over with
// no one there to answer. With DOMIVO_PROBELAUF set in the environment:
// - a message box is answered as with Escape once the program waits for it,
//   after the line "Probelauf: Meldung: <title> | <text>" on stderr;
// - the first time the program waits for the user with any other window
//   shown (or after 20 message boxes), it writes
//   "Probelauf: wartet: <title of the modal window, else of a shown window>"
//   and ends at once: nothing the program would do after that point runs.
// Without the variable nothing changes.
#include <QString>

// Call once the application object exists.
void Probelauf_einrichten();
