/*
 * Builds a main window for the board tests: a menu bar with File and Help entries, a board image
 * stretched over a grey photograph, three radio panels on the client area and six highlights on
 * the image, all from two static tables. The constructor creates the panels before the highlights,
 * because a highlight row that names a panel looks it up by object name. The lookup helpers find
 * widgets by object name and menu entries by caption. Settle and MovePointer drive the event loop
 * between test steps. The window is the ancestor of everything built here and is deleted with the
 * fixture.
 */
#include "boardfixture.h"

#include <QApplication>
#include <QCursor>
#include <QImage>

#include "SetupCtrls/popupform.h"
#include "platform/picture.h"

namespace {

// One highlight to build; Panel names a row of kPanels, or is null to leave the highlight without
// a panel.
struct THighlightRow {
  const char* Name;
  QRect Place;
  THighlightType Kind;
  const char* Title;
  const char* Panel;
};

// One radio panel to build: its place, memo height, final anchors and its single line of text.
struct TPanelRow {
  const char* Name;
  QRect Place;
  int MemoHeight;
  TAnchors FinalAnchors;
  const char* Line;
};

// Created on the client in this order; each Name must match the Panel field of any highlight row
// that uses it.
const TPanelRow kPanels[] = {
    {"BasePanel", QRect(461, -26, 188, 72), 58, akLeftTop, "Set the switch to the base address."},
    {"ADPanel", QRect(244, 87, 229, 118), 58, akLeftTop, "Set the jumpers for the input range."},
    {"OffsetPanel", QRect(56, 8, 449, 129), 40, akLeft | akTop | akRight, "Turn the offset pot."},
};

// Highlights become children of BoardImage1 in this order. ADHighlight1 and ADHighlight2 share
// title, kind and panel; BlankHighlight has an empty title and no panel; GainHighlight has a title
// but no panel.
const THighlightRow kHighlights[] = {
    {"BaseHighlight", QRect(322, 202, 67, 33), htSettings, "&Base Address", "BasePanel"},
    {"ADHighlight1", QRect(378, 14, 14, 31), htSettings, "A/D &Range", "ADPanel"},
    {"BlankHighlight", QRect(100, 100, 30, 30), htOptions, "", nullptr},
    {"ADHighlight2", QRect(381, 34, 13, 30), htSettings, "A/D &Range", "ADPanel"},
    {"OffsetHighlight", QRect(408, 0, 58, 81), htCalibration, "Calibrate &Offset", "OffsetPanel"},
    {"GainHighlight", QRect(200, 250, 20, 81), htCalibration, "Calibrate &Gain", nullptr},
};

// The item is owned by `owner`, which Item() relies on when it searches the window's direct
// children; the caller still adds it to a menu.
TMenuItem* MakeItem(QObject* owner, const char* name, const char* caption) {
  auto* item = new TMenuItem(owner);
  item->setObjectName(QString::fromLatin1(name));
  item->setCaption(QString::fromLatin1(caption));
  return item;
}

}  // namespace

TBoardFixture::TBoardFixture() {
  Window = new QMainWindow;
  Window->setObjectName(QStringLiteral("MainForm"));
  Client = new QWidget(Window);
  Window->setCentralWidget(Client);
  MainMenu1 = new TMainMenu(Window);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  Window->setMenuBar(MainMenu1);
  TMenuItem* file = MakeItem(Window, "File1", "&File");
  MainMenu1->Add(file);
  file->Add(MakeItem(Window, "Exit1", "E&xit"));
  TMenuItem* help = MakeItem(Window, "Help1", "&Help");
  MainMenu1->Add(help);
  help->Add(MakeItem(Window, "About1", "&About"));
  // The menu bar's height hint is added so that the client area below it keeps kClientHeight.
  Window->resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());

  BoardImage1 = new TBoardImage(Client);
  BoardImage1->setObjectName(QStringLiteral("BoardImage1"));
  // Auto-size goes off before the geometry and picture are set, so the 600 by 343 picture does not
  // size the image.
  BoardImage1->setAutoSize(false);
  BoardImage1->setGeometry(QRect(kDesigned, QSize(kBoardWidth, kBoardHeight)));
  BoardImage1->setStretch(true);
  // A uniform grey, so the looks the highlights render from it can be compared with fixed colours.
  QImage photo(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
  photo.fill(QColor(kGrey, kGrey, kGrey));
  TPicture picture;
  picture.setImage(photo);
  // The image keeps its own copy, so the local picture may go out of scope.
  BoardImage1->setPicture(&picture);
  BoardImage1->setMenu(MainMenu1);

  for (const TPanelRow& row : kPanels) {
    auto* panel = new TRadioPanel(Client);
    panel->setObjectName(QString::fromLatin1(row.Name));
    panel->setGeometry(row.Place);
    panel->setMemoHeight(row.MemoHeight);
    panel->setFinalAnchors(row.FinalAnchors);
    panel->setLines({QString::fromLatin1(row.Line)});
  }
  // The panels already exist here, so Panel(row.Panel) can find them.
  for (const THighlightRow& row : kHighlights) {
    auto* h = new TBoardHighlight(BoardImage1);
    h->setObjectName(QString::fromLatin1(row.Name));
    h->setGeometry(row.Place);
    h->setHighlightType(row.Kind);
    h->setTitle(QString::fromLatin1(row.Title));
    if (row.Panel) h->setRadioPanel(Panel(row.Panel));
  }
  BoardImage1->setFirst(Highlight("BaseHighlight"));
}

