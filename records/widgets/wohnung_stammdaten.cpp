/*
 * Builds and runs the modal dialog that creates a flat or edits the active flat's master data and
 * its resident's. Opening the master data reads the file into the shared record Wohnungspuffer and
 * fills the inputs from it; saving copies the inputs back into that record and writes the file.
 * The pair felder_objekt_ and felder_wohnung_ remembers whose record the inputs show, and a save
 * goes ahead only while it equals AktivesObjekt and AktiveWohnung. Page changes run a show
 * handler, so the pair must be set before a page is shown. An event filter turns Up and Down into
 * focus moves and checks keys in the name input.
 */
#include "records/widgets/wohnung_stammdaten.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/eingabefelder.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektstamm.h"
#include "records/core/optionen.h"
#include "records/core/wohnung.h"
#include "records/core/wohnungen.h"
#include "records/widgets/befehlsrahmen.h"
#include "records/widgets/wohnung_wahl.h"

// Points to the dialog built last: the constructor overwrites it without looking at an earlier
// value.
Tmieter* mieter = nullptr;
// Starts at 0, before any page was shown; the openers and the show handlers set it.
qint32 Mieterseite = 0;

namespace {

// The constant is there so that the registration runs during static initialization; its value is
// not read, hence the attribute.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { Mieterseite = 0; });

// The limit counts UTF-16 units, as QString::size() does. The number also stands as plain text in
// kNamensgrenze_Text and in the caption of Label8, so all three have to change together.
constexpr int kNamensgrenze = 15;

const QString kNamensgrenze_Text = QStringLiteral("Es sind nur 15 Zeichen zugelassen.");

// A number as the flat dialog shows counts and areas: German decimals, as
// many as the value has, no grouping ("3", "78,25").
QString Zahltext(double wert) {
  // Negative zero compares equal to 0 too, so "-0" never appears. Other values get up to 15
  // significant digits without trailing zeros: 78.25 becomes "78.25" and then "78,25", and 0.1 +
  // 0.2 still reads "0,3". From 1e15 on, the 'g' format switches to an exponent.
  if (wert == 0) return QStringLiteral("0");
  return QString::number(wert, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The characters a German number is typed with.
bool Zahlzeichen(const QString& text) {
  // Looks at single characters, not at their order, so unfinished input such as "-" or "1,"
  // passes, and so does empty text.
  for (QChar c : text)
    if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char(',') && c != QLatin1Char('-') &&
        c != QLatin1Char(' '))
      return false;
  return true;
}

// A count or area that may have decimals, shown as Zahltext.
class Zahlfeld : public TCurrencyEdit {
 public:
  using TCurrencyEdit::TCurrencyEdit;

 protected:
  // Calls QLineEdit's handler directly, so TCurrencyEdit's own handling of a lost focus does not
  // run and the text is rewritten as a plain number instead. If Wert() gives no value, the typed
  // text stays, and a save can still point it out to the user.
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    if (const auto w = Wert()) setText(Zahltext(*w));
  }
};

// A spin edit of a decimal number, typed and shown in German.
class Zahlspinner : public QDoubleSpinBox {
 public:
  // QDoubleSpinBox rounds to its decimals and clamps to its range, by default 2 decimals and 0 to
  // 99.99. Both are widened here, before a record's value is set, or a larger or finer number
  // would be changed just by showing it.
  explicit Zahlspinner(QWidget* eltern) : QDoubleSpinBox(eltern) {
    setDecimals(6);
    setRange(-1e9, 1e9);
    setLocale(QLocale(QLocale::German, QLocale::Germany));
  }
  // Replaces the fixed six decimals of the base class: 3 is shown as "3", not as "3,000000".
  QString textFromValue(double wert) const override { return Zahltext(wert); }
  // Text that is no number yields the present value, so the spin box keeps its number instead of
  // falling to 0.
  double valueFromText(const QString& text) const override { return numbers::parse(text).value_or(value()); }
  // A readable number outside the range is Intermediate, so typing may go on. Unreadable text is
  // Intermediate as long as it consists of number characters and is otherwise refused at once.
  QValidator::State validate(QString& text, int&) const override {
    if (const auto w = numbers::parse(text))
      return *w >= minimum() && *w <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    return Zahlzeichen(text) ? QValidator::Intermediate : QValidator::Invalid;
  }
};

// The name input holds at most 15 characters, however they come in.
class Namensgrenze : public QValidator {
 public:
  using QValidator::QValidator;
  // QLineEdit undoes an edit whose result is Invalid, so a paste that would make 16 characters
  // leaves the input as it was. Empty text is acceptable here because Wohnung_anlegen reports a
  // missing name itself.
  State validate(QString& text, int&) const override { return text.size() > kNamensgrenze ? Invalid : Acceptable; }
};

// The maximum length applies to setText as well as to typing. A limit below the length of the
// record's field would therefore cut stored text when it is shown, and the next save would write
// the shortened text.
QLineEdit* textfeld(QWidget* eltern, const QString& name, int laenge) {
  auto* e = Benannt(new QLineEdit(eltern), name);
  e->setMaxLength(laenge);
  return e;
}

// A read-only field showing the active flat.
QLineEdit* anzeigefeld(QWidget* eltern, const QString& name) {
  auto* e = Benannt(new QLineEdit(eltern), name);
  e->setReadOnly(true);
  // Tab and the arrow keys pass it by; a click still selects its text.
  e->setFocusPolicy(Qt::ClickFocus);
  return e;
}

// W appears only in the return type and the body, so callers have to name it, as in
// zahlfeld<QSpinBox>(...). It needs a constructor that takes the parent widget.
template <class W>
W* zahlfeld(QWidget* eltern, const QString& name) {
  auto* e = Benannt(new W(eltern), name);
  e->setFixedWidth(110);
  return e;
}

// The text inputs and the record fields they show.
struct Textfeld {
  // A pointer to member rather than to a widget, so the table can be constant and is resolved
  // against the dialog with this->*feld.
  QLineEdit* Tmieter::*feld;
  TextField satzfeld;
};
// Felder_fuellen and Button1Click both walk this table, so one new row makes a text input both
// loaded and saved. Edit1, Edit12 and Edit13 are absent because they hold flat names, not inputs
// for a record field.
constexpr Textfeld kTextfelder[] = {
    {&Tmieter::Edit2, WohnungsSatz::Nr},      {&Tmieter::Edit3, WohnungsSatz::Vorname},
    {&Tmieter::Edit4, WohnungsSatz::Name},    {&Tmieter::Edit5, WohnungsSatz::Strasse},
    {&Tmieter::Edit6, WohnungsSatz::PLZ},     {&Tmieter::Edit7, WohnungsSatz::Ort},
    {&Tmieter::Edit8, WohnungsSatz::Telefon}, {&Tmieter::Edit9, WohnungsSatz::Fax},
    {&Tmieter::Edit10, WohnungsSatz::Mobil},  {&Tmieter::Edit11, WohnungsSatz::EMail},
    {&Tmieter::Edit14, WohnungsSatz::Etage},
};

// The layout has no parent yet; the addLayout call of the caller takes ownership. The trailing
// stretch keeps the widgets at their own width on the left, while dehnen = false lets them fill
// the row.
QHBoxLayout* reihe(std::initializer_list<QWidget*> felder, bool dehnen = true) {
  auto* h = new QHBoxLayout;
  h->setSpacing(4);
  for (QWidget* w : felder) h->addWidget(w);
  if (dehnen) h->addStretch();
  return h;
}

}  // namespace

