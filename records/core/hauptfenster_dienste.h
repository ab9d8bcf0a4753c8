#pragma once
// Everything a window needs of the main window, in one place. The main
// window installs its services when it is created; until then (and in tests
// that install none, or only some) a call does nothing. No window reaches
// the main window any other way.
#include <QString>
#include <functional>

class QWidget;

struct Hauptfenster_Dienste {
  std::function<void(const QString&)> Statustext{};  // status panel 0
  std::function<void()> Titel_setzen{};
  // The data screen back after a dialog (or the title labels when the
  // options switch the data screen off).
  std::function<void()> Datenbild_zeigen{};
  // The first step of every command: the data screen away, and with `true`
  // the title labels too.
  std::function<void(bool Titel_ausblenden)> Befehl_vorbereiten{};
  // The help file at a context number (0: its contents).
  std::function<void(int Kontext)> Hilfe{};
  // The colours of the colour record read again and the data screen redrawn.
  std::function<void()> Bildschirm{};
  // The colours of Farbwerte as they are in memory onto the main window
  // (title labels, toolbar, background, data screen panels).
  std::function<void()> Farben_setzen{};
  // The caption of the data screen.
  std::function<void(const QString&)> Datenbild_Ueberschrift{};
  // The main window's command that opens the booking list of the house.
  std::function<void()> Buchungsliste_oeffnen{};
  // The main window's house and flat commands that the house and flat
  // dialogs run in turn ("Neues Objekt anlegen", "Neue Wohnung anlegen",
  // "Wohnung wechseln", "Stammdaten Wohnung", the energy master data).
  std::function<void()> Neues_Objekt{};
  std::function<void()> Neue_Wohnung{};
  std::function<void()> Wohnung_wechseln{};
  std::function<void()> Stammdaten_Wohnung{};
  std::function<void()> Energie_Stammdaten{};
  // After a flat switch: the hidden flat lists emptied and the house
  // overview of the data screen rebuilt.
  std::function<void()> Objektuebersicht{};
  // The main window itself: the parent of the windows a dialog creates.
  QWidget* Fenster = nullptr;
  // Status panel 0 in red: the text says more happened than the user did.
  std::function<void(const QString&)> Statustext_rot{};
};
void Hauptfenster_Dienste_setzen(Hauptfenster_Dienste dienste);
// The services installed now (a test changes one of them).
Hauptfenster_Dienste Hauptfenster_Dienste_holen();

// The main window, null while there is none.
QWidget* Hauptfenster();
// Refresh of the main window's caption, status line and data screen.
void Titel_setzen();
// The main window's data screen back, as its command frame does after a dialog.
void Datenbild_wieder_zeigen();
// The data screen away (and the title labels with `titel_ausblenden`).
void Befehl_vorbereiten(bool titel_ausblenden = false);
// Shows a text in panel 0 of the status bar and lets it paint once.
// With `rot` the text stands in red (where the main window can).
void Statustext_zeigen(const QString& text, bool rot = false);
// Opens the help at a context number.
void Hilfe_aufrufen(int kontext);
void Bildschirm_auffrischen();
void Hauptfenster_Farben_setzen();
void Datenbild_Ueberschrift_setzen(const QString& text);
void Buchungsliste_oeffnen();
void Befehl_Neues_Objekt();
void Befehl_Neue_Wohnung();
void Befehl_Wohnung_wechseln();
void Befehl_Stammdaten_Wohnung();
void Befehl_Energie_Stammdaten();
void Objektuebersicht_auffrischen();
