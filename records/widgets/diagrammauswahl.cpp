/*
 * Runs the dialog that picks what a cost chart shows: the whole property or one entry, one of four
 * groupings, and a period. Each click handler writes its choice at once into shared state
 * (Diagrammbereich, Diagrammgruppe, Diagrammzeitraum) and adapts the fields. Button1Click then
 * checks the period, adds its texts and dates to that state, takes a Diagrammwahl from it and
 * hands this to a new TForm17. Oeffnen must bring widgets and state to the same defaults before
 * the dialog is shown, because both outlive a single opening.
 */
#include "records/widgets/diagrammauswahl.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/core/dates.h"
#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/eingabefelder.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/auswahlliste.h"
#include "records/core/auswertungskriterien.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/kostendiagramm.h"
#include "records/core/objektdatei.h"
#include "records/core/wohnung.h"
#include "records/widgets/kostendiagramm_fenster.h"
#include "records/widgets/objektdialoge.h"

TDiagr* Diagr = nullptr;
// Model of the list view and, for a chart of the whole property, the source of its entries. It is
// global, so its contents outlive the dialog.
Auswahlliste TDiagr_ListBox1;

namespace {

// The constant is never read; its initialisation registers the clearing of the list at program
// start.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { TDiagr_ListBox1.leeren(); });

QRadioButton* knopf(const QString& text, QWidget* eltern, const QString& name) {
  return Benannt(new QRadioButton(text, eltern), name);
}

QSpinBox* jahrfeld(QWidget* eltern, const QString& name) {
  auto* s = Benannt(new QSpinBox(eltern), name);
  s->setRange(0, 9999);
  s->setFixedWidth(70);
  return s;
}

// Year from a text, or `sonst` when the text is no whole number: "2019" gives 2019, an empty text
// gives `sonst`.
qint32 jahrzahl(const QString& text, qint32 sonst) {
  bool ok = false;
  const int jahr = text.toInt(&ok);
  return ok ? jahr : sonst;
}

}  // namespace