// All controls are created before the tab orders, event filters and connections that need them.
// The page handler is connected after the addTab calls on purpose: adding the first tab already
// emits currentChanged, which would run a show handler while controls are still missing.
Tmieter::Tmieter(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tmieter"));
  setWindowTitle(QStringLiteral("Stammdaten Bewohner/Wohnung "));
  setAutoFillBackground(true);

  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  PageControl1 = Seitenreiter(Panel1, QStringLiteral("PageControl1"));

  // --- the new flat ---------------------------------------------------------
  TabSheet1 = Benannt(new QWidget, QStringLiteral("TabSheet1"));
  Panel3 = Seitenpanel(TabSheet1, QStringLiteral("Panel3"));
  Label4 = Beschriftung(QStringLiteral("Wohnung erfassen"), Panel3, QStringLiteral("Label4"));
  QFont fett = Label4->font();
  fett.setBold(true);
  Label4->setFont(fett);
  Label5 = Beschriftung(QStringLiteral("Neue Wohnung  anlegen."), Panel3, QStringLiteral("Label5"));
  Label6 = Beschriftung(QStringLiteral("Bitte geben Sie in das Eingabefeld >Dateiname< eine eindeutige Bezeichnung "),
                        Panel3, QStringLiteral("Label6"));
  Label7 = Beschriftung(QStringLiteral("für die Wohnung ein. Die Wohnung wird dem aktuellen Objekt zugeordnet."),
                        Panel3, QStringLiteral("Label7"));
  Label8 = Beschriftung(QStringLiteral("Der Name darf 15 Zeichen lang sein."), Panel3, QStringLiteral("Label8"));
  Label1 = Beschriftung(QStringLiteral("Objekt"), Panel3, QStringLiteral("Label1"));
  Label3 = Beschriftung(QString(), Panel3, QStringLiteral("Label3"));
  Label3->setFont(fett);
  Edit1 = Benannt(new QLineEdit(Panel3), QStringLiteral("Edit1"));
  // No maximum length: it would cut a pasted name instead of refusing it.
  Edit1->setValidator(new Namensgrenze(Edit1));
  Label2 = Beschriftung(QStringLiteral("Name"), Panel3, QStringLiteral("Label2"));
  Label9 = Beschriftung(QStringLiteral("Dateiname"), Panel3, QStringLiteral("Label9"), Edit1);
  Button4 = Knopf(QStringLiteral("Wohnung speichern"), Panel3, QStringLiteral("Button4"));
  {
    auto* v = new QVBoxLayout(Panel3);
    v->setContentsMargins(14, 12, 14, 12);
    v->setSpacing(4);
    v->addWidget(Label4);
    v->addSpacing(6);
    v->addWidget(Label5);
    v->addWidget(Label6);
    v->addWidget(Label7);
    v->addWidget(Label8);
    v->addSpacing(14);
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(4);
    g->addWidget(Label1, 0, 0);
    g->addWidget(Label3, 0, 1, 1, 2);
    g->addWidget(Label9, 1, 1);
    g->addWidget(Label2, 2, 0);
    const QFontMetrics m(Edit1->font());
    // Half the width of 17 letters "W" plus 60 pixels: with a "W" of 12 pixels that is 204 / 2 +
    // 60 = 162.
    Edit1->setFixedWidth(m.horizontalAdvance(QString(kNamensgrenze + 2, QLatin1Char('W'))) / 2 + 60);
    g->addWidget(Edit1, 2, 1);
    g->addWidget(Button4, 2, 2, Qt::AlignLeft);
    // The empty column 3 takes the spare width, so the input and its button stay together on the
    // left.
    g->setColumnStretch(3, 1);
    v->addLayout(g);
    v->addStretch();
  }
  PageControl1->addTab(TabSheet1, QStringLiteral("Neue Wohnung erfassen"));

  // --- the flat ---------------------------------------------------------------
  TabShee2 = Benannt(new QWidget, QStringLiteral("TabShee2"));
  Panel4 = Seitenpanel(TabShee2, QStringLiteral("Panel4"));
  Edit13 = anzeigefeld(Panel4, QStringLiteral("Edit13"));
  Label28 = Beschriftung(QStringLiteral("Wohnung"), Panel4, QStringLiteral("Label28"), Edit13);
  CurrencyEdit3 = zahlfeld<TCurrencyEdit>(Panel4, QStringLiteral("CurrencyEdit3"));
  Label11 = Beschriftung(QStringLiteral("Miete"), Panel4, QStringLiteral("Label11"), CurrencyEdit3);
  Label25 = Beschriftung(QStringLiteral("€"), Panel4, QStringLiteral("Label25"));
  CurrencyEdit4 = zahlfeld<TCurrencyEdit>(Panel4, QStringLiteral("CurrencyEdit4"));
  Label12 = Beschriftung(QStringLiteral("Nebenkosten"), Panel4, QStringLiteral("Label12"), CurrencyEdit4);
  Label26 = Beschriftung(QStringLiteral("€"), Panel4, QStringLiteral("Label26"));
  CurrencyEdit5 = zahlfeld<TCurrencyEdit>(Panel4, QStringLiteral("CurrencyEdit5"));
  Label13 = Beschriftung(QStringLiteral("Kaution"), Panel4, QStringLiteral("Label13"), CurrencyEdit5);
  Label27 = Beschriftung(QStringLiteral("€"), Panel4, QStringLiteral("Label27"));
  // Rooms and area are Zahlfeld, so leaving them shows "3" or "78,25"; the three money fields keep
  // the behaviour of TCurrencyEdit.
  CurrencyEdit1 = zahlfeld<Zahlfeld>(Panel4, QStringLiteral("CurrencyEdit1"));
  Label14 = Beschriftung(QStringLiteral("Anz. Räume"), Panel4, QStringLiteral("Label14"), CurrencyEdit1);
  CurrencyEdit2 = zahlfeld<Zahlfeld>(Panel4, QStringLiteral("CurrencyEdit2"));
  Label15 = Beschriftung(QStringLiteral("Wohnfläche"), Panel4, QStringLiteral("Label15"), CurrencyEdit2);
  Label21 = Beschriftung(QStringLiteral("m2"), Panel4, QStringLiteral("Label21"));
  RxSpinEdit5 = zahlfeld<QSpinBox>(Panel4, QStringLiteral("RxSpinEdit5"));
  // The whole qint32 range, because setValue clamps: with QSpinBox's default of 0 to 99 a stored
  // 120 would be shown, and saved back, as 99.
  RxSpinEdit5->setRange(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
  RxSpinEdit5->setLocale(QLocale(QLocale::German, QLocale::Germany));
  Label16 = Beschriftung(QStringLiteral("Anz. Schlüssel"), Panel4, QStringLiteral("Label16"), RxSpinEdit5);
  DateEdit1 = Benannt(new TDateEdit(Panel4), QStringLiteral("DateEdit1"));
  Label17 = Beschriftung(QStringLiteral("Vermietet am"), Panel4, QStringLiteral("Label17"), DateEdit1);
  SpeedButton5 = Leerknopf(Panel4, QStringLiteral("SpeedButton5"), Label17);
  DateEdit2 = Benannt(new TDateEdit(Panel4), QStringLiteral("DateEdit2"));
  Label18 = Beschriftung(QStringLiteral("Vermietet bis"), Panel4, QStringLiteral("Label18"), DateEdit2);
  SpeedButton7 = Leerknopf(Panel4, QStringLiteral("SpeedButton7"), Label18);
  Edit14 = textfeld(Panel4, QStringLiteral("Edit14"), 30);
  Label19 = Beschriftung(QStringLiteral("Etage"), Panel4, QStringLiteral("Label19"), Edit14);
  {
    // The sample text is one digit longer than a date in the form dd.mm.yyyy, which together with
    // the 16 pixels leaves spare room.
    const QFontMetrics m(DateEdit1->font());
    for (TDateEdit* d : {DateEdit1, DateEdit2})
      d->setFixedWidth(m.horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
    auto* g = new QGridLayout(Panel4);
    g->setContentsMargins(14, 12, 14, 12);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);
    g->addWidget(Label28, 0, 0);
    g->addWidget(Edit13, 0, 1, 1, 4);
    g->setRowMinimumHeight(1, 8);
    // One row per input: its caption, the input and what follows it, a unit label or a clear
    // button. A null danach means that nothing follows.
    const struct {
      QLabel* label;
      QWidget* feld;
      QWidget* danach;
    } links[] = {{Label11, CurrencyEdit3, Label25},
                 {Label12, CurrencyEdit4, Label26},
                 {Label13, CurrencyEdit5, Label27},
                 {Label14, CurrencyEdit1, nullptr},
                 {Label15, CurrencyEdit2, Label21}},
      rechts[] = {{Label16, RxSpinEdit5, nullptr},
                  {Label17, DateEdit1, SpeedButton5},
                  {Label18, DateEdit2, SpeedButton7},
                  {Label19, Edit14, nullptr}};
    // Row 0 shows the flat and row 1 is an 8 pixel gap, so both halves start at row 2. The left
    // half ends at row 6 and the right half at row 5, which is why row 7 below takes the stretch;
    // a further row on the left would need it moved.
    int r = 2;
    for (const auto& z : links) {
      g->addWidget(z.label, r, 0);
      g->addLayout(z.danach ? reihe({z.feld, z.danach}) : reihe({z.feld}), r, 1);
      ++r;
    }
    r = 2;
    for (const auto& z : rechts) {
      g->addWidget(z.label, r, 3);
      g->addLayout(z.danach ? reihe({z.feld, z.danach}) : reihe({z.feld}), r, 4);
      ++r;
    }
    g->setColumnMinimumWidth(2, 16);
    g->setColumnStretch(4, 1);
    g->setRowStretch(7, 1);
  }
  PageControl1->addTab(TabShee2, QStringLiteral("Stammdaten Wohnung"));

  // --- the resident -----------------------------------------------------------
  TabSheet2 = Benannt(new QWidget, QStringLiteral("TabSheet2"));
  Panel5 = Seitenpanel(TabSheet2, QStringLiteral("Panel5"));
  Edit12 = anzeigefeld(Panel5, QStringLiteral("Edit12"));
  Label29 = Beschriftung(QStringLiteral("Wohnung"), Panel5, QStringLiteral("Label29"), Edit12);
  Edit2 = textfeld(Panel5, QStringLiteral("Edit2"), 30);
  Label20 = Beschriftung(QStringLiteral("Nr."), Panel5, QStringLiteral("Label20"), Edit2);
  Edit3 = textfeld(Panel5, QStringLiteral("Edit3"), 30);
  Edit4 = textfeld(Panel5, QStringLiteral("Edit4"), 30);
  Label22 = Beschriftung(QStringLiteral("Vor-/Name"), Panel5, QStringLiteral("Label22"), Edit3);
  Edit5 = textfeld(Panel5, QStringLiteral("Edit5"), 30);
  Label23 = Beschriftung(QStringLiteral("Strasse"), Panel5, QStringLiteral("Label23"), Edit5);
  Edit6 = textfeld(Panel5, QStringLiteral("Edit6"), 10);
  Edit7 = textfeld(Panel5, QStringLiteral("Edit7"), 30);
  Label24 = Beschriftung(QStringLiteral("Plz/Ort"), Panel5, QStringLiteral("Label24"), Edit6);
  Edit8 = textfeld(Panel5, QStringLiteral("Edit8"), 30);
  Edit9 = textfeld(Panel5, QStringLiteral("Edit9"), 30);
  Label30 = Beschriftung(QStringLiteral("Tel./Fax"), Panel5, QStringLiteral("Label30"), Edit8);
  Edit10 = textfeld(Panel5, QStringLiteral("Edit10"), 30);
  Edit11 = textfeld(Panel5, QStringLiteral("Edit11"), 50);
  Label31 = Beschriftung(QStringLiteral("Mobil/Email"), Panel5, QStringLiteral("Label31"), Edit10);
  RxSpinEdit1 = zahlfeld<Zahlspinner>(Panel5, QStringLiteral("RxSpinEdit1"));
  Label32 = Beschriftung(QStringLiteral("Anz. Personen"), Panel5, QStringLiteral("Label32"), RxSpinEdit1);
  Button5 = Knopf(QStringLiteral("Stammdaten von anderer Wohnung übernehmen"), Panel5, QStringLiteral("Button5"));
  // Two inputs share each of these labels: each input says which half it is.
  const struct {
    QLineEdit* feld;
    const char* name;
  } haelften[] = {{Edit3, "Vorname"}, {Edit4, "Name"}, {Edit6, "Plz"},    {Edit7, "Ort"},
                  {Edit8, "Tel."},    {Edit9, "Fax"},  {Edit10, "Mobil"}, {Edit11, "Email"}};
  for (const auto& h : haelften) h.feld->setAccessibleName(QString::fromUtf8(h.name));
  {
    Edit6->setFixedWidth(80);
    auto* g = new QGridLayout(Panel5);
    g->setContentsMargins(14, 12, 14, 12);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);
    g->addWidget(Label29, 0, 0);
    g->addWidget(Edit12, 0, 1, 1, 2);
    g->setRowMinimumHeight(1, 8);
    // A null zweites marks a row with a single input.
    const struct {
      QLabel* label;
      QWidget* erstes;
      QWidget* zweites;
    } zeilen[] = {{Label20, Edit2, nullptr},      {Label22, Edit3, Edit4}, {Label23, Edit5, nullptr},
                  {Label24, Edit6, Edit7},        {Label30, Edit8, Edit9}, {Label31, Edit10, Edit11},
                  {Label32, RxSpinEdit1, nullptr}};
    int r = 2;
    for (const auto& z : zeilen) {
      g->addWidget(z.label, r, 0);
      // The postcode has a fixed width of 80, so this pair shares one row layout across both
      // columns and the town gets the rest. Put into columns 1 and 2 like the other pairs, the
      // town would start far away from the postcode.
      if (z.erstes == Edit6)
        g->addLayout(reihe({Edit6, Edit7}, false), r, 1, 1, 2);
      else if (z.zweites) {
        g->addWidget(z.erstes, r, 1);
        g->addWidget(z.zweites, r, 2);
      } else {
        // The number input has a fixed width and is aligned left; the empty alignment lets the
        // other inputs fill their column.
        g->addWidget(z.erstes, r, 1, z.erstes == RxSpinEdit1 ? Qt::AlignLeft : Qt::Alignment{});
      }
      ++r;
    }
    // After seven rows starting at 2, r is 9: the button goes into row 9 and the stretch below
    // into row 10, so a row added to the table moves both along.
    g->addWidget(Button5, r, 1, 1, 2, Qt::AlignRight);
    // The e-mail address is the longest text of the page.
    g->setColumnStretch(1, 2);
    g->setColumnStretch(2, 3);
    g->setRowStretch(r + 1, 1);
  }
  PageControl1->addTab(TabSheet2, QStringLiteral("Stammdaten Bewohner"));

  // --- the button bar ---------------------------------------------------------
  Panel2 = Dialograhmen(this, Panel1, QStringLiteral("Panel2"));
  Button1 = Balkenknopf(QStringLiteral("Speichern >>"), Panel2, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Beenden"), Panel2, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel2, QStringLiteral("Button3"));

  // One chain for each page. The arrow keys go through focusNextPrevChild, which follows the focus
  // chain, so a change of order here affects them as well as Tab.
  Tabfolge_setzen({Edit1, Button4});
  Tabfolge_setzen({CurrencyEdit3, CurrencyEdit4, CurrencyEdit5, CurrencyEdit1, CurrencyEdit2, RxSpinEdit5, DateEdit1,
                   DateEdit2, Edit14});
  Tabfolge_setzen({Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, RxSpinEdit1, Button5});

  // The dialog sees every key first: every control, but not the inner parts
  // of composite ones, which hand their keys on.
  for (QWidget* w : findChildren<QWidget*>())
    if (w->focusPolicy() != Qt::NoFocus && !w->objectName().startsWith(QLatin1String("qt_spinbox")))
      w->installEventFilter(this);

  connect(Button1, &QPushButton::clicked, this, &Tmieter::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Tmieter::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &Tmieter::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &Tmieter::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &Tmieter::Button5Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &Tmieter::SpeedButton1Click);
  connect(SpeedButton7, &QToolButton::clicked, this, &Tmieter::SpeedButton3Click);
  // Compares page widgets instead of using the index, so pages can be moved without changing this
  // mapping. Seite_zeigen relies on this connection to run the handler after a real page change.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
    QWidget* seite = PageControl1->currentWidget();
    if (seite == TabSheet1) TabSheet1Show();
    if (seite == TabShee2) TabShee2Show();
    if (seite == TabSheet2) TabSheet2Show();
  });

  // Set only now, when the control pointers are filled, so code reaching the dialog through the
  // global finds them usable.
  mieter = this;
  FormCreate();
}

