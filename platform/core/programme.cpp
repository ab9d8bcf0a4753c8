#include "platform/core/programme.h"

#include <QFileInfo>
#include <QProcess>

QString Startfehlertext(int fehler) {
  switch (fehler) {
    case 0: return QStringLiteral("Zuwenig Speicher, ausführbare Datei war zerstört, Relokationswerte waren ungültig");
    case 2: return QStringLiteral("Datei wurde nicht gefunden.");
    case 3: return QStringLiteral("Verzeichnis wurde nicht gefunden.");
    case 5:
      return QStringLiteral(
          "Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim Zugriff auf eine gesperrte Datei im "
          "Netz.");
    case 6: return QStringLiteral("Bibliothek forderte separate Datensegmente für jede Task an.");
    case 8: return QStringLiteral("Zuwenig Speicher, um die Anwendung zu starten.");
    case 10: return QStringLiteral("Falsche Windows-Version.");
    case 11:
      return QStringLiteral(
          "Ungültige ausführbare Datei. Entweder keine Windows-Anwendung oder Fehler in der EXE-Datei.");
    case 12: return QStringLiteral("Anwendung für ein anderes Betriebssystem.");
    case 13: return QStringLiteral("Anwendung für MS-DOS 4.0.");
    case 14: return QStringLiteral("Typ der ausführbaren Datei unbekannt.");
    case 15: return QStringLiteral("Versuch, eine Real-Mode-Anwendung (für eine frühere Windows-Version) zu laden.");
    case 16:
      return QStringLiteral(
          "Versuch, eine zweite Instanz einer ausführbaren Datei mit mehreren Datensegmenten, die nicht als nur lesbar "
          "gekennzeichnet waren, zu laden.");
    case 19:
      return QStringLiteral(
          "Versuch, eine komprimierte ausführbare Datei zu laden. Die Datei muß dekomprimiert werden, bevor sie geladen "
          "werden kann.");
    case 20:
      return QStringLiteral(
          "Ungültige dynamische Linkbibliothek (DLL). Eine der DLLs, die benötigt wurde, um die Anwendung auszuführen, "
          "war beschädigt.");
    case 21: return QStringLiteral("Anwendung benötigt Windows-32-Bit-Erweiterungen.");
    default: return QString();
  }
}

int Programm_starten(const QString& pfad, const QString& arbeitsordner) {
  const QFileInfo info(pfad);
  if (!info.isFile()) return 2;
  if (!info.isExecutable() || !QProcess::startDetached(pfad, {}, arbeitsordner)) return 11;
  return 0;
}
