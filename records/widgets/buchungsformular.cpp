/*
 * Builds and drives the booking form that the entry and the change dialog share: inputs, pick
 * lists, two contact panels, receipt picture and scanner. An event filter sees the keys, clicks
 * and focus changes of the inputs first; from there the focus decides which pick list is shown and
 * whether scanning is possible. A scan runs from the "S" button through Scan_fertig into memory
 * and reaches the disk in Scan_speichern, with Scan_offen marking the time between. The dialogs
 * adapt the form through virtual hooks, and move typed values into a booking record with
 * Eingaben_in_Satz.
 */
#include "records/widgets/buchungsformular.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/record_file.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/eingabefelder.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/beleg.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/core/wohnung.h"
#include "records/widgets/aussehen.h"
#include "records/widgets/bildanzeige.h"

namespace {

// Put together on every call, so a change of Datenordner takes effect at once. Callers append the
// file name directly, which means the folder text has to end with a separator.
QString Belegpfad() { return Datenordner + QString::fromUtf16(Belegordner); }

QString Slot(int i) { return Beschriftungen.slot(i); }

// The comparison ignores case, so "Beleg1.BMP" on disk already occupies the name "beleg1.bmp". All
// checks against overwriting a receipt rest on this.
bool Beleg_existiert(const QString& name) { return files::existsAnyCase(Belegpfad(), name); }

// One contact input: its label, length and the booking fields of the
// manufacturer and the service panel.
struct Kontaktfeld {
  const char16_t* label;
  int laenge;
  TextField hersteller;
  TextField kundendienst;
};

// The row number ties everything together: row i here belongs to entry i of Herstellerfelder() and
// Kundendienstfelder(). Street stands before town, which is why Edit12 comes before Edit11 and
// Edit23 before Edit22 in those lists. A row moved here without moving the widgets would store a
// street as a town.
constexpr Kontaktfeld kKontaktfelder[11] = {
    {u"Name", 25, Objektsatz::Hersteller_Name, Objektsatz::Kundendienst_Name},
    {u"Vorname", 25, Objektsatz::Hersteller_Vorname, Objektsatz::Kundendienst_Vorname},
    {u"Firma", 25, Objektsatz::Hersteller_Firma, Objektsatz::Kundendienst_Firma},
    {u"Strasse", 25, Objektsatz::Hersteller_Strasse, Objektsatz::Kundendienst_Strasse},
    {u"Plz/Ort", 25, Objektsatz::Hersteller_Ort, Objektsatz::Kundendienst_Ort},
    {u"Telefon", 20, Objektsatz::Hersteller_Telefon, Objektsatz::Kundendienst_Telefon},
    {u"Fax", 20, Objektsatz::Hersteller_Fax, Objektsatz::Kundendienst_Fax},
    {u"Mobil", 20, Objektsatz::Hersteller_Mobil, Objektsatz::Kundendienst_Mobil},
    {u"E-Mail", 30, Objektsatz::Hersteller_EMail, Objektsatz::Kundendienst_EMail},
    {u"Internet", 30, Objektsatz::Hersteller_Internet, Objektsatz::Kundendienst_Internet},
    {u"Bemerkung", 40, Objektsatz::Hersteller_Bemerkung, Objektsatz::Kundendienst_Bemerkung},
};

// The view only displays the model and does not own it; the model stays with the list set handed
// to the constructor. Uniform item sizes let the view measure one row instead of all, which
// matters for long lists.
QListView* Neue_Liste(QWidget* parent, Auswahlliste& modell, const char* name) {
  auto* liste = new QListView(parent);
  liste->setObjectName(QLatin1String(name));
  liste->setModel(&modell);
  liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste->setUniformItemSizes(true);
  return liste;
}

QToolButton* Neuer_Knopf(QWidget* parent, const char* name, const QString& hinweis) {
  auto* knopf = new QToolButton(parent);
  knopf->setObjectName(QLatin1String(name));
  Knopfhinweis(knopf, hinweis);
  // Without a focus of its own the button leaves the input focused when clicked, so the pick list
  // does not change. It also keeps the button out of the tab order and out of the constructor's
  // event filter loop.
  knopf->setFocusPolicy(Qt::NoFocus);
  return knopf;
}

// An input of the input group, the caption slot the pick-list group shows
// while it has the focus, and its pick list.
struct Listenzeile {
  QWidget* feld;
  int slot;
  QWidget* liste;
};

// Made anew on each call from the current widgets. The note, the two dates and the amount have no
// row, so focusing one of them leaves the pick list and its title as they were.
std::array<Listenzeile, 8> Listenzeilen(const TBuchungsformular& f) {
  return {{
      {f.EWohnung, 1, f.ListBox1},
      {f.ERubrik, 2, f.ListBox2},
      {f.EBezeichnung, 3, f.ListBox3},
      {f.EGekauft_bei, 4, f.ListBox4},
      {f.EBild_Beleg, 8, f.FileListBox1},
      {f.ESonstiges, 9, f.ListBox5},
      {f.EHersteller, 10, f.ListBox6},
      {f.EKundendienst, 11, f.ListBox7},
  }};
}

}  // namespace

TBuchungsformular::TBuchungsformular(Buchungsdialog_Listen& listen, QWidget* parent)
    : QDialog(parent), listen_(listen) {
  // The builders come first because the layout below needs their groups and the filter loop
  // reaches only widgets that exist by then. A derived dialog that adds an input later has to
  // install the filter itself. The list set is kept as a reference and must outlive the dialog.
  Eingaben_bauen();
  Kontakte_bauen();
  Listen_bauen();
  Knopfleiste_bauen();

  auto* links = new QVBoxLayout;
  // The input group and the two contact panels share this column. A hidden widget takes no room in
  // a layout, so a panel that is shown while the inputs are hidden appears in their place.
  links->addWidget(GroupBox2);
  links->addWidget(GroupBox1);
  links->addWidget(GroupBox4);
  links->addStretch(1);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(GroupBox3, 3);
  rechts->addWidget(GroupBox5, 2);
  auto* oben = new QHBoxLayout;
  oben->addLayout(links, 3);
  oben->addLayout(rechts, 2);
  // The button bar spans the whole window: its buttons are placed around
  // half the window's width.
  auto* gesamt = new QVBoxLayout(this);
  gesamt->setContentsMargins(0, 0, 0, 0);
  oben->setContentsMargins(9, 9, 9, 0);
  gesamt->addLayout(oben, 1);
  gesamt->addWidget(Panel1);

  // Every key passes the dialog first (the caption, Enter, arrows, limits).
  for (QWidget* w : findChildren<QWidget*>())
    if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);

  Scanner1 = new Scanner(this);
  // Both connections are made before the search for sources starts at the end, so that no answer
  // can arrive unheard.
  connect(Scanner1, &Scanner::Quellen_gefunden, this, &TBuchungsformular::Quellen_uebernehmen);
  connect(Scanner1, &Scanner::Fertig, this, &TBuchungsformular::Scan_fertig);
  // Held as a replaceable function; SpeedButton6Click treats an empty one and a false result
  // alike, as a scanner that did not start.
  Scan_starten = [this](const QString& name) { return Scanner1->Scannen(name); };
  // A driver that hangs must not leave the dialog waiting without end.
  Scanwaechter = new QTimer(this);
  Scanwaechter->setSingleShot(true);
  connect(Scanwaechter, &QTimer::timeout, this, &TBuchungsformular::Scan_endet_nicht);
  // A cancelled file dialog returns an empty path, which SpeedButton7Click takes as nothing
  // chosen.
  Bilddatei_waehlen = [this] {
    return QFileDialog::getOpenFileName(
        this, QString(), Datenordner, QStringLiteral("'Bildformate BMP & JPG' (*.JPG *.BMP *.jpg *.bmp *.Jpg *.Bmp)"));
  };
  // No sources found means no list; the user hears of it only on "S" or
  // "Scanner wählen".
  Scanner1->Quellen_suchen();

  // No due date watched and no scan until an input asks for one.
  CheckBox1Click();
  Scanknoepfe(false, false);
}

TBuchungsformular::~TBuchungsformular() = default;

// --- building ---------------------------------------------------------------------------

