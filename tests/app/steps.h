#pragma once
// Runs steps "action -> NAME=value ..." on a fresh main window entered
// through `highlight`; see optionsfixture.h for the actions.
#include <QtTest>

#include "optionsfixture.h"

inline void RunSteps(const QString& highlight, const QStringList& steps) {
  TOptionsFixture f;
  f.Enter(qPrintable(highlight));
  for (const QString& step : steps) {
    const QString action = step.section(QStringLiteral("->"), 0, 0).trimmed();
    const QString readings = step.section(QStringLiteral("->"), 1).trimmed();
    if (!action.isEmpty()) {
      const QStringList raised = f.Do(action);
      // A user action raises its own element's event, and nothing else
      // does: handlers set boxes and drawings without raising theirs.
      const QString verb = action.section(QLatin1Char(' '), 0, 0);
      const QStringList own = verb == QLatin1String("reenter") || verb == QLatin1String("focus") ||
                                      verb == QLatin1String("key") ||
                                      action.contains(QLatin1String("ClockCheck")) ||
                                      action.contains(QLatin1String("BaseEdit"))
                                  ? QStringList{}
                                  : QStringList{action.section(QLatin1Char(' '), 1, 1)};
      if (raised != own)
        QFAIL(qPrintable(QStringLiteral("%1 raised %2").arg(action, raised.join(QLatin1Char(',')))));
    }
    QStringList wanted = readings.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& w : wanted) w.replace(QChar(0xA0), QLatin1Char(' '));
    const QString wrong = f.Mismatches(wanted);
    if (!wrong.isEmpty()) QFAIL(qPrintable(QStringLiteral("after \"%1\":\n%2").arg(step, wrong)));
  }
}
