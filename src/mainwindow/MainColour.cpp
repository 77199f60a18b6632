// The current colour and the controls that edit it directly: the red, green
// and blue sliders and spin edits, the hue, saturation and value sliders and
// spin edits, the alpha percentage with its preview, random, invert and the
// colour dialog, and CommitCurrentColor, by which every handler makes a
// colour current.
//
// The controls report every change of their value, also one made here, and
// the handlers are connected directly, so moving one control from code runs
// the handlers of the controls it moves, in order. The hue, saturation and
// value side "follows" while it is moved to show a colour set elsewhere: it
// then leaves the current colour alone, so a colour set from outside stays
// exactly that colour and is never replaced by the colour of the rounded
// hue, saturation and value positions.

#include "main.h"

#include "CurrentColorLogic.h"
#include "Prompts.h"
#include "Services.h"
#include "controls/ActiveCtrls.h"
#include "controls/AlphaPreviewPanel.h"
#include "controls/AlphaSlider.h"
#include "controls/ColorPanel.h"
#include "controls/HSVColorPickers.h"
#include "controls/RGBColorPickers.h"
#include "controls/SpinEdit.h"
#include "colour/StrictConvert.h"

#include <QLabel>
#include <QToolButton>

// Marks the hue, saturation and value side as following for its lifetime.
class TFollowingScope
{
public:
    explicit TFollowingScope(TMainForm &form)
        : m_form(form)
    {
        ++m_form.m_following;
    }
    ~TFollowingScope() { --m_form.m_following; }
    TFollowingScope(const TFollowingScope &) = delete;
    TFollowingScope &operator=(const TFollowingScope &) = delete;

private:
    TMainForm &m_form;
};

void TMainForm::ConnectColourHandlers()
{
    Bind(RedColorPicker, &TSliderPicker::changed, &TMainForm::RedColorPickerChange);
    Bind(GreenColorPicker, &TSliderPicker::changed, &TMainForm::RedColorPickerChange);
    Bind(BlueColorPicker, &TSliderPicker::changed, &TMainForm::RedColorPickerChange);
    Bind(RedColorPicker, &TSliderPicker::mouseReleased, &TMainForm::RedColorPickerMouseUp);
    Bind(GreenColorPicker, &TSliderPicker::mouseReleased, &TMainForm::GreenColorPickerMouseUp);
    Bind(BlueColorPicker, &TSliderPicker::mouseReleased, &TMainForm::BlueColorPickerMouseUp);
    Bind(HueColorPicker, &TSliderPicker::changed, &TMainForm::HueColorPickerChange);
    Bind(SatColorPicker, &TSliderPicker::changed, &TMainForm::ValueColorPicker);
    Bind(LVColorPicker, &TSliderPicker::changed, &TMainForm::ValueColorPicker);
    Bind(HueColorPicker, &TSliderPicker::mouseReleased, &TMainForm::HueColorPickerMouseUp);
    Bind(SatColorPicker, &TSliderPicker::mouseReleased, &TMainForm::SatColorPickerMouseUp);
    Bind(LVColorPicker, &TSliderPicker::mouseReleased, &TMainForm::SatColorPickerMouseUp);
    Bind(spRed, &TSpinEdit::changed, &TMainForm::spRedChange);
    Bind(spGreen, &TSpinEdit::changed, &TMainForm::spRedChange);
    Bind(spBlue, &TSpinEdit::changed, &TMainForm::spRedChange);
    Bind(spEditH, &TSpinEdit::changed, &TMainForm::spEditHChange);
    Bind(spEditS, &TSpinEdit::changed, &TMainForm::spEditSChange);
    Bind(spEditV, &TSpinEdit::changed, &TMainForm::spEditVChange);
    Bind(spEditH, &TSpinEdit::keyUp, &TMainForm::spEditHKeyUp);
    Bind(spEditS, &TSpinEdit::keyUp, &TMainForm::spEditSKeyUp);
    Bind(spEditV, &TSpinEdit::keyUp, &TMainForm::spEditVKeyUp);
    Bind(AlphaPicker, &TSliderPicker::changed, &TMainForm::AlphaPickerChange);
    Bind(spAlpha, &TSpinEdit::changed, &TMainForm::spAlphaChange);
    Bind(btnRandomColor, &QToolButton::clicked, &TMainForm::btnRandomColorClick);
    Bind(btnInverColor, &QToolButton::clicked, &TMainForm::btnInverColorClick);
    Bind(btnColorDial1, &QToolButton::clicked, &TMainForm::btnColorDial1Click);
}

