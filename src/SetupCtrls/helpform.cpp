/*
 * Builds the help window: a title label, a rich-text box holding the document, and a Start button.
 * Start hides the window and sends the first board image in the main window's client area a
 * message to open its first popup. The constructor places the controls at fixed coordinates, fits
 * the client area to them and finally scales it for the screen. setVisible centres the window on
 * the main window only the first time it is shown.
 */
#include "helpform.h"

#include <QLabel>

#include "SetupCtrls/boardimage.h"
#include "componentnames.h"
#include "formfit.h"
#include "helpdocument.h"
#include "platform/anchors.h"
#include "platform/button.h"
#include "platform/classname.h"
#include "platform/fonts.h"
#include "platform/richedit.h"
#include "platform/tcolor.h"
#include "platform/usermessage.h"
#include "platform/windowgeometry.h"

namespace {

const QString kCaption = QStringLiteral("Instructions for Settings utility");
const QString kLabelCaption = QStringLiteral("How to use this program");
constexpr int kLabelPoints = 12;
// The rich box's width also sets the client width before the client is fitted to the controls.
constexpr QRect kRichRect{0, 24, 305, 73};
// Light grey: red, green and blue each 221.
constexpr TColor kRichColor = 14540253;
constexpr int kStartTop = 105;
constexpr QSize kStartSize{173, 25};
// Space kept below the Start button.
constexpr int kBottomMargin = 8;

}  // namespace

THelpForm::THelpForm(QWidget* owner, const QString& document, QSize screen) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("HelpForm"));
  setWindowTitle(kCaption);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  resize(kNewWindowSize);

  HelpLabel = new QLabel(kLabelCaption, this);
  HelpLabel->setObjectName(QStringLiteral("HelpLabel"));
  HelpLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  HelpLabel->setFont(MakeFont(kVerdanaFace, PointsToHeight(kLabelPoints), true));
  HelpLabel->setGeometry(0, 0, width(), HelpLabel->fontMetrics().height());
  SetAnchors(HelpLabel, akLeft | akTop | akRight);

  HelpRich = new TRichEdit(this);
  HelpRich->setObjectName(QStringLiteral("HelpRich"));
  HelpRich->setGeometry(kRichRect);
  HelpRich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HelpRich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette pal = HelpRich->palette();
  pal.setColor(QPalette::Base, ToQColor(kRichColor));
  HelpRich->setPalette(pal);
  HelpRich->LoadFromString(document);

  StartButton = new TButton(this);
  StartButton->setObjectName(QStringLiteral("StartButton"));
  StartButton->setGeometry(QRect(QPoint(0, kStartTop), kStartSize));
  StartButton->setDefault(true);
  StartButton->setCancel(true);
  StartButton->setCaption(kStartCaption);
  StartButton->OnClick = TNotifyEvent::Bind(this, &THelpForm::StartButtonClick);
  // The Start button comes before the rich box in the Tab order and holds the focus when the
  // window opens.
  setTabOrder(StartButton, HelpRich);
  StartButton->setFocus();

  // The rich box and the button get their anchors only after these three resizes, so they keep
  // their set places while the client is fitted. The label, anchored earlier, follows the width.
  // The final scaling then moves and stretches the controls by their anchors, and the button has
  // already been centred.
  ResizeClient(this, QSize(kRichRect.width(), height()));
  FitClientToControls(this);
  ResizeClient(this, QSize(width(), height() + kBottomMargin));
  SetAnchors(HelpRich, akAll);
  StartButton->move((width() - StartButton->width()) / 2, StartButton->y());
  SetAnchors(StartButton, akBottom);
  ResizeClient(this, ScaledClientSize(size(), screen));
}

void THelpForm::setVisible(bool visible) {
  // The first showing centres the window on the main window; later ones
  // reopen it where it was.
  if (visible && !placed_ && parentWidget()) {
    // Set before the move, so every later showing leaves the window wherever it was last.
    placed_ = true;
    const QWidget* main = parentWidget()->window();
    QSize outer = frameGeometry().size();
    // Before its first showing a window's frame is not known yet; it gets
    // the one the main window has.
    if (outer == size()) outer += main->frameGeometry().size() - main->size();
    move(CentredTopLeft(main->frameGeometry(), outer));
  }
  QWidget::setVisible(visible);
}

void THelpForm::StartButtonClick(QObject*) {
  hide();
  QWidget* main = parentWidget();
  if (!main) return;
  // Only the first child of the main window's client area that is a board image, or is derived
  // from one, gets the message. With none, the window just closes.
  for (QObject* child : ClientArea(main)->children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control && IsClassNameOrDerived(control, kBoardImageClass)) {
      SendMessage(control, WM_OPENFIRSTPOPUP, 0, 0);
      return;
    }
  }
}
