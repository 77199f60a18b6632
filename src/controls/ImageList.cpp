/*
 * Draws the button icons as vector shapes on a 20 by 20 grid and hands them out as QIcon objects.
 * The public functions wrap a kind and an ink colour in an icon engine. When the icon is shown,
 * the engine scales the painter to the target rectangle and the free function paint picks the
 * drawing routine for the kind. Requests for a pixmap go through QPixmapCache first, so buttons
 * that share an image at one size and density share one rendering. The routines set their own pens
 * and brushes, and the engine restores the painter afterwards.
 */
#include "ImageList.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

#include <cmath>
#include <numbers>

namespace {

// Side of the square that the drawing coordinates refer to. The routines use literal positions,
// and the mirrored ones a literal 20, so changing this number alone would shift and resize every
// icon within its rectangle.
constexpr int IconSize = 20;

const QColor Ink(0x37, 0x41, 0x51);
const QColor Accent(0x25, 0x63, 0xEB);

QPen inkPen(qreal width = 1.6, const QColor &ink = Ink)
{
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The rear sheet goes first, so that the white fill of the second one hides the overlapping part
// of its outline.
void paintCopy(QPainter &p)
{
    p.setPen(inkPen());
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3.5, 3.5, 9, 11), 1.5, 1.5);
    p.drawRoundedRect(QRectF(7.5, 6.5, 9, 11), 1.5, 1.5);
}

void paintPaste(QPainter &p)
{
    p.setPen(inkPen());
    p.setBrush(QColor(0xF3, 0xE3, 0xC3));
    p.drawRoundedRect(QRectF(4, 4, 12, 14), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(7, 2.5, 6, 3.5), 1, 1);
    p.drawLine(QPointF(7, 10), QPointF(13, 10));
    p.drawLine(QPointF(7, 13.5), QPointF(13, 13.5));
}

void paintStayOnTop(QPainter &p)
{
    p.setPen(inkPen());
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(4, 4), QPointF(16, 4));
    p.drawLine(QPointF(10, 17), QPointF(10, 7.5));
    p.drawLine(QPointF(6, 11.5), QPointF(10, 7.5));
    p.drawLine(QPointF(14, 11.5), QPointF(10, 7.5));
}

void paintToTray(QPainter &p)
{
    p.setPen(inkPen());
    p.setBrush(Qt::NoBrush);
    QPainterPath tray;
    tray.moveTo(3.5, 11);
    tray.lineTo(3.5, 16.5);
    tray.lineTo(16.5, 16.5);
    tray.lineTo(16.5, 11);
    p.drawPath(tray);
    p.drawLine(QPointF(10, 3), QPointF(10, 12));
    p.drawLine(QPointF(6.5, 8.5), QPointF(10, 12));
    p.drawLine(QPointF(13.5, 8.5), QPointF(10, 12));
}

// The bar lies on the side the arrow points away from. With up true the tip is at y 6.5, the ends
// at 12.5 and the bar at 16; otherwise they are at 13.5, 7.5 and 4.
void paintChevron(QPainter &p, bool up)
{
    p.setPen(inkPen(1.8));
    p.setBrush(Qt::NoBrush);
    const qreal tip = up ? 6.5 : 13.5;
    const qreal ends = up ? 12.5 : 7.5;
    p.drawLine(QPointF(4.5, ends), QPointF(10, tip));
    p.drawLine(QPointF(15.5, ends), QPointF(10, tip));
    p.drawLine(QPointF(4.5, up ? 16 : 4), QPointF(15.5, up ? 16 : 4));
}

void paintTitleBar(QPainter &p)
{
    p.setPen(inkPen());
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3, 4, 14, 12), 1.5, 1.5);
    // The strip is filled without a pen and inset by half a unit, so it stays within the frame's
    // outline.
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRect(QRectF(3.5, 4.5, 13, 3.5));
}