// Builds the widgets, then the connections, and publishes the dialog in Diagr. FormCreate comes
// last because it measures the finished layouts.
TDiagr::TDiagr(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Diagr"));
  setWindowTitle(QStringLiteral("Diagrammauswahl  Objekt"));
  setAutoFillBackground(true);

  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));

  GroupBox4 = Benannt(new QGroupBox(QStringLiteral("Vorauswahl"), Panel2), QStringLiteral("GroupBox4"));
  GroupBox4->setAutoFillBackground(true);
  // Radio buttons exclude each other only among siblings, so the group box as parent keeps range,
  // grouping and period three independent choices.
  RadioButton6 = knopf(QStringLiteral("Gesamtes Objekt"), GroupBox4, QStringLiteral("RadioButton6"));
  RadioButton7 = knopf(QStringLiteral("Einzelne Bereiche"), GroupBox4, QStringLiteral("RadioButton7"));
  RadioButton6->setChecked(true);
  auto* vorauswahl = new QHBoxLayout(GroupBox4);
  vorauswahl->addWidget(RadioButton6);
  vorauswahl->addWidget(RadioButton7);
  vorauswahl->addStretch();

  GroupBox1 = Benannt(new QGroupBox(QStringLiteral("Diagrammauswahl"), Panel2), QStringLiteral("GroupBox1"));
  GroupBox1->setAutoFillBackground(true);
  // Oeffnen replaces these four captions with the ones from Beschriftungen.
  RadioButton1 = knopf(QStringLiteral("Wohnungen"), GroupBox1, QStringLiteral("RadioButton1"));
  RadioButton2 = knopf(QStringLiteral("Rubriken"), GroupBox1, QStringLiteral("RadioButton2"));
  RadioButton3 = knopf(QStringLiteral("Artikel"), GroupBox1, QStringLiteral("RadioButton3"));
  RadioButton4 = knopf(QStringLiteral("Gekauft bei"), GroupBox1, QStringLiteral("RadioButton4"));
  RadioButton1->setChecked(true);
  auto* gruppen = new QGridLayout(GroupBox1);
  gruppen->addWidget(RadioButton1, 0, 0);
  gruppen->addWidget(RadioButton2, 0, 1);
  gruppen->addWidget(RadioButton3, 1, 0);
  gruppen->addWidget(RadioButton4, 1, 1);

  GroupBox2 = Benannt(new QGroupBox(QStringLiteral("Zeiträume wählen"), Panel2), QStringLiteral("GroupBox2"));
  GroupBox2->setAutoFillBackground(true);
  RadioButton8 = knopf(QStringLiteral("Monat/Jahr"), GroupBox2, QStringLiteral("RadioButton8"));
  // Only the twelve month names or nothing (the whole year): a typed text
  // that names no month would chart a year or January without a word.
  ComboBox1 = Benannt(new QComboBox(GroupBox2), QStringLiteral("ComboBox1"));
  for (int m = 1; m <= 12; ++m) ComboBox1->addItem(Monatsname(m));
  ComboBox1->addItem(QString());
  ComboBox1->setMaxVisibleItems(12);
  // Indexes 0 to 11 are the months and 12 is the empty entry, so the preset is the whole year.
  ComboBox1->setCurrentIndex(12);
  ComboBox1->setAccessibleName(QStringLiteral("Monat"));
  RxSpinEdit3 = jahrfeld(GroupBox2, QStringLiteral("RxSpinEdit3"));
  RxSpinEdit3->setAccessibleName(QStringLiteral("Jahr"));
  RadioButton9 = knopf(QStringLiteral("Jahr von"), GroupBox2, QStringLiteral("RadioButton9"));
  RxSpinEdit1 = jahrfeld(GroupBox2, QStringLiteral("RxSpinEdit1"));
  RxSpinEdit1->setAccessibleName(QStringLiteral("Jahr von"));
  RxSpinEdit2 = jahrfeld(GroupBox2, QStringLiteral("RxSpinEdit2"));
  Label2 = Beschriftung(QStringLiteral("bis"), GroupBox2, QStringLiteral("Label2"), RxSpinEdit2);
  RadioButton10 = knopf(QStringLiteral("Zeit vom"), GroupBox2, QStringLiteral("RadioButton10"));
  DateEdit1 = Benannt(new TDateEdit(GroupBox2), QStringLiteral("DateEdit1"));
  DateEdit1->setAccessibleName(QStringLiteral("Zeit vom"));
  // Hidden and in no layout: it exists only to be handed to Leerknopf, as Label1 is for the second
  // date field. The visible caption of this row is RadioButton10.
  auto* zeit_vom = new QLabel(QStringLiteral("Zeit vom"), GroupBox2);
  zeit_vom->hide();
  SpeedButton1 = Leerknopf(GroupBox2, QStringLiteral("SpeedButton1"), zeit_vom);
  DateEdit2 = Benannt(new TDateEdit(GroupBox2), QStringLiteral("DateEdit2"));
  Label1 = Beschriftung(QStringLiteral("Zeit bis"), GroupBox2, QStringLiteral("Label1"), DateEdit2);
  SpeedButton2 = Leerknopf(GroupBox2, QStringLiteral("SpeedButton2"), Label1);
  // Both date fields get one width, that of a sample text one digit longer than a full date, plus
  // 16 pixels for the frame.
  const QFontMetrics m(DateEdit1->font());
  for (TDateEdit* d : {DateEdit1, DateEdit2}) d->setFixedWidth(m.horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
  RadioButton8->setChecked(true);

  auto* zeit = new QGridLayout(GroupBox2);
  zeit->setHorizontalSpacing(6);
  zeit->setVerticalSpacing(6);
  zeit->addWidget(RadioButton8, 0, 0);
  auto* monat = new QHBoxLayout;
  monat->addWidget(ComboBox1, 1);
  monat->addWidget(RxSpinEdit3);
  zeit->addLayout(monat, 0, 1);
  zeit->addWidget(RadioButton9, 1, 0);
  auto* jahre = new QHBoxLayout;
  jahre->addWidget(RxSpinEdit1);
  jahre->addWidget(Label2);
  jahre->addWidget(RxSpinEdit2);
  jahre->addStretch();
  zeit->addLayout(jahre, 1, 1);
  zeit->addWidget(RadioButton10, 2, 0);
  auto* von = new QHBoxLayout;
  von->setSpacing(4);
  von->addWidget(DateEdit1);
  von->addWidget(SpeedButton1);
  von->addStretch();
  zeit->addLayout(von, 2, 1);
  zeit->addWidget(Label1, 3, 0, Qt::AlignRight);
  auto* bis = new QHBoxLayout;
  bis->setSpacing(4);
  bis->addWidget(DateEdit2);
  bis->addWidget(SpeedButton2);
  bis->addStretch();
  zeit->addLayout(bis, 3, 1);
  zeit->setColumnStretch(1, 1);

  GroupBox3 = Benannt(new QGroupBox(QStringLiteral("Wohnung"), Panel2), QStringLiteral("GroupBox3"));
  GroupBox3->setAutoFillBackground(true);
  GroupBox3->setFixedWidth(188);
  ListBox1 = Benannt(new QListView(GroupBox3), QStringLiteral("ListBox1"));
  // The view does not take ownership of the model, so destroying the dialog leaves the global list
  // intact.
  ListBox1->setModel(&TDiagr_ListBox1);
  ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setAccessibleName(QStringLiteral("Einträge"));
  Edit1 = Benannt(new QLineEdit(GroupBox3), QStringLiteral("Edit1"));
  Edit1->setAlignment(Qt::AlignCenter);
  Edit1->setAccessibleName(QStringLiteral("Begriff"));
  auto* liste = new QVBoxLayout(GroupBox3);
  liste->addWidget(ListBox1, 1);
  liste->addWidget(Edit1);

  auto* links = new QVBoxLayout;
  links->setSpacing(6);
  links->addWidget(GroupBox4);
  links->addWidget(GroupBox1);
  links->addWidget(GroupBox2);
  links->addStretch();
  auto* innen = new QHBoxLayout(Panel2);
  innen->setContentsMargins(6, 6, 6, 6);
  innen->setSpacing(6);
  innen->addLayout(links, 1);
  innen->addWidget(GroupBox3);

  Panel1 = Dialograhmen(this, Panel2, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Weiter >>"), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));

  // `clicked` fires for the user's clicks but not for setChecked, so code that presets a button
  // has to call its handler itself, as Oeffnen does.
  connect(RadioButton1, &QRadioButton::clicked, this, &TDiagr::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &TDiagr::RadioButton2Click);
  connect(RadioButton3, &QRadioButton::clicked, this, &TDiagr::RadioButton3Click);
  connect(RadioButton4, &QRadioButton::clicked, this, &TDiagr::RadioButton4Click);
  connect(RadioButton6, &QRadioButton::clicked, this, &TDiagr::RadioButton6Click);
  connect(RadioButton7, &QRadioButton::clicked, this, &TDiagr::RadioButton7Click);
  connect(RadioButton8, &QRadioButton::clicked, this, &TDiagr::RadioButton8Click);
  connect(RadioButton9, &QRadioButton::clicked, this, &TDiagr::RadioButton9Click);
  connect(RadioButton10, &QRadioButton::clicked, this, &TDiagr::RadioButton10Click);
  connect(SpeedButton1, &QToolButton::clicked, this, &TDiagr::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TDiagr::SpeedButton2Click);
  connect(ListBox1, &QListView::clicked, this, &TDiagr::ListBox1Click);
  connect(Button1, &QPushButton::clicked, this, &TDiagr::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TDiagr::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TDiagr::Button3Click);

  Diagr = this;
  FormCreate();
}

TDiagr::~TDiagr() {
  // Clears the pointer only if it still names this dialog; a later instance that has taken Diagr
  // over stays reachable.
  if (Diagr == this) Diagr = nullptr;
}

void TDiagr::FormCreate() {
  // Style and fonts must be applied before sizeHint is asked, otherwise the fixed size would be
  // computed from the wrong metrics. The size is never below 481 x 380.
  ensurePolished();
  setFixedSize(sizeHint().expandedTo(QSize(481, 339 + 41)));
  Fenster_mittig_platzieren(this, 60);
}

void TDiagr::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width()));
}

