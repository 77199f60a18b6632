// Taking colours from the screen: the "Click and Pick" button
// ScreenColorPicker1, which shows the colour under the pointer live while it
// is held and makes it current on the release, and the magnifier
// (btnClickandDrag, seZoom, pnlZoom, tmrPicker), where a press on an enlarged
// pixel makes it current.

#include "main.h"

#include "Guarded.h"
#include "controls/Magnifier.h"
#include "controls/SpinEdit.h"
#include "controls/ZoomPanel.h"
#include "controls/uScreenColorPicker.h"

#include <QTimer>

void TMainForm::ConnectPickerHandlers()
{
    // The magnifier runs on the window's own zoom spin edit and timer.
    Magnifier = new TMagnifier(btnClickandDrag, seZoom, pnlZoom, this, tmrPicker);
    Magnifier->setObjectName(QStringLiteral("Magnifier"));
    connect(Magnifier, &TMagnifier::ZoomPicked, this,
            [this](TGraphicsColor c) { RunGuarded([this, c] { ZoomPickCommit(c); }); });

    connect(ScreenColorPicker1, &TScreenColorPicker::OnMouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
                RunGuarded([this, button] { ScreenColorPicker1MouseDown(button); });
            });
    connect(ScreenColorPicker1, &TScreenColorPicker::OnColorChanged, this,
            [this](TScreenColorPicker *, TGraphicsColor color, const QString &, const QString &rgbValues) {
                RunGuarded([this, color, &rgbValues] { ScreenColorPicker1ColorChanged(color, rgbValues); });
            });
    connect(ScreenColorPicker1, &TScreenColorPicker::OnMouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
                RunGuarded([this, button] { ScreenColorPicker1MouseUp(button); });
            });
    connect(ScreenColorPicker1, &TScreenColorPicker::OnKeyUp, this,
            [this](int key, Qt::KeyboardModifiers) { RunGuarded([this, key] { ScreenColorPicker1KeyUp(key); }); });
}

void TMainForm::ScreenColorPicker1MouseDown(Qt::MouseButton Button)
{
    // Runs before the snapshot: the colour Esc goes back to.
    if (Button == Qt::LeftButton)
        PickStartColor = CurrentColor();
}

void TMainForm::ScreenColorPicker1ColorChanged(TGraphicsColor AColor, const QString &ARGBValues)
{
    // Live: only the current colour's panel follows the pointer; the rest of
    // the window and the undo memory wait for the release.
    using S = TCommitStep;
    CommitCurrentColor(AColor, {S::pn});
    ScreenColorPicker1->setText(ARGBValues);
}

void TMainForm::ScreenColorPicker1MouseUp(Qt::MouseButton Button)
{
    if (Button != Qt::LeftButton)
        return;
    // A press and release without a movement between them read no colour;
    // committing the colour of an earlier pick (or black) would make current
    // a colour the user never picked.
    if (!ScreenColorPicker1->HasPickedColor())
        return;
    const TGraphicsColor c = ScreenColorPicker1->SelectedColor();
    using S = TCommitStep;
    CommitCurrentColor(c, {S::pn, S::ap, S::pk, S::un});
    ScreenColorPicker1->setText(QStringLiteral("Click and Pick"));
    CommitCurrentColor(c, {S::ac});
}

void TMainForm::ScreenColorPicker1KeyUp(int Key)
{
    // Before the first left press there is no colour to go back to.
    if (Key != Qt::Key_Escape || !PickStartColor)
        return;
    using S = TCommitStep;
    CommitCurrentColor(*PickStartColor, {S::pn, S::ap, S::pk});
}

void TMainForm::ZoomPickCommit(TGraphicsColor c)
{
    using S = TCommitStep;
    CommitCurrentColor(c, {S::pn, S::pv, S::pk, S::ac, S::un});
}

void TMainForm::MaakplnZoomZichtbaar(QPoint P)
{
    Magnifier->MaakplnZoomZichtbaar(P);
}

QPoint TMainForm::ZoomMousePos() const
{
    return Magnifier->ZoomMousePos();
}