void paintColorDialog(QPainter &p)
{
    const QRectF r(3, 3, 14, 14);
    const QColor sectors[6] = {QColor(0xE5, 0x39, 0x35), QColor(0xFB, 0x8C, 0x00), QColor(0xFD, 0xD8, 0x35),
                               QColor(0x43, 0xA0, 0x47), QColor(0x1E, 0x88, 0xE5), QColor(0x8E, 0x24, 0xAA)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(sectors[i]);
        // Qt counts pie angles in sixteenths of a degree, counterclockwise from three o'clock.
        // Sector 0 starts at 90 * 16 = 1440, the top, and spans 960; sector 5 starts at 390
        // degrees, which is 30 after a full turn, and closes the circle.
        p.drawPie(r, (90 + i * 60) * 16, 60 * 16);
    }
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10, 10), 2.6, 2.6);
    // The rim is stroked last and without a fill, so it covers the outer edges of the sectors and
    // leaves their colours visible.
    p.setPen(inkPen(1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
}

void paintOptions(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    QPainterPath gear;
    const QPointF c(10, 10);
    // Eight round teeth, 45 degrees apart. Each is centred 6.2 from the middle with radius 1.9, so
    // it reaches from 4.3 to 8.1 and overlaps the body of radius 6.
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        const QPointF d(std::cos(a), std::sin(a));
        QPainterPath tooth;
        tooth.addEllipse(c + d * 6.2, 1.9, 1.9);
        gear.addPath(tooth);
    }
    gear.addEllipse(c, 6, 6);
    // A path fills by the odd-even rule unless told otherwise, which would leave holes where teeth
    // and body overlap. simplified() merges them into one outline first.
    p.drawPath(gear.simplified());
    p.setBrush(Qt::white);
    p.drawEllipse(c, 2.4, 2.4);
}

void paintModules(QPainter &p)
{
    p.setPen(inkPen(1.2));
    p.setBrush(QColor(0xDB, 0xE7, 0xFB));
    p.drawRoundedRect(QRectF(3.5, 3.5, 5.5, 5.5), 1, 1);
    p.drawRoundedRect(QRectF(11, 3.5, 5.5, 5.5), 1, 1);
    p.drawRoundedRect(QRectF(3.5, 11, 5.5, 5.5), 1, 1);
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(11, 11, 5.5, 5.5), 1, 1);
}

// The font size is in grid pixels, so the letter scales with the circle. The changed font stays
// set on the painter until the engine restores it.
void paintLetterInCircle(QPainter &p, const QString &letter, const QColor &fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QRectF(2.5, 2.5, 15, 15));
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(2.5, 2.5, 15, 15), Qt::AlignCenter, letter);
}

void paintClose(QPainter &p)
{
    p.setPen(inkPen(2.0));
    p.drawLine(QPointF(5, 5), QPointF(15, 15));
    p.drawLine(QPointF(15, 5), QPointF(5, 15));
}

