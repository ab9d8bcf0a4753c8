/*
 * Runs the steps of an orderly exit, with the news and the backup supplied as callbacks. The
 * stored news date links one exit to the next.
 */
#include "shell/core/programmende.h"

#include "platform/core/dates.h"
#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"
#include "records/core/version.h"

namespace {

void heute_speichern(const QDate& heute) {
  Optionen.setText(Optionssatz::Nachrichtendatum, dates::format(heute));
  opt_speichern();
}

}  // namespace

bool Nachrichten_faellig(const QDate& heute) {
  const QString zuletzt = Optionen.text(Optionssatz::Nachrichtendatum);
  if (zuletzt.isEmpty()) return false;
  // An exit yesterday makes the news due, one earlier today does not.
  const auto datum = dates::parse(zuletzt);
  return !datum || heute > *datum;
}

void Programm_beenden(const QDate& heute, const Beenden_Dienste& dienste) {
  if (Nachrichten_faellig(heute)) {
    // Saved before the news are shown, so an exit broken off there does not show them again that
    // day.
    heute_speichern(heute);
    if (dienste.Nachrichten_zeigen) dienste.Nachrichten_zeigen();
  }
  heute_speichern(heute);
  if (Optionen.int32(Optionssatz::Automatische_Sicherung) == 1 && dienste.Automatische_Sicherung)
    dienste.Automatische_Sicherung();
  Version_speichern();
}
