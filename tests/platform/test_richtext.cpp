// The rich-text reader: what it makes of the subset the program's documents
// use, and what it shows of malformed input.
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "platform/richedit.h"
#include "platform/richtextreader.h"
#include "supporter/testmain.h"

namespace {

// kTables opens a document with two fonts, the default font \deff0 (Verdana), and a colour table
// of three entries whose third is empty. It leaves the outer group open, so each caller appends
// its body and the closing brace.
const QString kTables = QStringLiteral(
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Verdana;}{\\f1\\fmodern Courier New;}}"
    "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;;}");

// The format of the character at `pos` in the document's plain text.
QTextCharFormat FormatAt(QTextDocument& doc, int pos) {
  QTextCursor c(&doc);
  c.setPosition(pos);
  // A cursor's charFormat is the format of the character before it, so stepping one character past
  // `pos` gives the format of the character at `pos`.
  c.movePosition(QTextCursor::NextCharacter);
  return c.charFormat();
}

// Returns the plain text, and leaves `doc` filled so a case can also check formats through
// FormatAt.
QString Read(QTextDocument& doc, const QString& rtf) {
  ReadRichText(&doc, rtf);
  return doc.toPlainText();
}

}  // namespace

class TestRichText : public QObject {
  Q_OBJECT
 private slots:
  void text_data();
  void text();
  void formats();
  void tablesAndDefaults();
  void malformed_data();
  void malformed();
  void readInOneEdit();
  void richEditIsReadOnly();
};

void TestRichText::text_data() {
  QTest::addColumn<QString>("rtf");
  QTest::addColumn<QString>("plain");
  QTest::newRow("paragraphs") << "{\\rtf1 one\\par two\\par\\par three}" << QString("one\ntwo\n\nthree");
  // The first space only ends \b. The second is text, so the result begins with a space.
  QTest::newRow("control word ends at one space") << "{\\rtf1 \\b  two spaces}" << QString(" two spaces");
  // \emdash is likewise ended by one space, and the other space stays, giving "a — b".
  QTest::newRow("em-dash") << "{\\rtf1 a \\emdash  b}" << QString("a \u2014 b");
  QTest::newRow("typographic symbols")
      << "{\\rtf1 \\endash\\bullet\\lquote x\\rquote\\ldblquote y\\rdblquote}"
      << QString("\u2013\u2022\u2018x\u2019\u201Cy\u201D");
  // Each \' takes two hex digits and reads them in code page 1252: e9, 80, 93 and 94 give é, the
  // euro sign and the curly quotes.
  QTest::newRow("hex escapes in code page 1252")
      << "{\\rtf1 caf\\'e9 \\'80 \\'93q\\'94}" << QString("caf\u00E9 \u20AC \u201Cq\u201D");
  QTest::newRow("escaped braces and backslash") << "{\\rtf1 \\{x\\}\\\\}" << QString("{x}\\");
  // CR and LF in the source are dropped, so "a\r\nb\nc" reads "abc".
  QTest::newRow("source line breaks are not text") << "{\\rtf1 a\r\nb\nc}" << QString("abc");
  QTest::newRow("unicode with fallback") << "{\\rtf1\\uc1 \\u8364?x}" << QString("\u20ACx");
  // toPlainText shows a line break within a paragraph as a line feed.
  QTest::newRow("tab and line") << "{\\rtf1 a\\tab b\\line c}" << QString("a\tb\nc");
  // Each of these groups is skipped whole, nested {\title T} included, and only the body text
  // remains.
  QTest::newRow("skipped destinations")
      << "{\\rtf1{\\info{\\title T}}{\\*\\generator G;}{\\stylesheet S;}body}" << QString("body");
  // Reading stops at the brace that closes the outer group, so "out" is dropped.
  QTest::newRow("text after the document ends") << "{\\rtf1 in}out" << QString("in");
  // Input without the rich-text header is kept verbatim, braces and backslashes included.
  QTest::newRow("not rich text") << "plain {\\b text}" << QString("plain {\\b text}");
}

void TestRichText::text() {
  QFETCH(QString, rtf);
  QFETCH(QString, plain);
  QTextDocument doc;
  QCOMPARE(Read(doc, rtf), plain);
}

void TestRichText::formats() {
  QTextDocument doc;
  const QString plain =
      Read(doc, kTables + "\\f0\\fs32\\cf0{\\b Title}\\par\\fs24 Body {\\cf1\\b yellow} {\\f1 mono} \\i it}");
  QCOMPARE(plain, QString("Title\nBody yellow mono it"));

  const QTextCharFormat title = FormatAt(doc, 0);
  QCOMPARE(title.fontWeight(), int(QFont::Bold));
  QCOMPARE(title.fontPointSize(), 16.0);
  QCOMPARE(title.fontFamilies().toStringList(), QStringList{"Verdana"});
  QCOMPARE(title.foreground().color(), QColor(64, 64, 64));

  // "Body" follows the close of the {\b ...} group, so bold is gone. \cf0 was set outside any
  // group and still applies.
  const QTextCharFormat body = FormatAt(doc, int(plain.indexOf("Body")));
  QCOMPARE(body.fontWeight(), int(QFont::Normal));
  QCOMPARE(body.fontPointSize(), 12.0);
  QCOMPARE(body.foreground().color(), QColor(64, 64, 64));

  // \cf1 picks the colour table's second entry.
  const QTextCharFormat yellow = FormatAt(doc, int(plain.indexOf("yellow")));
  QCOMPARE(yellow.fontWeight(), int(QFont::Bold));
  QCOMPARE(yellow.foreground().color(), QColor(255, 255, 64));
  // The group's end restores the format outside it.
  QCOMPARE(FormatAt(doc, int(plain.indexOf("yellow")) + 6).fontWeight(), int(QFont::Normal));

  QCOMPARE(FormatAt(doc, int(plain.indexOf("mono"))).fontFamilies().toStringList(),
           QStringList{"Courier New"});
  // \i set at the outer level stays on to the end, so it covers "it" but not "mono" before it.
  QVERIFY(FormatAt(doc, int(plain.lastIndexOf("it"))).fontItalic());
  QVERIFY(!FormatAt(doc, int(plain.indexOf("mono"))).fontItalic());
}

