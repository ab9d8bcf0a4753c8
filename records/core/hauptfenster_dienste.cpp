#include "records/core/hauptfenster_dienste.h"

#include <QCoreApplication>

#include "records/core/datenhaltung.h"

namespace {

Hauptfenster_Dienste g_dienste;

[[maybe_unused]] const bool kAngemeldet = Zuruecksetzen_anmelden([] { g_dienste = {}; });

}  // namespace

void Hauptfenster_Dienste_setzen(Hauptfenster_Dienste dienste) { g_dienste = std::move(dienste); }

void Titel_setzen() {
  if (g_dienste.Titel_setzen) g_dienste.Titel_setzen();
}

void Datenbild_wieder_zeigen() {
  if (g_dienste.Datenbild_zeigen) g_dienste.Datenbild_zeigen();
}

void Statustext_zeigen(const QString& text) {
  if (g_dienste.Statustext) g_dienste.Statustext(text);
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}
