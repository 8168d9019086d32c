#include "popupform.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "SetupCtrls/radiopanel.h"
#include "platform/anchors.h"
#include "platform/fonts.h"

namespace {

constexpr int kButtonWidth = 58;
constexpr int kButtonHeight = 25;
constexpr int kMargin = 6;
// From the client area's bottom edge to the buttons' top edge.
constexpr int kButtonRise = TPopupForm::kStatusHeight + kButtonHeight;

const QString kPreviousText = QStringLiteral("Previous");
const QString kNextText = QStringLiteral("Next");
const QString kDoneText = QStringLiteral("Done");
// The status bar's single panel is drawn without a bevel.
const QString kFlatStatusStyle = QStringLiteral("QStatusBar::item { border: none; }");

}  // namespace

TPopupLayout PopupLayout(int cw, int ch, int memoHeight) {
  TPopupLayout l;
  const int buttonTop = ch - kButtonRise;
  l.Status = QRect(0, ch - TPopupForm::kStatusHeight, cw, TPopupForm::kStatusHeight);
  l.Previous = QRect(kMargin, buttonTop, kButtonWidth, kButtonHeight);
  l.Next = QRect((cw - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight);
  l.Done = QRect(cw - kButtonWidth - kMargin, buttonTop, kButtonWidth, kButtonHeight);
  l.Memo = QRect(kMargin, buttonTop - kMargin - memoHeight, cw - 2 * kMargin, memoHeight);
  return l;
}

QPoint PopupPlace(QPoint parentPos, int parentHeight, bool onBoardImage, QPoint designed, bool hasPanel,
                  QPoint panelPos) {
  QPoint shift(0, 0);
  if (onBoardImage) shift = designed - panelPos;
  if (!hasPanel) shift = QPoint(0, -(parentHeight + TPopupForm::kBareGap));
  return parentPos - shift;
}

int KeepOnScreen(int start, int length, int screenLength) {
  if (start < 0) return 0;
  if (start + length > screenLength) return screenLength - length;
  return start;
}

// A window does not take its parent's font: like every window of the
// classic toolkit it starts with the toolkit's default.
TPopupForm::TPopupForm(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setFont(DefaultFormFont());
}

// The owner is being taken apart when it frees the window: no event reaches
// it any more.
TPopupForm::~TPopupForm() {
  OnClose = nullptr;
  OnPreviousClick = OnNextClick = OnDoneClick = nullptr;
  OnWindowActivate = OnWindowDeactivate = nullptr;
}

QSize TPopupForm::OuterSize() const {
  return size() + FrameSize();
}

// Until the window has been shown the window system has not told its frame;
// the frame counts as none then, and the window is placed by its outer top
// left all the same.
QSize TPopupForm::FrameSize() const {
  if (!testAttribute(Qt::WA_WState_Created)) return QSize(0, 0);
  return frameGeometry().size() - size();
}

void TPopupForm::setOuterSize(QSize size) {
  resize(size - FrameSize());
}

QPushButton* TPopupForm::MakeButton(const char* name, const QString& text, const QRect& place,
                                    unsigned anchors) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setGeometry(place);
  SetAnchors(button, anchors);
  return button;
}

