// "Auswahl Hausenergie berechnen": the monthly calculation of the current
// energy book over the chosen period in the columns of the house-energy
// layout. The rows and sums come from Energie_berechnen, as on screen;
// this report only adds the VAT amount and keeps price and credit as
// stored.
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>

#include "energy/core/energieberechnung.h"
#include "energy/core/energiebuch.h"
#include "platform/core/numbers.h"
#include "platform/widgets/messages.h"
#include "printing/core/drucklayout.h"
#include "printing/widgets/bericht_auswahl.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"

namespace {

const QString kTitel = QStringLiteral("Auswahl Hausenergie berechnen");
const QColor kBandfarbe(233, 231, 224);
constexpr int kZeilen = 13;  // layout rows the report prints

enum Spaltenart {
  Keine,
  Monat,
  Jahr,
  Zaehlerstand,
  Verbrauch,
  Preis,
  Zwischensumme,
  Mwst,
  Abschlag,
  Gesamtsumme,
  Grundpreis,
  Guthaben,
  Differenz,
  Bemerkung
};

// The column kind a layout name selects: exact names only.
Spaltenart Art_von(const QString& name) {
  static const struct {
    const char* name;
    Spaltenart art;
  } arten[] = {{"Monat", Monat},
               {"Jahr", Jahr},
               {"Zählerst.", Zaehlerstand},
               {"Verbr. Monat", Verbrauch},
               {"Preis kw/h", Preis},
               {"Zwischens.", Zwischensumme},
               {"Mwst.", Mwst},
               {"Abschlag", Abschlag},
               {"Gesamts.", Gesamtsumme},
               {"Grundpr.", Grundpreis},
               {"Guth./Nachz.", Guthaben},
               {"Diff.", Differenz},
               {"Bemerkung", Bemerkung}};
  for (const auto& a : arten)
    if (name == QString::fromUtf8(a.name)) return a.art;
  return Keine;
}

// The difference of a row with its credit as stored.
// The credit, the difference and what is payable as the calculation on
// screen has them (the credit with its VAT), so that paper and screen agree.
double Differenz_von(const Energiezeile& z) { return z.diff; }

QString Zelle(Spaltenart art, int zeile, const Energiezeile& z, const QString& w) {
  const auto geld = [&](double v, int breite) { return numbers::formatM(v, breite, 2, w); };
  switch (art) {
    case Monat: return numbers::format(u"%-9s", {z.monat});
    case Jahr: return numbers::format(u"%-4d", {z.jahr});
    case Zaehlerstand: return numbers::formatN(z.zaehlerstand, 8, zeile == kZeilen ? 4 : 2);
    case Verbrauch: return numbers::formatN(z.verbrauch, 8, 2);
    case Preis: return numbers::formatN(z.preis_gespeichert, 8, 4);
    case Zwischensumme: return geld(z.zwsumme, 6);
    case Mwst: return geld(z.mwst_betrag, 7);
    case Abschlag: return geld(z.abschlag, 8);
    case Gesamtsumme: return geld(z.gessumme, 8);
    case Grundpreis: return geld(z.grundpreis, 7);
    case Guthaben: return geld(z.guthaben, 8);
    case Differenz: return geld(Differenz_von(z), 8);
    case Bemerkung: return numbers::format(u"%-40s", {z.bemerkung});
    case Keine: break;
  }
  return {};
}

// The layout read last: its names, kinds and steps, for the cells and
// (with the headings' own offsets and alignment) for the headings.
std::vector<Auswahlspalte> g_zellen;
std::vector<Auswahlspalte> g_kopf;
std::vector<Spaltenart> g_arten;

void Layout_uebernehmen() {
  Hausenergie_druck_lesen();
  g_zellen.clear();
  g_kopf.clear();
  g_arten.clear();
  for (int k = 1; k <= kZeilen; ++k) {
    const QString name = Spaltenlayout.name(k);
    const qint32 schritt = Spaltenlayout.position(k);
    const Spaltenart art = Art_von(name);
    g_arten.push_back(art);
    g_zellen.push_back({name, schritt, art == Monat || art == Jahr ? Ausrichtung_Links : Ausrichtung_Rechts, {}});
    // Heading 10 stands 10 units right of its column, 11 to 13 five left.
    const qint32 versatz = k == 10 ? 10 : k == 11 ? -15 : 0;
    g_kopf.push_back({name, schritt + versatz, k <= 2 ? Ausrichtung_Links : Ausrichtung_Rechts, {}});
  }
}

}  // namespace

