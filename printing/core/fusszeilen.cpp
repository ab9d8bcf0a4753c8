/*
 * Decides which text files of the data folder count as footers and moves their lines between disk,
 * editor and report. Listing, reading and deleting share one name test, while saving goes through
 * the stricter Fusszeilenname_Fehler, so a file whose name is too long to save can still be
 * listed, read and deleted. A report asks for the footer named in the options and takes the same
 * reading path.
 */
#include "printing/core/fusszeilen.h"

#include <QFile>
#include <filesystem>

#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/core/text_file.h"
#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"

namespace {

const QString kEndung = QStringLiteral(".txt");

bool ist_fusszeilenname(const QString& name) {
  return files::isSafeName(name) && name.endsWith(kEndung, Qt::CaseInsensitive) && !Ist_Einstellungsdatei(name);
}

}  // namespace

bool Ist_Einstellungsdatei(const QString& name) {
  for (const char* einstellung : {"farb.txt", "Styledat.txt", "Styledat1.txt"})
    if (name.compare(QLatin1String(einstellung), Qt::CaseInsensitive) == 0) return true;
  return false;
}

QStringList Fusszeilendateien() {
  QStringList namen;
  for (const QString& name : files::listBySuffix(Datenordner, kEndung)) {
    // A pipe or a link to nowhere could neither be shown nor printed.
    std::error_code fehler;
    // The error_code overload returns false on a failed lookup instead of throwing. The check
    // follows links, so a link to a plain file is listed as well.
    const bool datei = std::filesystem::is_regular_file(QFile::encodeName(Datenordner + name).toStdString(), fehler);
    if (datei && ist_fusszeilenname(name)) namen << name;
  }
  return namen;
}

QString Fusszeilenname_Fehler(const QString& name) {
  if (!files::isSafeName(name))
    return QStringLiteral(
        "Dieser Name kann nicht als Dateiname dienen.\n"
        "Er darf weder \"/\" noch \"\\\" noch Steuerzeichen enthalten, nicht \".\" oder \"..\" lauten\n"
        "und nicht mit einem Leerzeichen beginnen oder enden.");
  if (Ist_Einstellungsdatei(name))
    return QStringLiteral(
               "Die Datei \"%1\" enthält Einstellungen des Programms\n"
               "und kann nicht als Fusszeilentext gespeichert werden.")
        .arg(name);
  if (!name.endsWith(kEndung, Qt::CaseInsensitive))
    return QStringLiteral("Der Name eines Fusszeilentextes muss auf \".txt\" enden.");
  // The options keep the name in 50 characters: a longer one could be
  // saved, but never printed.
  if (cp1252::storedLength(name) > kFusszeilenname_Laenge || cp1252::decode(cp1252::encode(name)) != name)
    return QStringLiteral(
               "Der Dateiname darf höchstens %1 Zeichen lang sein\n"
               "und nur Zeichen enthalten, die ein Ausdruck wiedergeben kann.")
        .arg(kFusszeilenname_Laenge);
  return QString();
}

bool Fusszeile_vorhanden(const QString& name) {
  // The name test comes first, so a name with a path separator never reaches the folder lookup.
  return ist_fusszeilenname(name) && files::existsAnyCase(Datenordner, name);
}

std::optional<QStringList> Fusszeile_lesen(const QString& name) {
  if (!Fusszeile_vorhanden(name)) return std::nullopt;
  return textfile::readLines(Datenpfad(name), kFusszeile_Hoechstgroesse);
}

bool Fusszeile_speichern(const QString& name, const QStringList& zeilen) {
  // Saving does not ask whether the footer exists: a new name creates a file, a known one is
  // replaced.
  if (!Fusszeilenname_Fehler(name).isEmpty()) return false;
  return textfile::writeLines(Datenpfad(name), zeilen);
}

bool Fusszeile_loeschen(const QString& name) {
  if (!Fusszeile_vorhanden(name)) return false;
  const QString pfad = Datenpfad(name);
  // Opening it proves it is a readable plain file, as a footer must be.
  QFile datei;
  if (!files::openRead(datei, pfad).ok()) return false;
  datei.close();
  return QFile::remove(pfad);
}

Fusszeilendruck Fusszeilen_zum_Drucken() {
  Fusszeilendruck druck;
  const QString name = Optionen.text(Optionssatz::Fusszeilendatei);
  if (name.isEmpty()) return druck;
  // The optional is tested, not the list in it, so a footer read without lines still counts as
  // Gelesen.
  if (const std::optional<QStringList> zeilen = Fusszeile_lesen(name)) {
    druck.stand = Fusszeilendruck::Gelesen;
    druck.zeilen = *zeilen;
  } else {
    druck.stand = Fusszeilendruck::Fehlt;
    druck.zeilen = QStringList{QStringLiteral("Datei ") + name + QStringLiteral(" ist nicht vorhanden.")};
  }
  return druck;
}
