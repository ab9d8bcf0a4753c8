#pragma once
// The pictures of the main window's toolbar buttons, drawn by the program.
#include <QIcon>

enum class Knopfbild {
  Erfassen,
  Objekt,
  Einheit,
  Objektwechsel,
  Wohnungswechsel,
  Berechnen,
  Gesamt,
  Suchen,
  Drucken,
  Alles_drucken,
  Diagramm,
  Gestalten,
  Einstellungen,
  Sicherung,
  Angebot,
  Beenden,
};

// A picture of `groesse` × `groesse` pixels.
QIcon Knopfbild_zeichnen(Knopfbild art, int groesse = 40);