void TForm14::auswahl_kopf_zeile_energie_berechnen() {
  const Druckeintrag e = Druckeintrag_von(Druck_Auswahl_Hausenergie);
  const int l = e.Linker_Rand;
  Druckdatum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
  // Every page is laid out from the file as it is now.
  Layout_uebernehmen();
  Textausrichtung(Ausrichtung_Links);
  Pinselfarbe(Qt::white);

  Schrift_setzen(e.Schriftart, e.Zeichengroesse + 3, true);
  const QString titel = windowTitle();
  Zeilenhoehe = Texthoehe(titel);
  Text_ausgeben((Seite::PageWidth - Textbreite(titel)) / 2, Seite::MarginTop - 70, titel);

  Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
  const auto [monat, jahr] = Energiezeitraum_Kopftexte();
  const auto info = [](int x, int x_wert, int y, const QString& name, const QString& wert) {
    Text_ausgeben(x, y, name);
    Text_ausgeben(x_wert, y, QStringLiteral(": ") + wert);
  };
  info(l + 4, l + 100, 40, QStringLiteral("Erstellt am"), Datumtext);
  info(l + 4, l + 100, 55, QStringLiteral("Hausenergiedatei"), Energiedateiname);
  info(l + 4, l + 100, 70, QStringLiteral("Energieart"), Energieart);
  info(l + 600, l + 650, 40, QStringLiteral("Monat"), monat);
  info(l + 600, l + 650, 55, QStringLiteral("Jahr"), jahr);
  info(l + 600, l + 650, 70, QStringLiteral("Seite"), QString::number(Seitennummer));

  Stiftbreite(e.Linienstaerke);
  Pinselfarbe(kBandfarbe);
  Rechteck(0, 90, Seite::PageWidth, 120);
  Druck_Y = Seite::MarginTop - 70 + Zeilenhoehe + 50;
  QStringList namen;
  for (const Auswahlspalte& s : g_kopf) namen << s.name;
  Auswahlspalten_ausgeben(e, g_kopf, namen);
  Pinselfarbe(Qt::white);
  Textausrichtung(Ausrichtung_Links);
  Druck_Y += Zeilenhoehe + 10;
}