void paintRandom(QPainter &p)
{
    p.setPen(inkPen(1.3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3, 3, 14, 14), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (const QPointF &dot : {QPointF(6.5, 6.5), QPointF(13.5, 6.5), QPointF(10, 10), QPointF(6.5, 13.5),
                               QPointF(13.5, 13.5)})
        p.drawEllipse(dot, 1.4, 1.4);
}

void paintInvert(QPainter &p)
{
    const QRectF r(3, 3, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(r);
    p.setBrush(Ink);
    // From the top counterclockwise over 180 degrees: the left half becomes dark and the right
    // half keeps the white laid down before.
    p.drawPie(r, 90 * 16, 180 * 16);
    p.setPen(inkPen(1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
}

void paintDoubleChevron(QPainter &p, bool right)
{
    p.setPen(inkPen(1.7));
    const qreal dir = right ? 1 : -1;
    for (qreal x0 : {5.0, 10.0}) {
        // The left-pointing version mirrors the x positions about the middle. Starts 5 and 10 with
        // tips at 9.5 and 14.5 become starts 15 and 10 with tips at 10.5 and 5.5.
        const qreal x = right ? x0 : 20 - x0;
        p.drawLine(QPointF(x, 5), QPointF(x + dir * 4.5, 10));
        p.drawLine(QPointF(x, 15), QPointF(x + dir * 4.5, 10));
    }
}

void paintSort(QPainter &p, bool darkToLight)
{
    p.setPen(Qt::NoPen);
    const int steps = 4;
    for (int i = 0; i < steps; ++i) {
        // Four shades in steps of 60: 40, 100, 160, 220 for dark to light, and the same values
        // backwards otherwise.
        const int shade = darkToLight ? 40 + i * 60 : 220 - i * 60;
        p.setBrush(QColor(shade, shade, shade));
        // The offset added to the top is also taken off the height, so all bars stand on y 16. The
        // lighter bar is the taller one in both directions: dark to light gives heights 3, 6, 9,
        // 12, light to dark 12, 9, 6, 3.
        p.drawRect(QRectF(3 + i * 3, 4 + (darkToLight ? (steps - 1 - i) * 3 : i * 3), 3, 12 - (darkToLight ? (steps - 1 - i) * 3 : i * 3)));
    }
    p.setPen(inkPen(1.2));
    p.drawLine(QPointF(16.5, 4), QPointF(16.5, 16));
}

// Four by four swatches: the sixteen stacks, filled from a list.
void paintStackGrid(QPainter &p)
{
    p.setPen(QPen(Ink, 0.8));
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Hue moves by 90 per column and 25 per row, while each row is darker than the one
            // above. The largest hue is 3 * 90 + 3 * 25 = 345, so with this grid the remainder
            // changes nothing.
            p.setBrush(QColor::fromHsv((column * 90 + row * 25) % 360, 140, 235 - row * 35));
            p.drawRect(QRectF(2.5 + column * 4, 2.5 + row * 4, 3, 3));
        }
    }
}

// A colour list: a sheet with three swatch rows.
void paintListSheet(QPainter &p, qreal right = 15.5)
{
    p.setPen(inkPen(1.2));
    p.setBrush(Qt::white);
    // The parameter right is the x of the sheet's right edge, not its width: 15.5 gives a sheet 12
    // wide. Callers pass less to leave room for what they draw beside it.
    p.drawRoundedRect(QRectF(3.5, 2.5, right - 3.5, 15), 1.5, 1.5);
    const QColor rows[3] = {QColor(0xE5, 0x39, 0x35), QColor(0x43, 0xA0, 0x47), QColor(0x1E, 0x88, 0xE5)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(rows[i]);
        p.drawRect(QRectF(5.5, 5 + i * 4, 3, 2.5));
        p.setBrush(Ink);
        // The bar ends 2.5 short of the sheet's edge: for right = 15.5 it is 3.5 wide and stops at
        // 13. The value must stay above 12 for the bar to have a width.
        p.drawRect(QRectF(9.5, 5.75 + i * 4, right - 12, 1));
    }
}

void paintOpenColorList(QPainter &p)
{
    p.setPen(inkPen(1.3));
    p.setBrush(QColor(0xF3, 0xD3, 0x8B));
    QPainterPath folder;
    folder.moveTo(2.5, 16.5);
    folder.lineTo(2.5, 4.5);
    folder.lineTo(7.5, 4.5);
    folder.lineTo(9, 6.5);
    folder.lineTo(15.5, 6.5);
    folder.lineTo(15.5, 9);
    // The path is left open, so no line is stroked from its end back to its start, though the fill
    // closes it. The front flap then covers the lower part, which is why it is drawn second.
    p.drawPath(folder);
    QPainterPath front;
    front.moveTo(2.5, 16.5);
    front.lineTo(5, 9);
    front.lineTo(18, 9);
    front.lineTo(15.5, 16.5);
    front.closeSubpath();
    p.setBrush(QColor(0xFB, 0xE3, 0xA8));
    p.drawPath(front);
}

void paintListWithSign(QPainter &p, bool plus)
{
    // The sheet is narrowed so that the round badge at its lower right corner stands out. The
    // sheet routine changes pen and brush, so both are set again after it.
    paintListSheet(p, 13.5);
    p.setPen(Qt::NoPen);
    p.setBrush(plus ? QColor(0x16, 0xA3, 0x4A) : QColor(0xDC, 0x26, 0x26));
    p.drawEllipse(QPointF(14.5, 14.5), 4.2, 4.2);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.3, 14.5), QPointF(16.7, 14.5));
    if (plus)
        p.drawLine(QPointF(14.5, 12.3), QPointF(14.5, 16.7));
}