void TMainForm::ShowColorInPickers(TGraphicsColor X)
{
    {
        TFollowingScope following(*this);
        RedColorPicker->setValue(X & 0xFF);
        GreenColorPicker->setValue((X >> 8) & 0xFF);
        BlueColorPicker->setValue((X >> 16) & 0xFF);

        // One conversion for the three spin edits.
        const TRGBBytes rgb = UnpackRGB(X);
        const THSVInt hsv = RGBToHSVInt(rgb.R, rgb.G, rgb.B);
        spEditH->setValue(hsv.H);
        spEditS->setValue(hsv.S);
        spEditV->setValue(hsv.V);

        spEditH->setToolTip(HueHint(spEditH->text()));
        spEditS->setToolTip(SaturationHint(spEditS->text()));
        spEditV->setToolTip(ValueHint(spEditV->text()));
    }
    pnNewColor->setFontColor(ContrastColor(CurrentColor()));
}

void TMainForm::RedColorPickerChange()
{
    spRed->setValue(RedColorPicker->value());
    spGreen->setValue(GreenColorPicker->value());
    spBlue->setValue(BlueColorPicker->value());

    const TGraphicsColor c = PackRGB(RedColorPicker->value(), GreenColorPicker->value(), BlueColorPicker->value());

    pnNewColor->setColor(c);
    AlphaPicker->setColor(c);
    RedColorPicker->setGradientColor(c);
    GreenColorPicker->setGradientColor(c);
    BlueColorPicker->setGradientColor(c);

    EdColor->setText(ColorToNotationText(c, false));

    {
        TFollowingScope following(*this);
        const TRGBBytes rgb = UnpackRGB(c);
        const THSVInt hsv = RGBToHSVInt(rgb.R, rgb.G, rgb.B);
        HueColorPicker->setValue(hsv.H);
        SatColorPicker->setValue(hsv.S);
        LVColorPicker->setValue(hsv.V);
    }

    UpdateAlphaPreview();
    AutoCopy();
}

// A drag of a red, green or blue slider records one undo step, on release.
void TMainForm::RedColorPickerMouseUp()
{
    UndoStep();
}

void TMainForm::GreenColorPickerMouseUp()
{
    UndoStep();
}

void TMainForm::BlueColorPickerMouseUp()
{
    UndoStep();
}

void TMainForm::HueColorPickerChange()
{
    SatColorPicker->setHue(HueColorPicker->value());
    LVColorPicker->setHue(HueColorPicker->value());
    spEditH->setValue(HueColorPicker->value());
    spEditH->setToolTip(HueHint(spEditH->text()));
}

void TMainForm::ValueColorPicker()
{
    // The gradients show the other slider's position.
    SatColorPicker->setRelativeBrightness(LVColorPicker->relativeValue());
    LVColorPicker->setRelativeSaturation(SatColorPicker->relativeValue());

    if (!Following()) {
        // Dragging changes the current colour live; the red, green and blue
        // side, EdColor and the alpha preview follow on the release.
        pnNewColor->setColor(HSVFloatToColor(HueColorPicker->relativeValue(), SatColorPicker->relativeValue(),
                                             LVColorPicker->relativeValue()));
        AlphaPicker->setColor(CurrentColor());
    }
    spEditS->setValue(SatColorPicker->value());
    spEditV->setValue(LVColorPicker->value());
    spEditS->setToolTip(SaturationHint(spEditS->text()));
    spEditV->setToolTip(ValueHint(spEditV->text()));
}

void TMainForm::HueColorPickerMouseUp()
{
    DoeRGBKleuren();
    UndoStep();
}

void TMainForm::SatColorPickerMouseUp()
{
    DoeRGBKleuren();
    UndoStep();
}

void TMainForm::DoeRGBKleuren()
{
    const TRGBBytes rgb = HSVIntToRGB(HueColorPicker->value(), SatColorPicker->value(), LVColorPicker->value());
    RedColorPicker->setValue(rgb.R);
    GreenColorPicker->setValue(rgb.G);
    BlueColorPicker->setValue(rgb.B);
    EdColor->setText(ColorToNotationText(CurrentColor(), false));
    pnNewColor->setFontColor(ContrastColor(CurrentColor()));
    AutoCopy();
}

