// The installed-cards window: its File-menu item, the card list read once
// through the driver library, and the "No Card Found" title.
#include <dlfcn.h>
#include <QLabel>
#include <QPlainTextEdit>

#include "SetupCtrls/helpform.h"
#include "SetupCtrls/pciform.h"
#include "platform/button.h"
#include "platform/richedit.h"
#include "portio/driverlibrary.h"
#include "testmain.h"
#include "windowfixture.h"

namespace {

// Sets the fixture library's card count (loading it, if the supporter has
// not yet).
void SetNumCards(std::int32_t count) {
  // dlopen on a path that is already loaded returns the handle of that same loaded copy, so the
  // count set here reaches the library instance the supporter binds to when it loads
  // PX_DRIVER_FIXTURE; RTLD_NOW resolves every symbol before returning.
  void* library = dlopen(PX_DRIVER_FIXTURE, RTLD_NOW | RTLD_LOCAL);
  QVERIFY(library);
  // The exported setter is cast to its signature, which takes a 32-bit card count and returns
  // nothing; it must be called before BuildWindows, which is when the card list is read.
  auto set = reinterpret_cast<void (*)(std::int32_t)>(dlsym(library, "FixtureSetNumCards"));
  QVERIFY(set);
  set(count);
}

// A card-description handler answering texts[i] for card i.
struct TCardTexts {
  // Holds the text given for each card index; an index past its end is answered with an empty
  // string.
  QStringList texts;
  // Records every index the supporter asks for, in order, so the caller can check which cards were
  // queried and that a second build queries none.
  std::vector<int> asked;
  TPCIEvent Handler() {
    // The lambda captures this, so the TCardTexts must outlive every call made through the handler
    // it returns.
    return [this](QObject*, std::int32_t card) {
      asked.push_back(card);
      // Example: texts {"Card 0"} asked for card 1 gives an empty string, and an empty text is
      // left out of the list.
      return card < texts.size() ? texts[card] : QString();
    };
  }
};

}  // namespace

class TestCardList : public QObject {
  Q_OBJECT
 private slots:
  // Runs first: the library, once bound, stays bound for the process.
  void noLibrary_data();
  void noLibrary();
  // Runs after noLibrary, so the fixture path set here is the first library that loads
  // successfully.
  void cards_data();
  void cards();
  void windowAndMenuItem();
  void withoutFileMenu();
};

void TestCardList::noLibrary_data() {
  QTest::addColumn<bool>("series");
  QTest::addColumn<QString>("header");
  // Without a library the header depends on bSeries: "No PX-407 Series Card Found" with it, "No
  // PX-407 Found" without it.
  QTest::newRow("Series") << true << "No PX-407 Series Card Found";
  QTest::newRow("no Series") << false << "No PX-407 Found";
}

void TestCardList::noLibrary() {
  QFETCH(bool, series);
  QFETCH(QString, header);
  // A path that cannot be opened, so loading the driver library fails.
  setDriverLibraryFileName("/nonexistent/libORVANEWDM.so");
  TMainWindowFixture f;
  f.supporter->setbSeries(series);
  TCardTexts cards{{"Card 0"}, {}};
  f.supporter->OnGetCardString = cards.Handler();
  f.supporter->BuildWindows();
  QVERIFY(!DriverLibraryLoaded());
  // The handler would answer "Card 0", so an empty asked list shows that no card is queried when
  // the library is missing.
  QVERIFY(cards.asked.empty());
  QCOMPARE(f.supporter->PCIForm->PCIMemo->toPlainText(), QString("No Card Found"));
  QCOMPARE(f.supporter->HeaderLabel->text(), header);
}

void TestCardList::cards_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<QString>("memo");
  QTest::addColumn<QString>("header");
  const QString normal = "PX-407 Series Settings Program";
  const QString none = "No PX-407 Series Card Found";
  QTest::newRow("two cards") << 2 << QStringList{"PX-407 at 0x300", "PX-407 at 0x320"}
                             << "PX-407 at 0x300\nPX-407 at 0x320" << normal;
  // Card 1's empty text is dropped, so three cards give two lines joined by a newline.
  QTest::newRow("an empty text is left out")
      << 3 << QStringList{"first", "", "third"} << "first\nthird" << normal;
  // When every text is empty the result is the same as having no cards: the memo reads "No Card
  // Found" and the header changes to the no-card title.
  QTest::newRow("only empty texts") << 2 << QStringList{"", ""} << "No Card Found" << none;
  // A count of 0 means the handler is never called, so the "unasked" text never appears.
  QTest::newRow("no cards") << 0 << QStringList{"unasked"} << "No Card Found" << none;
  // A negative count behaves like zero: the expected loop adds no indices, and the handler must
  // not be called.
  QTest::newRow("negative count") << -4 << QStringList{"unasked"} << "No Card Found" << none;
}