// --- opening ---------------------------------------------------------------------------

void TDiagr::Oeffnen() {
  TDiagr_ListBox1.leeren();
  // The presets are the span the booking scan found, taken before the pick
  // lists are filled.
  Objektwerte_sammeln();
  const QString jahr_min = Jahr_min;
  const QString jahr_max = Jahr_max;
  const QString erstes = Datum_erstes;
  const QString letztes = Datum_letztes;
  Auswahllisten_fuellen();
  // The flats are the source for group 1 and must be in place before RadioButton1Click below takes
  // them over.
  TForm13_Listen.ListBox1.leeren();
  TForm13_Listen.ListBox1.alle_aufnehmen(Wohnungen_lesen());
  // Defaults in the shared state: whole property, group 1, no flat and no Rubrik chosen. They
  // match the buttons checked further down.
  Diagrammbereich = 1;
  Diagrammgruppe = 1;
  Objektpuffer.setText(Objektsatz::Wohnung, QString());
  Objektpuffer.setText(Objektsatz::Rubrik, QString());

  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  for (QWidget* w : {static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(GroupBox2),
                     static_cast<QWidget*>(GroupBox3), static_cast<QWidget*>(GroupBox4), static_cast<QWidget*>(Panel2)})
    Hintergrund_setzen(w, Rollenfarbe(Farbsatz::Innenflaechen));
  Listenaussehen_setzen(ListBox1);
  Listenaussehen_setzen(Edit1, false);
  // The slot numbers 1 to 4 are also the group numbers that Gruppe_waehlen works with.
  RadioButton1->setText(Beschriftungen.slot(1));
  RadioButton2->setText(Beschriftungen.slot(2));
  RadioButton3->setText(Beschriftungen.slot(3));
  RadioButton4->setText(Beschriftungen.slot(4));
  RadioButton7->setText(QStringLiteral("Einzelne Bereiche"));

  // A year text that is no number leaves the box at its present value. With "2015" and "2021" the
  // span becomes 2015 to 2021, and the month/year choice starts at 2015.
  RxSpinEdit1->setValue(jahrzahl(jahr_min, RxSpinEdit1->value()));
  RxSpinEdit2->setValue(jahrzahl(jahr_max, RxSpinEdit2->value()));
  RxSpinEdit3->setValue(jahrzahl(jahr_min, RxSpinEdit3->value()));
  // Checking the button emits no `clicked`; the direct call sets Diagrammzeitraum to 1 and enables
  // the fields that go with it.
  RadioButton8->setChecked(true);
  RadioButton8Click();
  DateEdit1->Setzen(erstes);
  DateEdit2->Setzen(letztes);
  GroupBox3->setTitle(Beschriftungen.slot(1));
  SpeedButton1->setEnabled(false);
  SpeedButton2->setEnabled(false);
  // The same for range and grouping: RadioButton1Click fills list and title, RadioButton6Click
  // disables the list, which the whole property does not need for choosing.
  RadioButton6->setChecked(true);
  RadioButton1->setChecked(true);
  RadioButton1Click();
  RadioButton6Click();
  Button1->setEnabled(true);

  // "Weiter >>" leaves the data screen to the chart window; every other way
  // out brings it back.
  if (exec() != QDialog::Accepted) Datenbild_wieder_zeigen();
}

