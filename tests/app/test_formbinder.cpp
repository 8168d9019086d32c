// The form binder: what the board description says beyond a Qt form.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "SetupCtrls/boardhighlight.h"
#include "SetupCtrls/radiopanel.h"
#include "SetupCtrls/twojumper.h"
#include "app/formbinder.h"
#include "platform/anchors.h"

// Each test builds a small widget tree, sets the description as dynamic properties on the widgets,
// and runs TFormBinder::Apply over the root.
class TestFormBinder : public QObject {
  Q_OBJECT
 private slots:
  // Anchor names are joined by '|', spaces around them are allowed, and an empty text gives 0.
  void anchorsAreReadByName_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<unsigned>("anchors");
    QTest::newRow("top") << "akTop" << unsigned(akTop);
    QTest::newRow("top right") << "akTop|akRight" << unsigned(akTop | akRight);
    QTest::newRow("all, spaced") << "akLeft | akTop | akRight | akBottom" << unsigned(akAll);
    QTest::newRow("none") << "" << 0u;
  }
  void anchorsAreReadByName() {
    QFETCH(QString, text);
    QFETCH(unsigned, anchors);
    QCOMPARE(TFormBinder::ParseAnchors(text), anchors);
  }

  // Each row sets one bad property on a board highlight. Apply must throw EFormError rather than
  // skip the property.
  void aBrokenDescriptionIsRefused_data() {
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("value");
    QTest::newRow("unknown element") << QByteArray("ref:RadioPanel") << "NoSuchPanel";
    QTest::newRow("unknown property") << QByteArray("ref:NoSuchProperty") << "Panel";
    // A widget named Jumper exists, but it is a TTwoJumper, not the radio panel the reference asks
    // for.
    QTest::newRow("wrong kind of element") << QByteArray("ref:RadioPanel") << "Jumper";
    QTest::newRow("unknown anchor") << QByteArray("Anchors") << "akLeft|akMiddle";
    // The handler named here is registered, so the refusal comes from a board highlight having no
    // OnChange event.
    QTest::newRow("event the kind lacks") << QByteArray("OnChange") << "Handler";
    QTest::newRow("missing picture") << QByteArray("PictureResource") << ":/no/such/picture.jpg";
  }
  void aBrokenDescriptionIsRefused() {
    QFETCH(QByteArray, property);
    QFETCH(QString, value);
    QWidget root;
    auto* panel = new TRadioPanel(&root);
    panel->setObjectName(QStringLiteral("Panel"));
    auto* jumper = new TTwoJumper(&root);
    jumper->setObjectName(QStringLiteral("Jumper"));
    auto* circle = new TBoardHighlight(&root);
    circle->setProperty(property.constData(), value);
    TFormBinder binder(&root, {{QStringLiteral("Handler"), [](QObject*) {}}});
    QVERIFY_THROWS_EXCEPTION(EFormError, binder.Apply());
  }

  void referencesLinkElements() {
    QWidget root;
    auto* panel = new TRadioPanel(&root);
    panel->setObjectName(QStringLiteral("Panel"));
    auto* circle = new TBoardHighlight(&root);
    // A "ref:" property names the target by its objectName.
    circle->setProperty("ref:RadioPanel", QStringLiteral("Panel"));
    TFormBinder(&root, {}).Apply();
    QCOMPARE(circle->RadioPanel(), panel);
  }

  // Only the user raises a combo box's change: a pick or an edit, never a
  // selection made by the program. The check box's click comes from code
  // too, and the edit's change from every change of its text.
  void eventsComeFromTheirControls() {
    QWidget root;
    auto* box = new QComboBox(&root);
    box->setEditable(true);
    box->addItems({"a", "b"});
    box->setProperty("OnChange", QStringLiteral("Count"));
    auto* check = new QCheckBox(&root);
    check->setProperty("OnClick", QStringLiteral("Count"));
    auto* edit = new QLineEdit(&root);
    edit->setProperty("OnChange", QStringLiteral("Count"));
    auto* jumper = new TTwoJumper(&root);
    jumper->setProperty("OnClick", QStringLiteral("Missing"));
    QList<QObject*> senders;
    TFormBinder binder(&root, {{QStringLiteral("Count"), [&](QObject* s) { senders << s; }}});
    binder.Apply();
    // A handler name with no callback is listed as unbound instead of making Apply throw.
    QCOMPARE(binder.Unbound(), QStringList{QStringLiteral("Missing")});
    QCOMPARE(box->currentIndex(), -1);

    // Changes made by the program must raise no handler for the combo box or the jumper.
    box->setCurrentIndex(1);
    jumper->setClosed(true);
    QVERIFY(senders.isEmpty());
    emit box->activated(0);
    QTest::keyClick(box->lineEdit(), Qt::Key_X);
    check->setChecked(true);
    edit->setText(QStringLiteral("200"));
    // The combo box appears twice, once for the pick and once for the key typed into its edit.
    QCOMPARE(senders, QList<QObject*>({box, box, check, edit}));
  }

  // AutoSize defaults to on, so a label widens to fit its caption. A right-aligned label keeps its
  // right edge, and AutoSize false keeps the set width.
  void labelsSizeToTheirCaption() {
    QWidget root;
    auto* left = new QLabel(QStringLiteral("A long caption"), &root);
    left->setGeometry(10, 10, 5, 13);
    auto* right = new QLabel(QStringLiteral("A long caption"), &root);
    right->setAlignment(Qt::AlignRight | Qt::AlignTop);
    right->setGeometry(100, 30, 5, 13);
    auto* fixed = new QLabel(QStringLiteral("A long caption"), &root);
    fixed->setGeometry(10, 50, 5, 13);
    fixed->setProperty("AutoSize", false);
    TFormBinder(&root, {}).Apply();
    QCOMPARE(left->pos(), QPoint(10, 10));
    QVERIFY(left->width() >= left->fontMetrics().horizontalAdvance(left->text()));
    // The label was set at x 100 with width 5, so QRect::right() is 100 + 5 - 1 = 104. That edge
    // must stay where it is while the label grows to the left.
    QCOMPARE(right->geometry().right(), 104);
    QCOMPARE(right->width(), left->width());
    QCOMPARE(fixed->width(), 5);
  }
};

QTEST_MAIN(TestFormBinder)
#include "test_formbinder.moc"
