// Events compare by what they call: copies of one assigned function object
// are equal, two different function objects never are.
#include <QObject>

#include "platform/events.h"
#include "supporter/testmain.h"

// Supplies two member functions so Bind can be checked with one object and different methods.
class TestEvents : public QObject {
  Q_OBJECT
 public:
  void Handler(QObject*) {}
  void Other(QObject*) {}

 private slots:
  void differentCallablesDiffer();
  void copiesAndBindingsAreEqual();
};

void TestEvents::differentCallablesDiffer() {
  int calls = 0;
  const TNotifyEvent first = [&](QObject*) { ++calls; };
  const TNotifyEvent second = [](QObject*) {};
  // first and third capture the same reference yet are different function objects, so they differ.
  const TNotifyEvent third = [&](QObject*) { calls += 2; };
  QVERIFY(!(first == second));
  QVERIFY(!(first == third));
  QVERIFY(!(second == third));
  // An assigned event differs from an empty one.
  QVERIFY(!(first == TNotifyEvent()));
}

void TestEvents::copiesAndBindingsAreEqual() {
  const TNotifyEvent lambda = [](QObject*) {};
  const TNotifyEvent copy = lambda;
  QVERIFY(copy == lambda);
  // Two Bind calls on the same object and method give equal events, though each is built
  // separately.
  QVERIFY(TNotifyEvent::Bind(this, &TestEvents::Handler) == TNotifyEvent::Bind(this, &TestEvents::Handler));
  QVERIFY(!(TNotifyEvent::Bind(this, &TestEvents::Handler) == TNotifyEvent::Bind(this, &TestEvents::Other)));
  // A default-made event and one made from nullptr are equal.
  QVERIFY(TNotifyEvent() == TNotifyEvent(nullptr));
}

PX_TEST_MAIN(TestEvents)
#include "test_events.moc"