void paintNewColorLists(QPainter &p)
{
    p.setPen(inkPen(1.1));
    p.setBrush(QColor(0xE5, 0xE7, 0xEB));
    // The grey sheet sits further up and to the right and is drawn first, leaving only its top and
    // right edges showing behind the list sheet.
    p.drawRoundedRect(QRectF(6.5, 1.5, 11, 13), 1.5, 1.5);
    paintListSheet(p, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF5, 0x9E, 0x0B));
    p.drawEllipse(QPointF(15.5, 15.5), 3, 3);
}

void paintEditColorList(QPainter &p)
{
    paintListSheet(p, 14);
    // Needed after the sheet, which ends with no pen set; without it the pencil would have no
    // outline.
    p.setPen(QPen(Ink, 1.0));
    p.setBrush(QColor(0xF5, 0x9E, 0x0B));
    QPainterPath pencil;
    pencil.moveTo(10, 17.5);
    pencil.lineTo(10.8, 14.2);
    pencil.lineTo(17, 8);
    pencil.lineTo(19, 10);
    pencil.lineTo(12.8, 16.2);
    pencil.closeSubpath();
    p.drawPath(pencil);
}

// A curved arrow turning back to the left (undo) or on to the right (redo).
void paintTurnArrow(QPainter &p, bool redo, const QColor &ink)
{
    p.save();
    if (redo) {
        // The last transformation applies first: x is negated, then moved by 20, so x becomes 20 -
        // x and the arrow head at 5 lands at 15. The save and restore around it keep the mirroring
        // from reaching later drawing.
        p.translate(20, 0);
        p.scale(-1, 1);
    }
    p.setPen(inkPen(1.8, ink));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(5, 8);
    arc.lineTo(12, 8);
    // The control points at x 18 pull the bend out to x 16.5 at its middle, not to 18 itself.
    arc.cubicTo(18, 8, 18, 16, 12, 16);
    arc.lineTo(8, 16);
    p.drawPath(arc);
    p.drawLine(QPointF(5, 8), QPointF(8.5, 4.5));
    p.drawLine(QPointF(5, 8), QPointF(8.5, 11.5));
    p.restore();
}

// Only Undo and Redo use ink; the other kinds have fixed colours. A new kind needs a case here,
// since a value without one draws nothing and gives a transparent icon.
void paint(QPainter &p, TIconKind kind, const QColor &ink)
{
    switch (kind) {
    case TIconKind::Copy: paintCopy(p); break;
    case TIconKind::Paste: paintPaste(p); break;
    case TIconKind::StayOnTop: paintStayOnTop(p); break;
    case TIconKind::ToTray: paintToTray(p); break;
    case TIconKind::Collapse: paintChevron(p, true); break;
    case TIconKind::Expand: paintChevron(p, false); break;
    case TIconKind::TitleBar: paintTitleBar(p); break;
    case TIconKind::ColorDialog: paintColorDialog(p); break;
    case TIconKind::Options: paintOptions(p); break;
    case TIconKind::Modules: paintModules(p); break;
    case TIconKind::About: paintLetterInCircle(p, QStringLiteral("i"), Accent); break;
    case TIconKind::Help: paintLetterInCircle(p, QStringLiteral("?"), QColor(0x0F, 0x76, 0x6E)); break;
    case TIconKind::Close: paintClose(p); break;
    case TIconKind::RandomColor: paintRandom(p); break;
    case TIconKind::InvertColor: paintInvert(p); break;
    case TIconKind::ShowAllValues: paintDoubleChevron(p, true); break;
    case TIconKind::HideAllValues: paintDoubleChevron(p, false); break;
    case TIconKind::SortDarkToLight: paintSort(p, true); break;
    case TIconKind::SortLightToDark: paintSort(p, false); break;
    case TIconKind::GetStackColors: paintStackGrid(p); break;
    case TIconKind::OpenColorList: paintOpenColorList(p); break;
    case TIconKind::AddColorToList: paintListWithSign(p, true); break;
    case TIconKind::DeleteColorFromList: paintListWithSign(p, false); break;
    case TIconKind::NewColorLists: paintNewColorLists(p); break;
    case TIconKind::EditColorList: paintEditColorList(p); break;
    case TIconKind::Undo: paintTurnArrow(p, false, ink); break;
    case TIconKind::Redo: paintTurnArrow(p, true, ink); break;
    }
}

