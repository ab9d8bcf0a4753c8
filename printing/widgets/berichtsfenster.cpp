/*
 * Records report pages as pictures on a fixed logical page and replays them at another size on the
 * screen, on a printer or into a PDF. Bericht_zeigen runs a report before its window shows; the
 * report opens a page with BeginPage and draws on it with the free functions near the end, which
 * reach the page through the global Seitenleinwand. EndPage closes the recording and refreshes the
 * view. The preview sheet and PrintAll replay through the same helper, and PrintAll serves paper
 * and PDF alike. The current printer is one object shared by all report windows.
 */
#include "printing/widgets/berichtsfenster.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/core/files.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektstamm.h"

// Both the "Beenden" button and the destructor set this to null, but only when it points at the
// window in question, so closing one report leaves the pointer to another intact.
TForm14* Form14 = nullptr;
// Set by BeginPage and null again after EndPage. The drawing functions below use it without a
// check, so they need an open page.
QPainter* Seitenleinwand = nullptr;
qint32 Druck_Y = 0;
qint32 Druck_X = 0;
qint32 Zeilenhoehe = 0;
qint32 Zeilen_auf_Seite = 0;
qint32 Zeilennummer = 0;
qint32 Seitennummer = 0;
QString Druckdatum;

namespace {

// Text alignment for Text_ausgeben, in the codes of Textausrichtung. It belongs to no painter, so
// a new page does not reset it by itself; BeginPage has to.
int ausrichtung = 0;

// QPicture replays scaled by the target's resolution over its own; undo
// that so the caller's transform alone maps page units.
void seiteAbspielen(QPainter& p, const QPicture& seite) {
  const QPaintDevice* ziel = p.device();
  // With a picture at 96 dpi and a printer at 1200 dpi this scales by 0.08, cancelling the factor
  // 12.5 of the replay. The scale stays on the painter, so callers must restore or replace the
  // transform before the next page.
  p.scale(double(seite.logicalDpiX()) / ziel->logicalDpiX(), double(seite.logicalDpiY()) / ziel->logicalDpiY());
  p.drawPicture(0, 0, seite);
}

// Shows the recorded pages at the preview's zoom, one or two side by side.
class Blatt : public QWidget {
 public:
  explicit Blatt(TNicePreview* vorschau) : vorschau_(vorschau) {}

  // Sizes the sheet for the pages in view plus a 12 pixel margin around them. At zoom 0.6 a page
  // is 490 x 634 pixels, so two need 2 * 490 + 3 * 12 = 1016 by 658. Without a page the room of
  // one is kept.
  void groesseSetzen() {
    const int n = seitenZahl();
    const double z = vorschau_->Zoom();
    const int w = int(std::lround(Seite::PageWidth * z));
    const int h = int(std::lround(Seite::PageHeight * z));
    setFixedSize(std::max(1, n) * w + (std::max(1, n) + 1) * rand_, h + 2 * rand_);
    // Turning a page usually leaves the size unchanged, and then setFixedSize alone would cause no
    // repaint.
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 128, 128));
    const double z = vorschau_->Zoom();
    const int w = int(std::lround(Seite::PageWidth * z));
    const int h = int(std::lround(Seite::PageHeight * z));
    for (int k = 0; k < seitenZahl(); ++k) {
      const int i = vorschau_->CurrentPage() + k;
      // The second page starts one page width and one margin further right: at zoom 0.6 the left
      // edges are 12 and 12 + 490 + 12 = 514. The rounding matches groesseSetzen, so the pages
      // fill the widget exactly.
      const QRect platz(rand_ + k * (w + rand_), rand_, w, h);
      p.fillRect(platz.translated(3, 3), QColor(64, 64, 64));
      p.fillRect(platz, Qt::white);
      p.save();
      // The clip is set before translate and scale, so it is in widget pixels and keeps drawing
      // beyond the page off the margin and the neighbouring page.
      p.setClipRect(platz);
      p.translate(platz.topLeft());
      p.scale(z, z);
      seiteAbspielen(p, vorschau_->Page(i));
      p.restore();
    }
  }

 private:
  // Number of pages to paint from the current one on. In the two-page view of five pages with
  // CurrentPage() at 4, one page is left and the second place stays empty; an empty preview gives
  // 0.
  int seitenZahl() const {
    const int rest = vorschau_->PageCount() - vorschau_->CurrentPage();
    return std::clamp(rest, 0, vorschau_->TwoPages() ? 2 : 1);
  }
  TNicePreview* vorschau_;
  static constexpr int rand_ = 12;
};