void TBuchungsformular::Eingaben_bauen() {
  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  // The rows are fixed: 0 to 8 hold the text inputs, 9 the scanner list, 10 the due-date watch, 11
  // the direction, 12 and 13 the dates and 14 the amount. A derived dialog can add its own from
  // row 15 on, as the entry dialog does.
  Eingaberaster = new QGridLayout(GroupBox2);
  Eingaberaster->setColumnStretch(1, 1);

  auto zeile = [this](int reihe, QLabel*& label, const char* lname, QLineEdit*& feld, const char* fname, int laenge) {
    // Label and input arrive as references to the members, so this call is what sets them. The
    // length is registered through Eingabegrenze_setzen, which makes the key check in eventFilter
    // apply to the input.
    label = new QLabel(GroupBox2);
    label->setObjectName(QLatin1String(lname));
    feld = new QLineEdit(GroupBox2);
    feld->setObjectName(QLatin1String(fname));
    label->setBuddy(feld);
    Eingabegrenze_setzen(feld, laenge);
    Eingaberaster->addWidget(label, reihe, 0);
    Eingaberaster->addWidget(feld, reihe, 1);
  };
  zeile(0, Lwohnung, "Lwohnung", EWohnung, "EWohnung", 25);
  zeile(1, Lrubrik, "Lrubrik", ERubrik, "ERubrik", 25);
  zeile(2, Lbezeichnung, "Lbezeichnung", EBezeichnung, "EBezeichnung", 25);
  zeile(3, Lgekauft_bei, "Lgekauft_bei", EGekauft_bei, "EGekauft_bei", 25);
  zeile(4, LBild_Beleg, "LBild_Beleg", EBild_Beleg, "EBild_Beleg", 25);
  zeile(5, LSonstiges, "LSonstiges", ESonstiges, "ESonstiges", 25);
  zeile(6, LHersteller, "LHersteller", EHersteller, "EHersteller", 25);
  zeile(7, LKundendienst, "LKundendienst", EKundendienst, "EKundendienst", 25);
  zeile(8, LBemerkung, "LBemerkung", Bemerkungsfeld, "EBemerkung", 60);

  // Picture buttons beside the receipt name.
  auto* bildknoepfe = new QHBoxLayout;
  SpeedButton6 = Neuer_Knopf(GroupBox2, "SpeedButton6", QStringLiteral("Beleg einscannen"));
  SpeedButton6->setText(QStringLiteral("S"));
  SpeedButton7 = Neuer_Knopf(GroupBox2, "SpeedButton7", QStringLiteral("Bild laden."));
  SpeedButton7->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  SpeedButton8 = Neuer_Knopf(GroupBox2, "SpeedButton8", QStringLiteral("Bild Artikel vergrössert anzeigen. "));
  SpeedButton8->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  for (QToolButton* k : {SpeedButton6, SpeedButton7, SpeedButton8}) bildknoepfe->addWidget(k);
  bildknoepfe->addStretch(1);
  Eingaberaster->addLayout(bildknoepfe, 4, 2);

  Herstellerknopf = new QPushButton(GroupBox2);
  Herstellerknopf->setToolTip(QStringLiteral("Herstellerdaten erfassen."));
  Kundendienstknopf = new QPushButton(GroupBox2);
  Kundendienstknopf->setToolTip(QStringLiteral("Kundendienstdaten erfassen."));
  Eingaberaster->addWidget(Herstellerknopf, 6, 2);
  Eingaberaster->addWidget(Kundendienstknopf, 7, 2);

  Button9 = new QPushButton(QStringLiteral("Scanner wählen"), GroupBox2);
  Button9->setObjectName(QStringLiteral("Button9"));
  Button9->setToolTip(QStringLiteral("Scanner auswählen."));
  Eingaberaster->addWidget(Button9, 5, 2);
  LBSources = new QListWidget(GroupBox2);
  LBSources->setObjectName(QStringLiteral("LBSources"));
  LBSources->setAccessibleName(QStringLiteral("Gefundene Scanner"));
  LBSources->setMaximumHeight(80);
  // Out of sight until Button9Click shows it; a click on an entry hides it again.
  LBSources->hide();
  Eingaberaster->addWidget(LBSources, 9, 1, 1, 2);

  // Due date watch, direction, distribution.
  CheckBox1 = new QCheckBox(QStringLiteral("Termin überwachen?"), GroupBox2);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  RxSpinEdit1 = new QSpinBox(GroupBox2);
  RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
  RxSpinEdit1->setRange(0, 300);
  RxSpinEdit1->setMinimumWidth(70);
  Label34 = Beschriftung(QStringLiteral("Tage  vorher warnen"), GroupBox2, QStringLiteral("Label34"), RxSpinEdit1);
  auto* termin = new QHBoxLayout;
  termin->addWidget(CheckBox1);
  termin->addSpacing(12);
  termin->addWidget(RxSpinEdit1);
  termin->addWidget(Label34);
  termin->addStretch(1);
  Eingaberaster->addLayout(termin, 10, 0, 1, 3);

  // The two exclude each other because they have the same parent. Moved into different parents,
  // both could be checked at once, and the sign of the amount is read from the first one alone.
  RadioButton1 = new QRadioButton(QStringLiteral("Ausgaben"), GroupBox2);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton2 = new QRadioButton(QStringLiteral("Einnahmen"), GroupBox2);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton1->setChecked(true);
  auto* richtung = new QHBoxLayout;
  richtung->addWidget(RadioButton1);
  richtung->addWidget(RadioButton2);
  richtung->addStretch(1);
  Eingaberaster->addLayout(richtung, 11, 0, 1, 3);

  // Dates and amount.
  auto datum = [this](int reihe, QLabel*& label, const char* lname, TDateEdit*& feld, const char* fname,
                      QToolButton*& leeren, const char* kname) {
    label = new QLabel(GroupBox2);
    label->setObjectName(QLatin1String(lname));
    feld = new TDateEdit(GroupBox2);
    feld->setObjectName(QLatin1String(fname));
    feld->setMaximumWidth(110);
    label->setBuddy(feld);
    // The hint stays empty here, since the caption it would need comes from the settings;
    // Beschriftungen_setzen gives the button its accessible name.
    leeren = Neuer_Knopf(GroupBox2, kname, QString());
    leeren->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    auto* reihe_layout = new QHBoxLayout;
    reihe_layout->addWidget(feld);
    reihe_layout->addWidget(leeren);
    reihe_layout->addStretch(1);
    Eingaberaster->addWidget(label, reihe, 0);
    Eingaberaster->addLayout(reihe_layout, reihe, 1, 1, 2);
  };
  datum(12, LGekauft_am, "LGekauft_am", DateEdit1, "DateEdit1", SpeedButton1, "SpeedButton1");
  datum(13, LGarantie_bis, "LGarantie_bis", DateEdit2, "DateEdit2", SpeedButton2, "SpeedButton2");

  LBetrag = new QLabel(GroupBox2);
  LBetrag->setObjectName(QStringLiteral("LBetrag"));
  CurrencyEdit1 = new TCurrencyEdit(GroupBox2);
  CurrencyEdit1->setObjectName(QStringLiteral("CurrencyEdit1"));
  CurrencyEdit1->setMaximumWidth(140);
  LBetrag->setBuddy(CurrencyEdit1);
  Label10 = new QLabel(GroupBox2);
  Label10->setObjectName(QStringLiteral("Label10"));
  auto* betrag = new QHBoxLayout;
  betrag->addWidget(CurrencyEdit1);
  betrag->addWidget(Label10);
  betrag->addStretch(1);
  Eingaberaster->addWidget(LBetrag, 14, 0);
  Eingaberaster->addLayout(betrag, 14, 1, 1, 2);

  // These slots hang on clicked, which a setChecked in code does not emit. Code that changes a box
  // or a direction therefore calls the slot itself. The slots that are virtual still reach the
  // override of the derived dialog through these connections.
  connect(CheckBox1, &QCheckBox::clicked, this, &TBuchungsformular::CheckBox1Click);
  connect(RadioButton1, &QRadioButton::clicked, this, &TBuchungsformular::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &TBuchungsformular::RadioButton2Click);
  connect(DateEdit1, &TDateEdit::geklickt, this, &TBuchungsformular::DateEdit1Click);
  connect(DateEdit2, &TDateEdit::geklickt, this, &TBuchungsformular::DateEdit2Click);
  connect(SpeedButton1, &QToolButton::clicked, this, &TBuchungsformular::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TBuchungsformular::SpeedButton2Click);
  connect(SpeedButton6, &QToolButton::clicked, this, &TBuchungsformular::SpeedButton6Click);
  connect(SpeedButton7, &QToolButton::clicked, this, &TBuchungsformular::SpeedButton7Click);
  connect(SpeedButton8, &QToolButton::clicked, this, &TBuchungsformular::SpeedButton8Click);
  connect(Button9, &QPushButton::clicked, this, &TBuchungsformular::Button9Click);
  connect(LBSources, &QListWidget::itemClicked, this, &TBuchungsformular::LBSourcesClick);
  connect(Herstellerknopf, &QPushButton::clicked, this, &TBuchungsformular::Hersteller_oeffnen);
  connect(Kundendienstknopf, &QPushButton::clicked, this, &TBuchungsformular::Kundendienst_oeffnen);
}

