#pragma once
// What the toolbar's "Beenden" does before the main window closes. Closing
// the window by its close box skips all of it.
#include <QDate>
#include <functional>

struct Beenden_Dienste {
  // Fetches the news and shows the news window; at most once a day.
  std::function<void()> Nachrichten_zeigen;
  // The automatic backup, when the options ask for it.
  std::function<void()> Automatische_Sicherung;
};

// True when the news are due: there was an exit by "Beenden" before, and
// it was on an earlier day (a date that does not convert counts as earlier).
bool Nachrichten_faellig(const QDate& heute);

// In order: the news when due, today's date into the options, the automatic
// backup when switched on, the version record.
void Programm_beenden(const QDate& heute, const Beenden_Dienste& dienste);
