// The main window's commands that open the booking list of the house and
// of the active flat.
#include "shell/widgets/buchungsliste_befehle.h"

#include <QPushButton>

#include "platform/widgets/messages.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "shell/widgets/hauptfenster.h"
#include "shell/widgets/style.h"

namespace {

const QString kKeinObjekt = QStringLiteral(
                                "                         Es ist keine aktives Objekt vorhanden.\n"
                                "   Wählen im Menüpunkt >Datei< \"Objekt wechseln\" ein Objekt aus,  \n"
                                "    oder legen Sie im Menüpunkt >Datei< \"Neues Objekt anlegen\"    \n"
                                "                                    ein neues Objekt an.\n") +
                            QString(64, QLatin1Char(' '));
const QString kKeineBuchungen = QStringLiteral("      Keine Daten vorhanden. \n  Bitte geben Sie Ihre Daten ein. ");

QColor farbe(Int32Field feld) { return Farbe(Farbwerte.int32(feld)); }

// The no-flat message in the grammatical gender of the unit term.
QString Keine_Wohnung(QString t) {
  const bool konto = t == QLatin1String("Konto");
  if (!konto && t != QLatin1String("Kostenstelle")) t = QStringLiteral("Wohnung");
  const QString q = QStringLiteral("\"");
  return (konto ? QStringLiteral("                         Es ist kein aktives ")
                : QStringLiteral("                         Es ist keine aktive ")) +
         t + QStringLiteral(" vorhanden.\n") + QStringLiteral("   Wählen im Menüpunkt >Datei< ") + q + t +
         QStringLiteral(" wechseln") + q + (konto ? QStringLiteral(" ein ") : QStringLiteral(" eine ")) + t +
         QStringLiteral(" aus,  \n") + QStringLiteral("    oder legen Sie im Menüpunkt >Datei< ") + q +
         (konto ? QStringLiteral("Neues ") : QStringLiteral("Neue ")) + t + QStringLiteral(" anlegen") + q +
         QStringLiteral("    \n") +
         (konto ? QStringLiteral("                                    ein neues ")
                : QStringLiteral("                                    eine neue ")) +
         t + QStringLiteral(" an.\n") + QString(64, QLatin1Char(' '));
}

void Liste_zeigen(Tbearbeiten& liste) {
  liste.showMaximized();
  liste.raise();
  liste.activateWindow();
}

}  // namespace

Listenaussehen Buchungsliste_Aussehen() {
  const Schriftwahl& s = Farbsatz::Ausgabe_Schrift;
  Listenaussehen a;
  a.Kopfschriftart = Farbwerte.text(s.Kopf_Schriftart);
  a.Kopfgroesse = Farbwerte.int32(s.Kopf_Groesse);
  a.Datenschriftart = Farbwerte.text(s.Daten_Schriftart);
  a.Datengroesse = Farbwerte.int32(s.Daten_Groesse);
  a.Kopfschrift = farbe(Farbsatz::Ausgabe_Kopfschrift);
  a.Kopfgrund = farbe(Farbsatz::Ausgabe_Kopfgrund);
  a.Datenschrift = farbe(Farbsatz::Ausgabe_Datenschrift);
  a.Datengrund = farbe(Farbsatz::Ausgabe_Datengrund);
  a.Auswahlzeile_Schrift = farbe(Farbsatz::Auswahlzeile_Schrift);
  if (Eigene_Farben_aktiv()) a.Umrandung = farbe(Farbsatz::Umrandung);
  return a;
}

void Buchungsliste_anbinden(Tbearbeiten& liste, TForm1& hauptfenster) {
  liste.Aussehen_holen = &Buchungsliste_Aussehen;
  liste.Hilfe_aufrufen = [&hauptfenster](int kontext) { hauptfenster.Hilfe_Aufrufen(kontext); };
  liste.Datenbild_verbergen = [&hauptfenster] { hauptfenster.Befehl_vorbereiten(true); };
}