// --- handlers ----------------------------------------------------------------------------

void TDiagr::Gruppe_waehlen(int gruppe) {
  // `gruppe` must be 1 to 4, because it indexes the array below without a check: 1 takes the
  // flats, 3 takes ListBox3 of TForm2_Listen at index 2.
  Diagrammgruppe = gruppe;
  GroupBox3->setTitle(Beschriftungen.slot(gruppe));
  const Auswahlliste* quelle[] = {&TForm13_Listen.ListBox1, &TForm2_Listen.ListBox2, &TForm2_Listen.ListBox3,
                                  &TForm2_Listen.ListBox4};
  Liste_uebernehmen(TDiagr_ListBox1, *quelle[gruppe - 1]);
}

void TDiagr::RadioButton1Click() { Gruppe_waehlen(1); }
void TDiagr::RadioButton2Click() { Gruppe_waehlen(2); }
void TDiagr::RadioButton3Click() { Gruppe_waehlen(3); }
void TDiagr::RadioButton4Click() { Gruppe_waehlen(4); }

// Range 1, the whole property. The list stays visible but cannot be clicked; Button1Click passes
// on all its entries.
void TDiagr::RadioButton6Click() {
  Diagrammbereich = 1;
  ListBox1->setVisible(true);
  ListBox1->setEnabled(false);
}

