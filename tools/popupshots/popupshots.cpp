// Opens every setting's popup of the program in turn, from its menu entry as
// a user would, and saves a picture of the whole screen with it: one PNG per
// popup in the given folder. Runs on whatever display it is given (see
// popupshots.sh for a private one), on the simulated card.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "SetupCtrls/helpform.h"
#include "SetupCtrls/popupform.h"
#include "SetupCtrls/setupsupporter.h"
#include "app/mainform.h"
#include "platform/application.h"
#include "platform/menu.h"
#include "portio/simulatedcard.h"

namespace {

void Pause(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// The frame of the popup on show, or an empty rectangle.
QRect ShownPopupFrame() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* popup = qobject_cast<TPopupForm*>(w); popup && popup->isVisible()) return popup->frameGeometry();
  return {};
}

QString FileNameOf(int index, const QString& caption) {
  QString name = caption;
  name.remove(QLatin1Char('&'));
  name.replace(QLatin1Char('/'), QLatin1Char('-'));
  name.replace(QLatin1Char(' '), QLatin1Char('-'));
  return QStringLiteral("popup-%1-%2.png").arg(index, 2, 10, QLatin1Char('0')).arg(name.toLower());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: px407-popupshots FOLDER\n");
    return 2;
  }
  InstallSimulatedCard();
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  TApplication app(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists() && !QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "px407-popupshots: cannot make %s\n", argv[1]);
    return 1;
  }

  TMainForm form;
  form.showMaximized();
  Pause(1500);

  int index = 0;
  for (const QString& kind : {QStringLiteral("&Settings"), QStringLiteral("&Calibration")}) {
    for (int i = 0; i < form.MainMenu1->Count(); ++i) {
      TMenuItem* top = form.MainMenu1->Items(i);
      if (top->Caption() != kind) continue;
      for (int j = 0; j < top->Count(); ++j) {
        TMenuItem* entry = top->Items(j);
        if (form.SetSup->HelpForm) form.SetSup->HelpForm->hide();
        entry->Click();
        Pause(500);
        const QString path = folder.filePath(FileNameOf(++index, entry->Caption()));
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        QString closeUp = path;
        closeUp.replace(QStringLiteral(".png"), QStringLiteral("-close-up.png"));
        if (!screen.save(path) || !screen.copy(ShownPopupFrame()).save(closeUp)) {
          std::fprintf(stderr, "px407-popupshots: cannot write %s\n", qPrintable(path));
          return 1;
        }
        std::printf("%s\n", qPrintable(path));
        entry->Click();  // the checked entry closes its popup
        Pause(200);
      }
    }
  }
  return 0;
}