// If a dialog built later has taken over the global, it must keep pointing there.
Tmieter::~Tmieter() {
  if (mieter == this) mieter = nullptr;
}

// Polishing comes first so that the style is already applied when the size hint is computed. The
// size is at least 600 by 400 in each direction, so a hint of 720 x 380 gives 720 x 400. The
// buttons come last because they are placed by the final width.
void Tmieter::FormCreate() {
  ensurePolished();
  setFixedSize(sizeHint().expandedTo(QSize(600, 400)));
  Fenster_mittig_platzieren(this);
  Knoepfe_legen();
}

// Works from the dialog's present width, so it has to run again after a size change; resizeEvent
// does that.
void Tmieter::Knoepfe_legen() { Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width())); }

void Tmieter::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

// --- what the openers call -----------------------------------------------------------

void Tmieter::Beschriften() {
  // The user's word for the unit. The captions are rebuilt from it on every opening and replace
  // the constructor's texts, so a changed term, currency or active house shows up the next time.
  const QString t = Beschriftungen.slot(1);
  const QString waehrung = Waehrung();
  Label3->setText(AktivesObjekt);
  Label21->setText(QStringLiteral(" m²"));
  for (QLabel* l : {Label25, Label26, Label27}) l->setText(waehrung);
  PageControl1->setTabText(PageControl1->indexOf(TabSheet2), QStringLiteral("Stammdaten Bewohner"));
  Label4->setText(t + QStringLiteral(" erfassen"));
  PageControl1->setTabText(PageControl1->indexOf(TabSheet1), t + QStringLiteral(" erfassen"));
  Button4->setText(t + QStringLiteral(" speichern"));
  // German grammar: "Konto" takes "das" and "anderem", while the other terms are treated as
  // feminine. So "Konto" gives "für das Konto ein. Das Konto wird ..." and "Wohnung" gives "für
  // die Wohnung ein. Die Wohnung wird ...".
  const bool konto = t == QLatin1String("Konto");
  Label7->setText((konto ? QStringLiteral("für das ") : QStringLiteral("für die ")) + t +
                  (konto ? QStringLiteral(" ein. Das ") : QStringLiteral(" ein. Die ")) + t +
                  QStringLiteral(" wird dem aktuellen Objekt zugeordnet."));
  // A term other than these three leaves the button's text unchanged.
  if (t == QLatin1String("Wohnung") || t == QLatin1String("Kostenstelle"))
    Button5->setText(QStringLiteral("Stammdaten von anderer ") + t + QStringLiteral(" übernehmen"));
  else if (konto)
    Button5->setText(QStringLiteral("Stammdaten von anderem ") + t + QStringLiteral(" übernehmen"));
  // The read-only fields show a flat of the unit the captions name.
  Label28->setText(t);
  Label29->setText(t);
}

