/*
 * Places highlight settings in the main menu: one top-level menu per highlight kind, each holding
 * one entry per title. The kind menus keep the order of kKindMenus and stand before Help. Every
 * kind lookup goes through KindRow. BuildMenuEntry creates a kind menu on demand at its ordered
 * place and names new items uniquely among the owner's children. FindMenuEntry and TourTarget
 * match entries by exact caption.
 */
#include "highlightmenus.h"

#include <QObject>
#include <iterator>

#include "platform/menu.h"

namespace {

// The kind menus in the order they stand in the main menu, all in front of
// the Help menu.
struct TKindMenu {
  THighlightType Kind;
  const char* Caption;
  const char* NamePrefix;
};
constexpr TKindMenu kKindMenus[] = {
    {htSettings, "&Settings", "Settings"},
    {htCalibration, "&Calibration", "Calibration"},
    {htOptions, "&Options", "Options"},
};
constexpr const char* kHelpCaption = "&Help";

// The row of a kind; an unknown value counts as the default kind.
qsizetype KindRow(THighlightType kind) {
  for (qsizetype i = 0; i < qsizetype(std::size(kKindMenus)); ++i)
    if (kKindMenus[i].Kind == kind) return i;
  return 0;
}

bool IsIdentStart(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_';
}

bool IsIdentChar(QChar c) {
  const char16_t u = c.unicode();
  return IsIdentStart(c) || (u >= '0' && u <= '9');
}

// An identifier is an ASCII letter or underscore followed by ASCII letters, digits or underscores.
// Any other character, including non-ASCII letters, fails the test.
bool IsIdentifier(const QString& s) {
  if (s.isEmpty() || !IsIdentStart(s.front())) return false;
  for (QChar c : s)
    if (!IsIdentChar(c)) return false;
  return true;
}

QObject* OwnerOf(const TMainMenu* menu) {
  QObject* owner = menu->parent();
  // Without a parent, the menu itself owns the items made for it.
  return owner ? owner : const_cast<TMainMenu*>(menu);
}

TMenuItem* MakeItem(QObject* owner, const QString& name, const QString& caption) {
  auto* item = new TMenuItem(owner);
  item->setObjectName(name);
  item->setCaption(caption);
  return item;
}

}  // namespace

QString PopupCaptionOf(const QString& title) {
  QString caption = title;
  caption.remove(QLatin1Char('&'));
  return caption;
}

// An empty title, or one that is already an identifier, comes back unchanged. Otherwise,
// characters before the first letter or underscore are dropped, and every non-identifier character
// after it is removed: "&Port 2 IRQ" becomes "Port2IRQ". A title with no letter or underscore
// gives an empty string.
QString IdentifierForm(const QString& title) {
  if (title.isEmpty() || IsIdentifier(title)) return title;
  qsizetype start = 0;
  while (start < title.size() && !IsIdentStart(title[start])) ++start;
  QString name;
  for (qsizetype i = start; i < title.size(); ++i)
    if (IsIdentChar(title[i])) name.append(title[i]);
  return name;
}

QString KindCaption(THighlightType kind) {
  return QString::fromLatin1(kKindMenus[KindRow(kind)].Caption);
}

QString KindNamePrefix(THighlightType kind) {
  return QString::fromLatin1(kKindMenus[KindRow(kind)].NamePrefix);
}

QStringList KindFollowers(THighlightType kind) {
  QStringList followers;
  for (qsizetype i = KindRow(kind) + 1; i < qsizetype(std::size(kKindMenus)); ++i)
    followers.append(QString::fromLatin1(kKindMenus[i].Caption));
  followers.append(QString::fromLatin1(kHelpCaption));
  return followers;
}

// Checks against the names of every descendant of the owner, ignoring case, and returns the first
// free name among prefix1, prefix2 and so on. With "Settings1" and "settings2" taken, it gives
// "Settings3". A null owner gives prefix1.
QString UniqueComponentName(const QObject* owner, const QString& prefix) {
  QStringList taken;
  if (owner)
    for (const QObject* o : owner->findChildren<QObject*>()) taken.append(o->objectName());
  for (int n = 1;; ++n) {
    const QString name = prefix + QString::number(n);
    if (!taken.contains(name, Qt::CaseInsensitive)) return name;
  }
}

// Captions are compared exactly, '&' included. Only entries directly under a kind menu are
// searched.
TMenuItem* FindMenuEntry(const TMainMenu* menu, THighlightType kind, const QString& title) {
  if (!menu) return nullptr;
  const QString caption = KindCaption(kind);
  for (int i = 0; i < menu->Count(); ++i) {
    const TMenuItem* top = menu->Items(i);
    if (top->Caption() != caption) continue;
    for (int j = 0; j < top->Count(); ++j)
      if (top->Items(j)->Caption() == title) return top->Items(j);
  }
  return nullptr;
}

// Returns null when there is no menu, or when the kind menu already has an entry with this title,
// in which case nothing is added. It also returns null for an empty title, but only after creating
// the kind menu if it was missing.
TMenuItem* BuildMenuEntry(TMainMenu* menu, THighlightType kind, const QString& title,
                          const QString& entryPrefix, const TNotifyEvent& onClick) {
  if (!menu) return nullptr;
  QObject* owner = OwnerOf(menu);
  const QString caption = KindCaption(kind);
  TMenuItem* top = nullptr;
  for (int i = 0; i < menu->Count() && !top; ++i)
    if (menu->Items(i)->Caption() == caption) top = menu->Items(i);
  if (top) {
    for (int j = 0; j < top->Count(); ++j)
      if (top->Items(j)->Caption() == title) return nullptr;
  } else {
    top = MakeItem(owner, UniqueComponentName(owner, KindNamePrefix(kind)), caption);
    const QStringList followers = KindFollowers(kind);
    // A new kind menu goes in front of the first top-level menu whose caption is one of its
    // followers, or at the end if there is none. Calibration with no Options menu present lands
    // before Help.
    int at = menu->Count();
    for (int i = 0; i < menu->Count(); ++i)
      if (followers.contains(menu->Items(i)->Caption())) {
        at = i;
        break;
      }
    menu->Insert(at, top);
  }
  if (title.isEmpty()) return nullptr;
  TMenuItem* entry = MakeItem(owner, UniqueComponentName(owner, entryPrefix), title);
  entry->OnClick = onClick;
  top->Add(entry);
  return entry;
}

// Returns the entry `step` places from the one with this title, wrapping in both directions. With
// 3 entries, j = 0 and step = -1: ((-1 % 3) + 3) % 3 = 2, the last entry.
TMenuItem* TourTarget(const TMainMenu* menu, THighlightType kind, const QString& title, int step) {
  if (!menu) return nullptr;
  const QString caption = KindCaption(kind);
  for (int i = 0; i < menu->Count(); ++i) {
    const TMenuItem* top = menu->Items(i);
    if (top->Caption() != caption) continue;
    const int count = top->Count();
    for (int j = 0; j < count; ++j)
      if (top->Items(j)->Caption() == title) return top->Items(((j + step) % count + count) % count);
  }
  return nullptr;
}
