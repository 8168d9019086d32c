/*
 * Gives the highlight circles their behaviour. Each pointer handler forwards to MouseEnter,
 * MouseLeave or Click. These pass the notification once to every sibling of the linked group, with
 * p set to 1 so that no member passes it on again. Looks are rendered once, at the first paint or
 * when a later sibling's Beneath needs them, and that first paint also registers the group's menu
 * entry. The first member to show a popup owns it and binds the popup's buttons and window events
 * to itself; the other members defer to it.
 */
#include "boardhighlight.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include "SetupCtrls/boardimage.h"
#include "SetupCtrls/componentnames.h"
#include "SetupCtrls/highlightaccessibility.h"
#include "SetupCtrls/highlightmenus.h"
#include "platform/classname.h"

namespace {

// The loops over the parent's children treat a null result from these casts as a sibling to skip.
TBoardHighlight* AsHighlight(QObject* o) {
  return AsClass<TBoardHighlight>(o, kBoardHighlightClass);
}

TBoardImage* AsBoardImage(QObject* o) {
  return AsClass<TBoardImage>(o, kBoardImageClass);
}

}  // namespace

TBoardHighlight::TBoardHighlight(QWidget* parent) : QWidget(parent) {
  InstallHighlightAccessibility();
  resize(kDefaultSize, kDefaultSize);
  // Every paint covers the whole control with one of the looks.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The default highlight type is htOptions, so this differing value passes setHighlightType's
  // equality check and the kind's look is really loaded.
  setHighlightType(htSettings);
}

TBoardHighlight::~TBoardHighlight() {
  // The group's menu entry calls the highlight that made it: it passes to a
  // member that stays, or calls no one.
  const TNotifyEvent mine = TNotifyEvent::Bind(this, &TBoardHighlight::MenuEntryClick);
  // The entry is changed only while its handler is this highlight's. It passes to the first other
  // group member in child order; off a board image, the handler stays cleared.
  if (TMenuItem* entry = FindMenuEntry(boardMenu_, highlightType_, title_); entry && entry->OnClick == mine) {
    entry->OnClick = nullptr;
    if (OnBoardImage())
      for (TBoardHighlight* member : LinkedGroup())
        if (member != this) {
          entry->OnClick = TNotifyEvent::Bind(member, &TBoardHighlight::MenuEntryClick);
          break;
        }
  }
  // The popup goes first, while this highlight is still whole.
  delete popup_;
  popup_ = nullptr;
}

void TBoardHighlight::setTitle(const QString& v) {
  if (title_ == v) return;
  title_ = v;
  // The popup caption and the menu name are both derived from the title, here and nowhere else.
  popupCaption_ = PopupCaptionOf(v);
  menuName_ = IdentifierForm(v);
}

void TBoardHighlight::setHighlightType(THighlightType v) {
  if (highlightType_ == v) return;
  highlightType_ = v;
  look_ = KindLook(v);
  update();
}

void TBoardHighlight::setRadioPanel(TRadioPanel* v) {
  if (radioPanel_ == v) return;
  // A sibling of another group that holds the same panel makes the call return without assigning.
  // A null panel, or a highlight with no parent, is always accepted.
  if (v && parentWidget()) {
    for (QObject* child : parentWidget()->children()) {
      const TBoardHighlight* other = AsHighlight(child);
      if (!other || other == this || other->RadioPanel() != v) continue;
      if (!InGroupOf(other)) return;
    }
  }
  radioPanel_ = v;
}

void TBoardHighlight::setCreatePopup(bool v) {
  createPopup_ = v;
}

const QImage& TBoardHighlight::CurrentImage() const {
  // Lit with its popup active gives the hot image; either one alone gives the lit image; neither
  // gives the normal image.
  if (popupActive_ && lit_) return hotImage_;
  if (popupActive_ || lit_) return litImage_;
  return normalImage_;
}

bool TBoardHighlight::OnBoardImage() const {
  return AsBoardImage(parentWidget()) != nullptr;
}

bool TBoardHighlight::InGroupOf(const TBoardHighlight* h) const {
  return h->title_ == title_ && h->highlightType_ == highlightType_;
}

QList<TBoardHighlight*> TBoardHighlight::LinkedGroup() const {
  QList<TBoardHighlight*> group;
  if (!parentWidget()) {
    // Without a parent, the group is this highlight alone.
    group.append(const_cast<TBoardHighlight*>(this));
    return group;
  }
  for (QObject* child : parentWidget()->children())
    if (TBoardHighlight* h = AsHighlight(child); h && InGroupOf(h)) group.append(h);
  return group;
}