// Neu_oeffnen passes false and leaves the colour of the outer Panel1 alone; Stammdaten_oeffnen
// passes true.
void Tmieter::Farben_setzen(bool aussen) {
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Umrandung));
  if (aussen) Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Innenflaechen));
  for (QFrame* p : {Panel3, Panel4, Panel5}) Hintergrund_setzen(p, Rollenfarbe(Farbsatz::Innenflaechen));
}

// QTabWidget emits currentChanged only for a real change. The handler therefore runs through the
// signal in the first case and by direct call in the second, once either way.
void Tmieter::Seite_zeigen(QWidget* seite) {
  if (PageControl1->currentWidget() != seite) {
    PageControl1->setCurrentWidget(seite);  // runs its show handler
    return;
  }
  if (seite == TabSheet1) TabSheet1Show();
  if (seite == TabShee2) TabShee2Show();
  if (seite == TabSheet2) TabSheet2Show();
}

void Tmieter::Neu_oeffnen() {
  Mieterseite = 1;
  Farben_setzen(false);
  Beschriften();
  // Proposed from the house, when its master record is the one in memory.
  if (Objektstamm_Objekt == AktivesObjekt) {
    // Text already in an address input is kept, for example what Button4Click left standing from
    // the flat created before.
    const struct {
      QLineEdit* feld;
      TextField slot;
    } adresse[] = {{Edit5, ObjektStammSatz::Objekt_Strasse},
                   {Edit6, ObjektStammSatz::Objekt_PLZ},
                   {Edit7, ObjektStammSatz::Objekt_Ort}};
    for (const auto& a : adresse)
      if (a.feld->text().isEmpty()) a.feld->setText(Objektstamm.text(a.slot));
  }
  Edit1->clear();
  Seite_zeigen(TabSheet1);
  // Holds while this page is showing; moving on to a master data page runs a handler that decides
  // the button's state anew from the active flat.
  Button1->setEnabled(false);
  // A dialog already on screen is neither moved back to the centre nor shown a second time.
  if (isVisible()) return;
  Fenster_mittig_platzieren(this);
  Dialog_zeigen(this, false);
}

