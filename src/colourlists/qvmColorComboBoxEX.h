#pragma once

#include "ColorComboLogic.h"
#include "colour/GraphicsColor.h"

#include <QComboBox>
#include <QFont>
#include <QStringList>
#include <QStyle>

class QPaintDevice;
class QPainter;
class QPalette;
class TColorListModel;
struct TLineWidths;

// The named-colour combo box: a drop-down list showing a colour list, one
// item per colour-list line, each painted as a colour swatch with the
// colour's name beside it.
//
// The items are the rows of a list model over an implicitly shared copy of
// the lines: handing a list of 100,000 lines to SetColorList costs no copy of
// the lines and creates no object per line. The combo's own list (ColorList)
// starts out equal to the list handed in and differs from it once
// SelectColor has rewritten the last item.
//
// Change rules: setting the item index from code (SetItemIndex, SetColorList,
// SelectColor, SetHTMLcolor) never emits changed(); a choice of the user (a
// click or Enter in the drop-down list, the arrow keys or a typed letter on
// the closed control) emits it once HTMLcolor already holds the chosen
// colour. An item index outside the items is ignored. The mouse wheel never
// changes the selection, and key releases on the combo go no further.
//
// The drop-down list opens below the control and measures only the rows it
// shows; its width is whatever SetDroppedWidth set (never narrower than the
// control). MeasuredDropDownWidth gives the width the widest line needs, by
// one ordered pass over the lines done once per list.
class TQVMColorComboBoxEX : public QComboBox
{
    Q_OBJECT

public:
    explicit TQVMColorComboBoxEX(QWidget *parent = nullptr);
    ~TQVMColorComboBoxEX() override;

    // Drawing geometry in pixels: the swatch's right edge (counted from the
    // painter's origin), its distance from an item's top and bottom, and the
    // gap between swatch and name. Each repaints when it changes.
    int RectWidth() const { return m_rectWidth; }
    void SetRectWidth(int value);
    int TopMargin() const { return m_topMargin; }
    void SetTopMargin(int value);
    int BottomMargin() const { return m_bottomMargin; }
    void SetBottomMargin(int value);
    int Spacing() const { return m_spacing; }
    void SetSpacing(int value);

