#pragma once
// What the house dialogs share: the list of houses, the look of their lists
// and inputs, and the length limit of a typed house name.
#include <QString>

class QDialog;
class QFrame;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// The list of house files "FileListBox1", one entry selected at a time.
QListWidget* Objektliste(QWidget* eltern);

// Fills `liste` anew with the booking files "<house>.kvd" of the data
// folder, sorted by name; names that cannot name files are left out.
void Objektliste_lesen(QListWidget* liste);
// The house of a list entry: the file name without its extension.
QString Objekt_aus_Eintrag(const QString& eintrag);
// The selected entry's house; empty when none is selected.
QString Gewaehltes_Objekt(const QListWidget* liste);

// List background and font colour of the colour record (the visual style's
// own under a named style); with `mit_schrift` also its font name and size.
void Listenaussehen_setzen(QWidget* w, bool mit_schrift = true);

// A key typed into a house name input that holds `grenze` characters
// already: true (after the "Hinweis" "Es sind nur <grenze> Zeichen
// zugelassen.") when the character must be dropped. Backspace and keys that
// type nothing always pass.
bool Namensgrenze_erreicht(const QLineEdit* feld, const QKeyEvent* taste, int grenze);