void TPopupForm::Build(TRadioPanel* panel, const QString& caption, int tag, std::optional<QPoint> designed) {
  panel_ = panel;
  int memoHeight = kBareMemoHeight;
  QPoint panelPos(0, 0);
  if (panel) {
    memoHeight = panel->MemoHeight();
    OnActivate = panel->OnActivate;
    OnDeactivate = panel->OnDeactivate;
    panelPos = panel->pos();
    panel->setParent(this);
    panel->move(0, 0);
    panel->setVisible(true);
    resize(panel->width(), panel->height() + kFrameRows + memoHeight);
    SetAnchors(panel, panel->FinalAnchors());
    panel->setInPopup(true);
  } else {
    setOuterSize(QSize(kBareWidth, kBareHeight));
  }

  setWindowTitle(caption);
  const QSize outer = OuterSize();
  setOuterSize(QSize(std::max(kMinOuterWidth, outer.width()), std::max(kMinOuterHeight, outer.height())));
  setMinimumSize(size());
  tag_ = tag;

  QWidget* parent = Owner() ? Owner()->parentWidget() : nullptr;
  if (parent)
    move(PopupPlace(parent->pos(), parent->height(), designed.has_value(), designed.value_or(QPoint()),
                    panel != nullptr, panelPos));
  designedPos_ = pos();

  const TPopupLayout layout = PopupLayout(width(), height(), memoHeight);
  PopupStatus = new QStatusBar(this);
  PopupStatus->setObjectName(QStringLiteral("PopupStatus"));
  PopupStatus->setStyleSheet(kFlatStatusStyle);
  PopupStatus->addWidget(new QLabel(PopupStatus), 1);
  PopupStatus->setGeometry(layout.Status);
  SetAnchors(PopupStatus, akLeft | akRight | akBottom);

  PreviousButton = MakeButton("PreviousButton", kPreviousText, layout.Previous, akLeft | akBottom);
  NextButton = MakeButton("NextButton", kNextText, layout.Next, akBottom);
  DoneButton = MakeButton("DoneButton", kDoneText, layout.Done, akRight | akBottom);
  connect(PreviousButton, &QPushButton::clicked, this, [this] {
    if (OnPreviousClick) OnPreviousClick(PreviousButton);
  });
  connect(NextButton, &QPushButton::clicked, this, [this] {
    if (OnNextClick) OnNextClick(NextButton);
  });
  connect(DoneButton, &QPushButton::clicked, this, [this] {
    if (OnDoneClick) OnDoneClick(DoneButton);
  });

  StatusMemo = new QPlainTextEdit(this);
  StatusMemo->setObjectName(QStringLiteral("StatusMemo"));
  StatusMemo->setReadOnly(true);
  StatusMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  if (panel) StatusMemo->setPlainText(panel->Lines().join(QLatin1Char('\n')));
  StatusMemo->setGeometry(layout.Memo);
  SetAnchors(StatusMemo, akAll);

  KeepWindowOnScreen();
}

void TPopupForm::KeepWindowOnScreen() {
  placedFrame_ = FrameSize();
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const QSize size = OuterSize();
  // Always from the designed place: kept once already, a window wider than
  // the screen would be pushed past its other edge.
  const QPoint kept(KeepOnScreen(designedPos_.x(), size.width(), screen.width()),
                    KeepOnScreen(designedPos_.y(), size.height(), screen.height()));
  if (kept != pos()) move(kept);
}

void TPopupForm::ShowActive() {
  // A window manager may offer to minimise even a tool window; showing it
  // again brings it back.
  if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TPopupForm::ShowFirst() {
  ShowActive();
  if (panel_)
    panel_->setFocus(Qt::OtherFocusReason);
  else
    DoneButton->setFocus(Qt::OtherFocusReason);
}

bool TPopupForm::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
      if (FrameSize() != placedFrame_ && !replacePending_) {
        // The frame became known while the window was shown: it is placed
        // again with it, once the showing has settled.
        replacePending_ = true;
        QMetaObject::invokeMethod(this, [this] {
          replacePending_ = false;
          if (FrameSize() != placedFrame_) KeepWindowOnScreen();
        }, Qt::QueuedConnection);
      }
      break;
    default:
      break;
  }
  const bool activate = event->type() == QEvent::WindowActivate;
  if (activate || event->type() == QEvent::WindowDeactivate) {
    const TNotifyEvent window = activate ? OnWindowActivate : OnWindowDeactivate;
    if (window) window(this);
    const TNotifyEvent handler = activate ? OnActivate : OnDeactivate;
    if (handler) handler(this);
  }
  return QWidget::event(event);
}

bool TPopupForm::HoldsPointer() const {
  if (frameGeometry().contains(QCursor::pos())) return true;
  // A list or menu that one of the controls has open holds the pointer
  // wherever it lies; it is shown as a window of its own, owned here, and
  // the window system reports a leave while it is being shown.
  for (const QWidget* w : findChildren<QWidget*>())
    if (w->windowType() == Qt::Popup && !w->isHidden()) return true;
  return false;
}

void TPopupForm::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  // Moving between the window's own controls, or into the list one of them
  // opened, is no leaving.
  if (HoldsPointer()) return;
  if (CloseOnLeave) close();
}

void TPopupForm::closeEvent(QCloseEvent* event) {
  if (OnClose) OnClose(this);
  event->accept();
}
