// The window's frame: its sizes, the module panels under the toolbar, the
// title bar and stay-on-top.

#include "main.h"

#include <QToolButton>

void TMainForm::ConnectChromeHandlers()
{
    Bind(btnClose, &QToolButton::clicked, &TMainForm::btnCloseClick);
}

void TMainForm::LayoutModules()
{
    // Every module panel in its place under the toolbar, the bottom panel at
    // the bottom; the client height follows from their heights.
    const int top = ToolBar1->height();
    pnBasic->move(0, top);
    pnRGB->move(0, pnBasic->y() + pnBasic->height());
    pnHSV->move(0, pnRGB->y() + pnRGB->height());
    pnStack->move(0, pnHSV->y() + pnHSV->height());
    const int height = pnStack->y() + pnStack->height() + pnBottomPanel->height() + 2;
    pnBottomPanel->move(0, height - pnBottomPanel->height());
    for (QWidget *panel : {pnBasic, pnRGB, pnHSV, pnStack, pnBottomPanel})
        panel->show();
    SetClientHeight(height);
}

void TMainForm::ApplyStayOnTop()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, OptStayOnTop);
    btnOnTop->setChecked(OptStayOnTop);
}

void TMainForm::ApplyBorder()
{
    const bool wasVisible = isVisible();
    Qt::WindowFlags flags = Qt::Window | (windowFlags() & Qt::WindowStaysOnTopHint);
    if (OptShowTitleBar)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    else
        flags |= Qt::FramelessWindowHint;
    setWindowFlags(flags);
    if (wasVisible)
        show();
}

void TMainForm::btnCloseClick()
{
    close();
}

void TMainForm::SetWindowWidth(int width)
{
    setFixedWidth(width);
}

void TMainForm::SetClientHeight(int height)
{
    setFixedHeight(height);
    MovePanel->resize(MovePanel->width(), height);
}
