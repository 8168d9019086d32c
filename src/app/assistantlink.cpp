#include "assistantlink.h"

#include <QActionEvent>
#include <QComboBox>
#include <QMenu>
#include <QScreen>
#include <QStyle>

#include "SetupCtrls/addresstext.h"
#include "SetupCtrls/highlightmenus.h"
#include "SetupCtrls/setupsupporter.h"
#include "assistant/assistantplace.h"
#include "assistant/assistantwindow.h"
#include "mainform.h"
#include "platform/menu.h"

const QString TAssistantLink::kMenuCaption = QStringLiteral("Calibration &Assistant");

TAssistantLink::TAssistantLink(TMainForm* form) : QObject(form), form_(form) {
  setObjectName(QStringLiteral("AssistantLink"));
  clock_.start();
  separator_ = new QAction(this);
  separator_->setSeparator(true);
  entry_ = new QAction(kMenuCaption, this);
  entry_->setObjectName(QStringLiteral("CalibrationAssistant1"));
  connect(entry_, &QAction::triggered, this, &TAssistantLink::Open);

  // The highlights build the Calibration menu at their first paint.
  form->MainMenu1->installEventFilter(this);
  for (int i = 0; i < form->MainMenu1->Count(); ++i) HookMenu(form->MainMenu1->Items(i)->Submenu());

  form->OnCalibPanelEnter = [this](QObject*, std::uint8_t panel) { PanelEntered(panel); };
  // A range chosen while the loop stands still reaches the step at once.
  connect(form->ADBox, &QComboBox::currentIndexChanged, this, [this] {
    if (window_ && panel_ && form_->ADBox->currentIndex() >= 0) window_->FollowPanel(*panel_, Range());
  });
  form->OnCalibSweep = [this](QObject*, const TMainForm::TSweepCodes& codes, card::TInputRange range,
                              std::uint8_t) {
    if (window_ && window_->isVisible() && panel_) window_->AddSweep(codes, range, clock_.elapsed());
  };
}

bool TAssistantLink::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ActionAdded && !moving_) {
    QAction* added = static_cast<QActionEvent*>(event)->action();
    if (watched == form_->MainMenu1) {
      if (auto* item = qobject_cast<TMenuItem*>(added)) HookMenu(item->Submenu());
    } else if (watched == menu_ && added != entry_ && added != separator_) {
      KeepLast();
    }
  }
  return QObject::eventFilter(watched, event);
}

void TAssistantLink::HookMenu(QMenu* menu) {
  if (!menu || menu_ || menu->title() != KindCaption(htCalibration)) return;
  menu_ = menu;
  menu->installEventFilter(this);
  KeepLast();
}

// After every entry of the calibration panels: a plain action, not a menu
// item of a highlight, so Previous and Next never step onto it.
void TAssistantLink::KeepLast() {
  moving_ = true;
  menu_->removeAction(separator_);
  menu_->removeAction(entry_);
  menu_->addAction(separator_);
  menu_->addAction(entry_);
  moving_ = false;
}

card::TInputRange TAssistantLink::Range() const {
  return card::OfferedRange(form_->ADBox->currentIndex());
}

QWidget* TAssistantLink::PanelWidget(std::uint8_t panel) const {
  switch (panel) {
    case TMainForm::cpOffset: return form_->OffsetPanel;
    case TMainForm::cpGain: return form_->GainPanel;
    case TMainForm::cpCheck: return form_->CheckPanel;
    default: return nullptr;
  }
}

void TAssistantLink::PanelEntered(std::uint8_t panel) {
  panel_ = panel;
  if (!window_) return;
  window_->setBaseAddress(AddressText(form_->CurrentBaseAddress));
  window_->FollowPanel(panel, Range());
  if (window_->isVisible()) PlaceBeside(panel, false);
}

void TAssistantLink::Open() {
  if (!window_) {
    window_ = new TAssistantWindow(form_);
    window_->setCardName(form_->SetSup->CardNameA());
    if (panel_) {
      window_->setBaseAddress(AddressText(form_->CurrentBaseAddress));
      window_->FollowPanel(*panel_, Range());
    }
    window_->adjustSize();
  }
  // Placed before it shows, so that the window manager frames it there.
  if (!window_->isVisible()) PlaceBeside(panel_.value_or(apNone), true);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

// Beside the popup of the panel (or the main window while no popup holds
// it): at the first showing, and whenever the window stands over it.
void TAssistantLink::PlaceBeside(std::uint8_t panel, bool always) {
  QWidget* panelWidget = PanelWidget(panel);
  const QWidget* beside = panelWidget ? panelWidget->window() : form_;
  if (!beside->isVisible()) beside = form_;
  const QRect besideFrame = beside->frameGeometry();
  if (!always && !window_->frameGeometry().intersects(besideFrame)) return;
  QScreen* screen = beside->screen();
  const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), window_->size());
  // The window manager's frame is known once it has framed the window;
  // until then the style's title bar and borders stand for it.
  QSize frame = window_->frameGeometry().size();
  if (frame == window_->size()) {
    const int border = window_->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    frame += QSize(2 * border, window_->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
  }
  window_->move(AssistantPlace(available, besideFrame, frame));
}
