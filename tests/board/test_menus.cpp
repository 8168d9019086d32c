// The highlight menus and the guided tour: the kind menus and their entries,
// their names, the check marks, choosing entries, and Previous and Next.
#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QTest>

#include "SetupCtrls/boardhighlight.h"
#include "SetupCtrls/highlightmenus.h"
#include "boardfixture.h"

// Registering the enum lets the data table of kindItemInsertedBeforeItsFollowers carry a
// THighlightType column through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(THighlightType)

namespace {

// Each item is parented to owner, so it goes when owner goes. The test gives each top-level item
// its own name, "Top0", "Top1" and so on, and compares only the captions.
TMenuItem* NamedItem(QObject* owner, const QString& name, const QString& caption) {
  auto* item = new TMenuItem(owner);
  item->setObjectName(name);
  item->setCaption(caption);
  return item;
}

// The visible popup windows' owners' names.
QStringList OpenPopups() {
  // Only visible popups count, so a popup that still exists after it was closed is left out.
  // Sorting makes the result independent of the order in which topLevelWidgets lists the windows.
  QStringList owners;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<TPopupForm*>(w); p && p->isVisible())
      owners.append(p->Owner()->objectName());
  owners.sort();
  return owners;
}

}  // namespace

class TestMenus : public QObject {
  Q_OBJECT
 private slots:
  void init() { QCursor::setPos(0, 0); }

  // Painting the board adds a kind item before &Help for each kind that has highlights. Options
  // gets no entries because its only highlight has no title. An entry's name is its caption
  // without the ampersand, space and slash, plus a number: "A/D &Range" becomes "ADRange1".
  void kindMenusAndEntries() {
    TBoardFixture f;
    f.PaintBoard();
    QCOMPARE(f.MenuCaptions(), QStringList({"&File", "&Settings", "&Calibration", "&Options", "&Help"}));
    QCOMPARE(f.EntryCaptions(QStringLiteral("&Settings")), QStringList({"&Base Address", "A/D &Range"}));
    QCOMPARE(f.EntryCaptions(QStringLiteral("&Calibration")),
             QStringList({"Calibrate &Offset", "Calibrate &Gain"}));
    QCOMPARE(f.EntryCaptions(QStringLiteral("&Options")), QStringList());
    for (const char* name : {"Settings1", "Calibration1", "Options1", "BaseAddress1", "ADRange1",
                             "CalibrateOffset1", "CalibrateGain1"})
      QVERIFY2(f.Item(name), name);
    QCOMPARE(f.Item("BaseAddress1")->Caption(), QStringLiteral("&Base Address"));
    for (TBoardHighlight* h : f.BoardImage1->findChildren<TBoardHighlight*>())
      QCOMPARE(h->BoardMenu(), f.MainMenu1);
    // Painting again builds nothing more.
    f.Window->resize(f.Window->size() + QSize(10, 10));
    // A second paint after a resize must find the items it built before; the menu still has 5
    // items and Settings still has 2 entries.
    f.PaintBoard();
    QCOMPARE(f.MainMenu1->Count(), 5);
    QCOMPARE(f.EntryCaptions(QStringLiteral("&Settings")).size(), 2);
  }

  void entriesInTheOrderOfFirstPainting() {
    // grab() paints a single highlight before the whole board does, so its entry is created first.
    // That puts Gain ahead of Offset and A/D ahead of Base.
    TBoardFixture f;
    (void)f.Highlight("GainHighlight")->grab();
    (void)f.Highlight("ADHighlight2")->grab();
    f.PaintBoard();
    QCOMPARE(f.EntryCaptions(QStringLiteral("&Settings")), QStringList({"A/D &Range", "&Base Address"}));
    QCOMPARE(f.EntryCaptions(QStringLiteral("&Calibration")),
             QStringList({"Calibrate &Gain", "Calibrate &Offset"}));
    // Painting ADHighlight2 first paints ADHighlight1 beneath it, which so
    // creates the pair's entry.
    f.Entry(QStringLiteral("A/D &Range"))->Click();
    // The pair's entry was made while ADHighlight1 was painting, so it opens ADHighlight1's popup,
    // not the popup of ADHighlight2 that was grabbed.
    QCOMPARE(OpenPopups(), QStringList({"ADHighlight1"}));
  }