// Range 2, a single entry: the list can be clicked, and Button1Click demands a text in Edit1.
void TDiagr::RadioButton7Click() {
  Diagrammbereich = 2;
  ListBox1->setVisible(true);
  ListBox1->setEnabled(true);
}

// Period kind 1, a month with its year, or a whole year when the month is empty. Also called by
// Oeffnen, so it leaves the other kinds' input fields disabled from the start.
void TDiagr::RadioButton8Click() {
  Diagrammzeitraum = 1;
  RadioButton8->setChecked(true);
  ComboBox1->setEnabled(true);
  RxSpinEdit3->setEnabled(true);
  for (QWidget* w :
       {static_cast<QWidget*>(RxSpinEdit1), static_cast<QWidget*>(RxSpinEdit2), static_cast<QWidget*>(Label2),
        static_cast<QWidget*>(DateEdit1), static_cast<QWidget*>(DateEdit2), static_cast<QWidget*>(Label1)})
    w->setEnabled(false);
}

// Period kind 2, a span of years.
void TDiagr::RadioButton9Click() {
  Diagrammzeitraum = 2;
  RxSpinEdit1->setEnabled(true);
  RxSpinEdit2->setEnabled(true);
  Label2->setEnabled(true);
  for (QWidget* w : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(RxSpinEdit3),
                     static_cast<QWidget*>(DateEdit1), static_cast<QWidget*>(DateEdit2), static_cast<QWidget*>(Label1)})
    w->setEnabled(false);
}

// Period kind 3, from date to date; Button1Click handles it in the default branch of its switch.
void TDiagr::RadioButton10Click() {
  Diagrammzeitraum = 3;
  for (QWidget* w :
       {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(RxSpinEdit1), static_cast<QWidget*>(RxSpinEdit2),
        static_cast<QWidget*>(RxSpinEdit3), static_cast<QWidget*>(Label2)})
    w->setEnabled(false);
  for (QWidget* w : {static_cast<QWidget*>(DateEdit1), static_cast<QWidget*>(DateEdit2), static_cast<QWidget*>(Label1),
                     static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton2)})
    w->setEnabled(true);
  // Only after enabling, since a disabled field cannot take the focus.
  DateEdit1->setFocus();
}

void TDiagr::SpeedButton1Click() { DateEdit1->Leeren(); }
void TDiagr::SpeedButton2Click() { DateEdit2->Leeren(); }

void TDiagr::ListBox1Click() {
  // The index is invalid while the list has no current entry. Otherwise its text goes into Edit1,
  // the field Button1Click reads, where it can still be edited.
  const QModelIndex i = ListBox1->currentIndex();
  if (!i.isValid()) return;
  Edit1->setText(i.data().toString());
  Edit1->setFocus();
}

