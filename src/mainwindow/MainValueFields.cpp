// The current colour as text: the notation chooser CopyAs, the colour edit
// box EdColor, the fifteen value fields of the all-values panel with their
// copy styles, copying (on request and automatically), pasting, the
// clipboard notice and the window's idle-time update.

#include "main.h"

#include "Guarded.h"
#include "PasteNormaliser.h"
#include "Prompts.h"
#include "Services.h"
#include "ValueFieldCopy.h"
#include "colour/ColorNotation.h"
#include "colour/NotationParser.h"
#include "controls/ActiveCtrls.h"
#include "controls/ClipboardListener.h"
#include "controls/LabeledEdit.h"
#include "controls/PanelUndoRedo.h"
#include "controls/QtColor.h"
#include "controls/RGBColorPickers.h"
#include "controls/SpinEdit.h"
#include "controls/ToolButton.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QToolButton>
#include <functional>

namespace {

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Runs an action when the widget is about to show its hint, before the hint
// is taken from it.
class TBeforeHint : public QObject
{
public:
    TBeforeHint(QWidget *widget, std::function<void()> action)
        : QObject(widget)
        , m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip)
            RunGuarded(m_action);
        return false;
    }

private:
    std::function<void()> m_action;
};

// A style chooser takes typed text, and its index follows the text: an
// item's text gives that item, any other text -1, while what was typed
// stays in the box.
void FollowTypedText(QComboBox *combo, const QString &text)
{
    const int found = combo->findText(text);
    if (found >= 0) {
        if (combo->currentIndex() != found)
            combo->setCurrentIndex(found);
        return;
    }
    if (combo->currentIndex() == -1)
        return;
    QLineEdit *edit = combo->lineEdit();
    const int cursor = edit ? edit->cursorPosition() : 0;
    // Selecting no item empties the box; the typed text goes back in.
    combo->setCurrentIndex(-1);
    if (edit) {
        edit->setText(text);
        edit->setCursorPosition(cursor);
    }
}

// The fields' font colours: red marks the chosen notation.
constexpr TGraphicsColor MarkedFieldColor = 0x0000FF;
constexpr TGraphicsColor FieldColor = 0x000000;

} // namespace

void TMainForm::ConnectValueFieldHandlers()
{
    // A choice made by the user only: setting the index from code runs nothing.
    Bind(CopyAs, &QComboBox::activated, &TMainForm::CopyAsChange);
    Bind(EdColor, &QLineEdit::textChanged, &TMainForm::EdColorChange);
    Bind(btnCopy, &QToolButton::clicked, &TMainForm::btnCopyClick);
    Bind(btnPaste, &QToolButton::clicked, &TMainForm::btnPasteClick);
    connect(EdColor, &TActiveEdit::keyUp, this, [this](int key) { RunGuarded([this, key] { EdColorKeyUp(key); }); });

    // The general popup menu copies and pastes as the two buttons do.
    const auto addMenuItem = [this](const char *name, const QString &caption, const QString &hint,
                                    void (TMainForm::*handler)()) {
        auto *item = new QAction(caption, pmAlgemeen);
        item->setObjectName(QLatin1String(name));
        item->setToolTip(hint);
        item->setStatusTip(hint);
        pmAlgemeen->addAction(item);
        Bind(item, &QAction::triggered, handler);
    };
    addMenuItem("muCopyColor", QStringLiteral("Copy Color"), QStringLiteral("Copy current Color to Clipboard"),
                &TMainForm::btnCopyClick);
    addMenuItem("muPasteColor", QStringLiteral("Paste Color"),
                QStringLiteral("Paste Color from Clipboard to current Color"), &TMainForm::btnPasteClick);

    for (QComboBox *combo : {cbRGB, cbHSV, cbHSL, cbCMYK})
        connect(combo, &QComboBox::editTextChanged, this,
                [combo](const QString &text) { FollowTypedText(combo, text); });

    // The idle-time update runs each time the event loop is about to wait.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { RunGuardedHandler(this, &TMainForm::RefreshControlStates); });
}

void TMainForm::ConnectValueField(TLabeledEdit *field)
{
    connect(field, &TLabeledEdit::clicked, this, [this, field] { RunGuarded([this, field] { lbeHEX0Click(field); }); });
    connect(field, &TLabeledEdit::keyUp, this,
            [this, field](int key) { RunGuarded([this, field, key] { lbeHEX0KeyUp(field, key); }); });
}