QImage TBoardHighlight::Beneath() const {
  // Black shows wherever neither the parent nor an earlier sibling paints.
  QImage image(size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QWidget* parent = parentWidget();
  if (!parent) return image;
  const QRect area = geometry();
  {
    QPainter painter(&image);
    // Shifts parent coordinates onto the image: for a highlight at (40,30), the parent's point
    // (40,30) lands on pixel (0,0).
    painter.translate(-area.topLeft());
    if (const TBoardImage* board = AsBoardImage(parent))
      board->DrawContent(painter, area);
    else
      parent->render(&painter, area.topLeft(), QRegion(area), QWidget::DrawWindowBackground);
  }
  // Earlier highlights lie beneath this one, each in its present look.
  for (QObject* child : parent->children()) {
    // Child order is stacking order, so only the siblings before this one lie beneath it.
    if (child == this) break;
    TBoardHighlight* below = AsHighlight(child);
    if (!below || below->isHidden() || !below->geometry().intersects(area)) continue;
    // A sibling that has never painted has no images yet; this renders them from what lies beneath
    // that sibling.
    below->EnsurePainted();
    QPainter painter(&image);
    painter.drawImage(below->pos() - area.topLeft(), below->CurrentImage());
  }
  return image;
}

void TBoardHighlight::Render() {
  THighlightLooks looks = BlendLooks(Beneath(), look_);
  normalImage_ = std::move(looks.Normal);
  litImage_ = std::move(looks.Lit);
  hotImage_ = std::move(looks.Hot);
}

void TBoardHighlight::EnsurePainted() {
  if (paintedOnce_) return;
  // The flag is set before rendering, so the looks are built once. Later changes beneath the
  // circle do not re-render them.
  paintedOnce_ = true;
  Render();
  const TBoardImage* board = AsBoardImage(parentWidget());
  // The menu is taken at the first paint, and entries are built only when the board image has one.
  boardMenu_ = board ? board->Menu() : nullptr;
  if (boardMenu_) BuildMenuEntries();
}

void TBoardHighlight::paintEvent(QPaintEvent*) {
  EnsurePainted();
  QPainter painter(this);
  painter.drawImage(0, 0, CurrentImage());
}

void TBoardHighlight::enterEvent(QEnterEvent*) {
  MouseEnter(0);
}

void TBoardHighlight::leaveEvent(QEvent*) {
  MouseLeave(0);
}

void TBoardHighlight::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
}

void TBoardHighlight::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // A click needs a left press and a left release both on this circle; releasing elsewhere cancels
  // it.
  const bool click = pressed_ && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) Click();
}

void TBoardHighlight::MouseEnter(int p) {
  // An already lit member stops here, which also ends a group pass that reaches it again. Leaving
  // never clears lit_; only Unlight does.
  if (lit_) return;
  lit_ = true;
  update();
  HighlightLitChanged(this);
  if (createPopup_) ShowPopup();
  // A notification passed on by a group member goes no further.
  if (p == 1) return;
  if (OnBoardImage())
    for (TBoardHighlight* member : LinkedGroup()) member->MouseEnter(1);
}

void TBoardHighlight::MouseLeave(int p) {
  if (!lit_) return;
  // An unpinned popup closes on leave; a pinned one stays open.
  if (popup_ && !pinned_) {
    // The window system also reports a leave when a combo box of the popup
    // opens its list under the pointer; the pointer has gone into the popup
    // as much as when it moved there.
    if (popup_->HoldsPointer()) {
      // Instead of closing, the popup is marked CloseOnLeave and pinned.
      popup_->CloseOnLeave = true;
      Pin();
    } else {
      popup_->close();
    }
  }
  if (p == 1) return;
  if (OnBoardImage())
    for (TBoardHighlight* member : LinkedGroup()) member->MouseLeave(1);
}

void TBoardHighlight::Click() {
  if (OnClick) OnClick(this);
  Pin();
}

void TBoardHighlight::Press() {
  MouseEnter(0);
  Click();
}

void TBoardHighlight::Pin() {
  if (popup_) {
    // Only the member that owns the popup becomes pinned and checks the menu entry.
    pinned_ = true;
    CheckMenuEntry(true);
  }
  if (!OnBoardImage()) return;
  for (TBoardHighlight* member : LinkedGroup()) {
    if (!member->popup_) continue;
    member->pinned_ = true;
    member->CheckMenuEntry(true);
    // A popup closed from the keyboard while the pointer stayed on the
    // circle is not brought back by the focus.
    if (member->popup_->isVisible()) member->popup_->activateWindow();
  }
}

void TBoardHighlight::Unlight() {
  const bool was = lit_;
  lit_ = false;
  update();
  // Lit-change listeners hear only of a real change.
  if (was) HighlightLitChanged(this);
}