// Deleting the window deletes the client area, menu, image, panels and highlights, all created
// below it.
TBoardFixture::~TBoardFixture() {
  delete Window;
}

// Grabbing renders the image offscreen and runs its paint, where it centres itself and the
// highlights render their looks, without showing the window.
void TBoardFixture::PaintBoard() {
  (void)BoardImage1->grab();
}

void TBoardFixture::ShowWindow() {
  Window->show();
  Settle();
}

// Only direct children of the board image are searched; the result is null if none has that name.
TBoardHighlight* TBoardFixture::Highlight(const char* name) const {
  return BoardImage1->findChild<TBoardHighlight*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

// Searches the window's whole tree; null if no panel has that name.
TRadioPanel* TBoardFixture::Panel(const char* name) const {
  return Window->findChild<TRadioPanel*>(QString::fromLatin1(name));
}

// Direct children of the window, which is where MakeItem puts every menu item.
TMenuItem* TBoardFixture::Item(const char* name) const {
  return Window->findChild<TMenuItem*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QStringList TBoardFixture::MenuCaptions() const {
  QStringList captions;
  for (int i = 0; i < MainMenu1->Count(); ++i) captions.append(MainMenu1->Items(i)->Caption());
  return captions;
}

// Collects entries under every top-level item with that caption; empty when no caption matches.
QStringList TBoardFixture::EntryCaptions(const QString& topCaption) const {
  QStringList captions;
  for (int i = 0; i < MainMenu1->Count(); ++i) {
    const TMenuItem* top = MainMenu1->Items(i);
    if (top->Caption() != topCaption) continue;
    for (int j = 0; j < top->Count(); ++j) captions.append(top->Items(j)->Caption());
  }
  return captions;
}

// Returns the first submenu entry with that caption, searching top-level items in order; top-level
// items themselves never match, and null means no match.
TMenuItem* TBoardFixture::Entry(const QString& title) const {
  for (int i = 0; i < MainMenu1->Count(); ++i) {
    const TMenuItem* top = MainMenu1->Items(i);
    for (int j = 0; j < top->Count(); ++j)
      if (top->Items(j)->Caption() == title) return top->Items(j);
  }
  return nullptr;
}

// The second pass delivers events that were posted while the first pass was being handled.
void Settle() {
  QApplication::processEvents();
  QApplication::processEvents();
}

// The offscreen platform finds the window under the pointer without regard
// to stacking, so a popup over the main window does not learn that the
// pointer left it; that notification is delivered here.
void MovePointer(QPoint screen) {
  // The old position tells which popups the pointer has just left.
  const QPoint from = QCursor::pos();
  QCursor::setPos(screen);
  Settle();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* popup = qobject_cast<TPopupForm*>(w);
    if (!popup || !popup->isVisible()) continue;
    const QRect frame = popup->frameGeometry();
    // Only a visible popup whose frame held the old position but not the new one gets a Leave.
    if (frame.contains(from) && !frame.contains(screen)) {
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(popup, &leave);
    }
  }
  // Lets the handlers of the Leave events finish before the caller checks state.
  Settle();
}