// The widths are minimums: a caption wider than its button widens it.
QPushButton* knopf(const QString& text, int breite, QWidget* eltern) {
  auto* b = new QPushButton(text, eltern);
  b->setFixedSize(std::max(breite, b->sizeHint().width()), 25);
  return b;
}

}  // namespace

QTransform Seitenabbildung(const QSizeF& flaeche) {
  const double s = std::min(flaeche.width() / Seite::PageWidth, flaeche.height() / Seite::PageHeight);
  QTransform t;
  // The offset is applied in device units because translate comes before scale. For an area of
  // 1056 x 816 the scale is min(1.294, 0.773) = 0.773, the page becomes about 630 wide, and it
  // starts about 213 from the left and 0 from the top.
  t.translate((flaeche.width() - s * Seite::PageWidth) / 2, (flaeche.height() - s * Seite::PageHeight) / 2);
  t.scale(s, s);
  return t;
}

// --- preview ---------------------------------------------------------------

TNicePreview::TNicePreview(QWidget* parent) : QWidget(parent) {
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  auto* leiste = new QHBoxLayout;
  leiste->setContentsMargins(6, 3, 6, 3);
  // Buttons enter the bar in the order of these calls, which is why the page label is added
  // between the second and the third. The bar has no parent until addLayout hands it to the
  // column.
  auto werkzeug = [this, leiste](const QString& text, const QString& tipp, void (TNicePreview::*aktion)()) {
    auto* b = new QToolButton(this);
    b->setText(text);
    Knopfhinweis(b, tipp);
    b->setAutoRaise(true);
    connect(b, &QToolButton::clicked, this, aktion);
    leiste->addWidget(b);
    return b;
  };
  erste_ = werkzeug(QStringLiteral("|<"), QStringLiteral("Erste Seite"), &TNicePreview::FirstPage);
  vorige_ = werkzeug(QStringLiteral("<"), QStringLiteral("Vorige Seite"), &TNicePreview::PriorPage);
  seitenanzeige_ = new QLabel(this);
  seitenanzeige_->setMinimumWidth(110);
  seitenanzeige_->setAlignment(Qt::AlignCenter);
  leiste->addWidget(seitenanzeige_);
  naechste_ = werkzeug(QStringLiteral(">"), QStringLiteral("Nächste Seite"), &TNicePreview::NextPage);
  letzte_ = werkzeug(QStringLiteral(">|"), QStringLiteral("Letzte Seite"), &TNicePreview::LastPage);
  leiste->addSpacing(20);
  werkzeug(QStringLiteral("−"), QStringLiteral("Verkleinern"), &TNicePreview::ZoomOut);
  werkzeug(QStringLiteral("+"), QStringLiteral("Vergrößern"), &TNicePreview::ZoomIn);
  leiste->addStretch();
  spalte->addLayout(leiste);

  flaeche_ = new QScrollArea(this);
  flaeche_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  flaeche_->setBackgroundRole(QPalette::Dark);
  // The scroll area takes the sheet over as its child, so the sheet keeps its own pointer to the
  // preview. The sheet, the label and the four page buttons must exist before anzeigen runs,
  // because it uses them unchecked.
  blatt_ = new Blatt(this);
  flaeche_->setWidget(blatt_);
  spalte->addWidget(flaeche_, 1);
  // Without a focus policy the preview could not take the focus, and keyPressEvent would not get
  // the paging and zoom keys.
  setFocusPolicy(Qt::StrongFocus);
  anzeigen();
}

