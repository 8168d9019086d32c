// The picture object's loader: JPEG data (by its signature) through our
// decoder, anything else through Qt's image readers. A load either replaces
// the picture and tells its owner once, or raises an error and leaves the
// picture and its owner alone. A loaded picture draws scaled.
#include <QPainter>
#include <stdexcept>

#include "fuzzsupport.h"
#include "platform/picture.h"

namespace {

constexpr int kEarlierSide = 3;
constexpr int kTargetSide = 17;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzApplication();
  TPicture picture;
  QImage earlier(kEarlierSide, kEarlierSide, QImage::Format_RGB32);
  earlier.fill(Qt::red);
  picture.setImage(earlier);
  int changes = 0;
  picture.OnChange = [&changes](QObject*) { ++changes; };
  try {
    picture.LoadFromData(FuzzBytes(data, size));
  } catch (const std::exception&) {
    FuzzCheck(changes == 0 && picture.Image() == earlier, "a failed load leaves the picture alone");
    return 0;
  }
  FuzzCheck(changes == 1, "a load tells the owner once");
  FuzzCheck(picture.HasGraphic() && picture.Image().format() == QImage::Format_RGB32,
            "a loaded picture is RGB32");
  QImage target(kTargetSide, kTargetSide, QImage::Format_RGB32);
  QPainter painter(&target);
  picture.Draw(painter, target.rect());
  return 0;
}
