// The current colour as text: the notation chooser CopyAs, the colour edit
// box EdColor, copying, and the clipboard notice. The fifteen value fields of
// the all-values panel, their copy styles and pasting plug in here.

#include "main.h"

#include "colour/ColorNotation.h"
#include "controls/ActiveCtrls.h"
#include "controls/ClipboardListener.h"
#include "controls/RGBColorPickers.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QToolButton>

void TMainForm::ConnectValueFieldHandlers()
{
    // A choice made by the user only: setting the index from code runs nothing.
    Bind(CopyAs, &QComboBox::activated, &TMainForm::CopyAsChange);
    Bind(EdColor, &QLineEdit::textChanged, &TMainForm::EdColorChange);
    Bind(btnCopy, &QToolButton::clicked, &TMainForm::btnCopyClick);
}

void TMainForm::CreateClipboardNotifier()
{
    ClipboardNotifier = new TClipboardListener(this);
    Bind(ClipboardNotifier, &TClipboardListener::ClipboardChange, &TMainForm::ClipboardChanged);
}

QString TMainForm::ColorToNotationText(TGraphicsColor C, bool WithUnits)
{
    if (!ValuesHidden && !EditorToggledOn)
        FillAllNotationEdits(C);
    EdColor->setToolTip(QString());
    RedColorPicker->setHint(QString());
    GreenColorPicker->setHint(QString());
    BlueColorPicker->setHint(QString());

    const int notation = CopyAs->currentIndex();
    const QString text = FormatColorNotation(C, notation, WithUnits);

    const TNotationHints hints = NotationHintText(C, notation);
    RedColorPicker->setHint(hints.Red);
    GreenColorPicker->setHint(hints.Green);
    BlueColorPicker->setHint(hints.Blue);
    EdColor->setToolTip(hints.EdColor);
    return text;
}

void TMainForm::FillAllNotationEdits(TGraphicsColor C)
{
    // The value fields of the all-values panel take C in every notation.
    Q_UNUSED(C);
}

void TMainForm::HighlightSelectedNotation()
{
    // The value field of the chosen notation is marked.
}

void TMainForm::CopyAsChange()
{
    HighlightSelectedNotation();
    EdColor->setText(ColorToNotationText(CurrentColor(), false));
    CopyAs->setToolTip(NotationCaption(CopyAs->currentIndex()));
    AutoCopy();
}

void TMainForm::EdColorChange()
{
    EdColor->setToolTip(EdColor->text());
}

void TMainForm::btnCopyClick()
{
    // A clipboard that cannot be written is no reason to interrupt the user.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(EdColor->text().trimmed());
}

void TMainForm::ClipboardChanged()
{
    // The paste button's hint shows the clipboard's text.
}
