#pragma once
// The energy book's windows and reports as the list chooser reaches them:
// one call per mode, installed by the energy book when it is built. Until
// then (and in tests that install none) a mode finds its call empty and the
// chooser brings the data screen back instead.
#include <QString>
#include <functional>

struct Energiefenster {
  // Modes 4 to 8, after the chooser has set the book state: the book
  // Energiedateiname scanned (records, smallest and largest year, comments).
  std::function<void()> Energiebuch_lesen{};
  // Modes 6 and 7, on a click on an entry: the title of the energy period dialog.
  std::function<void(const QString& titel)> Zeitraum_betiteln{};
  // Mode 3: the energy list of Energiedateiname.
  std::function<void()> Bearbeiten{};
  // Mode 4: the energy search, modal.
  std::function<void()> Suchen{};
  // Mode 5: the report of the book overview (Aktion 1).
  std::function<void()> Drucken{};
  // Mode 6: the yearly totals.
  std::function<void()> Gesamt_berechnen{};
  // Mode 7: the all-years comparison.
  std::function<void()> Alle_Jahre_vergleichen{};
  // Mode 8: the report of the yearly totals (Aktion 3).
  std::function<void()> Gesamt_drucken{};
};
void Energiefenster_setzen(Energiefenster fenster);
Energiefenster Energiefenster_holen();