void Tmieter::Stammdaten_oeffnen() {
  Mieterseite = 2;
  // A file that cannot be read is not shown as an empty record to be saved over it.
  const bool gelesen = Bew_lesen();
  // Empty names after a failed read make Felder_der_aktiven_Wohnung false, which disables the save
  // button and blocks the save itself. They are set before Seite_zeigen because TabShee2Show
  // already tests them.
  felder_objekt_ = gelesen ? AktivesObjekt : QString();
  felder_wohnung_ = gelesen ? AktiveWohnung : QString();
  Farben_setzen(true);
  Beschriften();
  // Set here rather than in Beschriften, so opening the new-flat page does not update this tab's
  // caption.
  PageControl1->setTabText(PageControl1->indexOf(TabShee2), QStringLiteral("Stammdaten ") + Beschriftungen.slot(1));
  Felder_fuellen(Wohnungspuffer);
  Edit12->setText(AktiveWohnung);
  Edit13->setText(AktiveWohnung);
  Edit1->clear();
  Seite_zeigen(TabShee2);
  if (isVisible()) return;
  Fenster_mittig_platzieren(this);
  Dialog_zeigen(this, false);
}

// The counterpart of the copying in Button1Click: a field added here has to be added there too.
// Room count and area go through Zahltext so that they look the same on loading as after the input
// is left.
void Tmieter::Felder_fuellen(const WohnungsSatz& s) {
  using W = WohnungsSatz;
  for (const Textfeld& t : kTextfelder) (this->*t.feld)->setText(s.text(t.satzfeld));
  RxSpinEdit1->setValue(s.number(W::Personen));
  CurrencyEdit1->setText(Zahltext(s.number(W::Raeume)));
  CurrencyEdit2->setText(Zahltext(s.number(W::Wohnflaeche)));
  CurrencyEdit3->Wert_setzen(s.number(W::Miete));
  CurrencyEdit4->Wert_setzen(s.number(W::Nebenkosten));
  CurrencyEdit5->Wert_setzen(s.number(W::Kaution));
  RxSpinEdit5->setValue(s.int32(W::Schluessel));
  DateEdit1->Setzen(s.text(W::Vermietet_am));
  DateEdit2->Setzen(s.text(W::Vermietet_bis));
}