void TMainForm::CreateClipboardNotifier()
{
    ClipboardNotifier = new TClipboardListener(this);
    Bind(ClipboardNotifier, &TClipboardListener::ClipboardChange, &TMainForm::ClipboardChanged);
    new TBeforeHint(btnPaste, [this] { RefreshPasteHint(); });
}

QString TMainForm::ChosenNotationText(TGraphicsColor C, bool WithUnits) const
{
    return FormatColorNotation(C, CopyAs->currentIndex(), WithUnits);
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
    if (!IsColorNotation(notation)) {
        Services().prompts->Information(SelectColorTypeText(), QStringLiteral("Application.Title"));
        return QString();
    }
    const QString text = FormatColorNotation(C, notation, WithUnits);

    // Only "RGB %" has slider hints; the others leave them empty.
    const TNotationHints hints = NotationHintText(C, notation);
    RedColorPicker->setHint(hints.Red);
    GreenColorPicker->setHint(hints.Green);
    BlueColorPicker->setHint(hints.Blue);
    EdColor->setToolTip(hints.EdColor);
    return text;
}

void TMainForm::FillAllNotationEdits(TGraphicsColor C)
{
    CreateValueFields();
    for (int notation = 0; notation < ColorNotationCount; ++notation) {
        // The "RGB" field shows the low bytes as they stand, a system colour
        // unresolved; every other field shows the notation's own text.
        const QString text = notation == cnRGB ? QStringLiteral("%1,%2,%3")
                                                     .arg(C & 0xFF)
                                                     .arg((C >> 8) & 0xFF)
                                                     .arg((C >> 16) & 0xFF)
                                               : FormatColorNotation(C, notation, false);
        TLabeledEdit *field = ValueFields[std::size_t(notation)];
        if (field->text() != text)
            field->setText(text);
    }
}

void TMainForm::HighlightSelectedNotation()
{
    // Fields not made yet are marked when they are made.
    if (!ValueFields[0])
        return;
    const int chosen = CopyAs->currentIndex();
    for (TLabeledEdit *field : ValueFields) {
        const bool marked = field->Tag() == chosen;
        QFont font = field->font();
        if (font.bold() != marked) {
            font.setBold(marked);
            field->setFont(font);
        }
        const QColor ink = GraphicsColorToQColor(marked ? MarkedFieldColor : FieldColor);
        if (field->palette().color(QPalette::Text) != ink) {
            QPalette palette = field->palette();
            palette.setColor(QPalette::Text, ink);
            field->setPalette(palette);
        }
    }
}

void TMainForm::CopyAsChange()
{
    HighlightSelectedNotation();
    EdColor->setText(ColorToNotationText(CurrentColor(), false));
    CopyAs->setToolTip(NotationCaption(CopyAs->currentIndex()));
    AutoCopy();
}

TGraphicsColor TMainForm::ParseColorText(const QString &Text, TGraphicsColor Fallback)
{
    TParsedColorText parsed;
    try {
        parsed = ParseNotationText(Text, CopyAs->currentIndex(), Fallback, QLocale(), &CSV);
    } catch (const NotationConversionError &e) {
        CopyAs->setCurrentIndex(e.CopyAs());
        throw;
    }
    CopyAs->setCurrentIndex(parsed.CopyAs);
    if (parsed.Reverted) {
        // The notation of before, the current colour shown again in it.
        CopyAsChange();
        return Fallback;
    }
    return parsed.Color;
}

void TMainForm::EdColorChange()
{
    EdColor->setToolTip(LimitHintText(EdColor->text()));
}

void TMainForm::EdColorKeyUp(int Key)
{
    if (!isEnter(Key))
        return;
    const TGraphicsColor fallback = CurrentColor();
    // OKLCH numbers are shown with the locale's mark and read with either.
    if (CopyAs->currentIndex() == cnOKLCH)
        EdColor->setText(EdColor->text().replace(QLatin1Char(','), QLatin1Char('.')));
    const TGraphicsColor x = ParseColorText(EdColor->text(), fallback);
    using S = TCommitStep;
    CommitCurrentColor(x, {S::pn, S::ap, S::pk});
    if (CopyAs->currentIndex() == cnOKLCH)
        EdColor->setText(EdColor->text().replace(QLatin1Char('.'), QLatin1Char(',')));
    UndoStep();
}

