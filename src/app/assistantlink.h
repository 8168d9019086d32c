#pragma once
// Joins the calibration assistant to the main window: the last entry of the
// "&Calibration" menu, after a separator, opens it; the calibration panels'
// entries and the reading loop's sweeps reach it through the window's
// events; it is placed beside the calibration popup, never over it.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <optional>

#include "card/inputrange.h"

class QAction;
class QMenu;
class TAssistantWindow;
class TMainForm;

class TAssistantLink : public QObject {
  Q_OBJECT
 public:
  explicit TAssistantLink(TMainForm* form);

  // The menu entry (its text "Calibration &Assistant") and the window, once
  // built.
  QAction* MenuEntry() const { return entry_; }
  TAssistantWindow* Window() const { return window_; }
  // Opens the window (the menu entry's action).
  void Open();

  static const QString kMenuCaption;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void HookMenu(QMenu* menu);
  void KeepLast();
  void PanelEntered(std::uint8_t panel);
  QWidget* PanelWidget(std::uint8_t panel) const;
  void PlaceBeside(std::uint8_t panel, bool always);
  card::TInputRange Range() const;

  TMainForm* form_;
  QPointer<QMenu> menu_;
  QAction* separator_ = nullptr;
  QAction* entry_ = nullptr;
  TAssistantWindow* window_ = nullptr;
  std::optional<std::uint8_t> panel_;
  QElapsedTimer clock_;
  bool moving_ = false;
};
