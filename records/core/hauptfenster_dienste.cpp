/*
 * Forwards calls from other windows to callbacks that are held in one file-local struct.
 * Hauptfenster_Dienste_setzen replaces the whole struct, and the free functions each pass their
 * own member of it to rufen, which calls it at once. Nothing is queued, so a call made before its
 * callback is installed is lost and not delivered later.
 */
#include "records/core/hauptfenster_dienste.h"

#include <QCoreApplication>

#include "records/core/datenhaltung.h"

namespace {

Hauptfenster_Dienste g_dienste;

[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { g_dienste = {}; });

// An empty std::function throws when called; the test turns a service that is not installed into a
// call without effect.
template <class F, class... A>
void rufen(const F& dienst, A&&... argumente) {
  if (dienst) dienst(std::forward<A>(argumente)...);
}

}  // namespace

void Hauptfenster_Dienste_setzen(Hauptfenster_Dienste dienste) { g_dienste = std::move(dienste); }

Hauptfenster_Dienste Hauptfenster_Dienste_holen() { return g_dienste; }

QWidget* Hauptfenster() { return g_dienste.Fenster; }
void Titel_setzen() { rufen(g_dienste.Titel_setzen); }
void Datenbild_wieder_zeigen() { rufen(g_dienste.Datenbild_zeigen); }
void Befehl_vorbereiten(bool titel_ausblenden) { rufen(g_dienste.Befehl_vorbereiten, titel_ausblenden); }
void Hilfe_aufrufen(int kontext) { rufen(g_dienste.Hilfe, kontext); }
void Bildschirm_auffrischen() { rufen(g_dienste.Bildschirm); }
void Hauptfenster_Farben_setzen() { rufen(g_dienste.Farben_setzen); }
void Datenbild_Ueberschrift_setzen(const QString& text) { rufen(g_dienste.Datenbild_Ueberschrift, text); }
void Buchungsliste_oeffnen() { rufen(g_dienste.Buchungsliste_oeffnen); }
void Befehl_Neues_Objekt() { rufen(g_dienste.Neues_Objekt); }
void Befehl_Neue_Wohnung() { rufen(g_dienste.Neue_Wohnung); }
void Befehl_Wohnung_wechseln() { rufen(g_dienste.Wohnung_wechseln); }
void Befehl_Stammdaten_Wohnung() { rufen(g_dienste.Stammdaten_Wohnung); }
void Befehl_Energie_Stammdaten() { rufen(g_dienste.Energie_Stammdaten); }
void Objektuebersicht_auffrischen() { rufen(g_dienste.Objektuebersicht); }

void Statustext_zeigen(const QString& text, bool rot) {
  if (rot && g_dienste.Statustext_rot) return g_dienste.Statustext_rot(text);
  rufen(g_dienste.Statustext, text);
  // Lets the text paint while the caller keeps working. Waiting timers and slots may therefore run
  // inside this call.
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}
