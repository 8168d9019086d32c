#pragma once
// JPEG decoding and encoding through libjpeg-turbo. Decoding gives a
// Format_RGB32 image; baseline and progressive files alike.
#include <QByteArray>
#include <QImage>
#include <stdexcept>

class TJpegError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool LooksLikeJpeg(const QByteArray& data);
QImage DecodeJpeg(const QByteArray& data);  // throws TJpegError
// dotsPerInch > 0 records that density in the JFIF header; 0 leaves it unset.
QByteArray EncodeJpeg(const QImage& image, int quality, bool progressive, int dotsPerInch = 0);