// Turns the choices into a chart. Every early return leaves the dialog open for correction; only
// accept() ends it, and then Oeffnen does not bring the data screen back.
void TDiagr::Button1Click() {
  // Makes the boxes take up a year still being typed, so that text() and value() agree below.
  for (QSpinBox* s : {RxSpinEdit1, RxSpinEdit2, RxSpinEdit3}) s->interpretText();
  // Emptied before any check, so a period from an earlier attempt cannot remain in the shared
  // state.
  Zeitraum_von.clear();
  Zeitraum_bis.clear();
  Diagrammdatum_von = QDate();
  Diagrammdatum_bis = QDate();
  if (!RadioButton8->isChecked() && !RadioButton9->isChecked() && !RadioButton10->isChecked()) {
    messages::information(QStringLiteral("Bitte einen Zeitraum auswählen."));
    return;
  }
  bool daten_gueltig = true;
  switch (Diagrammzeitraum) {
    case 1:
      // For this kind the pair is not a span: `von` carries the month name, empty for the whole
      // year, and `bis` carries the year.
      Zeitraum_von = ComboBox1->currentText();
      Zeitraum_bis = RxSpinEdit3->text();
      break;
    case 2:
      Zeitraum_von = RxSpinEdit1->text();
      Zeitraum_bis = RxSpinEdit2->text();
      break;
    default:
      for (auto [feld, datum] : {std::pair{DateEdit1, &Diagrammdatum_von}, std::pair{DateEdit2, &Diagrammdatum_bis}}) {
        // Datum_pruefen takes no argument and works on Pruefdatum, so the text has to be stored
        // there first. A rejected text leaves its date null and is reported further down.
        Pruefdatum = feld->Text();
        if (Datum_pruefen())
          *datum = dates::parse(feld->Text()).value_or(QDate());
        else
          daten_gueltig = false;
      }
      // Only the year is kept here: "01.03.2020" gives "2020". The full dates travel in
      // Diagrammdatum_von and Diagrammdatum_bis.
      Zeitraum_von = DateEdit1->Text().right(4);
      Zeitraum_bis = DateEdit2->Text().right(4);
      break;
  }
  const QString kDatumFehlt = QStringLiteral("Bitte beide Datumsfelder mit einem gültigen Datum ausfüllen.");

  int gruppe = 1;
  for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
    if (r->isChecked()) gruppe = int(r == RadioButton1 ? 1 : r == RadioButton2 ? 2 : r == RadioButton3 ? 3 : 4);
  const QString titel =
      QStringLiteral("Kosten für ") + Beschriftungen.slot(gruppe) + QStringLiteral(" im gewählten Zeitraum");
  // The main window is the parent, so the chart does not depend on the life of this dialog.
  const auto neues_fenster = [&titel] {
    auto* f = new TForm17(Hauptfenster());
    f->setWindowTitle(titel);
    Hintergrund_setzen(f->Panel1, Rollenfarbe(Farbsatz::Umrandung));
    return f;
  };

  // Whole property: the dialog closes first, then the window works through the entries of the
  // list.
  if (Diagrammbereich != 2) {
    if (Diagrammzeitraum == 3 && !daten_gueltig) {
      messages::information(kDatumFehlt);
      return;
    }
    if (Diagrammzeitraum == 1) Monatstext = monate2(Zeitraum_von);
    // Reads the shared state, so everything above must be set by now. Date texts and entries are
    // added by hand afterwards.
    Diagrammwahl wahl = Diagrammwahl_aus_Zustand();
    wahl.Datumstext_von = DateEdit1->Text();
    wahl.Datumstext_bis = DateEdit2->Text();
    wahl.Eintraege = TDiagr_ListBox1.werte();
    TForm17* f = neues_fenster();
    letztes_ = f;
    accept();
    f->Listbox_lesen(std::move(wahl));
    return;
  }

  // Single entry: without a term there is nothing to compute.
  if (Edit1->text().isEmpty()) {
    messages::information(QStringLiteral("Bitte wählen Sie noch einen Begriff aus."));
    return;
  }
  if (Diagrammzeitraum == 3 && !daten_gueltig) {
    messages::information(kDatumFehlt);
    return;
  }
  Diagrammmonat = monate1(Zeitraum_von);
  // Month and term must be stored before Diagrammwahl_aus_Zustand collects the state.
  Diagrammbegriff = Edit1->text();
  Diagrammwahl wahl = Diagrammwahl_aus_Zustand();
  wahl.Datumstext_von = DateEdit1->Text();
  wahl.Datumstext_bis = DateEdit2->Text();
  TForm17* f = neues_fenster();
  // Kind 1 is computed by month, kinds 2 and 3 by year. This happens before accept(), so a failure
  // returns the user to the open dialog.
  const bool ok =
      Diagrammzeitraum == 1 ? f->monatlich_berechnen(std::move(wahl)) : f->jaehrlich_berechnen(std::move(wahl));
  if (!ok) {
    // The main window would otherwise keep the unused chart as its child until it is destroyed
    // itself.
    delete f;
    return;
  }
  // Stored only after success, so letztes_ never takes the address of the window deleted above.
  letztes_ = f;
  accept();
  f->Zeigen();
}

// exec() then returns something other than Accepted, upon which Oeffnen brings the data screen
// back.
void TDiagr::Button2Click() { reject(); }

void TDiagr::Button3Click() { Hilfe_aufrufen(2100); }

void Kostendiagramm_Befehl() {
  Befehl_vorbereiten(true);
  // Oeffnen restores the data screen itself when the dialog is cancelled; without a dialog that
  // has to be done here.
  if (Diagr)
    Diagr->Oeffnen();
  else
    Datenbild_wieder_zeigen();
}
