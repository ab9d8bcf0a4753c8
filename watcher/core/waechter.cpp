#include "watcher/core/waechter.h"

#include "platform/core/programme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "platform/core/cp1252.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/record.h"
#include "platform/core/record_file.h"
#include "platform/core/text_file.h"
#include "records/core/datenhaltung.h"
#include "records/core/hausdateien.h"
#include "records/core/objektdatei.h"
#include "records/core/termine.h"

namespace waechter {
namespace {

const QString kOptionsdatei = QStringLiteral("Domivo.opt");
const QString kStildatei = QStringLiteral("Styledat1.txt");

// A stored date field equal to the empty mask, byte for byte.
bool istLeermaske(const char* feld) {
  return quint8(feld[0]) == 10 && std::memcmp(feld + 1, dates::kEmptyMask, 10) == 0;
}

std::optional<QDate> gespeichertesDatum(const char* feld, int laenge) {
  return dates::parse(feld + 1, kurztextLength(feld, laenge));
}

// The name is there: a file, or a link even when it leads nowhere.
bool vorhanden(const QString& pfad) {
  const QFileInfo info(pfad);
  return info.exists() || info.isSymLink();
}

// The file's name as the folder spells it, for the list of unreadable files.
void unlesbar_merken(const RecordScan& daten, const QString& pfad, QStringList* unlesbar) {
  if (unlesbar && (daten.unreadable() || (!daten.exists() && vorhanden(pfad))))
    unlesbar->append(QFileInfo(pfad).fileName());
}

void Buchungen(const QString& objekt, const QDate& heute, QList<Faelliges>& out, QStringList* unlesbar) {
  // Mapped, not copied: the scan reads one field of most records. A file
  // that cannot be opened reads as empty and is named.
  const QString pfad = files::resolve(Datenordner, objekt + QStringLiteral(".kvd"));
  const RecordScan daten(pfad, Objektsatz::Size);
  unlesbar_merken(daten, pfad, unlesbar);
  for (qint64 i = 0; i < daten.count(); ++i) {
    const char* satz = daten.record(i);
    // Only bookings whose due date the user asked to be watched.
    if (readInt32(satz, Objektsatz::Termin_ueberwacht) != 1) continue;
    const char* feld = satz + Objektsatz::Termindatum.offset;
    if (istLeermaske(feld)) continue;
    const auto d = gespeichertesDatum(feld, Objektsatz::Termindatum.length);
    if (!d || !Ist_faellig(*d, readInt32(satz, Objektsatz::Vorlauf), heute)) continue;
    Faelliges e;
    e.art = Faelliges::Art::Buchung;
    e.objekt = objekt;
    e.beschriftungen = {QStringLiteral("Wohnung"), QStringLiteral("Rubrik"), QStringLiteral("Bezeichnung"),
                        QStringLiteral("Termin")};
    e.werte = {readText(satz, Objektsatz::Wohnung), readText(satz, Objektsatz::Rubrik),
               readText(satz, Objektsatz::Bezeichnung), readText(satz, Objektsatz::Termindatum)};
    out.append(e);
  }
}

// An appointment date at or below the empty mask (character codes, a prefix
// being the smaller) is no date at all: the empty text and the mask itself.
bool terminOhneDatum(const QString& datum) { return datum <= QLatin1String(dates::kEmptyMask); }

void Termine(const QDate& heute, QList<Faelliges>& out, QStringList* unlesbar) {
  const QString pfad = files::resolve(Datenordner, QStringLiteral("Termin.trm"));
  if (!vorhanden(pfad)) return;
  const RecordScan daten(pfad, TerminSatz::Size);
  unlesbar_merken(daten, pfad, unlesbar);
  for (qint64 i = 0; i < daten.count(); ++i) {
    const char* satz = daten.record(i);
    const QString datum = readText(satz, TerminSatz::Datum);
    if (terminOhneDatum(datum)) continue;
    const auto d = dates::parse(datum);
    if (!d || !Ist_faellig(*d, readInt32(satz, TerminSatz::Vorlauf), heute)) continue;
    Faelliges e;
    e.art = Faelliges::Art::Termin;
    e.beschriftungen = {QStringLiteral("Name"), QStringLiteral("Ort"), QStringLiteral("Terminbezeichnung"),
                        QStringLiteral("Datum") + QString(14, QLatin1Char(' ')) + QStringLiteral("Zeit")};
    e.werte = {readText(satz, TerminSatz::Name), readText(satz, TerminSatz::Ort),
               readText(satz, TerminSatz::Terminbezeichnung),
               datum + QString(9, QLatin1Char(' ')) + readText(satz, TerminSatz::Uhrzeit)};
    out.append(e);
  }
}

bool schreibenAn(QFile& f, qint64 pos, const QByteArray& bytes, int& errnum) {
  return f.seek(pos) && files::writeAll(f, bytes, &errnum);
}

// The bytes of our areas as the file holds them, up to its end.
QList<QByteArray> bereiche_lesen(QFile& f) {
  QList<QByteArray> alt;
  for (const auto& bereich : Optionssatz::WaechterBereiche) {
    const qint64 ende = qMin<qint64>(bereich[1], f.size());
    alt.append(ende > bereich[0] && f.seek(bereich[0]) ? f.read(ende - bereich[0]) : QByteArray());
  }
  return alt;
}

// After a write that failed midway: puts back every byte that differs from
// `alt` and the old length. True when the file reads as before.
bool zuruecksetzen(QFile& f, const QList<QByteArray>& alt, qint64 laenge) {
  const QList<QByteArray> jetzt = bereiche_lesen(f);
  for (qsizetype b = 0; b < alt.size(); ++b) {
    const qint64 anfang = Optionssatz::WaechterBereiche[b][0];
    for (qsizetype i = 0; i < alt[b].size(); ++i)
      // Straight to the file: putting back bytes that are there takes no
      // new space, so it is tried whatever stopped the write.
      if (i >= jetzt[b].size() || jetzt[b][i] != alt[b][i]) f.seek(anfang + i) && f.write(alt[b].mid(i, 1)) == 1;
  }
  if (f.size() != laenge) f.resize(laenge);
  return f.size() == laenge && bereiche_lesen(f) == alt;
}

}  // namespace

bool Ist_faellig(const QDate& d, qint64 vorlauf, const QDate& heute) {
  const qint64 tag = dates::dayNumber(d);
  const qint64 h = dates::dayNumber(heute);
  return tag - vorlauf <= h && h <= tag;
}

QList<Faelliges> Faellige_Eintraege(const QDate& heute) {
  QList<Faelliges> out;
  for (const QString& objekt : Objektnamen()) Buchungen(objekt, heute, out, nullptr);
  Termine(heute, out, nullptr);
  return out;
}

QList<Faelliges> Faellige_Eintraege(const QDate& heute, QStringList& unlesbar) {
  QList<Faelliges> out;
  for (const QString& objekt : Objektnamen()) Buchungen(objekt, heute, out, &unlesbar);
  Termine(heute, out, &unlesbar);
  return out;
}

Laufende Laufende_bestimmen(const QList<Faelliges>& eintraege) {
  if (eintraege.isEmpty()) return Laufende::Sofort_beenden;
  for (const Faelliges& e : eintraege)
    if (e.art == Faelliges::Art::Termin) return Laufende::Nach_letztem_beenden;
  return Laufende::Fenster_bleibt;
}

QString Fenstertitel(const QDate& heute) {
  return QStringLiteral("Heute ist ") + dates::weekdayName(heute).left(10) + QStringLiteral(" der  ") +
         dates::format(heute);
}

bool opt_lesen() {
  const QString pfad = files::resolve(Datenordner, kOptionsdatei);
  if (!vorhanden(pfad)) return true;
  QFile f;
  if (!files::openRead(f, pfad).ok()) return false;
  const QByteArray kopf = f.read(Optionssatz::WaechterLaenge);
  if (f.error() != QFileDevice::NoError) return false;
  Optionen.clear();
  Optionen.assign(kopf);
  return true;
}

bool opt_speichern() {
  if (!files::existsAnyCase(Datenordner, kOptionsdatei)) {
    // Nothing to share yet: the file is created whole.
    QSaveFile neu(Datenordner + kOptionsdatei);
    if (!files::openRewrite(neu)) return false;
    int e = 0;
    if (!files::writeAll(neu, Optionen.bytes(), &e)) return files::failRewrite(neu, e);
    return files::commitRewrite(neu);
  }
  // Domivo owns every other byte and may have changed them since we read
  // the file: patch only our own bytes, in place.
  const QString pfad = files::resolve(Datenordner, kOptionsdatei);
  QFile f;
  if (!files::openModify(f, pfad, false)) return false;
  const qint64 laenge = f.size();
  const QList<QByteArray> alt = bereiche_lesen(f);
  int grund = 0;
  const auto fehlschlag = [&] {
    const QFileDevice::FileError fehler = f.error() == QFileDevice::NoError ? QFileDevice::WriteError : f.error();
    if (zuruecksetzen(f, alt, laenge))
      files::reportWriteError(pfad, fehler, grund);
    else
      files::reportPartialWriteError(pfad, fehler, grund);
    return false;
  };
  // A short file grows to a whole record (zeros behind its bytes); a longer
  // one keeps its length.
  errno = 0;
  if (laenge < Optionssatz::Size && !f.resize(Optionssatz::Size)) {
    grund = errno;
    return fehlschlag();
  }
  for (const auto& bereich : Optionssatz::WaechterBereiche) {
    const QByteArray teil = Optionen.bytes().mid(bereich[0], bereich[1] - bereich[0]);
    if (!schreibenAn(f, bereich[0], teil, grund)) return fehlschlag();
  }
  return true;
}

QString Lesefehler_Zeile(const QStringList& unlesbar) {
  return QStringLiteral("Nicht lesbar: ") + unlesbar.join(QStringLiteral(", "));
}

QString Lesefehler_Meldung(const QStringList& unlesbar) {
  const bool eine = unlesbar.size() == 1;
  return (eine ? QStringLiteral("Diese Datei konnte Mahnwart nicht lesen:\n\n")
               : QStringLiteral("Diese Dateien konnte Mahnwart nicht lesen:\n\n")) +
         unlesbar.join(QLatin1Char('\n')) +
         (eine ? QStringLiteral("\n\nWas in ihr fällig ist, kann nicht angezeigt werden.")
               : QStringLiteral("\n\nWas in ihnen fällig ist, kann nicht angezeigt werden."));
}

QString Optionsdateiname() { return QFileInfo(files::resolve(Datenordner, kOptionsdatei)).fileName(); }

void Grundwerte_setzen(Optionssatz& satz) {
  satz.setInt32(Optionssatz::Groesse_Ueberschrift, 18);
  satz.setInt32(Optionssatz::Groesse_Termine, 10);
  satz.setInt32(Optionssatz::Dialogmodus, 2);
  satz.setInt32(Optionssatz::Melodie, 0);
  satz.setText(Optionssatz::Schriftname, u"Book Antiqua");
  satz.setInt32(Optionssatz::Farbe_Termine, 0x896B5C);
  satz.setInt32(Optionssatz::Farbe_Ueberschrift, 0x533D1E);
  satz.setInt32(Optionssatz::Farbe_Terminueberschrift, 0x644924);
}

bool opt_anlegen() {
  Grundwerte_setzen(Optionen);
  return opt_speichern();
}

QString Stildatei_lesen() {
  // A style name is a short line: a larger file costs no more than that.
  constexpr qint64 kGrenze = 512;
  const auto zeilen = textfile::readLines(files::resolve(Datenordner, kStildatei), kGrenze);
  return zeilen && !zeilen->isEmpty() ? zeilen->first() : QString();
}

bool Stildatei_schreiben(const QString& name) {
  QSaveFile out(files::resolve(Datenordner, kStildatei));
  if (!files::openRewrite(out)) return false;
  int e = 0;
  if (!files::writeAll(out, cp1252::encode(name), &e)) return files::failRewrite(out, e);
  return files::commitRewrite(out);
}

QString Programmordner() {
  // What the application object would answer, before there is one.
  const QFileInfo programm(QStringLiteral("/proc/self/exe"));
  QString ordner;
  if (programm.exists() && programm.isSymLink())
    ordner = QFileInfo(programm.canonicalFilePath()).path();
  else if (QCoreApplication::instance())
    ordner = QCoreApplication::applicationDirPath();
  else
    ordner = QDir::currentPath();
  return ordner + QLatin1Char('/');
}

QFunctionPointer Teil_laden(const QString& name, const char* einstieg) {
  for (const QString& ordner : {Programmordner(), QStringLiteral(DOMIVO_TEILEORDNER "/")}) {
    QLibrary teil(ordner + name);
    // A loaded part stays loaded: what it created lives on after `teil`.
    if (!teil.load()) continue;
    if (const QFunctionPointer f = teil.resolve(einstieg)) return f;
  }
  return nullptr;
}

QString Startfehlertext(int code) { return ::Startfehlertext(code); }

}  // namespace waechter