// Ending an open page here also clears Seitenleinwand, which would otherwise be left pointing at a
// destroyed painter.
TNicePreview::~TNicePreview() { EndPage(); }

void TNicePreview::Clear() {
  EndPage();
  seiten_.clear();
  aktuell_ = 0;
  anzeigen();
}

QPainter* TNicePreview::BeginPage() {
  // The painter records into an element of seiten_, and append may move the elements, so the
  // previous recording has to end first.
  EndPage();
  seiten_.append(QPicture());
  leinwand_ = std::make_unique<QPainter>(&seiten_.last());
  leinwand_->setBackground(Qt::white);
  // The brush is also the text background and the fill of Rechteck, so both are white until
  // Pinselfarbe changes it. Font and pen start from the defaults too, since the painter is new for
  // the page.
  leinwand_->setBrush(Qt::white);
  Seitenleinwand = leinwand_.get();
  ausrichtung = 0;
  return leinwand_.get();
}

// Does nothing without an open page, so Clear, BeginPage, PrintAll and the destructor can call it
// unconditionally.
void TNicePreview::EndPage() {
  if (!leinwand_) return;
  leinwand_->end();
  // Another preview may have begun a page since; its painter must stay current.
  if (Seitenleinwand == leinwand_.get()) Seitenleinwand = nullptr;
  leinwand_.reset();
  // QPicture's bounding rect would otherwise follow what was drawn.
  seiten_.last().setBoundingRect(QRect(0, 0, Seite::PageWidth, Seite::PageHeight));
  anzeigen();
}

// Replays the pages in order on one painter. An empty preview counts as success and never opens
// the printer, so no blank sheet comes out.
bool TNicePreview::PrintAll(QPrinter& drucker) {
  EndPage();
  if (seiten_.isEmpty()) return true;
  drucker.setDocName(Title);
  QPainter p;
  if (!p.begin(&drucker)) return false;
  const QTransform abbildung = Seitenabbildung(QSizeF(p.viewport().size()));
  for (int i = 0; i < seiten_.size(); ++i) {
    // begin() has already opened the first sheet, so a new one is requested from the second page
    // on.
    if (i > 0 && !drucker.newPage()) {
      p.end();
      return false;
    }
    // This replaces the transform instead of adding to it: seiteAbspielen left its own scale on
    // the painter, and the scales would otherwise multiply from page to page.
    p.setTransform(abbildung);
    // What a report draws below or beside its page stays off the paper.
    p.setClipRect(QRect(0, 0, Seite::PageWidth, Seite::PageHeight));
    seiteAbspielen(p, seiten_.at(i));
  }
  return p.end();
}

void TNicePreview::ViewTwoPage() {
  zweiSeiten_ = true;
  zoom_ = 0.6;
  anzeigen();
}

void TNicePreview::ViewActualSize() {
  zweiSeiten_ = false;
  zoom_ = 1.0;
  anzeigen();
}

// Paging relies on this clamp: the callers pass -1 or one past the end freely. The inner max keeps
// the upper bound at 0 for an empty list, where clamp would otherwise get a bound below its lower
// one.
void TNicePreview::GoToPage(int i) {
  aktuell_ = std::clamp(i, 0, std::max(0, int(seiten_.size()) - 1));
  anzeigen();
}
void TNicePreview::FirstPage() { GoToPage(0); }
void TNicePreview::PriorPage() { GoToPage(aktuell_ - 1); }
void TNicePreview::NextPage() { GoToPage(aktuell_ + 1); }
void TNicePreview::LastPage() { GoToPage(seiten_.size() - 1); }