void TMainForm::spRedChange()
{
    RedColorPicker->setValue(spRed->value());
    GreenColorPicker->setValue(spGreen->value());
    BlueColorPicker->setValue(spBlue->value());
    pnNewColor->setFontColor(ContrastColor(CurrentColor()));
    AutoCopy();
}

void TMainForm::spEditHChange()
{
    HueColorPicker->setValue(spEditH->value());
    spEditH->setToolTip(HueHint(spEditH->text()));
}

void TMainForm::spEditSChange()
{
    // While the user retypes the number (an empty or partial text) the
    // saturation waits for a whole number, as the hue and value do.
    qint32 saturation = 0;
    if (!TryStrToInt(spEditS->text(), saturation))
        return;
    SatColorPicker->setValue(saturation);
    spEditS->setToolTip(SaturationHint(spEditS->text()));
}

void TMainForm::spEditVChange()
{
    LVColorPicker->setValue(spEditV->value());
    spEditV->setToolTip(ValueHint(spEditV->text()));
}

// Typing in a hue, saturation or value spin edit changes the current colour
// live; the red, green and blue side follows when the key is released.
void TMainForm::spEditHKeyUp()
{
    DoeRGBKleuren();
}

void TMainForm::spEditSKeyUp()
{
    DoeRGBKleuren();
}

void TMainForm::spEditVKeyUp()
{
    DoeRGBKleuren();
}

void TMainForm::UpdateAlphaPreview()
{
    const int p = AlphaPicker->value();
    BCPanel->setBackgroundColor(CurrentColor());
    BCPanel->setOpacity(AlphaOpacity(p));
    BCPanel->setTextColor(ContrastColor(BCPanel->backgroundColor()));
    spAlpha->setValue(AlphaPicker->value());
    AlphaPicker->setColor(BlendPercent(CurrentColor(), clWhite, AlphaPicker->value()));
}

void TMainForm::AlphaPickerChange()
{
    UpdateAlphaPreview();
}

void TMainForm::spAlphaChange()
{
    AlphaPicker->setColor(BlendPercent(CurrentColor(), clWhite, AlphaPicker->value()));
    AlphaPicker->setValue(spAlpha->value());
    lbAlpha->setText(AlphaLabelCaption(BCPanel->opacity()));
    BCPanel->setTextColor(ContrastColor(BCPanel->backgroundColor()));
}

void TMainForm::btnRandomColorClick()
{
    const TGraphicsColor x = RandomColor(*Services().chance);
    using S = TCommitStep;
    CommitCurrentColor(x, {S::pn, S::font, S::ap, S::pk, S::hl, S::un});
}

void TMainForm::btnInverColorClick()
{
    const TGraphicsColor x = InvertColor(CurrentColor());
    using S = TCommitStep;
    CommitCurrentColor(x, {S::pn, S::font, S::ap, S::pk, S::hl, S::un});
}

void TMainForm::btnColorDial1Click()
{
    ColorDialogRequest request;
    request.title = ColorDialogTitle();
    request.color = CurrentColor();
    request.customColors = ColorDialogCustomColors();
    const std::optional<TGraphicsColor> chosen = Services().prompts->ChooseColor(request);
    if (!chosen)
        return;
    using S = TCommitStep;
    CommitCurrentColor(*chosen, {S::pn, S::ap, S::pk, S::un});
}

void TMainForm::CommitCurrentColor(TGraphicsColor x, std::initializer_list<TCommitStep> steps)
{
    for (const TCommitStep step : steps) {
        switch (step) {
        case TCommitStep::pn: pnNewColor->setColor(x); break;
        case TCommitStep::font: pnNewColor->setFontColor(ContrastColor(x)); break;
        case TCommitStep::ap: AlphaPicker->setColor(x); break;
        case TCommitStep::pv: UpdateAlphaPreview(); break;
        case TCommitStep::pk: ShowColorInPickers(x); break;
        case TCommitStep::hl: HighlightSelectedNotation(); break;
        case TCommitStep::un: UndoStep(); break;
        case TCommitStep::ac: AutoCopy(); break;
        }
    }
}