  void kindItemInsertedBeforeItsFollowers_data() {
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<THighlightType>("kind");
    QTest::addColumn<QStringList>("expected");
    const QStringList fileHelp{"&File", "&Help"};
    // The kind item goes before the first existing item of a later kind in the order Settings,
    // Calibration, Options, Help, or at the end when there is none. For example, Options into
    // Calibration, Help, Window lands at index 1, before &Help; the unknown &Window stays last.
    QTest::newRow("settings before help")
        << fileHelp << htSettings << QStringList({"&File", "&Settings", "&Help"});
    QTest::newRow("settings before options") << QStringList({"&File", "&Options", "&Help"}) << htSettings
                                             << QStringList({"&File", "&Settings", "&Options", "&Help"});
    QTest::newRow("calibration after settings")
        << QStringList({"&File", "&Settings", "&Help"}) << htCalibration
        << QStringList({"&File", "&Settings", "&Calibration", "&Help"});
    QTest::newRow("options before help, after calibration")
        << QStringList({"&Calibration", "&Help", "&Window"}) << htOptions
        << QStringList({"&Calibration", "&Options", "&Help", "&Window"});
    QTest::newRow("no follower: at the end")
        << QStringList({"&File"}) << htOptions << QStringList({"&File", "&Options"});
  }
  void kindItemInsertedBeforeItsFollowers() {
    QFETCH(QStringList, captions);
    QFETCH(THighlightType, kind);
    QFETCH(QStringList, expected);
    // The owner lives on the stack; the menu and every item are its children, so the test frees
    // them when it returns.
    QWidget owner;
    auto* menu = new TMainMenu(&owner);
    for (int i = 0; i < captions.size(); ++i)
      menu->Add(NamedItem(&owner, QStringLiteral("Top%1").arg(i), captions[i]));
    // The final argument, an empty initializer, is passed through unexamined; the test checks only
    // that an entry is built and where its kind item lands.
    QVERIFY(BuildMenuEntry(menu, kind, QStringLiteral("&Thing"), QStringLiteral("Thing"), {}));
    QStringList got;
    for (int i = 0; i < menu->Count(); ++i) got.append(menu->Items(i)->Caption());
    QCOMPARE(got, expected);
  }

  void namesAvoidTakenOnes() {
    // An object named in lower case, "settings1", makes the kind item "Settings2", so the name
    // check ignores case. The extra highlight titled "AD Range" finds ADRange1 taken and gets
    // ADRange2.
    TBoardFixture f;
    auto* taken = new QObject(f.Window);
    taken->setObjectName(QStringLiteral("settings1"));
    auto* other = new TBoardHighlight(f.BoardImage1);
    other->setTitle(QStringLiteral("AD Range"));
    other->setGeometry(10, 300, 20, 20);
    f.PaintBoard();
    QCOMPARE(f.Entry(QStringLiteral("&Base Address"))->Parent()->objectName(), QStringLiteral("Settings2"));
    QCOMPARE(f.Entry(QStringLiteral("A/D &Range"))->objectName(), QStringLiteral("ADRange1"));
    QCOMPARE(f.Entry(QStringLiteral("AD Range"))->objectName(), QStringLiteral("ADRange2"));
  }

  void noMenuNoEntries() {
    TBoardFixture f;
    // With no menu on the board image, painting adds no kind items, leaving only the fixture's
    // two. MenuEntryClick and NextClick still run; with no entries to tour, Next leaves the Base
    // popup where it is.
    f.BoardImage1->setMenu(nullptr);
    f.PaintBoard();
    QCOMPARE(f.MainMenu1->Count(), 2);
    TBoardHighlight* h = f.Highlight("BaseHighlight");
    QVERIFY(!h->BoardMenu());
    h->MenuEntryClick(h);
    h->NextClick(h->Popup()->NextButton);
    QCOMPARE(OpenPopups(), QStringList({"BaseHighlight"}));
  }