// The test for an empty name matters when no flat is active: after a failed read both names could
// be empty and would otherwise compare equal.
bool Tmieter::Felder_der_aktiven_Wohnung() const {
  return !felder_wohnung_.isEmpty() && felder_objekt_ == AktivesObjekt && felder_wohnung_ == AktiveWohnung;
}

// --- creating a flat ---------------------------------------------------------------------

void Tmieter::Button4Click() {
  // The name is passed on as typed. Wohnung_anlegen judges it, and after success AktiveWohnung is
  // taken to be the new flat in everything below.
  const QString name = Edit1->text();
  const Wohnungsanlage status = Wohnung_anlegen(name);
  const QString meldung = Wohnungsanlage_Meldung(status, name);
  // Angelegt alone leaves the switch; each other status returns with the inputs untouched, so the
  // name can be corrected. There is no default branch, so a status added to the enum needs its own
  // return or it would run into the success part.
  switch (status) {
    case Wohnungsanlage::Angelegt: break;
    case Wohnungsanlage::Name_leer:
      messages::information(meldung);
      Edit1->setFocus();
      return;
    case Wohnungsanlage::Name_vorhanden: messages::information(meldung); return;
    case Wohnungsanlage::Name_unzulaessig:
    case Wohnungsanlage::Name_fremd:
      messages::hint(meldung);
      Edit1->setFocus();
      return;
    case Wohnungsanlage::Kein_Objekt: messages::beep(); return;
    case Wohnungsanlage::Dateifehler: return;  // the user has been told
  }
  Edit1->clear();
  // The number and the address stay: the next flat is mostly in the same house.
  for (QLineEdit* e : {Edit3, Edit4, Edit8, Edit9, Edit10, Edit11, Edit14}) e->clear();
  RxSpinEdit1->setValue(0);
  CurrencyEdit1->setText(Zahltext(0));
  CurrencyEdit2->setText(Zahltext(0));
  RxSpinEdit5->setValue(0);
  for (TCurrencyEdit* c : {CurrencyEdit3, CurrencyEdit4, CurrencyEdit5}) c->Wert_setzen(0);
  DateEdit1->Leeren();
  DateEdit2->Leeren();
  Edit12->setText(AktiveWohnung);
  Edit13->setText(AktiveWohnung);
  // From here on the inputs count as those of the new flat, including the number and address
  // carried over, and a save may write them to its file. This has to precede Seite_zeigen, whose
  // handler compares these names.
  felder_objekt_ = AktivesObjekt;
  felder_wohnung_ = AktiveWohnung;
  Button1->setEnabled(true);
  Seite_zeigen(TabShee2);
  Statustext_zeigen(QStringLiteral("  Aktives Objekt:  ") + AktivesObjekt + QStringLiteral(" >>> ") +
                    Beschriftungen.slot(1) + QStringLiteral(": ") + AktiveWohnung);
}

