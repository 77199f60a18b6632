#pragma once

#include "colour/FontText.h"

#include <QFont>

// The stored font record and Qt's font, for the windows that keep a font in
// the settings file. A negative height is a character height in pixels;
// without one the size in points counts. Colour, character set and pixels
// per inch have no place in QFont: the way back keeps the record's defaults.
QFont FontRecordToQFont(const TFontRecord &record);
TFontRecord QFontToFontRecord(const QFont &font);
