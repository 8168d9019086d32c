#include "settings.h"

#include <QFileInfo>
#include <cstdio>

#include "mainform.h"
#include "platform/application.h"
#include "platform/platformchoice.h"

int RunSettings(int argc, char** argv, const std::function<void(TMainForm&)>& beside) {
  // The window-system platform and the drawing scale are settled before the
  // application object reads them.
  const QString notice = ApplyDisplayEnvironment();
  if (!notice.isEmpty()) {
    const QString program = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QString();
    std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(notice));
  }
  TApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Settings"));
  TMainForm form;
  form.showMaximized();
  if (beside) beside(form);
  return app.exec();
}
