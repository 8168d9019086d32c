#pragma once
// The practice card's window: the bench around a PX-407 for rehearsing its
// setup and calibration without a card. It holds a calibrator whose one
// output is wired to all eight inputs, the card's own range jumpers and
// address switch, its three trimming pots RP1 to RP3, the card's place in
// its slot, and for a teacher the card's present offset and gain errors.
// Everything it shows and sets lives in the card's model; the program reads
// that card through its ports like any other.
#include <QPointer>
#include <QWidget>
#include <array>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QToolButton;
class QWindow;
class TPracticeCard;
class TSwitchBank;
class TThreeJumper;
class TTrimPot;

class TPracticeWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TPracticeWindow(TPracticeCard& card, QWidget* parent = nullptr);
  ~TPracticeWindow() override;

  // Puts the window in a corner of the screen that leaves `board` uncovered,
  // and again whenever the board or its window moves or changes size.
  void KeepClearOf(QWidget* board);

  static const QString kTitle;

  QDoubleSpinBox* CalibratorBox = nullptr;
  // The calibrator's step: 0.1 mV, 1 mV, 10 mV, 1 V.
  std::array<QToolButton*, 4> StepButtons{};
  QCheckBox* CalibratorCheck = nullptr;
  QCheckBox* InSlotCheck = nullptr;
  TThreeJumper* PolarityJumper = nullptr;
  TThreeJumper* SpanJumper = nullptr;
  TSwitchBank* AddressSwitch = nullptr;
  QLabel* AddressLabel = nullptr;
  std::array<TTrimPot*, 3> Pots{};
  QCheckBox* TeacherCheck = nullptr;
  QLabel* ErrorsLabel = nullptr;

  // The text the teacher's line shows for the card as it is.
  static QString ErrorsText(const TPracticeCard& card);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* BuildCalibrator();
  QWidget* BuildCard();
  QWidget* BuildTeacher();
  void Refresh();
  // An arrow key on a range jumper moves the focus to the other one; whether
  // the key was taken.
  bool JumperArrow(int key);
  void Place();
  void KeepOnScreen();
  // The window's outer size, its frame included.
  QSize FrameSize() const;

  TPracticeCard& card_;
  QPointer<QWidget> board_;
  QWidget* blockingBox_ = nullptr;
  QWindow* ownTransientParent_ = nullptr;
};