void TForm14::auswahl_drucken_energie_berechnen() {
  Form14 = this;
  Seitennummer = 0;
  Drucker_lesen();
  Hausenergie_druck_lesen();
  const qint32 richtung = Spaltenlayout.int32(Drucklayout::Druckrichtung);
  if (richtung == Richtung_Quer) Aktueller_Drucker().setPageOrientation(QPageLayout::Landscape);
  if (richtung == Richtung_Hoch) Aktueller_Drucker().setPageOrientation(QPageLayout::Portrait);
  const Druckeintrag e = Druckeintrag_von(Druck_Auswahl_Hausenergie);
  const int l = e.Linker_Rand;
  const int ml = Seite::MarginLeft;
  NicePreview1->Clear();
  Seitennummer = 1;
  setWindowTitle(kTitel);
  NicePreview1->BeginPage();
  Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
  auswahl_kopf_zeile_energie_berechnen();

  int auf_seite = 0;
  const auto umbruch = [&] {
    Neue_Seite(e);
    ++Seitennummer;
    auf_seite = 0;
    auswahl_kopf_zeile_energie_berechnen();
  };
  // Whatever would end below the bottom margin starts a page of its own.
  const auto passend = [&](int hoehe) {
    if (Druck_Y + hoehe > Auswahl_Unterkante()) umbruch();
  };

  // A flat without master data computes with the defaults, as on screen.
  Ste_lesen();
  const QString pfad = Energiebuchpfad();
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const Energieberechnung b = Energie_berechnen(pfad, Energiezeitraum_gewaehlt(), Energieart, EnergieStammdaten);
  QGuiApplication::restoreOverrideCursor();
  const QString w = Optionen.text(Optionssatz::Waehrungstext);
  const auto geld = [&](double v, int breite) { return numbers::formatM(v, breite, 2, w); };

  double preis = 0, mwst = 0, guthaben = 0, diff = 0, zahlbar = 0, gesamt = 0;
  for (const Energiezeile& z : b.zeilen) {
    if (auf_seite > 0) passend(Zeilenhoehe);
    Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
    QStringList zellen;
    for (int k = 0; k < kZeilen; ++k) zellen << Zelle(g_arten[size_t(k)], k + 1, z, w);
    Auswahlspalten_ausgeben(e, g_zellen, zellen);
    preis += z.preis_gespeichert;
    mwst += z.mwst_betrag;
    guthaben += z.guthaben;
    diff += Differenz_von(z);
    zahlbar += z.gessumme - z.guthaben;
    gesamt += z.gessumme;
    ++auf_seite;
    if (auf_seite >= e.Anzahl_Zeilen)
      umbruch();
    else
      Druck_Y += Zeilenhoehe + e.Zeilenabstand;
  }

  if (b.vorhanden) {
    if (!b.zeilen.isEmpty()) preis /= double(b.zeilen.size());
    // The band and the payment line stay together above the bottom margin.
    passend(qMax(40, 5 + 2 * Zeilenhoehe + e.Zeilenabstand));
    Stiftbreite(e.Linienstaerke);
    Pinselfarbe(kBandfarbe);
    Rechteck(0, Druck_Y, Seite::PageWidth, Druck_Y + 40);
    Druck_Y += 5;
    Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
    Textausrichtung(Ausrichtung_Rechts);
    const struct {
      int x;
      QString text;
    } summen[] = {{58, numbers::format(u"%-10s", {QStringLiteral("Summen")})},
                  {175, numbers::formatN(b.verbrauch, 8, 2)},
                  {244, QStringLiteral("Ø") + numbers::formatN(preis, 8, 4)},
                  {325, geld(b.abschlag, 6)},
                  // The sum of the intermediate sums as the rows print them.
                  {406, geld(b.zwsumme, 6)},
                  {478, geld(mwst, 7)},
                  {554, geld(gesamt, 8)},
                  {621, geld(guthaben, 8)},
                  {691, geld(diff, 8)}};
    for (const auto& s : summen) Text_ausgeben(ml + s.x + 2 * l, Druck_Y, s.text);

    Druck_Y += Zeilenhoehe + e.Zeilenabstand;
    Schrift_setzen(e.Schriftart, e.Zeichengroesse, true);
    const QString offen = diff < 0 ? QStringLiteral("Noch zu zahlen :") : QStringLiteral("Guthaben :");
    const struct {
      int x;
      QString text;
    } zahlung[] = {{98, numbers::format(u"%-20s", {QStringLiteral("Zahlbar Gesamt : ")})},
                   {158, geld(zahlbar, 8)},
                   {278, numbers::format(u"%-20s", {QStringLiteral("Bereits gezahlt : ")})},
                   {338, geld(b.abschlag, 8)},
                   {458, numbers::format(u"%-20s", {offen})},
                   {518, geld(diff, 8)}};
    for (const auto& s : zahlung) Text_ausgeben(ml + s.x + 2 * l, Druck_Y, s.text);
    Druck_Y += Zeilenhoehe + e.Zeilenabstand + 25;
    Pinselfarbe(Qt::white);
    Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
    Textausrichtung(Ausrichtung_Links);
    Auswahl_Fusszeilen_ausgeben(e, passend);
  }
  Textausrichtung(Ausrichtung_Links);
  NicePreview1->EndPage();

  // A book that is there but cannot be read is never printed as empty.
  if (b.lesefehler) {
    messages::error(QStringLiteral("Beim Lesen von \"%1\" trat ein Fehler auf; der Ausdruck ist unvollständig.")
                        .arg(QFileInfo(pfad).fileName()));
    Anzeigen = false;
  }
}

TForm14* Auswahl_Energie_drucken() { return TForm14::Bericht_zeigen(&TForm14::auswahl_drucken_energie_berechnen); }
