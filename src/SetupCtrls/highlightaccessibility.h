#pragma once
// What screen readers hear of a highlight circle: a button named by its
// setting's title (the popup's caption), whose description tells its kind
// as its menu names it and, for a linked group, how many circles light
// together; expanded while lit. Its press action opens and pins the popup
// as a click does. The circle stays out of the Tab order; the highlight
// menus remain the keyboard's way to the popups.
#include <QString>

class QWidget;
class TBoardHighlight;

// Makes the interface known to the accessibility framework; the highlight's
// constructor calls it, and calls after the first do nothing.
void InstallHighlightAccessibility();

// The spoken description: "settings", "calibration", "options", followed
// for a linked group by ", one of N linked rings".
QString HighlightDescription(const TBoardHighlight* highlight);

// Tells assistive technology that a circle lit up or went out.
void HighlightLitChanged(QWidget* highlight);
