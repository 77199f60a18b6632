#pragma once

#include <QString>

// What clicking one of the fifteen value fields copies: the field's text in
// the copy style chosen for its family of notations.

// The item indexes of the style choosers cbRGB, cbHSV, cbHSL and cbCMYK (-1
// when a typed text matches no item).
struct TCopyStyles
{
    int rgb = 0;  // "R,G,B", "rgb(R,G,B)", "rgb(R G B)", "rgba(R,G,B,A)"
    int hsv = 0;  // "H,S,V", "hsv(H,S,V)"
    int hsl = 0;  // "H,S,L", "hsl(H,S,L)", "hsla(H,S,L,A)"
    int cmyk = 0; // "C,M,Y,K", "cmyk(C,M,Y,K)"
};

// The alpha text of the copy styles: the alpha percentage / 100 with two
// decimals, written with the locale's decimal mark and then every ","
// replaced by "." (50 gives 0.50, 7 gives 0.07, 100 gives 1.00).
QString AlphaText(int alphaPercent);

// The text copied for a click on the value field of the given notation
// (0 .. 14, the field's Tag) holding fieldText. Fields are split at ","
// (quotes honoured); a style that needs more fields than the text holds
// throws ConversionError.
QString ValueFieldCopyText(int notation, const QString &fieldText, const TCopyStyles &styles, int alphaPercent);
