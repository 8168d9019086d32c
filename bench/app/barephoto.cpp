/*
 * Builds the bare reference window: registers the compiled-in resources, reads the board
 * photograph, decodes it with the program's own JPEG decoder and shows it centred in a QLabel.
 */
#include "barephoto.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>

#include "platform/jpeg.h"

// The program's pictures, compiled into its library.
static void LoadProgramResources() {
  Q_INIT_RESOURCE(assets);
}

std::unique_ptr<QMainWindow> MakeBarePhotoWindow() {
  LoadProgramResources();
  QFile file(QStringLiteral(":/assets/px407-board.jpg"));
  // On a failed read it returns before any window exists, so null is the only failure signal.
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  auto window = std::make_unique<QMainWindow>();
  // Parented to the window, so the window deletes the label.
  auto* photo = new QLabel(window.get());
  photo->setPixmap(QPixmap::fromImage(DecodeJpeg(file.readAll())));
  photo->setAlignment(Qt::AlignCenter);
  window->setCentralWidget(photo);
  return window;
}