void Tabellenschrift_und_Stil(TFilterGrid& grid, int schriftblock) {
  if (schriftblock >= 0 && schriftblock < int(Farbsatz::Schriftsaetze.size())) {
    const Schriftsatz& block = Farbsatz::Schriftsaetze[size_t(schriftblock)];
    QFont schrift = grid.font();
    const QString name = Farbwerte.text(block.Ausgabe_Datenschriftart);
    if (!name.isEmpty()) schrift.setFamily(name);
    const qint32 groesse = Farbwerte.int32(block.Ausgabe_Datengroesse);
    if (groesse > 0) schrift.setPointSize(groesse);
    grid.setFont(schrift);
  }
  const QColor kopf = farbe(Farbsatz::Ausgabe_Kopfgrund);
  const QColor ende = farbe(Farbsatz::Ausgabe_Endfarbe);
  grid.setFixedColor(kopf);
  if (Farbwerte.int32(Farbsatz::Ausgabe_Kopf3D) == 1) {
    grid.setDrawingStyle(gdsGradient);
    grid.setGradientStartColor(kopf);
    grid.setGradientEndColor(ende);
  } else {
    grid.setDrawingStyle(gdsClassic);
  }
  grid.setColor(farbe(Farbsatz::Ausgabe_Datengrund));
  grid.setGradientToAllCells(Farbwerte.int32(Farbsatz::Ausgabe_Daten3D) == 1);
  if (grid.GradientToAllCells()) grid.setGradientEndColor(ende);
}

void TForm1::Objektbearbeiten1Click() {
  Befehl_vorbereiten(true);
  if (bearbeiten) bearbeiten->Button1->setEnabled(false);
  if (AktivesObjekt.isEmpty()) {
    messages::information(kKeinObjekt);
    // Not an empty main window after the message.
    Datenbild_wieder_zeigen();
    return;
  }
  if (!bearbeiten) return Datenbild_wieder_zeigen();
  Bearbeitungsart = 1;
  TFilterGrid& grid = *bearbeiten->FilterGrid1;
  grid.setColor(farbe(Farbsatz::Ausgabe_Datengrund));
  grid.setFontColor(farbe(Farbsatz::Ausgabe_Datenschrift));
  grid.setSelectRowColor(farbe(Farbsatz::Auswahlzeile_Grund));
  Hintergrund_setzen(bearbeiten->Panel1, Farbwerte.int32(Farbsatz::Umrandung));
  bearbeiten->setWindowTitle(QStringLiteral("Datensatz bearbeiten"));
  Tabellenschrift_und_Stil(grid, Schriftblock(this));
  // A house without a booking file has no bookings, whatever was counted before.
  Objektsaetze = 0;
  Objektsaetze_zaehlen();
  grid.setDefaultRowHeight(Optionen.int32(Optionssatz::Zeilenhoehe));
  if (Objektsaetze >= 1) {
    bearbeiten->daten_ansehen();
    Liste_zeigen(*bearbeiten);
    return;
  }
  Befehl_vorbereiten();
  messages::information(kKeineBuchungen);
  Datenbild_wieder_zeigen();
}

void TForm1::Wohnungbearbeiten1Click() {
  if (bearbeiten) bearbeiten->Button1->setEnabled(false);
  Bearbeitungsart = 2;
  if (AktiveWohnung.isEmpty()) {
    messages::information(Keine_Wohnung(Beschriftungen.slot(1)));
    return;
  }
  Befehl_vorbereiten(true);
  if (!bearbeiten) return Datenbild_wieder_zeigen();
  Hintergrund_setzen(bearbeiten, Farbwerte.int32(Farbsatz::Umrandung));
  TFilterGrid& grid = *bearbeiten->FilterGrid1;
  grid.setDefaultRowHeight(Optionen.int32(Optionssatz::Zeilenhoehe));
  grid.setColor(farbe(Farbsatz::Ausgabe_Datengrund));
  grid.setFixedColor(farbe(Farbsatz::Ausgabe_Kopfgrund));
  grid.setFontColor(farbe(Farbsatz::Ausgabe_Datenschrift));
  grid.setSelectRowColor(farbe(Farbsatz::Auswahlzeile_Grund));
  Tabellenschrift_und_Stil(grid, Schriftblock(this));
  bearbeiten->setWindowTitle(QStringLiteral("Aktuelle ") + Beschriftungen.slot(1) +
                             QStringLiteral(" ansehen/bearbeiten"));
  bearbeiten->wohnung_ansehen();
}
