#pragma once
// Mahnwart's core: what falls due on a day (bookings of every house, then
// the appointments), how the run ends, the watcher's share of the options
// file "Domivo.opt" and its style file "Styledat1.txt".
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "records/core/optionen.h"

namespace waechter {

// One item to show: the four band captions and their values.
struct Faelliges {
  enum class Art { Buchung, Termin };
  Art art = Art::Buchung;
  QString objekt;  // house of a booking, empty for an appointment
  QStringList beschriftungen;
  QStringList werte;
};

// Due on `heute` when d − vorlauf ≤ heute ≤ d.
bool Ist_faellig(const QDate& d, qint64 vorlauf, const QDate& heute);

// Everything due on `heute` in the data folder, in the order it is shown:
// the watched bookings of each house (houses by name, records in file order),
// then the appointments of "Termin.trm" in file order. A date that does not
// convert skips only its own record.
QList<Faelliges> Faellige_Eintraege(const QDate& heute);
// The same; the names of the files that exist but could not be read (a
// house's booking file, "Termin.trm") are added to `unlesbar`, so that what
// they hold is not silently missing.
QList<Faelliges> Faellige_Eintraege(const QDate& heute, QStringList& unlesbar);

// How the run ends once the items have been shown.
enum class Laufende {
  Sofort_beenden,        // nothing due: no window at all
  Fenster_bleibt,        // only bookings: the window stays until closed
  Nach_letztem_beenden,  // an appointment was shown: end after the last item
};
Laufende Laufende_bestimmen(const QList<Faelliges>& eintraege);

// "Heute ist <weekday> der  dd.mm.yyyy", the weekday cut to 10 characters.
QString Fenstertitel(const QDate& heute);

// The watcher's settings live in the shared Optionen record; only the
// watcher's bytes (Optionssatz::WaechterBereiche) are ever written by it.
// Reads the first Optionssatz::WaechterLaenge bytes of "Domivo.opt" into
// Optionen; the rest of the record reads as zero. A missing or unreadable
// file leaves Optionen as it was. False only when the file exists but could
// not be read (not a regular file, no permission, a read error); nothing
// that is not a regular file is opened.
bool opt_lesen();
// Writes the watcher's bytes of Optionen into the existing file in place,
// leaving every other byte and the file's length alone. A missing file is
// created whole with Optionen. A failed write is reported and returns false;
// the file is never emptied or re-created. A write that fails midway is
// undone; when even that fails, the message says the file holds part of
// the new bytes.
bool opt_speichern();

// What the user reads about files that could not be read: a line for the
// window, and the message shown when nothing else is due.
QString Lesefehler_Zeile(const QStringList& unlesbar);
QString Lesefehler_Meldung(const QStringList& unlesbar);
// "Domivo.opt" as the data folder spells it.
QString Optionsdateiname();
// The watcher's defaults into Optionen (Eigene_Farben keeps its value).
void Grundwerte_setzen(Optionssatz& satz);
// Defaults, then opt_speichern.
bool opt_anlegen();

// The first line of "Styledat1.txt"; empty when missing or unreadable.
QString Stildatei_lesen();
// Writes `name` as the whole content, without a line end.
bool Stildatei_schreiben(const QString& name);

// The folder of the running program file, links resolved (the data folder
// of the watcher), with a closing slash; read without an application object.
QString Programmordner();

// The entry `einstieg` of the watcher's part `name` (a library of its own,
// so that its libraries load only when it is needed), from the program's
// folder, else from where the build put it; null when neither loads.
QFunctionPointer Teil_laden(const QString& name, const char* einstieg);

// What "Ändern" shows for a start error of the change program; empty for
// codes without a text.
QString Startfehlertext(int code);

}  // namespace waechter