// Each entry of felder is the address of a member pointer, which the loop sets to the input it
// creates. The entries must be in the order of kKontaktfelder, because label and length are taken
// by the same index. The group is returned hidden; Kontakt_oeffnen shows it.
QGroupBox* TBuchungsformular::Kontaktgruppe_bauen(const QString& titel, const std::array<QLineEdit**, 11>& felder) {
  auto* gruppe = new QGroupBox(titel, this);
  auto* raster = new QGridLayout(gruppe);
  raster->setColumnStretch(1, 1);
  for (int i = 0; i < 11; ++i) {
    auto* label = new QLabel(QString::fromUtf16(kKontaktfelder[i].label), gruppe);
    auto* feld = new QLineEdit(gruppe);
    // The contact inputs stop at their length without a message.
    feld->setMaxLength(kKontaktfelder[i].laenge);
    label->setBuddy(feld);
    raster->addWidget(label, i, 0);
    raster->addWidget(feld, i, 1);
    *felder[i] = feld;
  }
  raster->setRowStretch(11, 1);
  gruppe->hide();
  return gruppe;
}

void TBuchungsformular::Kontakte_bauen() {
  GroupBox1 = Kontaktgruppe_bauen(QStringLiteral("Hersteller"), {&Edit8, &Edit9, &Edit10, &Edit12, &Edit11, &Edit13,
                                                                 &Edit14, &Edit15, &Edit16, &Edit17, &Edit18});
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox4 = Kontaktgruppe_bauen(QStringLiteral("Kundendienst"), {&Edit19, &Edit20, &Edit21, &Edit23, &Edit22, &Edit24,
                                                                   &Edit25, &Edit26, &Edit27, &Edit28, &Edit29});
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  // 22 inputs, the eleven of the manufacturer followed by the eleven of the service. The names
  // below follow the same order, including Edit12 before Edit11 and Edit23 before Edit22, so each
  // widget is named like its member.
  const QList<QLineEdit*> alle = Herstellerfelder() + Kundendienstfelder();
  const char* namen[] = {"Edit8",  "Edit9",  "Edit10", "Edit12", "Edit11", "Edit13", "Edit14", "Edit15",
                         "Edit16", "Edit17", "Edit18", "Edit19", "Edit20", "Edit21", "Edit23", "Edit22",
                         "Edit24", "Edit25", "Edit26", "Edit27", "Edit28", "Edit29"};
  for (int i = 0; i < alle.size(); ++i) alle[i]->setObjectName(QLatin1String(namen[i]));
}

void TBuchungsformular::Listen_bauen() {
  GroupBox3 = new QGroupBox(this);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  auto* spalte = new QVBoxLayout(GroupBox3);
  // All ten lists stand in one column and Liste_zeigen keeps a single one visible. The first seven
  // and the file list belong to inputs of the form, ListBox8 and ListBox9 to the contact panels.
  ListBox1 = Neue_Liste(GroupBox3, listen_.ListBox1, "ListBox1");
  ListBox2 = Neue_Liste(GroupBox3, listen_.ListBox2, "ListBox2");
  ListBox3 = Neue_Liste(GroupBox3, listen_.ListBox3, "ListBox3");
  ListBox4 = Neue_Liste(GroupBox3, listen_.ListBox4, "ListBox4");
  ListBox5 = Neue_Liste(GroupBox3, listen_.ListBox5, "ListBox5");
  ListBox6 = Neue_Liste(GroupBox3, listen_.ListBox6, "ListBox6");
  ListBox7 = Neue_Liste(GroupBox3, listen_.ListBox7, "ListBox7");
  ListBox8 = Neue_Liste(GroupBox3, listen_.ListBox8, "ListBox8");
  ListBox9 = Neue_Liste(GroupBox3, listen_.ListBox9, "ListBox9");
  FileListBox1 = new QListWidget(GroupBox3);
  FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
  for (QWidget* l : {static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(ListBox2), static_cast<QWidget*>(ListBox3),
                     static_cast<QWidget*>(ListBox4), static_cast<QWidget*>(ListBox5), static_cast<QWidget*>(ListBox6),
                     static_cast<QWidget*>(ListBox7), static_cast<QWidget*>(ListBox8), static_cast<QWidget*>(ListBox9),
                     static_cast<QWidget*>(FileListBox1)})
    spalte->addWidget(l);
  Liste_zeigen(ListBox1);

  connect(ListBox1, &QListView::clicked, this, &TBuchungsformular::ListBox1Click);
  connect(ListBox2, &QListView::clicked, this, &TBuchungsformular::ListBox2Click);
  connect(ListBox3, &QListView::clicked, this, &TBuchungsformular::ListBox3Click);
  connect(ListBox4, &QListView::clicked, this, &TBuchungsformular::ListBox4Click);
  connect(ListBox5, &QListView::clicked, this, &TBuchungsformular::ListBox5Click);
  connect(ListBox6, &QListView::clicked, this, &TBuchungsformular::ListBox6Click);
  connect(ListBox7, &QListView::clicked, this, &TBuchungsformular::ListBox7Click);
  connect(ListBox8, &QListView::clicked, this, &TBuchungsformular::ListBox8Click);
  connect(ListBox9, &QListView::clicked, this, &TBuchungsformular::ListBox9Click);
  connect(FileListBox1, &QListWidget::itemClicked, this, &TBuchungsformular::FileListBox1Click);

  GroupBox5 = new QGroupBox(QStringLiteral("Bild Beleg"), this);
  GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
  auto* bild = new QVBoxLayout(GroupBox5);
  Image1 = new QLabel(GroupBox5);
  Image1->setObjectName(QStringLiteral("Image1"));
  // The picture is stretched to the label, and with the size policy ignored a large scan cannot
  // force the dialog to grow. The minimum size keeps the preview visible when space is short.
  Image1->setScaledContents(true);
  Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  Image1->setMinimumSize(120, 120);
  bild->addWidget(Image1);
}

void TBuchungsformular::Knopfleiste_bauen() {
  // The bar has no layout: Knoepfe_platzieren positions its buttons by hand. This builder runs
  // last, as the loop at its end has to reach the push buttons of the other groups too.
  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  Panel1->setFixedHeight(48);
  Speichernknopf = Leistenknopf(QStringLiteral("Speichern >>"), Panel1);
  Speichernknopf->setMinimumWidth(100);
  Beendenknopf = Leistenknopf(QStringLiteral("Beenden"), Panel1);
  Beendenknopf->setMinimumWidth(100);
  Zurueckknopf = Leistenknopf(QStringLiteral("<< Zurück"), Panel1);
  Zurueckknopf->setMinimumWidth(100);
  Zurueckknopf->hide();
  Hilfeknopf = Leistenknopf(QStringLiteral("Hilfe"), Panel1);
  Hilfeknopf->setMinimumWidth(100);
  connect(Zurueckknopf, &QPushButton::clicked, this, &TBuchungsformular::Kontakt_zurueck);
  connect(Hilfeknopf, &QPushButton::clicked, this, &TBuchungsformular::Hilfe_zeigen);
  // Enter moves between the inputs; no button may take it as the default.
  for (QPushButton* k : findChildren<QPushButton*>()) k->setAutoDefault(false);
}

// The button positions are worked out from the current width, so they have to be renewed whenever
// it changes.
void TBuchungsformular::resizeEvent(QResizeEvent* ereignis) {
  QDialog::resizeEvent(ereignis);
  Knoepfe_platzieren();
}

// Placed again on showing, as a dialog that reopens at an unchanged width need not get a resize.
void TBuchungsformular::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  Knoepfe_platzieren();
}

