#pragma once
// The scans that read a house's booking file once from start to end: the
// span of its bookings (count, first and last date, smallest and largest
// year) and the pick lists that the booking, search, evaluation and chooser
// dialogs offer beside their inputs. The lists live here as models; each
// dialog binds its list boxes to the lists named after them.
//
// A value is listed when it is neither empty nor one blank, once, compared
// without letter case, in the spelling met first (Auswahlliste). A booking's
// year and date count only when its date converts; a record whose date does
// not convert still counts as a booking and still gives its values.
#include <QtGlobal>
#include <array>

#include "records/core/auswahlliste.h"

// The nine pick lists of a booking dialog.
struct Buchungsdialog_Listen {
  Auswahlliste ListBox1;  // flats; Wohnungen_lesen fills it from the flat files
  Auswahlliste ListBox2;  // Rubrik
  Auswahlliste ListBox3;  // Bezeichnung
  Auswahlliste ListBox4;  // payee ("Gezahlt an" / "Erhalten von")
  Auswahlliste ListBox5;  // Sonstiges
  Auswahlliste ListBox6;  // Hersteller
  Auswahlliste ListBox7;  // Kundendienst
  Auswahlliste ListBox8;  // manufacturer names for the manufacturer panel
  Auswahlliste ListBox9;  // service names for the service panel
  std::array<Auswahlliste*, 9> alle() {
    return {&ListBox1, &ListBox2, &ListBox3, &ListBox4, &ListBox5, &ListBox6, &ListBox7, &ListBox8, &ListBox9};
  }
};

// The eight pick lists of the booking search dialog.
struct Suchdialog_Listen {
  Auswahlliste ListBox1;  // flat, sorted
  Auswahlliste ListBox2;  // Rubrik, sorted
  Auswahlliste ListBox3;  // Bezeichnung, sorted
  Auswahlliste ListBox4;  // payee, sorted
  Auswahlliste ListBox5;  // receipt picture name, file order
  Auswahlliste ListBox6;  // Sonstiges, file order
  Auswahlliste ListBox7;  // Hersteller, file order
  Auswahlliste ListBox8;  // Kundendienst, file order
  std::array<Auswahlliste*, 8> alle() {
    return {&ListBox1, &ListBox2, &ListBox3, &ListBox4, &ListBox5, &ListBox6, &ListBox7, &ListBox8};
  }
};

extern Buchungsdialog_Listen TForm2_Listen;   // booking entry dialog TForm2
extern Buchungsdialog_Listen TForm13_Listen;  // booking change dialog TForm13
extern Suchdialog_Listen TForm9_Listen;       // booking search dialog TForm9
// Main window TForm1, hidden ListBox1: the flats of the active house's
// bookings, in the order of their first booking (house overview).
extern Auswahlliste TForm1_ListBox1;
// Evaluation criteria dialog TForm5, ListBox1: the Rubrik values, sorted.
extern Auswahlliste TForm5_ListBox1;
// List chooser TBtnRightDlg2, ListBox1: the Rubrik values in its Rubrik mode.
extern Auswahlliste TBtnRightDlg2_ListBox1;

// The span of the bookings the last scan saw: smallest and largest year,
// first and last date.
extern QString Jahr_min, Jahr_max, Datum_erstes, Datum_letztes;
// The house that was active before a scan over all houses (restored when
// the dialog that started it is left).
extern QString Gemerktes_Objekt;

// Number of booking files ".kvd" in the data folder (Objektdateien_zaehlen).
extern qint32 Objektdateianzahl;

// The active house: Objektsaetze := its bookings; Jahr_min := Jahrtext and
// Jahr_max := "1955", then lowered and raised to the booking years;
// Datum_erstes and Datum_letztes := the texts of the earliest and latest
// booking date (unchanged when no date converts); TForm1_ListBox1 := its
// flats. Without a booking file only the starting values are set.
void Objektwerte_sammeln();

// Adds the active house's values to the search dialog's lists and its
// Rubrik values to TForm5_ListBox1; adds its bookings to Objektsaetze and
// lowers Jahr_min and raises Jahr_max to its years. Nothing is reset or
// emptied here: the caller does that.
void Suchlisten_fuellen();

// Suchlisten_fuellen over every house of the data folder, read by name;
// Gemerktes_Objekt := AktivesObjekt, which stays as it was.
void Suchlisten_alle_Objekte();

// Empties and fills the pick lists of the entry and change dialogs and the
// list chooser's Rubrik list from the active house; Jahr_min := Jahrtext and
// Jahr_max are brought to its booking years as Objektwerte_sammeln does.
// The flat lists stay empty for Wohnungen_lesen.
void Auswahllisten_fuellen();

void Objektdateien_zaehlen();

// ziel := the entries of quelle, in their order.
void Liste_uebernehmen(Auswahlliste& ziel, const Auswahlliste& quelle);

// Every list of this module emptied and Objektdateianzahl back to 0.
void Buchungsscans_Zuruecksetzen();
