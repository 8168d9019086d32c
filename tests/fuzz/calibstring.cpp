// One reading of the calibration loop, TMainForm::SetSupGetCalibString, on
// a card whose ports answer whatever the input says (bytes, the "no port
// access" value, wider values) and a clock that reads whatever the input
// says within the day. Once the input is used up the status stays busy and
// the clock moves on half a millisecond per reading, so every wait has to
// end by the clock. Promised whatever the answers:
// - the result is "Error", leaving ItsAllBad as it was, or a number with
//   exactly three decimals within the selected range's volts, the one the
//   low and high bytes read give, clearing ItsAllBad;
// - the ports touched are the two writes (channel, then start) and reads of
//   the status, then low and high byte, all at the base address + 0 to 2;
// - the wait ends: a bounded number of clock readings.
#include <fuzzer/FuzzedDataProvider.h>

#include <QComboBox>
#include <QRegularExpression>
#include <memory>
#include <vector>

#include "SetupCtrls/setupsupporter.h"
#include "app/mainform.h"
#include "card/inputrange.h"
#include "fuzzsupport.h"
#include "platform/messagebox.h"
#include "portio/portio.h"

namespace {

constexpr std::uint32_t kBusy = 0x80;
constexpr double kClockStepMs = 0.5;
// Far beyond any wait of 2 ms (plus the 10 s midnight window) at the step above.
constexpr long kMaxClockReadings = 100000;

struct TAccess {
  bool write;
  std::uint16_t port;
  std::uint32_t value;
};

// The ports answer from the input; every access is kept.
class TFuzzPorts : public TPortBackend {
 public:
  FuzzedDataProvider* input = nullptr;
  std::vector<TAccess> accesses;

