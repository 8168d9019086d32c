#pragma once
// Where the assistant's window goes: beside the window it helps with (the
// calibration popup), never over it. The right side first, else the left;
// its top level with the popup's top and kept on the screen. When neither
// side has room, the side with more room, pushed onto the screen: it then
// covers as little of the popup as the screen allows.
#include <QPoint>
#include <QRect>
#include <QSize>

// `available`: the screen's free area; `beside`: the popup's outer frame;
// `frame`: the assistant's outer size.
QPoint AssistantPlace(const QRect& available, const QRect& beside, const QSize& frame);

// The gap left between the two windows.
constexpr int kAssistantGap = 8;