void TNicePreview::ZoomIn() {
  // Steps of 1.25 between 0.2 and 4.0. Six steps up from 1.0 give about 3.81, the seventh stops at
  // 4.0; the way back then runs over 3.2 and not over the earlier values.
  zoom_ = std::min(4.0, zoom_ * 1.25);
  anzeigen();
}
void TNicePreview::ZoomOut() {
  zoom_ = std::max(0.2, zoom_ / 1.25);
  anzeigen();
}

void TNicePreview::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_PageDown: NextPage(); break;
    case Qt::Key_PageUp: PriorPage(); break;
    case Qt::Key_Home: FirstPage(); break;
    case Qt::Key_End: LastPage(); break;
    case Qt::Key_Plus: ZoomIn(); break;
    case Qt::Key_Minus: ZoomOut(); break;
    // Other keys go to the base class, which lets them travel on to the dialog.
    default: QWidget::keyPressEvent(e); return;
  }
}

// Brings label, buttons and sheet in line with the page list; whatever changes pages, position or
// zoom has to end with it. BeginPage does not call it, so a new page is shown once EndPage closes
// it.
void TNicePreview::anzeigen() {
  const int n = seiten_.size();
  seitenanzeige_->setText(n == 0 ? QString() : QStringLiteral("Seite %1 von %2").arg(aktuell_ + 1).arg(n));
  erste_->setEnabled(aktuell_ > 0);
  vorige_->setEnabled(aktuell_ > 0);
  naechste_->setEnabled(aktuell_ + 1 < n);
  letzte_->setEnabled(aktuell_ + 1 < n);
  // The cast holds because the constructor stores a Blatt here; the member is a plain QWidget
  // since Blatt is local to this source file.
  static_cast<Blatt*>(blatt_)->groesseSetzen();
}

// --- printer ---------------------------------------------------------------

namespace {

void standarddruckerSetzen(QPrinter& drucker) {
  const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
  if (!standard.isNull()) drucker.setPrinterName(standard.printerName());
}

}  // namespace

QPrinter& Aktueller_Drucker() {
  // Created on first use and not at program start, because a QPrinter needs the application object
  // to exist.
  static QPrinter drucker(QPrinter::HighResolution);
  // The comma expression runs the setup exactly once, on the first call, so a printer picked later
  // is not reset by further calls.
  static const bool eingerichtet = (standarddruckerSetzen(drucker), true);
  Q_UNUSED(eingerichtet);
  return drucker;
}

void Standarddrucker_lesen() { standarddruckerSetzen(Aktueller_Drucker()); }

// --- window ----------------------------------------------------------------

TForm14::TForm14(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Drucken"));
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);

  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  NicePreview1 = new TNicePreview(this);
  spalte->addWidget(NicePreview1, 1);

  Panel1 = new QWidget(this);
  Panel1->setFixedHeight(41);
  Panel1->setAutoFillBackground(true);
  spalte->addWidget(Panel1);
  Button1 = knopf(QStringLiteral("Zwei Seiten"), 75, Panel1);
  Button4 = knopf(QStringLiteral("Eine Seite"), 75, Panel1);
  Button2 = knopf(QStringLiteral("Drucken"), 75, Panel1);
  Button3 = knopf(QStringLiteral("Beenden"), 75, Panel1);
  Button6 = knopf(QStringLiteral("PDF erstellen"), 75, Panel1);
  Panel2 = new QWidget(Panel1);
  Button5 = new QPushButton(QStringLiteral("Anderen Drucker wählen"), Panel2);
  Button5->setFont(QFont(QStringLiteral("Microsoft Sans Serif"), 8));
  Button5->setFixedSize(std::max(130, Button5->sizeHint().width()), 25);
  Button5->move(51, 8);
  // The panel is 221 wide as long as the button is no wider than 160 (51 + 160 + 10); a longer
  // caption widens it.
  Panel2->setFixedSize(std::max(221, 51 + Button5->width() + 10), 41);

  connect(Button1, &QPushButton::clicked, this, &TForm14::Button1Click);
  connect(Button4, &QPushButton::clicked, this, &TForm14::Button4Click);
  connect(Button2, &QPushButton::clicked, this, &TForm14::Button2Click);
  connect(Button5, &QPushButton::clicked, this, &TForm14::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &TForm14::Button6Click);
  connect(Button3, &QPushButton::clicked, this, &TForm14::Button3Click);

  PdfDateiWaehlen = [this] {
    return QFileDialog::getSaveFileName(this, QStringLiteral("PDF erstellen"), Datenordner,
                                        QStringLiteral("PDF-Dateien (*.pdf)"));
  };
  DruckerWaehlen = [this](QPrinter& drucker) {
    QPrintDialog dialog(&drucker, this);
    dialog.exec();
  };
  // The window opens maximized; this is the size it returns to when the user restores it.
  resize(1000, 800);
  setWindowState(Qt::WindowMaximized);
  knoepfe_legen();
}

