/*
 * Reads numbered Markdown pages out of a mounted Qt resource file and shows them in one help
 * window. Hilfe_zeigen() checks the file through Hilfeseiten(), which mounts it, then creates the
 * window if there is none and lets Oeffnen() fill the list and pick the page. List clicks, page
 * links and the start button go through zeigen(); the back button acts on the browser directly,
 * and sourceChanged keeps kontext_ and the list in step. Row i of the list belongs to seiten_[i].
 */
#include "platform/widgets/hilfefenster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QResource>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The pages are mounted below this root; another file replaces the one
// mounted before.
const QString kWurzel = QStringLiteral("/domivo-hilfe");
QString g_eingehaengt;

// Paths are compared in absolute form, and one that is already mounted is accepted without looking
// at the disk again. The old file is unmounted before the new one is registered; if that fails,
// g_eingehaengt stays empty and the next call tries again.
bool einhaengen(const QString& datei) {
  const QString pfad = QFileInfo(datei).absoluteFilePath();
  if (g_eingehaengt == pfad) return true;
  if (!g_eingehaengt.isEmpty()) QResource::unregisterResource(g_eingehaengt, kWurzel);
  g_eingehaengt.clear();
  if (!QFileInfo(pfad).isFile() || !QResource::registerResource(pfad, kWurzel)) return false;
  g_eingehaengt = pfad;
  return true;
}

QString seitenpfad(int kontext) {
  return QLatin1Char(':') + kWurzel + QLatin1Char('/') +
         (kontext == 0 ? QStringLiteral("inhalt") : QString::number(kontext)) + QStringLiteral(".md");
}

QString seitentext(int kontext) {
  QFile f(seitenpfad(kontext));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// The first heading of a page.
QString titel_von(const QString& text) {
  for (const QStringView zeile : QStringView(text).split(u'\n'))
    if (zeile.startsWith(u"# ")) return zeile.mid(2).trimmed().toString();
  return {};
}

QPointer<THilfefenster> g_fenster;

}  // namespace

QList<int> Hilfeseiten(const QString& datei) {
  QList<int> seiten;
  if (!einhaengen(datei)) return seiten;
  const QDir ordner(QLatin1Char(':') + kWurzel);
  for (const QString& name : ordner.entryList({QStringLiteral("*.md")}, QDir::Files)) {
    if (name == QStringLiteral("inhalt.md")) {
      seiten << 0;
      continue;
    }
    bool zahl = false;
    const int k = QFileInfo(name).completeBaseName().toInt(&zahl);
    if (zahl && k > 0) seiten << k;
  }
  std::sort(seiten.begin(), seiten.end());
  // Without inhalt.md the whole file counts as holding no help: pages 2900 and 1200 alone give an
  // empty list, while together with the contents page they give 0, 1200, 2900.
  if (seiten.isEmpty() || seiten.first() != 0) seiten.clear();
  return seiten;
}

THilfefenster::THilfefenster(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Hilfefenster"));
  setWindowTitle(QStringLiteral("Hilfe"));
  resize(980, 680);

  Zurueck = new QPushButton(QStringLiteral("Zurück"), this);
  Startseite = new QPushButton(QStringLiteral("Inhalt"), this);
  Suche = new QLineEdit(this);
  Suche->setPlaceholderText(QStringLiteral("Suchen …"));
  Suche->setAccessibleName(QStringLiteral("Suchen"));
  Suche->setClearButtonEnabled(true);
  auto* leiste = new QHBoxLayout;
  leiste->addWidget(Zurueck);
  leiste->addWidget(Startseite);
  leiste->addStretch();
  leiste->addWidget(Suche, 1);

  Inhalt = new QListWidget(this);
  Inhalt->setAccessibleName(QStringLiteral("Inhalt"));
  Seite = new QTextBrowser(this);
  Seite->setAccessibleName(QStringLiteral("Hilfeseite"));
  Seite->setOpenExternalLinks(false);
  // A click then only raises anchorClicked, so the link passes through zeigen() and its page check
  // instead of being loaded by the browser.
  Seite->setOpenLinks(false);
  auto* teilung = new QSplitter(this);
  teilung->addWidget(Inhalt);
  teilung->addWidget(Seite);
  teilung->setStretchFactor(1, 1);
  teilung->setSizes({280, 700});

  auto* rahmen = new QVBoxLayout(this);
  rahmen->addLayout(leiste);
  rahmen->addWidget(teilung, 1);

  connect(Inhalt, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* eintrag) { zeigen(eintrag->data(Qt::UserRole).toInt()); });
  // Links between pages name the page file ("2900.md").
  connect(Seite, &QTextBrowser::anchorClicked, this, [this](const QUrl& ziel) {
    bool zahl = false;
    const int k = QFileInfo(ziel.path()).completeBaseName().toInt(&zahl);
    zeigen(zahl ? k : 0);
  });
  connect(Zurueck, &QPushButton::clicked, Seite, &QTextBrowser::backward);
  connect(Seite, &QTextBrowser::backwardAvailable, Zurueck, &QPushButton::setEnabled);
  // Needed for the back button, which loads a page without zeigen(). The name of the contents page
  // is no number and so becomes 0. Setting the current row does not raise itemClicked, so the page
  // is not loaded again.
  connect(Seite, &QTextBrowser::sourceChanged, this, [this](const QUrl& quelle) {
    bool zahl = false;
    const int k = QFileInfo(quelle.path()).completeBaseName().toInt(&zahl);
    kontext_ = zahl ? k : 0;
    const int zeile = int(seiten_.indexOf(kontext_));
    if (zeile >= 0 && zeile < Inhalt->count()) Inhalt->setCurrentRow(zeile);
  });
  connect(Startseite, &QPushButton::clicked, this, [this] { zeigen(0); });
  connect(Suche, &QLineEdit::returnPressed, this, &THilfefenster::suchen);
  Zurueck->setEnabled(false);
}