  void choosingEntries() {
    TBoardFixture f;
    f.ShowWindow();
    TMenuItem* entry = f.Entry(QStringLiteral("&Base Address"));
    TBoardHighlight* h = f.Highlight("BaseHighlight");
    // Unchecked: opens and pins.
    entry->trigger();
    QVERIFY(h->Popup()->isVisible() && h->Pinned() && entry->Checked());
    // Checked: closes and clears the check mark.
    entry->trigger();
    QVERIFY(!h->Popup()->isVisible() && !entry->Checked() && !h->Lit());
    // Showing but not pinned: pins.
    h->MouseEnter(0);
    QVERIFY(!h->Pinned() && !entry->Checked());
    entry->trigger();
    QVERIFY(h->Popup()->isVisible() && h->Pinned() && entry->Checked());
    QVERIFY(!h->Popup()->CloseOnLeave);
  }

  // One entry for the pair opens the one popup, whichever member owns it.
  void linkedEntryOpensTheOwnersPopup() {
    TBoardFixture f;
    f.ShowWindow();
    // The owner gets its popup from MouseEnter, and closing only hides it. The entry then reopens
    // that same popup rather than giving the other member a second one.
    TBoardHighlight* owner = f.Highlight("ADHighlight2");
    owner->MouseEnter(0);
    owner->Popup()->close();
    TMenuItem* entry = f.Entry(QStringLiteral("A/D &Range"));
    entry->trigger();
    QCOMPARE(OpenPopups(), QStringList({"ADHighlight2"}));
    QVERIFY(owner->Pinned() && entry->Checked());
    QVERIFY(f.Highlight("ADHighlight1")->Lit());
    entry->trigger();
    QCOMPARE(OpenPopups(), QStringList());
    QVERIFY(!entry->Checked());
  }

  // An entry outlives the highlight that made it: it passes to the member
  // of the group that stays, or does nothing when none is left.
  void entryOutlivesItsMaker() {
    TBoardFixture f;
    f.ShowWindow();
    // Deleting the maker hands the entry to ADHighlight2, which opens its own popup and checks the
    // entry.
    delete f.Highlight("ADHighlight1");
    f.Entry(QStringLiteral("A/D &Range"))->trigger();
    QCOMPARE(OpenPopups(), QStringList({"ADHighlight2"}));
    QVERIFY(f.Entry(QStringLiteral("A/D &Range"))->Checked());
    // Once every member of a group is gone, the entry's OnClick is cleared, so triggering it opens
    // nothing.
    delete f.Highlight("ADHighlight2");
    delete f.Highlight("BaseHighlight");
    for (const char* title : {"A/D &Range", "&Base Address"}) {
      TMenuItem* entry = f.Entry(QString::fromLatin1(title));
      QVERIFY2(!entry->OnClick, title);
      entry->trigger();
    }
    QCOMPARE(OpenPopups(), QStringList());
  }