// --- captions and appearance -------------------------------------------------------------

void TBuchungsformular::Beschriftungen_setzen() {
  GroupBox3->setTitle(Slot(1));
  GroupBox5->setTitle(Slot(8));
  Lwohnung->setText(Slot(1));
  Lrubrik->setText(Slot(2));
  Lbezeichnung->setText(Slot(3));
  // The same choice as in RadioButton1Click and RadioButton2Click: slot 4 for expenses, slot 13
  // for income. Reading the button here keeps the caption right whichever direction is set when
  // the captions are renewed.
  Lgekauft_bei->setText(RadioButton2->isChecked() ? Slot(13) : Slot(4));
  LBetrag->setText(Slot(5));
  LGekauft_am->setText(Slot(6));
  LGarantie_bis->setText(Slot(7));
  LBild_Beleg->setText(Slot(8));
  LSonstiges->setText(Slot(9));
  LHersteller->setText(Slot(10));
  LKundendienst->setText(Slot(11));
  LBemerkung->setText(Slot(12));
  Herstellerknopf->setText(Slot(10));
  Kundendienstknopf->setText(Slot(11));
  Label10->setText(Waehrung());

  // Each pick list is named by the caption its group shows above it; the
  // contact panels' lists by their panel's.
  for (const Listenzeile& z : Listenzeilen(*this)) z.liste->setAccessibleName(Slot(z.slot));
  // These two lists have no row in Listenzeilen, as no input of the form brings them up, and are
  // therefore named separately.
  ListBox8->setAccessibleName(Slot(10));
  ListBox9->setAccessibleName(Slot(11));
  // The clear buttons show only their picture.
  SpeedButton1->setAccessibleName(Slot(6) + QStringLiteral(" leeren"));
  SpeedButton2->setAccessibleName(Slot(7) + QStringLiteral(" leeren"));
}

// Can be called again at every opening. Without own colours an empty palette is set, which makes
// the widgets inherit the standard colours again; otherwise the colours of an earlier call would
// stay. The list font is applied in both cases.
void TBuchungsformular::Aussehen_setzen(const Buchungsformular_Aussehen& a) {
  if (!a.eigene_farben) {
    for (QWidget* w : std::initializer_list<QWidget*>{Panel1, GroupBox1, GroupBox2, GroupBox3, GroupBox4})
      w->setPalette(QPalette());
  } else {
    QPalette balken = Panel1->palette();
    balken.setColor(QPalette::Window, a.balken);
    Panel1->setPalette(balken);
    for (QGroupBox* g : {GroupBox1, GroupBox2, GroupBox3, GroupBox4}) {
      QPalette p = g->palette();
      p.setColor(QPalette::Window, a.innenflaechen);
      g->setPalette(p);
      // A group box does not fill its background by itself; without this the colour set for it
      // would not show.
      g->setAutoFillBackground(true);
    }
  }
  const QList<QAbstractItemView*> listen = {ListBox1, ListBox2, ListBox3, ListBox4, ListBox5,
                                            ListBox6, ListBox7, ListBox8, ListBox9, FileListBox1};
  for (QAbstractItemView* l : listen) {
    if (a.eigene_farben) {
      QPalette p = l->palette();
      p.setColor(QPalette::Base, a.listen_grund);
      p.setColor(QPalette::Text, a.listen_schrift);
      l->setPalette(p);
    } else {
      l->setPalette(QPalette());
    }
    // Starts from the font the list has now, so an empty family or a size of 0 leaves that part
    // unchanged instead of producing an invalid font.
    QFont f = l->font();
    if (!a.listen_schriftart.isEmpty()) f.setFamily(a.listen_schriftart);
    if (a.listen_groesse > 0) f.setPointSize(a.listen_groesse);
    l->setFont(f);
  }
}

// --- the pick list that follows the focus ------------------------------------------------

void TBuchungsformular::Liste_zeigen(QWidget* liste) {
  // The others are hidden before the wanted one is shown, so the column does not have to make room
  // for two lists for a moment.
  const QList<QWidget*> alle = {ListBox1, ListBox2, ListBox3, ListBox4, ListBox5,
                                ListBox6, ListBox7, ListBox8, ListBox9, FileListBox1};
  for (QWidget* l : alle)
    if (l != liste) l->hide();
  liste->show();
}

// Asks the dialog for its focus widget, which also works while the window is not active or not
// shown yet. Callers that move the focus must do so before calling this, or the list of the old
// input comes up.
void TBuchungsformular::wasistfocusiert() {
  QWidget* f = focusWidget();
  for (const Listenzeile& z : Listenzeilen(*this)) {
    if (z.feld != f) continue;
    GroupBox3->setTitle(Slot(z.slot));
    // The folder is read again whenever the receipt input has the focus, so files that arrived
    // there in the meantime are offered. Whether the focus also sets Belegname is left to the
    // dialog; the change dialog says no.
    if (f == EBild_Beleg) {
      if (Fokus_setzt_Belegname()) Belegname = EBild_Beleg->text();
      Belegliste_auffrischen();
    }
    Liste_zeigen(z.liste);
    return;
  }
}