    // The height of every item of the drop-down list.
    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int value);

    // Draw the names beside the swatches.
    bool ShowNames() const { return m_showNames; }
    void SetShowNames(bool value);

    // Between name and values of a line, and between the values.
    const QString &Separator1() const { return m_separator1; }
    void SetSeparator1(const QString &value);
    const QString &Separator2() const { return m_separator2; }
    void SetSeparator2(const QString &value);

    // The lines shown, one item each.
    const QStringList &ColorList() const;
    // Nothing when handed the combo's own ColorList object. Any other list,
    // even one with equal lines, is copied: the items are rebuilt, item 0 is
    // selected, HTMLcolor becomes item 0's colour and the last line becomes
    // the slot that SelectColor rewrites.
    void SetColorList(const QStringList &list);

    // The selected item, -1 for none. An index below -1 or beyond the last
    // item is ignored; -1 clears the selection. Never emits changed().
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    // The same rule for code that knows the combo as a QComboBox-like widget.
    void setCurrentIndex(int index) { SetItemIndex(index); }

    // The selected line of ColorList, empty when nothing is selected.
    QString SelectedLine() const;

    // The colour of line `index` of ColorList; black when the index is
    // outside the list or the line cannot be read.
    TGraphicsColor ColorOfItem(int index) const;
    // The name (field 1, quotes resolved) of line `index`; empty when the
    // index is outside the list.
    QString NameOfItem(int index) const;

    // "#" and six upper-case hexadecimal digits, red, green and blue, of the
    // selected item's colour; kept up to date whenever the selection changes.
    const QString &HTMLcolor() const { return m_htmlColor; }
    // An empty text stands for "#000000". A text that differs from HTMLcolor
    // selects its colour (SelectColor); then HTMLcolor is the text. Throws
    // ConversionError, changing nothing, when characters 2 to 7 are not
    // hexadecimal digits.
    void SetHTMLcolor(const QString &text);

    // Selects the last item of that colour. When no item has it, the last
    // line of the list as it was set takes the colour (its name kept) and is
    // selected; this changes the combo's ColorList only. Nothing happens on
    // an empty list, or when that line no longer exists.
    void SelectColor(TGraphicsColor color);

    // Paints item `index` into `rect`, for the drop-down list as for the
    // closed control: the background of the state (highlight when selected),
    // the swatch and, when ShowNames, the name in the combo's font.
    void DrawItem(QPainter &painter, int index, const QRect &rect, QStyle::State state,
                  const QPalette &palette) const;

    // The width the drop-down list needs for the longest line by the
    // drop-down width rule (DropDownListWidth over every line, starting at
    // the control's width). Measured once per list, control width, RectWidth
    // and font; after SelectColor rewrote the last line only that line is
    // measured again.
    int MeasuredDropDownWidth();
    // The width of the drop-down list from now on (at least the control's).
    void SetDroppedWidth(int width);
    int DroppedWidth() const { return m_droppedWidth; }
    // Replaces the text measure (tests); an empty function restores the
    // measure by the font.
    void SetTextWidthMeasure(TTextWidthMeasure measure);

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user chose an item (HTMLcolor is already the chosen colour).
    void changed();
    // The drop-down list is about to open; a handler may still set its width.
    void dropDown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void UpdateHTMLcolorFromSelection();
    void Repaint();
    QFont MeasureFont() const;
    TLineWidths CurrentMeasure() const;
    int HeightFor(int contentHeight) const;

    TColorListModel *m_model = nullptr;
    int m_lastIndex = -1;
    int m_rectWidth = 80;
    int m_topMargin = 2;
    int m_bottomMargin = 2;
    int m_spacing = 5;
    int m_itemHeight = 30;
    bool m_showNames = true;
    QString m_htmlColor;
    QString m_separator1 = QStringLiteral(",");
    QString m_separator2 = QStringLiteral(" ");
    int m_droppedWidth = 0;

    // The measured drop-down width and what it was measured for.
    struct WidthCache
    {
        bool Valid = false;
        quint64 ListGeneration = 0;
        int ComboWidth = 0;
        int RectWidth = 0;
        QFont Font;
        int BeforeLastLine = 0;     // the width after every line before the rewritable one
        bool LastLineStale = true; // the rewritable line changed since Width was measured
        int Width = 0;
    };
    WidthCache m_widthCache;
    TTextWidthMeasure m_measure;
};

// The width of a line as the drop-down width rule measures it in the given
// font (Measure), and a cheap width no smaller than that (Bound), sharing
// the advances they look up; for one pass over a list.
//
// Measure: for text of Latin letters (below U+0250), the sum of its
// characters' advances, without kerning, as a window's text-extent call
// gives it; a control character (C0, DEL, C1, the soft hyphen) counts as
// wide as it is shaped on its own. Text with characters whose shape depends
// on their neighbours (anything beyond the Latin letters, combining marks)
// is measured shaped as a whole instead, its first 256 code units at most;
// characters after those add their own advances.
//
// Bound: the same sum for text of Latin letters; for other text the sum of
// its characters' own advances with room for what shaping adds.
//
// The work of a pass is bounded whatever the lines hold: advances are looked
// up once per character, the fonts of at most 16 scripts besides the Latin
// letters and the shared characters are looked up, and at most 4,096
// characters beyond the basic plane (characters of further scripts or beyond
// that number, unassigned and private-use characters count twice a line
// height); at most 16,384 code units are shaped. Text that would exceed
// these limits is given its bound as its width.
struct TLineWidths
{
    TTextWidthMeasure Measure;
    TTextWidthMeasure Bound;
};
TLineWidths LineWidths(const QFont &font, const QPaintDevice *device = nullptr);
// LineWidths' Measure alone.
TTextWidthMeasure LineWidthMeasure(const QFont &font, const QPaintDevice *device = nullptr);

// The lines the main window's combo holds before a list is opened: the 455
// lines of the built-in list "tnc_colorslist" and "More,200 200 200".
QStringList DesignColorList();

// Gives the combo the values the main window's instance QVMColorComboBoxEX
// comes up with: its object name, RectWidth 95, margins 2, Spacing 8, item
// height 26, 16 visible items, width 182, the design list and HTMLcolor
// "#000000" (set in this order, so the item "Black" is selected).
void ApplyMainWindowDesign(TQVMColorComboBoxEX &combo);
