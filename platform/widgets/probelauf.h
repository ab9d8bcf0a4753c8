#pragma once
// Test runs of a whole program. The start-up tests run the built programs as
// processes on damaged data folders and must know when start-up is over with
// no one there to close a window. With DOMIVO_PROBELAUF set in the
// environment, the program ends the moment it first waits for the user with
// a window shown, after one line on stderr:
//   "Probelauf: wartet: <title of the modal window, else of a shown window>
//    | <text of a message box>"
// Nothing the program would do after that point runs. Without the variable
// nothing changes.
#include <QString>

// Call once the application object exists.
void Probelauf_einrichten();