// --- saving the master data --------------------------------------------------------------

void Tmieter::Button1Click() {
  // Inputs still showing another flat (after a new-flat command) are never
  // written into the active flat's file.
  if (!Felder_der_aktiven_Wohnung()) return;
  using W = WohnungsSatz;
  // Works on a copy, so a refused number leaves the shared record untouched. Starting from the
  // buffer also preserves the fields for which the dialog has no input.
  WohnungsSatz s = Wohnungspuffer;

  // Numbers first: a field that is no number stops the save before anything changes.
  struct Zahl {
    // The common base type is used because the rows mix a spin box with line edits. The caption
    // label supplies the field's name for the message.
    QWidget* feld;
    QString text;
    const QLabel* name;
    DoubleField ziel;
  };
  const Zahl zahlen[] = {
      {RxSpinEdit1, RxSpinEdit1->cleanText(), Label32, W::Personen},
      {CurrencyEdit1, CurrencyEdit1->text(), Label14, W::Raeume},
      {CurrencyEdit2, CurrencyEdit2->text(), Label15, W::Wohnflaeche},
      {CurrencyEdit3, CurrencyEdit3->text(), Label11, W::Miete},
      {CurrencyEdit4, CurrencyEdit4->text(), Label12, W::Nebenkosten},
      {CurrencyEdit5, CurrencyEdit5->text(), Label13, W::Kaution},
  };
  // The kind of number goes into the message and also picks the example: "Zahl" shows 1.250,00 and
  // "ganze Zahl" shows 3.
  const auto ablehnen = [this](QWidget* feld, const QLabel* name, const QString& art) {
    messages::hint(QStringLiteral("Das Eingabefeld >") + name->text() + QStringLiteral("< enthält keine gültige ") +
                   art + QStringLiteral(".\nBitte geben Sie die Zahl zum Beispiel so ein: ") +
                   (art == QLatin1String("Zahl") ? QStringLiteral("1.250,00") : QStringLiteral("3")));
    // The input's parent is its panel and the panel's parent is the page, for example
    // CurrencyEdit1, Panel4, TabShee2. An input moved into a further container would break this.
    // The focus is set afterwards because TabShee2Show puts it on CurrencyEdit3 when the page
    // changes.
    PageControl1->setCurrentWidget(feld->parentWidget()->parentWidget());
    feld->setFocus();
  };
  for (const Zahl& z : zahlen) {
    if (z.text.trimmed().isEmpty()) continue;  // an empty field keeps the value read
    const std::optional<double> wert = numbers::parse(z.text);
    if (!wert) {
      ablehnen(z.feld, z.name, QStringLiteral("Zahl"));
      return;
    }
    s.setNumber(z.ziel, *wert);
  }
  const QString schluessel = RxSpinEdit5->cleanText();
  if (!schluessel.trimmed().isEmpty()) {
    const std::optional<double> wert = numbers::parse(schluessel);
    // "2,5" fails because 2.5 differs from its floor 2, while "3,0" passes as 3. The limits are
    // checked before the cast below, since converting a double outside the qint32 range is
    // undefined behaviour.
    if (!wert || *wert != std::floor(*wert) || *wert < std::numeric_limits<qint32>::min() ||
        *wert > std::numeric_limits<qint32>::max()) {
      ablehnen(RxSpinEdit5, Label16, QStringLiteral("ganze Zahl"));
      return;
    }
    s.setInt32(W::Schluessel, qint32(*wert));
  }

  // The record keeps the flat's own name.
  s.setText(W::Wohnungsname, AktiveWohnung);
  // Unlike the numbers, an emptied text input is written as empty text and erases the stored
  // value; the two dates below are taken over in the same way.
  for (const Textfeld& t : kTextfelder) s.setText(t.satzfeld, (this->*t.feld)->text());
  s.setText(W::Vermietet_am, DateEdit1->Text());
  s.setText(W::Vermietet_bis, DateEdit2->Text());
  // The reserved numbers and texts are written as zeros, whole.
  std::memset(s.data() + W::Reservezahl(0).offset, 0,
              size_t(W::Reservetext(W::Reservetexte - 1).end() - W::Reservezahl(0).offset));

  // Bew_speichern takes no record, so the new values have to be in the shared buffer before the
  // call. The old record is kept to undo that when writing fails, so the buffer does not claim
  // values that were not stored.
  const WohnungsSatz vorher = Wohnungspuffer;
  Wohnungspuffer = s;
  if (!Bew_speichern()) {
    // The user has been told; the inputs stay for another try.
    Wohnungspuffer = vorher;
    return;
  }
  // Closes the dialog before the record is read again and the title renewed; the return above
  // keeps it open after a failed write.
  accept();
  Bew_lesen();
  Titel_setzen();
}

