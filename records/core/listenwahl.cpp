/*
 * Turns the energy book picked in a list into the state the energy windows read.
 * Energiebuch_waehlen drives it: the entry's last four characters give the kind, kind and mode
 * give the unit text, and only heating oil needs a look into the flat's master file first. The
 * results go into global variables, so AktivesObjekt and AktiveWohnung must name the right flat
 * before the call.
 */
#include "records/core/listenwahl.h"

#include <algorithm>

#include "platform/core/record_file.h"
#include "records/core/auswahlliste.h"
#include "records/core/datenhaltung.h"
#include "records/core/energiefenster.h"
#include "records/core/hausdateien.h"
#include "records/core/optionen.h"

qint32 Listenwahlart = 0;
qint32 Listenindex = -1;
QString Kriterium;
QString Energiedateiname;
QString Energieart;
QString Energieeinheit;
qint32 Aktion = 0;

namespace {

Energiefenster energiefenster;

// The energy master record and its one field the chooser reads.
constexpr int kStammsatzgroesse = 416;
constexpr Int32Field kHeizoel_Einheit{408};

// The constant exists for its initializer, which registers the reset of this state.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] {
  Listenwahlart = 0;
  Listenindex = -1;
  Kriterium.clear();
  Energiedateiname.clear();
  Energieart.clear();
  Energieeinheit.clear();
  Aktion = 0;
  energiefenster = {};
});

}  // namespace

void Energiefenster_setzen(Energiefenster fenster) { energiefenster = std::move(fenster); }
Energiefenster Energiefenster_holen() { return energiefenster; }

std::optional<Energiesorte> Energiesorte_von(const QString& dateiname) {
  const QString endung = dateiname.right(4);
  static constexpr Energiesorte sorten[] = {Energiesorte::Strom, Energiesorte::Gas, Energiesorte::Wasser,
                                            Energiesorte::Heizoel};
  // Extension i means sorten[i], so both lists must keep the same order: a name ending in ".geg"
  // matches index 1 and gives Gas.
  const QStringList& endungen = Energiebuchendungen();
  for (int i = 0; i < endungen.size() && i < int(std::size(sorten)); ++i)
    if (endung.compare(endungen[i], Qt::CaseInsensitive) == 0) return sorten[i];
  return std::nullopt;
}

QString Energieartwort(Energiesorte sorte) {
  switch (sorte) {
    case Energiesorte::Strom: return QStringLiteral("Strom");
    case Energiesorte::Gas: return QStringLiteral("Gas");
    case Energiesorte::Wasser: return QStringLiteral("Wasser");
    case Energiesorte::Heizoel: return QStringLiteral("Heizöl");
  }
  return QString();
}

std::optional<QString> Energieeinheit_fuer(qint32 modus, Energiesorte sorte, const QString& waehrung,
                                           qint32 heizoel_einheit) {
  // Per kind: the unit of modes 4, 6 and 7, of mode 5 and of mode 8.
  struct Einheit {
    const char* rechnen;
    const char* drucken;
    const char* gesamt;
  };
  Einheit e{};
  switch (sorte) {
    case Energiesorte::Strom: e = {" Kwh", "/Kwh", " Kwh"}; break;
    case Energiesorte::Gas: e = {"kWh", "/kWh", " kWh"}; break;
    case Energiesorte::Wasser: e = {" m³", "/m³", " m³"}; break;
    case Energiesorte::Heizoel:
      switch (heizoel_einheit) {
        case 1: e = {" Liter", " Liter", " Liter"}; break;
        case 2: e = {" kW/h", " kW/h", " kW/h"}; break;
        case 3: e = {" h", " h", " h"}; break;
        default: return std::nullopt;
      }
      break;
  }
  // With the currency trimmed, the spacing comes from the unit texts alone: "EUR " with Strom
  // gives "EUR Kwh" in mode 4, "EUR/Kwh" in mode 5, and " Kwh" in mode 8, which leaves the
  // currency out.
  const QString c = waehrung.trimmed();
  switch (modus) {
    case 4:
    case 6:
    case 7: return c + QString::fromUtf8(e.rechnen);
    case 5: return c + QString::fromUtf8(e.drucken);
    case 8: return QString::fromUtf8(e.gesamt);
    default: return std::nullopt;
  }
}

qint32 Heizoel_Einheit_lesen(const QString& objekt, const QString& wohnung) {
  const RecordScan stamm(Datenpfad(objekt + QLatin1Char('_') + wohnung + Energiestammendung()), kStammsatzgroesse);
  if (stamm.count() < 1) return 1;
  const qint32 einheit = readInt32(stamm.record(0), kHeizoel_Einheit);
  // Only 0 is replaced; a value such as 7 is passed on, and Energieeinheit_fuer then gives no
  // unit.
  return einheit == 0 ? 1 : einheit;
}

QStringList Energiebuecher(const QString& objekt, const QString& wohnung) {
  QStringList namen = Energiedateien(objekt, wohnung, false);
  std::stable_sort(namen.begin(), namen.end(), Deutsch_vor);
  return namen;
}

QString Zeitraumtitel(Energiesorte sorte) {
  return QStringLiteral("Daten berechnen für Energieart > ") + Energieartwort(sorte);
}

bool Energiebuch_waehlen(qint32 modus, const QString& eintrag) {
  if (modus < 4 || modus > 8) return false;
  const std::optional<Energiesorte> sorte = Energiesorte_von(eintrag);
  if (!sorte) return false;
  // Both checks stand before the first assignment, so a refused entry leaves the earlier choice
  // whole.
  Energieendung = eintrag.right(4);
  if (modus >= 5) Energieart = Energieartwort(*sorte);
  // Only a heating-oil book asks its flat's master data for the unit.
  const qint32 heizoel = *sorte == Energiesorte::Heizoel ? Heizoel_Einheit_lesen(AktivesObjekt, AktiveWohnung) : 1;
  if (const std::optional<QString> einheit =
          Energieeinheit_fuer(modus, *sorte, Optionen.text(Optionssatz::Waehrungstext), heizoel))
    Energieeinheit = *einheit;
  // The entry gives only its extension; house and flat come from the active ones, so an entry of
  // another flat would select the active flat's book of that kind.
  Energiedateiname = AktivesObjekt + QLatin1Char('_') + AktiveWohnung + Energieendung;
  if (modus == 4) Satznummer = 0;
  if (modus == 5) Aktion = 1;
  if (modus == 8) Aktion = 3;
  return true;
}