  std::uint32_t In(std::uint16_t port) override {
    std::uint32_t value = kBusy;
    if (input && input->remaining_bytes() > 0) {
      switch (input->ConsumeIntegralInRange<int>(0, 15)) {
        case 0:
          value = kDriverNotLoaded;
          break;
        case 1:
          value = input->ConsumeIntegral<std::uint32_t>();
          break;
        default:
          value = input->ConsumeIntegral<std::uint8_t>();
      }
    }
    accesses.push_back({false, port, value});
    return value;
  }
  void Out(std::uint16_t port, std::uint8_t value) override { accesses.push_back({true, port, value}); }
};

struct TFixture {
  TFuzzPorts* ports = nullptr;
  std::unique_ptr<TMessageBoxResponderScope> boxes;
  std::unique_ptr<TMainForm> form;
};

TFixture& Fixture() {
  static TFixture fixture = [] {
    FuzzApplication();
    TFixture f;
    auto ports = std::make_unique<TFuzzPorts>();
    f.ports = ports.get();
    setPortBackend(std::move(ports));
    f.boxes = std::make_unique<TMessageBoxResponderScope>([](const TMessageBoxRequest&) { return mb::IDOK; });
    f.form = std::make_unique<TMainForm>();
    f.form->CheckPanelEnter(f.form.get());
    return f;
  }();
  return fixture;
}

struct TRangeVolts {
  double lowest;
  double highest;
};

// Item 0 ±5 V, item 1 ±10 V, anything else 0 to 10 V: code 0 and code 4095.
TRangeVolts RangeVolts(int item) {
  if (item == 0) return {-5.0, 4.998};
  if (item == 1) return {-10.0, 9.995};
  return {0.0, 9.998};
}

bool IsByte(std::uint32_t value) {
  return value <= 0xFF;
}

// The accesses of one reading; returns whether it went on to the result
// bytes, which it may only do once the status said the conversion ended.
bool CheckPorts(const std::vector<TAccess>& accesses, std::uint32_t base, std::uint8_t channel) {
  FuzzCheck(accesses.size() >= 3, "two writes and at least one status read");
  FuzzCheck(accesses[0].write && accesses[0].port == std::uint16_t(base + 2) && accesses[0].value == channel,
            "the channel is selected first");
  FuzzCheck(accesses[1].write && accesses[1].port == std::uint16_t(base + 1) && accesses[1].value == 0,
            "then the conversion is started");
  std::size_t i = 2;
  while (i < accesses.size() && !accesses[i].write && accesses[i].port == std::uint16_t(base + 2)) ++i;
  FuzzCheck(i > 2, "the status is read at least once");
  const std::uint32_t status = accesses[i - 1].value;
  for (std::size_t j = 2; j + 1 < i; ++j)
    FuzzCheck(IsByte(accesses[j].value) && (accesses[j].value & kBusy) != 0,
              "the status is polled only while it says busy");
  if (i == accesses.size()) return false;
  FuzzCheck(IsByte(status) && (status & kBusy) == 0, "the result is read only after the status said done");
  FuzzCheck(accesses.size() == i + 2, "then two more reads, no more");
  FuzzCheck(!accesses[i].write && accesses[i].port == std::uint16_t(base + 0), "the low byte is read first");
  FuzzCheck(!accesses[i + 1].write && accesses[i + 1].port == std::uint16_t(base + 1), "the high byte last");
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFixture& f = Fixture();
  FuzzedDataProvider input(data, size);
  const int item = input.ConsumeIntegralInRange<int>(0, 2);
  // What the base-address switch can hold: a multiple of 8 up to 0x3F8.
  const std::uint32_t base = input.ConsumeIntegralInRange<std::uint32_t>(0, 0x3F8 / 8) * 8;
  const std::uint8_t channel = input.ConsumeIntegralInRange<std::uint8_t>(0, 7);

  long readings = 0;
  double last = input.ConsumeFloatingPointInRange<double>(0, kMillisecondsPerDay - 1);
  f.form->TimeOfDay = [&] {
    FuzzCheck(++readings < kMaxClockReadings, "the wait for the conversion ends");
    if (input.remaining_bytes() > 0)
      last = double(input.ConsumeIntegralInRange<std::uint32_t>(0, std::uint32_t(kMillisecondsPerDay) - 1)) +
             input.ConsumeIntegralInRange<int>(0, 3) * 0.25;
    else
      last = last + kClockStepMs >= kMillisecondsPerDay ? 0 : last + kClockStepMs;
    return last;
  };
  f.form->ADBox->setCurrentIndex(item);
  f.form->CurrentBaseAddress = std::int32_t(base);
  f.ports->input = &input;
  f.ports->accesses.clear();

  bool itsAllBad = true;
  const QString text = f.form->SetSupGetCalibString(f.form->SetSup, channel, itsAllBad);
  f.ports->input = nullptr;

  const bool resultRead = CheckPorts(f.ports->accesses, base, channel);
  const std::uint32_t lo = resultRead ? f.ports->accesses[f.ports->accesses.size() - 2].value : 0;
  const std::uint32_t hi = resultRead ? f.ports->accesses.back().value : 0;
  const bool read = text != TMainForm::kADErrorText;
  FuzzCheck(read == (resultRead && IsByte(lo) && IsByte(hi)),
            "a reading exactly when the conversion ended and both result reads were bytes");
  if (!read) {
    FuzzCheck(itsAllBad, "an error leaves ItsAllBad as it was");
    return 0;
  }
  FuzzCheck(!itsAllBad, "a reading clears ItsAllBad");
  static const QRegularExpression kThreeDecimals(QStringLiteral("^-?[0-9]+\\.[0-9]{3}$"));
  FuzzCheck(kThreeDecimals.match(text).hasMatch(), "a reading has exactly three decimals");
  const TRangeVolts range = RangeVolts(item);
  const double volts = text.toDouble();
  FuzzCheck(volts >= range.lowest && volts <= range.highest, "a reading lies within the range's volts");
  const int code = int((lo >> 4) + (hi << 4)) & 0xFFFF;
  FuzzCheck(text == FormatVolts(card::CodeToVolts(code, card::OfferedRange(item)), u"."),
            "the reading is the bytes' code in volts");
  return 0;
}