bool THilfefenster::Oeffnen(const QString& datei, int kontext) {
  QList<int> seiten = Hilfeseiten(datei);
  if (seiten.isEmpty()) return false;
  // The list follows the contents page: its links in their order, then
  // any page it does not name.
  static const QRegularExpression verweis(QStringLiteral("\\]\\((\\d+)\\.md\\)"));
  // Page 0 comes first, and the checks below drop repeated links and links to pages the file
  // lacks: pages 0, 1200, 2300, 2900 with links 2900, 2300, 2900 give the order 0, 2900, 2300,
  // 1200.
  QList<int> reihe{0};
  for (auto m = verweis.globalMatch(seitentext(0)); m.hasNext();) {
    const int k = m.next().captured(1).toInt();
    if (seiten.contains(k) && !reihe.contains(k)) reihe << k;
  }
  for (const int k : seiten)
    if (!reihe.contains(k)) reihe << k;
  seiten = reihe;
  if (seiten != seiten_) {
    seiten_ = seiten;
    titel_.clear();
    Inhalt->clear();
    for (const int k : seiten_) {
      QString t = titel_von(seitentext(k));
      if (t.isEmpty()) t = k == 0 ? QStringLiteral("Inhalt") : QString::number(k);
      titel_ << t;
      auto* eintrag = new QListWidgetItem(t, Inhalt);
      eintrag->setData(Qt::UserRole, k);
    }
  }
  zeigen(seiten_.contains(kontext) ? kontext : 0);
  return true;
}

void THilfefenster::zeigen(int kontext) {
  if (!seiten_.contains(kontext)) kontext = 0;
  // The path begins with ':', so the prefix makes it a qrc: URL; the type has the text read as
  // Markdown.
  Seite->setSource(QUrl(QStringLiteral("qrc") + seitenpfad(kontext)), QTextDocument::MarkdownResource);
  kontext_ = kontext;
}

void THilfefenster::suchen() {
  const QString wort = Suche->text().trimmed();
  // The list shows only the pages holding the text; an empty search shows all.
  int erste = -1;
  for (int i = 0; i < Inhalt->count(); ++i) {
    const bool trifft = wort.isEmpty() || seitentext(seiten_[i]).contains(wort, Qt::CaseInsensitive);
    Inhalt->item(i)->setHidden(!trifft);
    if (trifft && erste < 0) erste = i;
  }
  if (wort.isEmpty() || erste < 0) return;
  // The open page stays if it holds the word, otherwise the first hit in list order opens. find()
  // searches on from the cursor, so the cursor goes to the top first, or a match above it would be
  // passed over.
  if (!seitentext(kontext_).contains(wort, Qt::CaseInsensitive)) zeigen(seiten_[erste]);
  Seite->moveCursor(QTextCursor::Start);
  Seite->find(wort);
}

bool Hilfe_zeigen(const QString& datei, int kontext) {
  // Checked before the window is made, so a file without help does not leave an empty one behind.
  if (Hilfeseiten(datei).isEmpty()) return false;
  if (!g_fenster) {
    g_fenster = new THilfefenster;
    // Closing deletes the window, which sets the QPointer to null, and a later call builds a new
    // one.
    g_fenster->setAttribute(Qt::WA_DeleteOnClose);
  }
  if (!g_fenster->Oeffnen(datei, kontext)) return false;
  g_fenster->show();
  g_fenster->raise();
  g_fenster->activateWindow();
  return true;
}

THilfefenster* Hilfefenster() { return g_fenster; }