void TMainForm::lbeHEX0Click(TLabeledEdit *Sender)
{
    const int notation = Sender->Tag();
    CopyAs->setCurrentIndex(notation);
    const TCopyStyles styles{cbRGB->currentIndex(), cbHSV->currentIndex(), cbHSL->currentIndex(),
                             cbCMYK->currentIndex()};
    const QString S = ValueFieldCopyText(notation, Sender->text(), styles, spAlpha->value());
    EdColor->setText(S);
    WriteClipboardNow(S);
    btnCopy->setToolTip(LimitHintText(S));
    CopyAs->setCurrentIndex(notation);
    HighlightSelectedNotation();
}

void TMainForm::lbeHEX0KeyUp(TLabeledEdit *Sender, int Key)
{
    if (!isEnter(Key))
        return;
    const TGraphicsColor fallback = CurrentColor();
    EdColor->setText(Sender->text());
    const TGraphicsColor x = ParseColorText(Sender->text(), fallback);
    using S = TCommitStep;
    CommitCurrentColor(x, {S::pn, S::ap, S::pk, S::hl, S::un});
}

void TMainForm::btnCopyClick()
{
    WriteClipboardNow(EdColor->text().trimmed());
}

void TMainForm::AutoCopy()
{
    if (!OptAutoCopy)
        return;
    // A drag moves the colour many times in one pass of the event loop; the
    // clipboard takes the text of the last of them, once. The text is kept as
    // it is now: EdColor may show it otherwise by the time it is written.
    m_autoCopyText = EdColor->text().trimmed();
    if (!m_autoCopyQueued) {
        m_autoCopyQueued = true;
        QMetaObject::invokeMethod(this, [this] { FlushAutoCopy(); }, Qt::QueuedConnection);
    }
}

void TMainForm::FlushAutoCopy()
{
    m_autoCopyQueued = false;
    if (!m_autoCopyText)
        return;
    const QString text = *m_autoCopyText;
    m_autoCopyText.reset();
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

void TMainForm::WriteClipboardNow(const QString &text)
{
    // This write comes after any auto copy still waiting, so it is the one
    // the clipboard keeps.
    m_autoCopyText.reset();
    // A clipboard that cannot be written is no reason to interrupt the user.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

void TMainForm::btnPasteClick()
{
    const std::optional<QString> clipboardText = ClipboardText();
    if (!clipboardText) {
        Services().prompts->Information(NoTextOnClipboardText(), NoTextOnClipboardTitle());
        return;
    }
    const TGraphicsColor fallback = CurrentColor();
    // The one-line box keeps the first line of what is pasted.
    EdColor->setText(QString());
    EdColor->setText(PastedLine(*clipboardText));

    TPasteHooks hooks;
    hooks.setAlpha = [this](int alpha) { spAlpha->setValue(alpha); };
    hooks.setNotation = [this](int notation) { CopyAs->setCurrentIndex(notation); };
    const QString S = NormalisePastedColorText(EdColor->text(), hooks);

    EdColor->setText(S);
    const TGraphicsColor x = ParseColorText(S, fallback);
    using Step = TCommitStep;
    CommitCurrentColor(x, {Step::pn, Step::ap, Step::pk, Step::hl, Step::un});
}

void TMainForm::ClipboardChanged()
{
    // Another program may put megabytes on the clipboard without anyone
    // pasting them: the text is read only when the hint is about to show.
    PasteHintStale = true;
}

void TMainForm::RefreshPasteHint()
{
    if (!PasteHintStale)
        return;
    PasteHintStale = false;
    btnPaste->setToolTip(PasteButtonHint(ClipboardText()));
}

void TMainForm::RefreshControlStates()
{
    HSLPercentSelected = CopyAs->currentIndex() == cnHSLPercent;
    if (btnShowAll)
        btnShowAll->setVisible(!OptAutoCopy);
    btnUndo->setEnabled(pnUndoRedo->UndoCount() > 0);
    btnRedo->setEnabled(pnUndoRedo->RedoCount() > 0);
}
