#pragma once
// What screen readers hear of the program's own top-level windows. A window
// built on a plain QWidget (the instructions and support windows, the
// popups, tool windows) would be an unnamed pane to them; here it is a
// window ("frame"), or a dialog when it is one, named by its caption, so
// that it is announced when it opens or gets the focus. Main windows,
// dialogs and message boxes keep the interfaces Qt gives them.
class QAccessibleInterface;
class QObject;
class QString;

// Makes the window interface known to the accessibility framework; the
// application object calls it, and calls after the first do nothing.
void InstallWindowAccessibility();

// The interface for a top-level plain widget, or null for anything else;
// `className` is the class of the object's ancestry Qt asks about.
QAccessibleInterface* WindowAccessibleFactory(const QString& className, QObject* object);