// --- other buttons -----------------------------------------------------------------------

void Tmieter::Button2Click() {
  // The inputs are dropped without touching Wohnungspuffer or the file; the next
  // Stammdaten_oeffnen fills them again.
  reject();
  Titel_setzen();
}

// Any value other than 1, including the initial 0, leads to the master data help.
void Tmieter::Button3Click() { Hilfe_aufrufen(Mieterseite == 1 ? 500 : 2300); }

void Tmieter::Button5Click() {
  // The dialog is not closed here. When the chooser takes data over, Stammdaten_oeffnen refills
  // the inputs and returns early because the dialog is still visible.
  Befehl_vorbereiten(false);
  TWWechseln::Oeffnen(3);
}

// Empties the input alone; the record changes when the user saves.
void Tmieter::SpeedButton1Click() { DateEdit1->Leeren(); }
void Tmieter::SpeedButton3Click() { DateEdit2->Leeren(); }

// Button1 keeps the state it had on the page before. The page is checked because the slot is
// public and can be called while another page is showing.
void Tmieter::TabSheet1Show() {
  Mieterseite = 1;
  if (PageControl1->currentWidget() == TabSheet1) Edit1->setFocus();
}

// The button is decided again on each showing, since the active flat may no longer be the one the
// inputs were filled from.
void Tmieter::TabShee2Show() {
  Mieterseite = 2;
  Button1->setEnabled(Felder_der_aktiven_Wohnung());
  CurrencyEdit3->setFocus();
}

// Decides the button like the flat page does, but leaves the focus where it is.
void Tmieter::TabSheet2Show() {
  Mieterseite = 2;
  Button1->setEnabled(Felder_der_aktiven_Wohnung());
}

// --- keys --------------------------------------------------------------------------------

bool Tmieter::Edit1KeyPress(QKeyEvent* taste) {
  // The length after the edit, with the selection replaced: 15 characters with 5 selected accept 5
  // new ones (15 - 5 + 5 = 15), while 6 would give 16 and are too many.
  const auto zu_lang = [this](qsizetype hinzu) {
    return Edit1->text().size() - Edit1->selectedText().size() + hinzu > kNamensgrenze;
  };
  // The validator would refuse an overlong name silently; checking here, before the input sees the
  // key, lets the user be told. Paste is tested first because the text of Ctrl+V is a control
  // character and would pass the test further down.
  if (taste->matches(QKeySequence::Paste)) {
    const QClipboard* ablage = QGuiApplication::clipboard();
    if (ablage && zu_lang(ablage->text().size())) {
      messages::hint(kNamensgrenze_Text);
      return false;
    }
    return true;
  }
  const QString text = taste->text();
  // Backspace, Delete and the control keys always pass.
  if (text.isEmpty() || taste->key() == Qt::Key_Backspace || !text.at(0).isPrint()) return true;
  if (!zu_lang(text.size())) return true;
  messages::hint(kNamensgrenze_Text);
  return false;
}

// The key press has already moved the focus in eventFilter, so the release arrives at the control
// just reached, and this may move on by one more. Down in Edit3 goes to Edit4 on the press; the
// release then comes from Edit4, which is in the table, and goes on to Edit5. A control outside
// the table keeps the focus.
void Tmieter::Taste_losgelassen(QObject* objekt, int taste) {
  const QList<QObject*> beide = {CurrencyEdit1, CurrencyEdit2, CurrencyEdit5, Edit3, Edit4, Edit5,
                                 Edit6,         Edit7,         Edit8,         Edit9, Edit10};
  // Edit11 steps further only upwards, Edit2 and CurrencyEdit3 only downwards, and those in beide
  // both ways.
  const bool zurueck = beide.contains(objekt) || objekt == Edit11;
  const bool weiter = beide.contains(objekt) || objekt == Edit2 || objekt == CurrencyEdit3;
  if (taste == Qt::Key_Up && zurueck) focusNextPrevChild(false);
  if (taste == Qt::Key_Down && weiter) focusNextPrevChild(true);
}

// Returning true withholds the event from the control. Events other than keys go straight to the
// base class.
bool Tmieter::eventFilter(QObject* objekt, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
    return QDialog::eventFilter(objekt, event);
  auto* taste = static_cast<QKeyEvent*>(event);
  const bool pfeil = taste->key() == Qt::Key_Up || taste->key() == Qt::Key_Down;
  if (event->type() == QEvent::KeyRelease) {
    // A held key can send repeated releases; these are skipped, so the extra step happens once,
    // when the key is really let go. Arrow releases are withheld in either case, and other
    // releases pass through to the control.
    if (pfeil && !taste->isAutoRepeat()) Taste_losgelassen(objekt, taste->key());
    return pfeil;
  }
  if (pfeil) {
    // FormKeyDown: the arrows step through the controls, never through a spin edit's values.
    focusNextPrevChild(taste->key() == Qt::Key_Down);
    return true;
  }
  // The meanings are opposite: Edit1KeyPress returns true for an allowed key, the filter returns
  // true to stop it. Arrow keys never get this far, so they leave the name input like any other.
  if (objekt == Edit1) return !Edit1KeyPress(taste);
  return QDialog::eventFilter(objekt, event);
}
