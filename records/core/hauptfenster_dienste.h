#pragma once
// What the windows need of the main window. The main window installs its
// services once it exists; until then (and in tests that install none)
// every call does nothing.
#include <QString>
#include <functional>

struct Hauptfenster_Dienste {
  std::function<void(const QString&)> Statustext;  // status panel 0
  std::function<void()> Titel_setzen;
  // The data screen back after a dialog (or the title labels when the
  // options switch the data screen off).
  std::function<void()> Datenbild_zeigen;
};
void Hauptfenster_Dienste_setzen(Hauptfenster_Dienste dienste);

// Refresh of the main window's caption, status line and data screen.
void Titel_setzen();
// The main window's data screen back, as its command frame does after a dialog.
void Datenbild_wieder_zeigen();
// Shows a text in panel 0 of the status bar and lets it paint once.
void Statustext_zeigen(const QString& text);
