#pragma once

#include "colour/GraphicsColor.h"

#include <QList>
#include <QString>

class Chance;

// The arithmetic of the current colour's controls that needs no widget.

// Per channel (B x (100 - P) + A x P) div 100, truncating: P = 100 gives A,
// P = 0 gives B. Only the low byte of P counts, as it is passed as a byte.
TGraphicsColor BlendPercent(TGraphicsColor A, TGraphicsColor B, int P);

// The alpha preview's opacity for an alpha percentage: P / 100 x 255 rounded
// to the nearest integer, ties to even (50 gives 128, 30 gives 76).
int AlphaOpacity(int P);

// A random colour from three draws of 0..255: blue first, then green, then red.
TGraphicsColor RandomColor(Chance &chance);

// The colour dialog's title and its twenty custom colours ColorA .. ColorT,
// as $BBGGRR values (ColorB, 000080, is the dark red #800000).
inline QString ColorDialogTitle() { return QStringLiteral("Select Color"); }
QList<TGraphicsColor> ColorDialogCustomColors();

// The hints of the hue, saturation and value spin edits.
QString HueHint(const QString &text);
QString SaturationHint(const QString &text);
QString ValueHint(const QString &text);
// The alpha label's caption for an opacity: "A: " and the opacity.
QString AlphaLabelCaption(int opacity);
