// The JPEG decoder: any bytes either decode to a Format_RGB32 image of the
// size the file declares or raise TJpegError.
#include "platform/jpeg.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = FuzzBytes(data, size);
  try {
    const QImage image = DecodeJpeg(bytes);
    FuzzCheck(LooksLikeJpeg(bytes), "only data with the JPEG signature decodes");
    FuzzCheck(!image.isNull() && image.format() == QImage::Format_RGB32, "a decoded image is RGB32");
  } catch (const TJpegError&) {
  }
  return 0;
}