void TBoardHighlight::setActive(bool active, bool propagate) {
  popupActive_ = active;
  raise();
  update();
  QWidget* parent = parentWidget();
  if (!propagate || !OnBoardImage()) return;
  // Bringing a member to the front moves it to the end of the child list:
  // the walk stays at its place and has one child fewer to visit.
  qsizetype i = 0, count = parent->children().size();
  // From A in children [A,B,C,D] with B and D grouped: A's raise gives [B,C,D,A]. B's raise gives
  // [C,D,A,B] and count 3. C is skipped. D's raise gives [C,A,B,D] and count 2, and the loop ends.
  while (i < count) {
    TBoardHighlight* h = AsHighlight(parent->children().at(i));
    if (h && h != this && InGroupOf(h)) {
      h->setActive(active, false);
      --count;
    } else {
      ++i;
    }
  }
}

void TBoardHighlight::ShowPopup() {
  if (popup_) {
    // A popup reopened after it was hidden starts unpinned.
    if (popup_->isHidden()) pinned_ = false;
    popup_->ShowActive();
    return;
  }
  // Another member of the group owns the popup and shows it when the group
  // notification reaches it.
  for (const TBoardHighlight* member : LinkedGroup())
    if (member != this && member->popup_) return;
  popup_ = new TPopupForm(this);
  pinned_ = false;
  popup_->OnPreviousClick = TNotifyEvent::Bind(this, &TBoardHighlight::PreviousClick);
  popup_->OnNextClick = TNotifyEvent::Bind(this, &TBoardHighlight::NextClick);
  popup_->OnDoneClick = TNotifyEvent::Bind(this, &TBoardHighlight::DoneClick);
  popup_->OnWindowActivate = TNotifyEvent::Bind(this, &TBoardHighlight::PopupActivate);
  popup_->OnWindowDeactivate = TNotifyEvent::Bind(this, &TBoardHighlight::PopupDeactivate);
  std::optional<QPoint> designed;
  // The board's designed position is passed only when the parent is a board image.
  if (const TBoardImage* board = AsBoardImage(parentWidget())) designed = board->DesignedPos();
  popup_->Build(radioPanel_, popupCaption_, int(highlightType_), designed);
  popup_->OnClose = TNotifyEvent::Bind(this, &TBoardHighlight::PopupClose);
  popup_->ShowFirst();
}

void TBoardHighlight::PopupClose(QObject*) {
  // Closing unchecks the entry, clears CloseOnLeave and darkens the whole group.
  CheckMenuEntry(false);
  if (popup_) popup_->CloseOnLeave = false;
  Unlight();
  if (OnBoardImage())
    for (TBoardHighlight* member : LinkedGroup()) member->Unlight();
}

void TBoardHighlight::PopupActivate(QObject*) {
  setActive(true, true);
}

void TBoardHighlight::PopupDeactivate(QObject*) {
  setActive(false, true);
}

void TBoardHighlight::BuildMenuEntries() {
  BuildMenuEntry(boardMenu_, highlightType_, title_, menuName_,
                 TNotifyEvent::Bind(this, &TBoardHighlight::MenuEntryClick));
}

void TBoardHighlight::CheckMenuEntry(bool value) {
  if (TMenuItem* entry = FindMenuEntry(boardMenu_, highlightType_, title_)) entry->setCheckMark(value);
}

void TBoardHighlight::MenuEntryClick(QObject* Sender) {
  const auto* item = AsClass<TMenuItem>(Sender, kMenuItemClass);
  // A checked entry means the group's popup is open: the click closes it, here or through the
  // member that owns it.
  if (item && item->Checked()) {
    if (popup_) {
      popup_->close();
    } else if (OnBoardImage()) {
      for (TBoardHighlight* member : LinkedGroup())
        if (member->popup_) member->MenuEntryClick(Sender);
    }
    return;
  }
  // An unchecked entry opens the popup through entry and pin. The following leave does not close
  // it, because it is already pinned.
  MouseEnter(0);
  Pin();
  MouseLeave(0);
}

void TBoardHighlight::Step(int direction) {
  // TourTarget picks the neighbouring entry in the given direction. This popup closes before the
  // target's handler opens its own.
  TMenuItem* target = TourTarget(boardMenu_, highlightType_, title_, direction);
  if (!target || !target->OnClick) return;
  if (popup_) popup_->close();
  target->OnClick(this);
}

void TBoardHighlight::PreviousClick(QObject*) {
  Step(-1);
}

void TBoardHighlight::NextClick(QObject*) {
  Step(+1);
}

void TBoardHighlight::DoneClick(QObject*) {
  if (popup_) popup_->close();
}
