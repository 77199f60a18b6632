/*
 * Translates fonts in both directions between TFontRecord and QFont; either way a size in pixels
 * wins over one in points.
 */
#include "QtFont.h"

#include <cstdlib>

QFont FontRecordToQFont(const TFontRecord &record)
{
    QFont font;
    if (!record.Name.isEmpty())
        font.setFamily(record.Name);
    // The sign is dropped: heights -16 and 16 both give 16 pixels. With no height and no positive
    // size the QFont default size stays.
    if (record.Height() != 0)
        font.setPixelSize(std::abs(record.Height()));
    else if (record.Size() > 0)
        font.setPointSize(record.Size());
    font.setFixedPitch(record.Pitch == TFontPitch::fpFixed);
    if (record.Pitch == TFontPitch::fpFixed)
        font.setStyleHint(QFont::Monospace);
    font.setBold(record.Bold);
    font.setItalic(record.Italic);
    font.setUnderline(record.Underline);
    font.setStrikeOut(record.StrikeOut);
    return font;
}

TFontRecord QFontToFontRecord(const QFont &font)
{
    TFontRecord record;
    record.Name = font.family();
    // pixelSize() is -1 for a font sized in points, which leads to the second branch. A 16 pixel
    // font is stored as height -16.
    if (font.pixelSize() > 0)
        record.SetHeight(-font.pixelSize());
    else if (font.pointSize() > 0)
        record.SetSize(font.pointSize());
    record.Pitch = font.fixedPitch() ? TFontPitch::fpFixed : TFontPitch::fpDefault;
    record.Bold = font.bold();
    record.Italic = font.italic();
    record.Underline = font.underline();
    record.StrikeOut = font.strikeOut();
    return record;
}