void TestCardList::cards() {
  QFETCH(int, count);
  QFETCH(QStringList, texts);
  QFETCH(QString, memo);
  QFETCH(QString, header);
  setDriverLibraryFileName(PX_DRIVER_FIXTURE);
  // Set on the already-loaded fixture before the fixture window is created, so this build reads
  // this row's count.
  SetNumCards(count);
  TMainWindowFixture f;
  TCardTexts cards{texts, {}};
  f.supporter->OnGetCardString = cards.Handler();
  f.supporter->BuildWindows();
  QVERIFY(DriverLibraryLoaded());
  std::vector<int> expected;
  // The cards are queried as 0..count-1 in ascending order; count 3 expects {0, 1, 2}, while 0 or
  // -4 expects an empty vector.
  for (int i = 0; i < count; ++i) expected.push_back(i);
  QCOMPARE(cards.asked, expected);
  QCOMPARE(f.supporter->PCIForm->PCIMemo->toPlainText(), memo);
  QCOMPARE(f.supporter->HeaderLabel->text(), header);
  // The list is read once per run.
  f.supporter->BuildWindows();
  // asked is unchanged, so the second BuildWindows did not query any card again.
  QCOMPARE(cards.asked, expected);
}

void TestCardList::windowAndMenuItem() {
  setDriverLibraryFileName(PX_DRIVER_FIXTURE);
  SetNumCards(1);
  TMainWindowFixture f;
  TCardTexts cards{{"one card"}, {}};
  f.supporter->OnGetCardString = cards.Handler();
  f.supporter->BuildWindows();

  TPCIForm* pci = f.supporter->PCIForm;
  // Unlike the help windows, this window is shown as soon as it is built, and it is parented to
  // the main window.
  QCOMPARE(pci->parent(), f.window.get());
  QVERIFY(pci->isVisible());
  QCOMPARE(pci->objectName(), QString("PCIForm"));
  QCOMPARE(pci->windowTitle(), QString("PX-407 Cards installed"));
  QVERIFY(pci->windowFlags() & Qt::WindowStaysOnTopHint);
  // 122 = the memo's 89 rows, an 8-pixel gap, and the 25-pixel button starting at y 97.
  QCOMPARE(pci->size(), QSize(305, 122));
  QCOMPARE(pci->PCIMemo->objectName(), QString("PCIMemo"));
  QCOMPARE(pci->PCIMemo->geometry(), QRect(0, 0, 305, 89));
  QVERIFY(pci->PCIMemo->isReadOnly());
  QVERIFY(pci->PCIMemo->font().bold());
  QCOMPARE(pci->PCIMemo->font().pixelSize(), 13);  // 10 points
  QCOMPARE(pci->PCIMemo->font().families().first(), QString("Tahoma"));
  // Centred in the unfitted window, and not again afterwards.
  QCOMPARE(pci->CloseButton->geometry(), QRect(115, 97, 73, 25));
  QVERIFY(pci->CloseButton->Cancel());
  // The text box grows with the window; the button keeps to the bottom.
  pci->resize(405, 222);
  // The memo keeps its 33-pixel margin below: 222 - 33 = 189, and its width follows the window.
  QCOMPARE(pci->PCIMemo->geometry(), QRect(0, 0, 405, 189));
  // bottom() is inclusive, so bottom() + 1 is the button's lower edge, which matches the window
  // height.
  QCOMPARE(pci->CloseButton->geometry().bottom() + 1, 222);

  // The help document names the menu item.
  QVERIFY(f.supporter->HelpForm->HelpRich->toPlainText().contains(
      "To see a list of PX-407 cards installed, click \"Display PX-407 Cards Installed\" under the File "
      "menu."));

  // The menu item comes first in the File menu, owned by it.
  QCOMPARE(f.file->Count(), 2);
  // The File menu of the fixture otherwise holds only f.exit, so the new item makes the count 2
  // and is placed before Exit.
  TMenuItem* item = f.file->Items(0);
  QCOMPARE(item->objectName(), QString("DisplayPCI"));
  QCOMPARE(item->Caption(), QString("Display PX-407 Cards Installed"));
  QCOMPARE(item->parent(), f.file);
  QCOMPARE(f.file->Items(1), f.exit);

  // Close only hides the window; the menu item then shows the same object, which still has the
  // text read at build time.
  pci->CloseButton->Click();
  QVERIFY(pci->isHidden());
  item->Click();
  QVERIFY(pci->isVisible());
  QCOMPARE(pci->PCIMemo->toPlainText(), QString("one card"));
}

void TestCardList::withoutFileMenu() {
  setDriverLibraryFileName(PX_DRIVER_FIXTURE);
  SetNumCards(1);
  TMainWindowFixture f;
  // Only the exact caption counts.
  f.file->setCaption("File");
  TCardTexts cards{{"one card"}, {}};
  f.supporter->OnGetCardString = cards.Handler();
  f.supporter->BuildWindows();
  // With any caption other than the exact one, no DisplayPCI item is created anywhere under the
  // window, and the File menu keeps its single item.
  QVERIFY(!f.window->findChild<TMenuItem*>("DisplayPCI"));
  QCOMPARE(f.file->Count(), 1);
  // The installed-cards window is still built and shown; only the menu entry depends on finding
  // the menu.
  QVERIFY(f.supporter->PCIForm);
  QVERIFY(f.supporter->PCIForm->isVisible());
}

PX_TEST_MAIN(TestCardList)
#include "test_cardlist.moc"