TForm14* TForm14::Bericht_zeigen(void (TForm14::*bericht)(), bool leiste_faerben) {
  auto* fenster = new TForm14(Hauptfenster());
  fenster->setAttribute(Qt::WA_DeleteOnClose);
  if (leiste_faerben) Hintergrund_setzen(fenster->Panel1, Rollenfarbe(Farbsatz::Umrandung));
  (fenster->*bericht)();
  if (!fenster->Anzeigen) {
    // WA_DeleteOnClose acts on closing, which does not happen to a window that was never shown, so
    // it is deleted by hand.
    delete fenster;
    return nullptr;
  }
  fenster->show();
  return fenster;
}

TForm14::~TForm14() {
  if (Form14 == this) Form14 = nullptr;
}

void TForm14::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TForm14::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  knoepfe_legen();
}

void TForm14::knoepfe_legen() {
  // "Zwei Seiten" and "Eine Seite" take each other's place.
  Knoepfe_um_Mitte({{Button1, Button4}, {Button2}, {Button3}, {Button6}}, Panel1->width() / 2);
  Panel2->move(Panel1->width() - Panel2->width(), 0);
}

// Runs on showing, after the report has drawn, so the one view button left visible fits the view
// the preview is in by then.
void TForm14::FormShow() {
  knoepfe_legen();
  Button1->setVisible(!NicePreview1->TwoPages());
  Button4->setVisible(NicePreview1->TwoPages());
}

void TForm14::Button1Click() {
  Button1->hide();
  Button4->show();
  NicePreview1->ViewTwoPage();
}

void TForm14::Button4Click() {
  Button1->show();
  Button4->hide();
  NicePreview1->ViewActualSize();
}

void TForm14::Button2Click() {
  QPrinter& drucker = Aktueller_Drucker();
  if (!NicePreview1->PrintAll(drucker))
    messages::error(
        QStringLiteral("Der Ausdruck konnte nicht gestartet werden.\n"
                       "Bitte prüfen Sie den gewählten Drucker."));
  // Runs whether or not the printing worked.
  stamminh_speichern();
}

// The choice goes into the shared printer, so later report windows and the page layout of PDFs
// follow it as well.
void TForm14::Button5Click() { DruckerWaehlen(Aktueller_Drucker()); }

void TForm14::Button6Click() {
  const QString datei = PdfDateiWaehlen();
  if (datei.isEmpty()) return;
  Pdf_schreiben(datei);
}

bool TForm14::Pdf_schreiben(const QString& datei) {
  const QPrinter& vorlage = Aktueller_Drucker();
  // The printer opens its file by name and writes into it in place: it gets
  // a fresh file, which replaces the chosen one only when complete, and a
  // link or special file of that name is refused.
  const int fehler = files::writeFresh(datei, [&](const QString& neu) {
    QPrinter pdf(QPrinter::HighResolution);
    // Set explicitly because the file name handed in need not end in ".pdf", the suffix from which
    // Qt would derive the format.
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageLayout(vorlage.pageLayout());
    pdf.setOutputFileName(neu);
    return NicePreview1->PrintAll(pdf);
  });
  if (fehler == 0) return true;
  const QString grund = files::failureReason(fehler);
  messages::error(QStringLiteral("Die PDF-Datei \"%1\" konnte nicht geschrieben werden.").arg(datei) +
                  (grund.isEmpty() ? QString() : QLatin1Char('\n') + grund));
  return false;
}