  void tourWrapsAtBothEnds_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("entry");
    // The tour runs Base, A/D in Settings and Offset, Gain in Calibration, and it wraps within the
    // kind's own menu. Next from A/D goes back to Base, not on to Offset, and Previous from Base
    // goes to A/D.
    QTest::newRow("next") << "BaseHighlight" << true << "ADHighlight1"
                          << "A/D &Range";
    QTest::newRow("next from the last wraps") << "ADHighlight1" << true << "BaseHighlight"
                                              << "&Base Address";
    QTest::newRow("previous from the first wraps") << "BaseHighlight" << false << "ADHighlight1"
                                                   << "A/D &Range";
    QTest::newRow("previous") << "GainHighlight" << false << "OffsetHighlight"
                              << "Calibrate &Offset";
  }
  void tourWrapsAtBothEnds() {
    QFETCH(QString, start);
    QFETCH(bool, next);
    QFETCH(QString, opened);
    QFETCH(QString, entry);
    TBoardFixture f;
    f.ShowWindow();
    TBoardHighlight* from = f.Highlight(start.toLatin1().constData());
    from->MenuEntryClick(from);
    TPopupForm* popup = from->Popup();
    QTest::mouseClick(next ? popup->NextButton : popup->PreviousButton, Qt::LeftButton);
    Settle();
    QCOMPARE(OpenPopups(), QStringList({opened}));
    TBoardHighlight* to = f.Highlight(opened.toLatin1().constData());
    QVERIFY(to->Pinned() && to->Lit());
    QVERIFY(f.Entry(entry)->Checked());
    QVERIFY(!from->Lit());
    // Four entries in all shows that the tour built no new entries. Exactly one checked entry
    // shows that the entry left behind lost its check mark.
    QCOMPARE(f.Item("Settings1")->Count() + f.Item("Calibration1")->Count(), 4);
    int checked = 0;
    for (const char* title : {"&Base Address", "A/D &Range", "Calibrate &Offset", "Calibrate &Gain"})
      checked += f.Entry(QString::fromLatin1(title))->Checked() ? 1 : 0;
    QCOMPARE(checked, 1);
  }

  // With one entry under its kind, Previous and Next close the popup and
  // open it again, pinned.
  void singleEntryReopensItsOwnPopup() {
    TBoardFixture f;
    // Both calibration highlights become options. Gain's title is cleared, so it makes no entry,
    // leaving "&Only" as the single entry under Options.
    for (const char* name : {"OffsetHighlight", "GainHighlight"})
      f.Highlight(name)->setHighlightType(htOptions);
    f.Highlight("OffsetHighlight")->setTitle(QStringLiteral("&Only"));
    f.Highlight("GainHighlight")->setTitle(QString());
    f.ShowWindow();
    QCOMPARE(f.EntryCaptions(QStringLiteral("&Options")), QStringList({"&Only"}));
    TBoardHighlight* h = f.Highlight("OffsetHighlight");
    h->MouseEnter(0);
    TPopupForm* popup = h->Popup();
    for (QPushButton* button : {popup->NextButton, popup->PreviousButton}) {
      QTest::mouseClick(button, Qt::LeftButton);
      // The same popup object comes back, pinned and lit, after being closed and opened again.
      QCOMPARE(h->Popup(), popup);
      QVERIFY(popup->isVisible() && h->Pinned() && h->Lit());
      QVERIFY(f.Entry(QStringLiteral("&Only"))->Checked());
    }
  }

  // Without a title there is no entry, and Previous and Next do nothing.
  void emptyTitleHasNoTour() {
    TBoardFixture f;
    f.ShowWindow();
    TBoardHighlight* h = f.Highlight("BlankHighlight");
    h->MouseEnter(0);
    // Click pins the untitled popup. With no entry, Next and Previous leave it open and pinned;
    // only Done closes it.
    h->Click();
    TPopupForm* popup = h->Popup();
    QTest::mouseClick(popup->NextButton, Qt::LeftButton);
    QTest::mouseClick(popup->PreviousButton, Qt::LeftButton);
    QCOMPARE(OpenPopups(), QStringList({"BlankHighlight"}));
    QVERIFY(h->Pinned());
    QTest::mouseClick(popup->DoneButton, Qt::LeftButton);
    QCOMPARE(OpenPopups(), QStringList());
  }

  void checkMarkFollowsTitle() {
    TBoardFixture f;
    f.PaintBoard();
    TBoardHighlight* h = f.Highlight("OffsetHighlight");
    // Checking follows the highlight's title, so only "Calibrate &Offset" changes and "Calibrate
    // &Gain" is untouched.
    h->CheckMenuEntry(true);
    QVERIFY(f.Entry(QStringLiteral("Calibrate &Offset"))->Checked());
    QVERIFY(!f.Entry(QStringLiteral("Calibrate &Gain"))->Checked());
    h->CheckMenuEntry(false);
    QVERIFY(!f.Entry(QStringLiteral("Calibrate &Offset"))->Checked());
  }
};

QTEST_MAIN(TestMenus)
#include "test_menus.moc"
