#pragma once
// A seeded random user at the whole main window and the practice card's
// window, on the practice card (see test_usersession.cpp): one action at a
// time, each as the window system would deliver it, and what went wrong so
// far.
#include <QEvent>
#include <QKeyCombination>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <memory>
#include <random>

#include "app/sessionwatch.h"
#include "app/watchedcard.h"
#include "platform/messagebox.h"
#include "portio/portbackendscope.h"

class QWidget;
class TMainForm;
class TPracticeCard;
class TPracticeWindow;
class TMenuItem;

// Swallows the supporter's timer: the session runs the sweeps itself.
class TTimerStop : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

class TSession {
 public:
  explicit TSession(quint64 seed);
  ~TSession();

  // Runs one action; returns what it was.
  QString Act();
  // What went wrong so far, with the last actions; empty when nothing did.
  QString Fault(bool afterSweep);
  QString Summary() const;
  QString Kinds() const;

 private:
  template <class T>
  QList<T*> Visible() const;
  int Pick(int count) { return int(std::uniform_int_distribution<int>(0, count - 1)(random_)); }
  bool Chance(int percent) { return Pick(100) < percent; }
  QPoint Within(const QWidget* w);
  void ClickAt(QWidget* w, QPoint at);
  QWidget* KeyTarget() const;
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  QString PointAtRing(bool click);
  QString PointElsewhere();
  QString ClickOne(const QString& what, QList<QWidget*> candidates);
  QString PickInBox();
  QList<QWidget*> Fields() const;
  QString Describe(const QWidget* w) const;
  void ClickInto(QWidget* field);
  QString PressSome(const QList<QKeyCombination>& keys, int most, const QWidget* open);
  QString Type();
  QString Key();
  QString Focus();
  QString BoxKeys();
  QString ListKeys();
  QString Wheel();
  QString Menu();
  QString Sweep();
  QString RandomText();

  std::mt19937_64 random_;
  double now_ = 9 * 3600 * 1000.0;
  TPortBackendScope<TWatchedCard> card_;
  TMessageBoxResponderScope boxes_;
  TMainForm* form_ = nullptr;
  TPracticeCard* practice_ = nullptr;
  TPracticeWindow* bench_ = nullptr;
  std::unique_ptr<TSessionWatch> watch_;
  TTimerStop timerStop_;
  // Cancels a modal dialog an action opened (a file dialog), as the user's
  // Escape would: its own event loop would otherwise wait for ever.
  QTimer dialogCanceller_;
  int cancelledDialogs_ = 0;
  QList<TMenuItem*> menuItems_;
  std::deque<QString> last_;
  QMap<QString, int> kinds_;
  // The different option states the session went through.
  QSet<QString> states_;
  QStringList unexpectedBoxes_;
  int failureBoxes_ = 0;
  int sweeps_ = 0;
  int exits_ = 0;
  int actions_ = 0;
};