void TBuchungsformular::Belegliste_auffrischen() {
  const QString ordner = Belegpfad();
  QStringList namen =
      files::listBySuffix(ordner, QStringLiteral(".bmp")) + files::listBySuffix(ordner, QStringLiteral(".jpg"));
  // The two suffix lists are joined first and sorted as one, so pictures of both kinds stand mixed
  // by name, with case ignored.
  std::sort(namen.begin(), namen.end(),
            [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
  // This deletes the old items. A slot that was handed an item has to take its text before
  // anything refreshes the list.
  FileListBox1->clear();
  FileListBox1->addItems(namen);
}

void TBuchungsformular::Wohnungsliste_fuellen() {
  // Emptied first, since the flats are added to what the model holds and would otherwise appear
  // twice after the next filling.
  listen_.ListBox1.leeren();
  listen_.ListBox1.alle_aufnehmen(Wohnungen_lesen());
}

// The common path of a pick: take the text, move on to the next input, then let the lists follow.
// A null weiter leaves the focus where it is, and an invalid index changes nothing.
void TBuchungsformular::Pick(QListView* liste, const QModelIndex& index, QLineEdit* ziel, QWidget* weiter) {
  if (!index.isValid()) return;
  ziel->setText(liste->model()->data(index).toString());
  if (weiter) weiter->setFocus(Qt::OtherFocusReason);
  wasistfocusiert();
}

void TBuchungsformular::ListBox1Click(const QModelIndex& index) { Pick(ListBox1, index, EWohnung, ERubrik); }

// Does not use Pick, because Rubrik_gewaehlt has to run between the text and the focus change: the
// entry dialog may fill in the description and the amount there, before the user arrives at the
// description.
void TBuchungsformular::ListBox2Click(const QModelIndex& index) {
  if (!index.isValid()) return;
  ERubrik->setText(ListBox2->model()->data(index).toString());
  Rubrik_gewaehlt(ERubrik->text());
  EBezeichnung->setFocus(Qt::OtherFocusReason);
  wasistfocusiert();
}

void TBuchungsformular::ListBox3Click(const QModelIndex& index) { Pick(ListBox3, index, EBezeichnung, EGekauft_bei); }

// The index is tested here as well, so that Zahlungspartner_gewaehlt does not run for a pick that
// changed nothing. The amount has no pick list, so this one stays visible after the jump.
void TBuchungsformular::ListBox4Click(const QModelIndex& index) {
  if (!index.isValid()) return;
  Pick(ListBox4, index, EGekauft_bei, CurrencyEdit1);
  Zahlungspartner_gewaehlt();
}

void TBuchungsformular::ListBox5Click(const QModelIndex& index) { Pick(ListBox5, index, ESonstiges, EHersteller); }
void TBuchungsformular::ListBox6Click(const QModelIndex& index) { Pick(ListBox6, index, EHersteller, EKundendienst); }
void TBuchungsformular::ListBox7Click(const QModelIndex& index) {
  Pick(ListBox7, index, EKundendienst, Bemerkungsfeld);
}

void TBuchungsformular::ListBox8Click(const QModelIndex& index) {
  if (index.isValid()) Kontakte_suchen(1);
}

void TBuchungsformular::ListBox9Click(const QModelIndex& index) {
  if (index.isValid()) Kontakte_suchen(2);
}

// Empty by default. The entry dialog overrides the first hook to fetch amounts from the flat's
// file, the change dialog overrides the second.
void TBuchungsformular::Rubrik_gewaehlt(const QString&) {}
void TBuchungsformular::Zahlungspartner_gewaehlt() {}

// Shared by picking from the list and loading a file. It tells the user itself why a name is
// refused, so callers simply return.
bool TBuchungsformular::Belegname_zulaessig(const QString& name) {
  if (!files::isSafeName(name)) {
    Bildname_ablehnen(name);
    return false;
  }
  // The 4 stands for an extension such as ".jpg". "Rechnung_2021.jpg" has 17 characters and counts
  // as 13, which passes; a name of 25 counts as 21 and is refused. The longest name allowed, 24,
  // still fits the input of 25.
  if (name.size() - 4 > 20) {
    messages::information(
        QStringLiteral("  Der Bildname darf nur 20 Zeichen ohne Dateiendung enthalten. \n"
                       "  Bitte kürzen Sie den Namen durch Umbenennen entsprechend.    \n"));
    return false;
  }
  return true;
}

void TBuchungsformular::FileListBox1Click(QListWidgetItem* item) {
  if (!item) return;
  // A running scan keeps the button off, even when a receipt is picked meanwhile.
  SpeedButton6->setEnabled(!scan_laeuft_);
  SpeedButton8->setEnabled(true);
  const QString name = item->text();
  // A refused name returns before any state changes, so Belegname, the input and a pending scan
  // stay as they were.
  if (!Belegname_zulaessig(name)) return;
  Belegname = name;
  EBild_Beleg->setText(name);
  // The picked receipt replaces a scan still waiting to be saved.
  Scan_offen = 0;
  if (Beleg_existiert(name)) {
    const QImage bild = Bild_lesen(files::resolve(Belegpfad(), name));
    if (!bild.isNull()) Vorschau_setzen(bild);
  }
  if (Bildwahl_geht_weiter()) {
    ESonstiges->setFocus(Qt::OtherFocusReason);
    wasistfocusiert();
  }
}

void TBuchungsformular::Vorschau_setzen(const QImage& bild) {
  // This copy is more than a preview: Scan_speichern writes it to disk and SpeedButton8Click
  // enlarges it. The label only shows a scaled view, so the full resolution lives here.
  vorschau_ = bild;
  if (bild.isNull())
    Image1->clear();
  else
    Image1->setPixmap(QPixmap::fromImage(bild));
  Image1->show();
}

// --- contact panels ---------------------------------------------------------------------

QList<QLineEdit*> TBuchungsformular::Herstellerfelder() const {
  // The order is that of kKontaktfelder, and the up and down keys walk through the panel in it as
  // well.
  return {Edit8, Edit9, Edit10, Edit12, Edit11, Edit13, Edit14, Edit15, Edit16, Edit17, Edit18};
}

QList<QLineEdit*> TBuchungsformular::Kundendienstfelder() const {
  return {Edit19, Edit20, Edit21, Edit23, Edit22, Edit24, Edit25, Edit26, Edit27, Edit28, Edit29};
}

// Copies every input into the record but saves nothing. The texts are taken as they stand, so the
// caller has to check date, receipt name and amount beforehand.
void TBuchungsformular::Eingaben_in_Satz(Objektsatz& satz, double betrag) const {
  satz.setText(Objektsatz::Wohnung, EWohnung->text());
  satz.setText(Objektsatz::Rubrik, ERubrik->text());
  satz.setText(Objektsatz::Bezeichnung, EBezeichnung->text());
  satz.setText(Objektsatz::Zahlungspartner, EGekauft_bei->text());
  satz.setText(Objektsatz::Belegbild, EBild_Beleg->text());
  satz.setText(Objektsatz::Sonstiges, ESonstiges->text());
  satz.setText(Objektsatz::Hersteller, EHersteller->text());
  satz.setText(Objektsatz::Kundendienst, EKundendienst->text());
  satz.setText(Objektsatz::Bemerkung, Bemerkungsfeld->text());
  satz.setText(Objektsatz::Datum, DateEdit1->Text());
  satz.setText(Objektsatz::Termindatum, DateEdit2->Text());
  // The direction alone decides the sign: 120 typed as an expense is stored as -120, and -120
  // typed as income as 120. Readers of the file can tell the two apart by the sign.
  satz.setNumber(Objektsatz::Betrag, RadioButton1->isChecked() ? -std::abs(betrag) : std::abs(betrag));
  const bool ueberwacht = CheckBox1->isChecked();
  // Without the watch both fields become 0, so a record that is used again does not keep the days
  // of an earlier booking.
  satz.setInt32(Objektsatz::Vorlauf, ueberwacht ? RxSpinEdit1->value() : 0);
  satz.setInt32(Objektsatz::Termin_ueberwacht, ueberwacht ? 1 : 0);
  Kontakte_in_Satz(satz);
}

void TBuchungsformular::Kontakte_in_Satz(Objektsatz& satz) const {
  const QList<QLineEdit*> h = Herstellerfelder();
  const QList<QLineEdit*> k = Kundendienstfelder();
  for (int i = 0; i < 11; ++i) {
    satz.setText(kKontaktfelder[i].hersteller, h[i]->text());
    satz.setText(kKontaktfelder[i].kundendienst, k[i]->text());
  }
}

// The reverse of Kontakte_in_Satz. A field that is empty in the record also empties its input, so
// nothing of the booking shown before remains.
void TBuchungsformular::Kontakte_aus_Satz(const Objektsatz& satz) {
  const QList<QLineEdit*> h = Herstellerfelder();
  const QList<QLineEdit*> k = Kundendienstfelder();
  for (int i = 0; i < 11; ++i) {
    h[i]->setText(satz.text(kKontaktfelder[i].hersteller));
    k[i]->setText(satz.text(kKontaktfelder[i].kundendienst));
  }
}

void TBuchungsformular::Kontakte_leeren() {
  for (QLineEdit* e : Herstellerfelder() + Kundendienstfelder()) e->clear();
}

void TBuchungsformular::Kontakte_suchen(int modus) {
  // Mode 1 means the manufacturer, any other value the service. The name comes from the input
  // group, and blanks around it are ignored on both sides, while case counts.
  const QString gesucht = (modus == 1 ? EHersteller : EKundendienst)->text().trimmed();
  const TextField schluessel = modus == 1 ? Objektsatz::Hersteller : Objektsatz::Kundendienst;
  const RecordScan scan(Objektdateiname(), Objektsatz::Size);
  const QList<QLineEdit*> felder = modus == 1 ? Herstellerfelder() : Kundendienstfelder();
  // The last booking of that name in file order wins.
  for (qint64 i = scan.count() - 1; i >= 0; --i) {
    const char* satz = scan.record(i);
    if (readText(satz, schluessel).trimmed() != gesucht) continue;
    for (int f = 0; f < 11; ++f)
      felder[f]->setText(readText(satz, modus == 1 ? kKontaktfelder[f].hersteller : kKontaktfelder[f].kundendienst));
    return;
  }
}

void TBuchungsformular::Kontakt_oeffnen(int modus) {
  QLineEdit* feld = modus == 1 ? EHersteller : EKundendienst;
  const int slot = modus == 1 ? 10 : 11;
  // Whether a contact needs a name first is up to the dialog: the change dialog opens the panel
  // even for an empty input.
  if (Kontakt_braucht_Eintrag() && feld->text().isEmpty()) {
    messages::information(QStringLiteral("       Das Eingabefeld ") + Slot(slot) +
                          QStringLiteral(" enthält noch keinen Eintrag.    \n") +
                          QStringLiteral(" Geben Sie erst einen Text ein und klicken Sie erneut auf den Button. "));
    return;
  }
  QGroupBox* panel = modus == 1 ? GroupBox1 : GroupBox4;
  QGroupBox* anderes = modus == 1 ? GroupBox4 : GroupBox1;
  if (Kontakt_setzt_Listentitel()) GroupBox3->setTitle(Slot(slot));
  panel->setTitle(Slot(slot));
  GroupBox2->hide();
  anderes->hide();
  panel->show();
  // Saving is off and "Beenden" is replaced while a panel is open, so the way out leads through
  // "<< Zurück" and Kontakt_zurueck. Eingabegruppe_zeigen undoes exactly these steps.
  Speichernknopf->setEnabled(false);
  Beendenknopf->hide();
  Zurueckknopf->show();
  Liste_zeigen(modus == 1 ? static_cast<QWidget*>(ListBox8) : static_cast<QWidget*>(ListBox9));
  // Remembered for Kontakt_zurueck, which chooses the next input by it. The focus is set last,
  // since hiding the input group makes Qt move the focus away from it.
  Kontaktmodus = modus;
  (modus == 1 ? Edit8 : Edit19)->setFocus(Qt::OtherFocusReason);
}

void TBuchungsformular::Hersteller_oeffnen() { Kontakt_oeffnen(1); }
void TBuchungsformular::Kundendienst_oeffnen() { Kontakt_oeffnen(2); }

void TBuchungsformular::Eingabegruppe_zeigen() {
  GroupBox1->hide();
  GroupBox4->hide();
  GroupBox2->show();
  // Closing a panel must not release saving while a scan is still running; in that case
  // Scanknoepfe_nach_Scan does it later.
  Speichernknopf->setEnabled(!scan_laeuft_);
  Beendenknopf->show();
  Zurueckknopf->hide();
}

// Returns to the input after the one the panel belongs to: from the manufacturer to EKundendienst,
// from the service to the note.
void TBuchungsformular::Kontakt_zurueck() {
  Eingabegruppe_zeigen();
  if (Kontaktmodus == 2) {
    Bemerkungsfeld->setFocus(Qt::OtherFocusReason);
    // The note input has no pick list of its own: the service list stays.
    GroupBox3->setTitle(Slot(11));
    Liste_zeigen(ListBox7);
  } else {
    EKundendienst->setFocus(Qt::OtherFocusReason);
    wasistfocusiert();
  }
}

// --- dates, direction, due date ----------------------------------------------------------

void TBuchungsformular::CheckBox1Click() {
  // Also called from code after setChecked. Ticking always starts at 1 day, so stored days have to
  // be put into the spin box after this call: 14 set before it would be overwritten with 1.
  const bool an = CheckBox1->isChecked();
  Label34->setEnabled(an);
  RxSpinEdit1->setEnabled(an);
  // An unticked watch keeps no days (a spin box cannot be blank: it shows 0).
  RxSpinEdit1->setValue(an ? 1 : 0);
}

void TBuchungsformular::DateEdit1Click() {
  // Puts in today's date, also over a date that is already there. Scanning is switched off because
  // the focus has left the receipt name.
  DateEdit1->Setzen(dates::format(QDate::currentDate()));
  Scanknoepfe(false, false);
}

// Reads the settings anew on each call, so a changed colour or font shows the next time a dialog
// is opened. The colours are filled in even when own colours are off; Aussehen_setzen then ignores
// them.
Buchungsformular_Aussehen Eingabe_Aussehen() {
  Buchungsformular_Aussehen a;
  a.eigene_farben = Eigene_Farben_aktiv();
  a.balken = Farbe(Farbsatz::Umrandung);
  a.innenflaechen = Farbe(Farbsatz::Innenflaechen);
  a.listen_grund = Farbe(Farbsatz::Listbox_Grund);
  a.listen_schrift = Farbe(Farbsatz::Listbox_Schrift);
  a.listen_schriftart = Farbwerte.text(Farbsatz::Listbox_Schriftart);
  a.listen_groesse = Schriftgroesse(Farbsatz::Listbox_Groesse);
  return a;
}

QPushButton* Leistenknopf(const QString& text, QWidget* leiste, const QString& name) {
  QPushButton* knopf = Knopf(text, leiste, name);
  // The button bar has no layout that would size the button, so it is done here. A text that needs
  // 80 pixels gets 100, one that needs 130 gets 130.
  knopf->resize(qMax(100, knopf->sizeHint().width()), knopf->sizeHint().height());
  return knopf;
}

QDate Terminvorschlag(const QDate& heute) {
  // addYears turns a 29th of February without its leap year into the 28th.
  return heute.addYears(2);
}

void TBuchungsformular::DateEdit2Click() {
  // The proposal counts two years from today, not from the date in DateEdit1.
  DateEdit2->Setzen(dates::format(Terminvorschlag(QDate::currentDate())));
  Scanknoepfe(false, false);
}

void TBuchungsformular::SpeedButton1Click() { DateEdit1->Leeren(); }
void TBuchungsformular::SpeedButton2Click() { DateEdit2->Leeren(); }

void TBuchungsformular::RadioButton1Click() { Lgekauft_bei->setText(Slot(4)); }
void TBuchungsformular::RadioButton2Click() { Lgekauft_bei->setText(Slot(13)); }

void TBuchungsformular::Hilfe_zeigen() { Hilfe_aufrufen(Hilfekontext()); }

QString TBuchungsformular::Tastentitel() const { return QStringLiteral("Daten Eingeben"); }

void TBuchungsformular::Datum_schritt(TDateEdit* feld, int tage) {
  // An empty date first becomes today, then takes the step.
  QDate datum = QDate::currentDate();
  // A blank field is recognised by its own text before parsing. With "+" it becomes tomorrow, with
  // "-" yesterday. A date typed only halfway cannot be parsed and stays untouched, so no input is
  // lost by the key.
  if (feld->Text() != TDateEdit::leer()) {
    const std::optional<QDate> d = dates::parse(feld->Text());
    if (!d) return;
    datum = *d;
  }
  // addDays carries over the end of a month: the 31st of January plus 1 becomes the 1st of
  // February.
  feld->Setzen(dates::format(datum.addDays(tage)));
}

// --- keyboard and mouse ---------------------------------------------------------------------

int TBuchungsformular::Eingabegrenze(const QObject* feld) const { return grenzen_.value(feld, 0); }

// The length goes to two places: the map lets eventFilter explain the refusal to the user, the
// input itself enforces it for everything that does not come in as a key press. An input without
// an entry in the map counts as limit 0, which means no message.
void TBuchungsformular::Eingabegrenze_setzen(QLineEdit* feld, int laenge) {
  grenzen_.insert(feld, laenge);
  // Pasting stops at the limit too.
  feld->setMaxLength(laenge);
}

QList<QWidget*> TBuchungsformular::Eingabefelder() const {
  // Decides which widgets get the click, arrow and scan rules. The contact inputs are left out on
  // purpose of those rules and asked for separately, and so are the check boxes, the spin box and
  // the buttons.
  return {EWohnung,    ERubrik,       EBezeichnung,   EGekauft_bei, EBild_Beleg, ESonstiges,
          EHersteller, EKundendienst, Bemerkungsfeld, DateEdit1,    DateEdit2,   CurrencyEdit1};
}

bool TBuchungsformular::Pfeil_erlaubt(QWidget*, int) const { return true; }

void TBuchungsformular::Scanknoepfe(bool scan, bool waehlen) {
  // A running scan overrules the request, so no second scan can be started by moving the focus
  // back to the receipt name.
  SpeedButton6->setEnabled(scan && !scan_laeuft_);
  Button9->setEnabled(waehlen);
}

// Scanning is offered while the receipt name is the current input and withdrawn at any other
// input. A widget that is not an input, such as a check box, leaves the buttons as they are.
void TBuchungsformular::Scanregel(QWidget* feld) {
  if (feld == EBild_Beleg) {
    Scanknoepfe(true, true);
    Image1->show();
  } else if (Eingabefelder().contains(feld)) {
    Scanknoepfe(false, false);
  }
}

// Called from the filter before the input handles the press itself. The focus is moved first,
// because wasistfocusiert goes by the focus widget.
void TBuchungsformular::Eingabe_geklickt(QWidget* feld) {
  feld->setFocus(Qt::MouseFocusReason);
  Scanregel(feld);
  wasistfocusiert();
}

void TBuchungsformular::Fokus_weiter(QWidget* feld, bool vor) {
  for (const QList<QLineEdit*>& panel : {Herstellerfelder(), Kundendienstfelder()}) {
    // The cast serves to compare pointers; the object is not used through it. The caller has
    // already made sure that the widget is a line edit.
    const int i = panel.indexOf(static_cast<QLineEdit*>(feld));
    if (i < 0) continue;
    // Inside a panel: the first input has no previous, the last no next.
    const int ziel = vor ? i + 1 : i - 1;
    if (ziel >= 0 && ziel < panel.size()) panel[ziel]->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Outside the panels the tab order decides, so the focus can also land on a check box or a
  // button. Scanregel is therefore asked about the widget actually reached.
  focusNextPrevChild(vor);
  if (QWidget* neu = focusWidget()) Scanregel(neu);
  wasistfocusiert();
}

// Returning true swallows the event, so the widget does not see it; everything else goes on to
// normal handling. The order of the key tests matters: Enter, date steps and arrows are dealt with
// before the length limit, which looks at printable characters.
bool TBuchungsformular::eventFilter(QObject* objekt, QEvent* ereignis) {
  auto* feld = qobject_cast<QWidget*>(objekt);
  // Only widgets of this dialog's own window are handled; events of other windows pass through
  // unchanged.
  if (!feld || feld->window() != this) return QDialog::eventFilter(objekt, ereignis);
  switch (ereignis->type()) {
    case QEvent::KeyPress: {
      auto* taste = static_cast<QKeyEvent*>(ereignis);
      setWindowTitle(Tastentitel());
      const int key = taste->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter moves on like Tab and ends here, so it cannot press a button or close the dialog.
        focusNextPrevChild(true);
        return true;
      }
      auto* datum = qobject_cast<TDateEdit*>(feld);
      // Only the keypad keys step the date; plus and minus of the main keyboard go to the field as
      // usual.
      if (datum && (taste->modifiers() & Qt::KeypadModifier) && (key == Qt::Key_Minus || key == Qt::Key_Plus)) {
        Datum_schritt(datum, key == Qt::Key_Plus ? 1 : -1);
        return true;
      }
      // Contact inputs count here too. Lists and the spin box do not, so the arrows keep their
      // usual meaning there.
      const bool eingabe =
          qobject_cast<QLineEdit*>(feld) &&
          (Eingabefelder().contains(feld) || Herstellerfelder().contains(static_cast<QLineEdit*>(feld)) ||
           Kundendienstfelder().contains(static_cast<QLineEdit*>(feld)));
      if (eingabe && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        // The key is swallowed even when the dialog forbids the move, so the arrow then does
        // nothing at all.
        if (Pfeil_erlaubt(feld, key)) Fokus_weiter(feld, key == Qt::Key_Down);
        return true;
      }
      const int grenze = Eingabegrenze(feld);
      // Control and Alt combinations and Backspace pass, since they add no character; so shortcuts
      // keep working in a full input.
      if (grenze > 0 && key != Qt::Key_Backspace && !taste->text().isEmpty() && taste->text().at(0).isPrint() &&
          !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        auto* zeile = static_cast<QLineEdit*>(feld);
        // Selected text is replaced by the key and does not count. With a limit of 25 and 25
        // characters typed, one more gives 26 and is refused; with 3 of them selected it is 25 - 3
        // + 1 = 23 and passes. The input alone would drop the character without a word.
        if (zeile->text().size() - zeile->selectedText().size() + taste->text().size() > grenze) {
          messages::information(QStringLiteral("\n  Es sind nur %1 Zeichen möglich.  \n").arg(grenze));
          return true;
        }
      }
      break;
    }
    case QEvent::MouseButtonPress:
      // The date fields report clicks through their own signal and get just the scan rule here. In
      // both cases the press still reaches the widget afterwards, which places the cursor.
      if (Eingabefelder().contains(feld) && feld != DateEdit1 && feld != DateEdit2)
        Eingabe_geklickt(feld);
      else if (feld == DateEdit1 || feld == DateEdit2)
        Scanregel(feld);
      break;
    case QEvent::FocusIn:
      // The pick list follows the focus however it moved (also by Tab).
      if (Eingabefelder().contains(feld)) wasistfocusiert();
      break;
    default: break;
  }
  return QDialog::eventFilter(objekt, ereignis);
}

// --- receipt picture ---------------------------------------------------------------------

bool TBuchungsformular::Bild_pruefen() const {
  const QString name = EBild_Beleg->text();
  // A booking may have no receipt, so an empty name is accepted. The form of the name is tested
  // before the folder is asked, so a name with a path in it is not looked up.
  if (name.isEmpty()) return true;
  return files::isSafeName(name) && Beleg_existiert(name);
}

QString TBuchungsformular::Bild_vorhanden_Meldung() const {
  return QStringLiteral("  Der Name der Bilddatei ist im Verzeichnis >") + Slot(8) + QStringLiteral("<   \n") +
         QStringLiteral("  bereits vorhanden. Bitte ändern Sie vorher den Namen     \n") +
         QStringLiteral("  der Bilddatei da diese sonst nicht übernommen wird.      ");
}

QString TBuchungsformular::Scan_vorhanden_Meldung() const {
  return QStringLiteral(
      "  Der gewählte Dateiname im Eingabefeld >Bild Beleg< \n"
      "                       ist bereits vorhanden.          \n"
      "       Bitte ändern Sie den eingegebenen Namen.        \n");
}

void TBuchungsformular::SpeedButton7Click() {
  // Emptied first and filled in as the very last step: every early return in between leaves the
  // booking without a receipt instead of with a wrong one.
  EBild_Beleg->clear();
  const QString pfad = Bilddatei_waehlen ? Bilddatei_waehlen() : QString();
  if (pfad.isEmpty()) return;
  SpeedButton8->setEnabled(true);
  const QString name = QFileInfo(pfad).fileName();
  if (!Belegname_zulaessig(name)) return;
  const QString ordner = Belegpfad();
  const bool vorhanden = Beleg_existiert(name);
  // Matches whole names with case ignored, like the check on disk, but against the list as last
  // read.
  Bild_in_Liste = !FileListBox1->findItems(name, Qt::MatchFixedString).isEmpty() ? 1 : 0;
  // A file loaded from the receipt folder itself is simply that receipt.
  const bool derselbe = vorhanden && files::samePath(files::resolve(ordner, name), pfad);
  if (vorhanden && !derselbe) {
    // Not taken: the input stays empty and the preview shows no picture, so
    // that the other booking's receipt is not linked by mistake.
    Vorschau_setzen(QImage());
    Belegname.clear();
    messages::information(Bild_vorhanden_Meldung());
    return;
  }
  // Read before copying, so a file that is no readable picture does not end up in the receipt
  // folder.
  const QImage bild = Bild_lesen(pfad);
  if (bild.isNull()) return;
  if (!vorhanden) {
    // Through the file layer: a link or special file named like the
    // receipt is refused, never written through.
    int fehler = 0;
    // If the folder cannot be made, nothing is copied and the code stays 0. The message adds a
    // reason only if there is a text for the code.
    if (!Belegordner_anlegen() || (fehler = files::copyFile(pfad, ordner + name)) != 0) {
      const QString grund = files::failureReason(fehler);
      messages::error(QStringLiteral("Das Bild konnte nicht in den Ordner\n") + ordner +
                      QStringLiteral("\nkopiert werden.") + (grund.isEmpty() ? QString() : QLatin1Char('\n') + grund));
      return;
    }
    Belegliste_auffrischen();
  }
  Scan_offen = 0;
  Vorschau_setzen(bild);
  Belegname = name;
  EBild_Beleg->setText(name);
}

void TBuchungsformular::SpeedButton8Click() {
  const Umwandlung r =
      Scan_umwandeln(vorschau_, Scanname, Scan_offen == 1, Belegname, [this] { Belegliste_auffrischen(); });
  // Remembers the JPG made from the pending scan. Scan_speichern would otherwise take it for
  // another booking's receipt and refuse to save.
  if (r == Umwandlung::Umgewandelt) umgewandelt_ = Scanname + QStringLiteral(".jpg");
  // The picture window may not exist, in which case nothing is enlarged.
  if (Bild) Bild->Anzeigen(vorschau_);
}

// Keeps the user's choice over a new search if that scanner is still there, otherwise takes the
// first one, and none when nothing was found. With B chosen, the answer A, B, C leaves B selected
// and the answer A, C selects A.
void TBuchungsformular::Quellen_uebernehmen(const QList<Scannerquelle>& quellen) {
  quellen_ = quellen;
  LBSources->clear();
  bool gewaehlt_da = false;
  for (const Scannerquelle& q : quellen) {
    // Row and position in quellen_ are the same; LBSourcesClick relies on it to get from the
    // clicked row to the source name.
    LBSources->addItem(q.produkt);
    gewaehlt_da = gewaehlt_da || q.name == gewaehlte_quelle_;
  }
  if (!gewaehlt_da) gewaehlte_quelle_ = quellen.isEmpty() ? QString() : quellen.first().name;
  for (int i = 0; i < quellen.size(); ++i)
    if (quellen[i].name == gewaehlte_quelle_) LBSources->setCurrentRow(i);
}

static const QString& Kein_Scanner() {
  static const QString text = QStringLiteral("  Es wurde kein Scanner gefunden.  \n");
  return text;
}

void TBuchungsformular::Button9Click() {
  if (quellen_.isEmpty()) {
    messages::information(Kein_Scanner());
    // A scanner plugged in since the start is found for the next try.
    Scanner1->Quellen_suchen();
    return;
  }
  LBSources->show();
  LBSources->setFocus(Qt::OtherFocusReason);
}

void TBuchungsformular::LBSourcesClick(QListWidgetItem* item) {
  LBSources->hide();
  const int reihe = LBSources->row(item);
  // row() gives -1 for an item that is not in the list; the range check then keeps the present
  // choice.
  if (reihe >= 0 && reihe < quellen_.size()) gewaehlte_quelle_ = quellen_[reihe].name;
}

// Starts a scan and returns; the picture comes later through Scan_fertig. All tests come before
// the scanner starts, so a refused name does not cost the user a scan.
void TBuchungsformular::SpeedButton6Click() {
  // A scan still waiting to be saved is given up as soon as a new one is asked for.
  Scan_offen = 0;
  SpeedButton8->show();
  const QString name = EBild_Beleg->text();
  if (name.isEmpty()) {
    messages::information(QStringLiteral(" Bitte geben Sie zuerst im Eingabefeld \"") + Slot(8) +
                          QStringLiteral("\" einen    \n") +
                          QStringLiteral(" Namen für das Bild ein, dass Sie einscannen möchten.    \n") +
                          QStringLiteral(" Bitte achten Sie darauf, dass der Name im Verzeichnis      \n") +
                          QStringLiteral("          \".../Belege\" noch nicht vorhanden ist.             \n"));
    EBild_Beleg->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Both forms are tested, because the change dialog strips a picture extension from the name
  // while the entry dialog can use its own rule. The derived form decides which files would
  // collide.
  const QString basis = Scan_basisname(name);
  if (!files::isSafeName(name) || !files::isSafeName(basis)) {
    Bildname_ablehnen(name);
    return;
  }
  // Either file may be the receipt of another booking.
  if (Beleg_existiert(basis + QStringLiteral(".bmp")) || Beleg_existiert(basis + QStringLiteral(".jpg"))) {
    messages::information(Scan_vorhanden_Meldung());
    return;
  }
  if (quellen_.isEmpty() || gewaehlte_quelle_.isEmpty()) {
    messages::information(Kein_Scanner());
    Scanner1->Quellen_suchen();
    return;
  }
  Scanname.clear();
  if (!Scan_starten || !Scan_starten(gewaehlte_quelle_)) {
    messages::information(QStringLiteral("  Der Scanner konnte nicht gestartet werden.  \n"));
    return;
  }
  // The name is kept apart from the input, since the user can go on typing while the scanner
  // works. Scan_fertig names the picture by this copy.
  scan_name_ = name;
  scan_laeuft_ = true;
  // Every end of the scan goes through Scanknoepfe_nach_Scan, which stops this timer. Saving is
  // off until then, so a booking cannot be stored before its picture has arrived.
  Scanwaechter->start(Scan_frist_ms);
  SpeedButton6->setEnabled(false);
  Speichernknopf->setEnabled(false);
  Belegliste_auffrischen();
  EBild_Beleg->setFocus(Qt::OtherFocusReason);
}

// For "Rechnung7" Scanname becomes "Rechnung7" and Belegname "Rechnung7.bmp". The first is the
// stem for a converted JPG, the second the file Scan_speichern writes. The change dialog overrides
// this for names that may carry an extension.
void TBuchungsformular::Scannamen_setzen(const QString& name) {
  Scanname = name;
  Belegname = name + QStringLiteral(".bmp");
}

// The common end of a scan, whether a picture arrived, an error came or the time ran out. The
// panels are asked with isHidden, which tells whether they were hidden themselves and does not
// depend on the dialog being visible.
void TBuchungsformular::Scanknoepfe_nach_Scan() {
  scan_laeuft_ = false;
  Scanwaechter->stop();
  SpeedButton6->setEnabled(true);
  // A contact panel opened meanwhile keeps "Speichern >>" off.
  Speichernknopf->setEnabled(GroupBox1->isHidden() && GroupBox4->isHidden());
}

void TBuchungsformular::Scan_endet_nicht() {
  // This and Scan_fertig both test the flag and the first one clears it, so the later of the two
  // does nothing.
  if (!scan_laeuft_) return;
  // What the scan may still send is no longer awaited (Scan_fertig drops it).
  Scanknoepfe_nach_Scan();
  messages::information(QStringLiteral("  Der Scanner hat den Scan nicht beendet.  \n") +
                        QStringLiteral("  Bitte prüfen Sie das Gerät und versuchen Sie es später noch einmal.  \n"));
}

void TBuchungsformular::Scan_fertig(const QImage& bild, const QString& fehler) {
  if (!scan_laeuft_) return;  // not a scan this dialog started
  Scanknoepfe_nach_Scan();
  // Without an error text the user is told nothing; the dialog is merely ready for the next scan.
  if (bild.isNull()) {
    // Nothing arrived: nothing is pending and no name changes.
    if (!fehler.isEmpty()) messages::information(fehler);
    return;
  }
  // The picture is held in memory only from here on. Scan_offen tells the save of the booking that
  // a file still has to be written.
  Vorschau_setzen(bild);
  Scannamen_setzen(scan_name_);
  Scan_offen = 1;
  // A JPG remembered from an earlier scan must not count as this scan's own, or the check in
  // Scan_speichern would let it pass.
  umgewandelt_.clear();
  SpeedButton8->setEnabled(true);
  Belegliste_auffrischen();
}

// True means that the booking may be stored: the scan was written, or none was pending, or the
// user emptied the name and thereby gave up the receipt. After false Scan_offen is still 1, so the
// next attempt tries again.
bool TBuchungsformular::Scan_speichern() {
  if (Scan_offen != 1) return true;
  if (EBild_Beleg->text().isEmpty()) return true;
  // The booking must name the file that is really written, so the input is set to Belegname even
  // if something else was typed since the scan.
  EBild_Beleg->setText(Belegname);
  const QString ordner = Belegpfad();
  const QString jpg = Scanname + QStringLiteral(".jpg");
  // True when the JPG came from this same scan through SpeedButton8Click. After converting
  // "Rechnung7" the file "Rechnung7.jpg" is then no obstacle to writing "Rechnung7.bmp".
  const bool eigenes_jpg = !umgewandelt_.isEmpty() && umgewandelt_ == jpg;
  if (!files::isSafeName(Belegname)) {
    Bildname_ablehnen(Belegname);
    return false;
  }
  // Tested again although SpeedButton6Click did so: time has passed since the start, and another
  // receipt may have taken the name.
  if (Beleg_existiert(Belegname) || (!eigenes_jpg && Beleg_existiert(jpg))) {
    messages::information(Scan_vorhanden_Meldung());
    return false;
  }
  if (!Belegordner_anlegen()) {
    messages::error(QStringLiteral("Der Ordner\n") + ordner + QStringLiteral("\nkann nicht angelegt werden."));
    return false;
  }
  // QSaveFile writes to a temporary file and puts it under the real name only on commit. If
  // writing the picture fails, it is cancelled and no half-written receipt stays behind.
  QSaveFile out(ordner + Belegname);
  bool ok = files::openRewrite(out);
  if (ok) {
    QImageWriter schreiber(&out, "bmp");
    ok = schreiber.write(vorschau_);
    if (ok)
      ok = files::commitRewrite(out);
    else
      out.cancelWriting();
  }
  if (!ok) {
    messages::error(QStringLiteral("Das eingescannte Bild konnte nicht als\n") + ordner + Belegname +
                    QStringLiteral("\ngespeichert werden."));
    return false;
  }
  Belegliste_auffrischen();
  // Cleared only after the file is in place, so a second save does not run into its own file as an
  // existing receipt.
  Scan_offen = 0;
  return true;
}