void TForm14::Button3Click() {
  if (Form14 == this) Form14 = nullptr;
  // close(), not hide(): a caller that set WA_DeleteOnClose gets the window freed.
  close();
  // close() defers the deletion to the event loop, so the rest of this handler still runs on a
  // live window.
  Datenbild_wieder_zeigen();
  Titel_setzen();
  stamminh_speichern();
}

// --- drawing ---------------------------------------------------------------

void Schrift_setzen(const QString& name, int punkte, bool fett) {
  QFont f(name);
  // Points to page units at 96 to the inch, rounded like MulDiv.
  f.setPixelSize(std::max(1, int(std::lround(punkte * 96.0 / 72.0))));
  f.setBold(fett);
  Seitenleinwand->setFont(f);
}

void Textausrichtung(int art) { ausrichtung = art; }

void Text_ausgeben(int x, int y, const QString& text) {
  QPainter* p = Seitenleinwand;
  const QFontMetrics m = p->fontMetrics();
  const int breite = m.horizontalAdvance(text);
  // For a text 101 wide at x = 400 the left edge is 299 with alignment 2, 350 with 6 and 400 with
  // any other value.
  const int links = ausrichtung == 2 ? x - breite : ausrichtung == 6 ? x - breite / 2 : x;
  const QColor grund = p->brush().style() == Qt::NoBrush ? QColor(Qt::white) : p->brush().color();
  p->fillRect(QRect(links, y, breite, m.height()), grund);
  const QPen stift = p->pen();
  p->setPen(Qt::black);
  // drawText expects the baseline, while y is the top of the text, hence the ascent.
  p->drawText(links, y + m.ascent(), text);
  // Linie and Rechteck draw with the same pen, so its colour and width must survive the text
  // output.
  p->setPen(stift);
}

int Textbreite(const QString& text) { return Seitenleinwand->fontMetrics().horizontalAdvance(text); }
// The text does not matter: the result is the line height of the current font, the same height
// Text_ausgeben fills.
int Texthoehe(const QString&) { return Seitenleinwand->fontMetrics().height(); }

void Stiftbreite(int breite) {
  QPen stift = Seitenleinwand->pen();
  // Changes a copy of the current pen, so the colour is kept. Width 0 makes the pen cosmetic: one
  // device pixel at any scale, so hair-thin on a printer.
  stift.setWidth(breite);
  Seitenleinwand->setPen(stift);
}

void Pinselfarbe(const QColor& farbe) { Seitenleinwand->setBrush(farbe); }

void Linie(int x1, int y1, int x2, int y2) { Seitenleinwand->drawLine(x1, y1, x2, y2); }

void Rechteck(int x1, int y1, int x2, int y2) {
  // QRect includes its second corner, hence the -1. From (10, 10) to (50, 30) the rectangle is 40
  // x 20, and drawRect strokes its outline along x = 50 and y = 30, exactly the given corner.
  Seitenleinwand->drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

// Form14 must point at the window being drawn. The font is set after BeginPage because it belongs
// to the new page's painter. Druck_Y and the line and page counters are left to the caller.
void Neue_Seite(const Druckeintrag& eintrag) {
  Form14->NicePreview1->BeginPage();
  Schrift_setzen(eintrag.Schriftart, eintrag.Zeichengroesse, false);
  // The base is 96 - 90 = 6 units, so a Linker_Rand of 20 starts the rows at 26.
  Druck_X = Seite::MarginLeft - 90 + eintrag.Linker_Rand;
}

Druckeintrag Druckeintrag_von(Druckbericht k) { return Druckersatz.Eintrag(k); }