void TestRichText::tablesAndDefaults() {
  QTextDocument doc;
  // \cf2 names the table's empty entry, \cf9 no entry: both the default
  // colour. Without \fs the size is 12 points, without \f the \deff font.
  const QString plain = Read(doc, kTables + "{\\cf2 auto}{\\cf9 none}{\\b0 plain}}");
  QCOMPARE(plain, QString("autononeplain"));
  // Positions 0, 4 and 8 are the first characters of "auto", "none" and "plain". The position goes
  // into the failure message.
  for (int pos : {0, 4, 8}) {
    const QTextCharFormat f = FormatAt(doc, pos);
    QVERIFY2(!f.hasProperty(QTextFormat::ForegroundBrush), qPrintable(QString::number(pos)));
    QCOMPARE(f.fontPointSize(), 12.0);
    QCOMPARE(f.fontFamilies().toStringList(), QStringList{"Verdana"});
  }
}

void TestRichText::malformed_data() {
  QTest::addColumn<QString>("rtf");
  QTest::addColumn<QString>("plain");
  // Groups still open when the input ends are closed, and their text is kept.
  QTest::newRow("unclosed groups") << "{\\rtf1 {\\b bold {\\i deeper" << QString("bold deeper");
  // The brace that closes the outer group ends the document, and " b}" after it is ignored.
  QTest::newRow("stray closing brace ends the document") << "{\\rtf1 a}} b}" << QString("a");
  // Unknown control words are dropped with their numeric parameters (12, -3) and their delimiting
  // space.
  QTest::newRow("unknown control words") << "{\\rtf1 \\frobnicate12 a\\zz-3 b\\q}" << QString("ab");
  // A {\* ...} destination the reader does not know is skipped with every group nested in it.
  QTest::newRow("unknown ignorable destination")
      << "{\\rtf1 {\\*\\frob hidden {\\b x}}shown}" << QString("shown");
  QTest::newRow("truncated hex escape") << "{\\rtf1 ab\\'4" << QString("ab");
  QTest::newRow("escape without digits") << "{\\rtf1 ab\\'}" << QString("ab");
  // "zz" is no hex pair, so the escape yields nothing and "zz" stays as text.
  QTest::newRow("malformed hex escape") << "{\\rtf1 a\\'zzb}" << QString("azzb");
  QTest::newRow("lone backslash at the end") << "{\\rtf1 ab\\" << QString("ab");
  // Out-of-range parameters yield no text of their own and do not stop the reading of the text
  // around them.
  QTest::newRow("huge parameters") << "{\\rtf1\\fs99999999999999999999 a\\cf-99999999999 b\\u-99999999999 ?c}"
                                   << QString("abc");
  // The 200-letter control word and its space are consumed, leaving only "y".
  QTest::newRow("over-long control word") << "{\\rtf1 \\" + QString(200, 'x') + " y}" << QString("y");
  // A font table cut off mid-name puts none of its text into the body.
  QTest::newRow("unterminated tables") << "{\\rtf1{\\fonttbl{\\f0 Verd" << QString("");
  // 5000 nested groups are read through to the end, keeping "x" inside them and "y" after them.
  QTest::newRow("deep nesting") << "{\\rtf1 " + QString(5000, '{') + "x" + QString(5000, '}') + "y}"
                                << QString("xy");
  QTest::newRow("only a header") << "{\\rtf" << QString("");
}

void TestRichText::malformed() {
  QFETCH(QString, rtf);
  QFETCH(QString, plain);
  QTextDocument doc;
  QCOMPARE(Read(doc, rtf), plain);
}

void TestRichText::readInOneEdit() {
  // Many format runs in one paragraph go into the document as one edit:
  // read run by run, each would lay the paragraph out anew, and the time
  // would grow with the square of the runs.
  QString rtf = "{\\rtf1 ";
  // Each repeat is a bold "a" then a plain "b", so 2000 repeats give 4000 characters and 4000
  // format runs.
  for (int i = 0; i < 2000; ++i) rtf += "\\b a\\b0 b";
  rtf += "}";
  QTextDocument doc;
  doc.documentLayout();  // laid out, as in a shown text box
  int changes = 0;
  connect(&doc, &QTextDocument::contentsChanged, this, [&changes] { ++changes; });
  ReadRichText(&doc, rtf);
  QCOMPARE(doc.toPlainText(), QString("ab").repeated(2000));
  // Position 0 is the first bold "a" and 3999 the last plain "b".
  QVERIFY(FormatAt(doc, 0).font().bold());
  QVERIFY(!FormatAt(doc, 3999).font().bold());
  QCOMPARE(changes, 2);  // emptied, then filled in one edit
}

void TestRichText::richEditIsReadOnly() {
  TRichEdit edit;
  edit.LoadFromString("{\\rtf1 {\\b first}\\par second}");
  QVERIFY(edit.isReadOnly());
  QCOMPARE(edit.toPlainText(), QString("first\nsecond"));
  // Loading again replaces the content.
  edit.LoadFromString("{\\rtf1 other}");
  QCOMPARE(edit.toPlainText(), QString("other"));
  // After a reload the cursor stands at the start of the new content.
  QCOMPARE(edit.textCursor().position(), 0);
}

PX_TEST_MAIN(TestRichText)
#include "test_richtext.moc"
