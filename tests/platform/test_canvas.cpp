/*
 * Tests of TCanvas drawing into a QImage. Each test paints a small white RGB32 image and reads
 * pixels back through Pixel. The checks cover: rectangles, ellipses and lines stopping short of
 * their far edge or end point; pen and brush roles; the blue-green-red byte order in memory;
 * clipping at the image border; and system colours resolved through the application palette.
 */
#include <QtTest>

#include "platform/canvas.h"

// Drawing on a small white image and reading back pixels.
class TestCanvas : public QObject {
  Q_OBJECT

  static QImage White(int w = 12, int h = 10) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
  }
  // Counts the pixels equal to color, read through the canvas so the comparison is in TColor
  // terms.
  static int CountOf(const TCanvas& c, const QImage& image, TColor color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += c.Pixel(x, y) == color;
    return n;
  }

 private slots:
  void fillRectCoversUpToButNotIncludingTheFarCorner() {
    QImage image = White();
    TCanvas c(image);
    c.BrushColor = clRed;
    c.FillRect({2, 3, 5, 7});
    // {2, 3, 5, 7} covers x 2..4 and y 3..6, which is 3 columns by 4 rows, 12 pixels; (5, 6) and
    // (4, 7) lie just past the far corner.
    QCOMPARE(CountOf(c, image, clRed), 3 * 4);
    QCOMPARE(c.Pixel(2, 3), clRed);
    QCOMPARE(c.Pixel(4, 6), clRed);
    QCOMPARE(c.Pixel(5, 6), clWhite);
    QCOMPARE(c.Pixel(4, 7), clWhite);
  }

  void pixelsAreStoredBlueGreenRed() {
    QImage image = White();
    TCanvas c(image);
    c.setPixel(1, 1, MakeColor(0x11, 0x22, 0x33));
    // Row 1, second pixel: at 4 bytes per RGB32 pixel it begins at byte offset 4.
    const uchar* px = image.constScanLine(1) + 4;
    // The lowest byte holds the last component given to MakeColor, 0x33, and the third byte holds
    // the first, 0x11.
    QCOMPARE(int(px[0]), 0x33);
    QCOMPARE(int(px[1]), 0x22);
    QCOMPARE(int(px[2]), 0x11);
    QCOMPARE(c.Pixel(1, 1), MakeColor(0x11, 0x22, 0x33));
  }

  void rectangleOutlinesWithPenAndFillsWithBrush() {
    QImage image = White();
    TCanvas c(image);
    c.PenColor = clBlack;
    c.BrushColor = clYellow;
    c.Rectangle(1, 1, 6, 5);  // covers 1..5 x 1..4
    // The outline of 1..5 x 1..4 is two rows of 5 plus the two inner rows' end pixels, 10 + 4 =
    // 14; the inside is 3 x 2 = 6.
    QCOMPARE(CountOf(c, image, clBlack), 5 * 2 + 2 * 2);
    QCOMPARE(CountOf(c, image, clYellow), 3 * 2);
    QCOMPARE(c.Pixel(5, 4), clBlack);
    QCOMPARE(c.Pixel(6, 4), clWhite);

    // With a clear brush only the outline is drawn, in the new pen colour, over the old one.
    c.BrushStyle = TBrushStyle::Clear;
    c.PenColor = clBlue;
    c.Rectangle(1, 1, 6, 5);
    QCOMPARE(CountOf(c, image, clYellow), 3 * 2);  // inside untouched
  }

  void frameRectUsesBrushColour() {
    QImage image = White();
    TCanvas c(image);
    c.BrushColor = clGreen;
    c.FrameRect({0, 0, 4, 3});
    // The 4 x 3 frame has 12 pixels, less the 2 inner pixels (1, 1) and (2, 1), giving 10.
    QCOMPARE(CountOf(c, image, clGreen), 4 * 3 - 2);
    QCOMPARE(c.Pixel(1, 1), clWhite);
  }

  void ellipseStaysInsideItsRectangle() {
    QImage image = White(20, 20);
    TCanvas c(image);
    c.PenColor = clBlack;
    c.BrushColor = clRed;
    // The far edges are left out, so the ink spans x 2..11 and y 4..13; the centre (7, 9) takes
    // the brush colour.
    c.Ellipse(2, 4, 12, 14);
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x)
        if (c.Pixel(x, y) != clWhite) {
          minX = std::min(minX, x), maxX = std::max(maxX, x);
          minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    QCOMPARE(minX, 2);
    QCOMPARE(maxX, 11);
    QCOMPARE(minY, 4);
    QCOMPARE(maxY, 13);
    QCOMPARE(c.Pixel(7, 9), clRed);
  }

  void lineLeavesOutItsEndPoint() {
    QImage image = White();
    TCanvas c(image);
    c.PenColor = clBlack;
    c.MoveTo(1, 2);
    c.LineTo(6, 2);
    // (1, 2) to (6, 2) paints x 1..5, five pixels; the end point becomes the next start, so the
    // following LineTo paints (6, 2) and leaves out (6, 6).
    QCOMPARE(CountOf(c, image, clBlack), 5);
    QCOMPARE(c.Pixel(6, 2), clWhite);
    c.LineTo(6, 6);
    QCOMPARE(c.Pixel(6, 2), clBlack);
    QCOMPARE(c.Pixel(6, 6), clWhite);
  }

  void copyRectMovesABlock() {
    QImage source = White(4, 4);
    TCanvas s(source);
    s.BrushColor = clRed;
    s.FillRect({1, 1, 3, 3});
    QImage image = White();
    TCanvas c(image);
    // Source cells 0..2 x 0..2 land at 5..7 x 5..7; source red sits at 1..2, so destination 6..7 x
    // 6..7 turns red, 4 pixels.
    c.CopyRect({5, 5, 8, 8}, source, {0, 0, 3, 3});
    QCOMPARE(c.Pixel(5, 5), clWhite);
    QCOMPARE(c.Pixel(6, 6), clRed);
    QCOMPARE(c.Pixel(7, 7), clRed);
    QCOMPARE(CountOf(c, image, clRed), 4);
  }

  void drawingOutsideTheImageIsIgnored() {
    QImage image = White(4, 4);
    TCanvas c(image);
    c.BrushColor = clRed;
    // Each call reaches outside the 4 x 4 image. The part outside is dropped and the part inside
    // is drawn, so the fill leaves red on 0..1 x 0..1.
    c.FillRect({-5, -5, 2, 2});
    c.setPixel(-1, 0, clBlue);
    c.setPixel(4, 4, clBlue);
    c.CopyRect({2, 2, 10, 10}, image, {-3, -3, 5, 5});
    c.MoveTo(-10, 1);
    c.LineTo(10, 1);
    QCOMPARE(c.Pixel(1, 0), clRed);
    // The line across row 1 is clipped to the image but still drawn inside it.
    QCOMPARE(c.Pixel(3, 1), clBlack);
    // Reading outside the image answers clBlack.
    QCOMPARE(c.Pixel(100, 100), clBlack);
  }

  void systemColoursResolveThroughThePalette() {
    QImage image = White();
    TCanvas c(image);
    c.BrushColor = clBtnFace;
    c.FillRect({0, 0, 1, 1});
    // clBtnFace is a system colour: filling with it stores the palette's Button colour as plain
    // RGB.
    QCOMPARE(c.Pixel(0, 0), ColorToRGB(clBtnFace));
    QCOMPARE(ColorToRGB(clBtnFace), FromQColor(QApplication::palette().color(QPalette::Button)));
  }
};

QTEST_MAIN(TestCanvas)
#include "test_canvas.moc"