// Paints the image when it is first drawn, at the size and pixel density it
// is drawn at, rather than when the button is made.
class TPaintedIconEngine : public QIconEngine
{
public:
    TPaintedIconEngine(TIconKind kind, const QColor &ink)
        : m_kind(kind), m_ink(ink)
    {
    }

    // Qt calls this when a shared icon must get an engine of its own. The caller owns the result,
    // and kind and ink are the entire state to carry over.
    QIconEngine *clone() const override { return new TPaintedIconEngine(m_kind, m_ink); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // Width and height are scaled separately, so a rectangle that is not square stretches the
        // drawing. A 40 by 30 target gives factors 2 and 1.5.
        painter->scale(rect.width() / qreal(IconSize), rect.height() / qreal(IconSize));
        // Only the disabled mode looks different; active and selected are drawn like normal, and
        // the on/off state is ignored.
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        ::paint(*painter, m_kind, m_ink);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The key holds everything that affects the pixels. The state is left out because painting
        // ignores it; anything new that changes the drawing must be added here, or the cache would
        // return a wrong image.
        const QString key = QStringLiteral("spectrelle-icon-%1-%2-%3-%4-%5-%6")
                                .arg(int(m_kind))
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode))
                                .arg(scale)
                                .arg(m_ink.rgba());
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;
        // Allocated in device pixels: size 20 by 20 at scale 2 makes a pixmap of 40 by 40.
        pixmap = QPixmap(size * scale);
        // A new pixmap has undefined contents, so it is cleared before the shapes are drawn over
        // it.
        pixmap.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is changed further and cached.
            QPainter p(&pixmap);
            paint(&p, QRect(QPoint(0, 0), pixmap.size()), mode, state);
        }
        // Set only after painting. With the ratio already at 2, the painter would count in logical
        // units and a 40 unit rectangle would run past the 20 unit surface.
        pixmap.setDevicePixelRatio(scale);
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    // Shapes can be drawn at any size, so the requested size is always the one delivered.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

private:
    TIconKind m_kind;
    QColor m_ink;
};

} // namespace

QIcon PaintedIcon(TIconKind kind)
{
    // The icon takes ownership of the engine.
    return QIcon(new TPaintedIconEngine(kind, Ink));
}

// Any kind is accepted, but the ink shows only for Undo and Redo.
QIcon PaintedArrowIcon(TIconKind kind, const QColor &ink)
{
    return QIcon(new TPaintedIconEngine(kind, ink));
}

QIcon ImageListIcon(int index)
{
    // Each call builds a new icon, but the rendered pixmaps are shared through the cache.
    switch (index) {
    case 4: return PaintedIcon(TIconKind::ShowAllValues);
    case 5: return PaintedIcon(TIconKind::HideAllValues);
    case 53: return PaintedIcon(TIconKind::SortLightToDark);
    case 54: return PaintedIcon(TIconKind::SortDarkToLight);
    case 59: return PaintedIcon(TIconKind::Expand);
    case 60: return PaintedIcon(TIconKind::Collapse);
    default: return QIcon();
    }
}
