#pragma once

#include "KeyUpTracker.h"
#include "QtColor.h"

#include <QLineEdit>

// A one-line edit box that shows when it is active: while the mouse is over it
// its text takes ActiveColor, and while it has the focus its background takes
// ActiveBackGroundColor as well; otherwise it shows its normal colours.
//
// Colours are TGraphicsColor values (system colours resolved for display) and
// shown through the palette roles Text and Base. A colour set from outside —
// setColor/setFontColor, or a palette whose Base or Text differs from what the
// edit shows — becomes the new normal value, so returning to normal never
// undoes it. ActiveColor and ActiveBackGroundColor are plain stored values:
// changing them takes effect at the next activation.
//
// The six handlers below (CM*) are run from Qt's events: focus in/out,
// enter/leave, and colour changes. A focus change to or from a popup menu
// leaves the state alone, as the edit keeps the focus under its context menu.
class TActiveEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TActiveEdit(QWidget *parent = nullptr);

    TGraphicsColor ActiveColor() const { return m_ActiveColor; }
    void setActiveColor(TGraphicsColor color) { m_ActiveColor = color; }
    TGraphicsColor ActiveBackGroundColor() const { return m_ActiveBackGroundColor; }
    void setActiveBackGroundColor(TGraphicsColor color) { m_ActiveBackGroundColor = color; }

    TGraphicsColor NormalFontColor() const { return m_NormalFontColor; }
    TGraphicsColor NormalColor() const { return m_NormalColor; }
    bool Changing() const { return m_Changing; }
    bool ActivateOnFocus() const { return m_ActivateOnFocus; }
    void setActivateOnFocus(bool on) { m_ActivateOnFocus = on; }
    bool ActivateOnHover() const { return m_ActivateOnHover; }
    void setActivateOnHover(bool on) { m_ActivateOnHover = on; }
    bool MouseInside() const { return m_MouseInside; }

    // The background and text colours shown now.
    TGraphicsColor color() const { return m_color; }
    void setColor(TGraphicsColor color);
    TGraphicsColor fontColor() const { return m_fontColor; }
    void setFontColor(TGraphicsColor color);

    void ShowActiveColors();
    void RestoreNormalColors();

signals:
    // A key released whose press this edit received; auto-repeat releases
    // never count.
    void keyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    void CMColorChanged();
    void CMFontChanged();
    void CMEnter();
    void CMExit();
    void CMMouseEnter();
    void CMMouseLeave();

    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    bool hasEditFocus() const { return m_focused; }
    void applyColors();

    TGraphicsColor m_ActiveColor = 0;
    TGraphicsColor m_ActiveBackGroundColor = 0;
    TGraphicsColor m_NormalFontColor = 0;
    TGraphicsColor m_NormalColor = 0;
    bool m_Changing = false;
    bool m_ActivateOnFocus = false;
    bool m_ActivateOnHover = false;
    bool m_MouseInside = false;

    TGraphicsColor m_color = clWindow;
    TGraphicsColor m_fontColor = clWindowText;
    // Focus as the focus events reported it.
    bool m_focused = false;
    // The palette is being set by applyColors, not from outside.
    bool m_applying = false;
    // What applyColors last put in the palette: a palette whose colours
    // differ from these was set from outside (a new colour scheme leaves
    // them in place, so it is not taken for one).
    QColor m_shownBase;
    QColor m_shownText;
    KeyUpTracker m_keys;
};
