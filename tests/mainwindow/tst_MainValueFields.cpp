// The main window's colour texts: the fifteen value fields and their copy
// styles, Enter in a value field and in EdColor, copying (on request and
// automatically), pasting, the paste button's clipboard hint and the
// idle-time update. The clipboard is the application's own (in-process).

#include "colour/ColorNotation.h"
#include "colour/MyIniFiles.h"
#include "controls/ActiveCtrls.h"
#include "controls/PanelUndoRedo.h"
#include "controls/RGBColorPickers.h"
#include "controls/SpinEdit.h"
#include "support/MainFormFixture.h"
#include "support/WidgetEvents.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace {

// Stored with red in the low byte as 0x0080FF, so its integer form is 33023 while its hash hex
// form is #FF8000.
const TGraphicsColor Orange = PackRGB(255, 128, 0);
const TGraphicsColor StartColour = 0x1313E8; // #E81313, the first run's colour

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void setClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    // The clipboard's change notice comes on the next pass of the event loop; without this the
    // window would not yet know of the new text.
    QCoreApplication::processEvents();
}

// Clipboard text that counts how often it is read.
class TCountingMimeData : public QMimeData
{
public:
    // The counter belongs to the caller and must outlive the last read of this object. Storing the
    // text in the constructor does not count as a read.
    TCountingMimeData(const QString &text, int &reads)
        : m_reads(reads)
    {
        setText(text);
    }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        // QMimeData's getters fetch their content through this function, so it sees the reads of
        // text() too. The function is const, yet may raise the counter because the member is a
        // reference.
        ++m_reads;
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    int &m_reads;
};

// Counts the clipboard's writes while it lives.
class ClipboardWrites : public QObject
{
public:
    ClipboardWrites()
    {
        // With this as the context object, the connection ends when the counter is destroyed, and
        // a later notice finds nothing to call.
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { ++count; });
    }
    int count = 0;
};

} // namespace

// The tests start from the colour #E81313 in the #HEX notation and a window already shown. The
// value fields are refilled while their panel is visible, so tests that read them call
// showValues() first. Commits go through the colour dialog, typed texts through Enter, and pasted
// texts through the button or the menu; the checks then compare the fields, EdColor, the chosen
// notation, the undo count and the clipboard.
class TestMainValueFields : public QObject, protected MainFormFixture
{
    Q_OBJECT

    QLocale savedLocale;

    std::unique_ptr<TMainForm> start()
    {
        auto form = std::make_unique<TMainForm>();
        form->show();
        return form;
    }

    void commit(TMainForm &form, TGraphicsColor c) { commitThroughDialog(form, c); }

    static QLineEdit *edColor(TMainForm &form) { return control<QLineEdit>(&form, "EdColor"); }
    static QComboBox *copyAs(TMainForm &form) { return control<QComboBox>(&form, "CopyAs"); }
    static int undoCount(TMainForm &form) { return control<TPanelUndoRedo>(&form, "pnUndoRedo")->UndoCount(); }
    static TSpinEdit *spAlpha(TMainForm &form) { return control<TSpinEdit>(&form, "spAlpha"); }

    // The user chooses a notation in CopyAs.
    static void userChooses(TMainForm &form, int notation)
    {
        copyAs(form)->setCurrentIndex(notation);
        // QComboBox emits activated() when a user picks an item, not for setCurrentIndex(), so the
        // signal is sent by hand.
        emit copyAs(form)->activated(notation);
    }

    static void pressEnter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }

    // Exactly the field of the chosen notation is bold and red.
    static void expectMarked(TMainForm &form, int notation)
    {
        // Goes through all fields, so a mark left on the field chosen before fails as well.
        for (int i = 0; i < ColorNotationCount; ++i) {
            TLabeledEdit *field = valueField(&form, i);
            QCOMPARE(field->font().bold(), i == notation);
            QCOMPARE(field->palette().color(QPalette::Text), i == notation ? QColor(Qt::red) : QColor(Qt::black));
        }
    }

    // No box but the colour dialogs of the commits.
    void noPrompts()
    {
        // commit() leaves records of the kind "colour"; another kind means that a message or
        // question came up.
        for (const PromptRecord &r : std::as_const(services->prompts.records))
            QVERIFY2(r.kind == QLatin1String("colour"), qPrintable(r.kind + QLatin1String(": ") + r.text));
    }

private slots:
    void init()
    {
        // The tests change the default locale, which holds for the whole process, so it is saved
        // here and put back in cleanup(). The C locale makes decimals come out with points unless
        // a row asks for another.
        savedLocale = QLocale();
        QLocale::setDefault(QLocale::c());
        startMainUnit();
        // Empties the clipboard of what an earlier test left and lets its notice pass before a
        // window exists to receive it.
        QGuiApplication::clipboard()->clear();
        QCoreApplication::processEvents();
    }

    void cleanup()
    {
        stopMainUnit();
        QLocale::setDefault(savedLocale);
    }

    void fieldsShowTheCurrentColourInEveryNotation()
    {
        auto form = start();
        commit(*form, Orange);
        showValues(*form);
        // Ordered by notation number. The hex forms differ in byte order: #FF8000 starts with red,
        // 0x000080FF has red last. Apart from the hue in degrees, plain HSV and CMYK run to 255
        // and the percent forms to 100: green 128 is 50.2 in RGB %, and leaves 255 - 128 = 127 in
        // CMYK, which rounds to 50 in CMYK %.
        const QStringList expected = {
            QStringLiteral("#FF8000"),    QStringLiteral("FF8000"),         QStringLiteral("$000080FF"),
            QStringLiteral("255,128,0"),  QStringLiteral("100.0,50.2,0.0"), QStringLiteral("0.732 0.186 52.98"),
            QStringLiteral("30,255,255"), QStringLiteral("30,100,100"),     QStringLiteral("30,100,50"),
            QStringLiteral("0,127,255,0"), QStringLiteral("0,50,100,0"),    QStringLiteral("0x000080FF"),
            QStringLiteral("&h0080FF"),   QStringLiteral("$000080FF"),      QStringLiteral("33023"),
        };
        const QStringList labels = {
            QStringLiteral("#HEX"), QStringLiteral("HEX"),  QStringLiteral("Decimal"), QStringLiteral("RGB"),
            QStringLiteral("RGB%"), QStringLiteral("OKLCH"), QStringLiteral("HSV"),    QStringLiteral("HSV%"),
            QStringLiteral("HSL%"), QStringLiteral("CMYK"), QStringLiteral("CMYK%"),   QStringLiteral("C++ hex"),
            QStringLiteral("VB hex"), QStringLiteral("Delphi hex"), QStringLiteral("Integer"),
        };
        int previousTop = -1;
        for (int i = 0; i < ColorNotationCount; ++i) {
            TLabeledEdit *field = valueField(form.get(), i);
            QCOMPARE(field->text(), expected.at(i));
            // Tag holds the field's notation number, the same as its place in the column.
            QCOMPARE(field->Tag(), i);
            QCOMPARE(field->parentWidget(), form->pnColorNames);
            QCOMPARE(field->EditLabel()->text(), labels.at(i));
            QVERIFY(field->EditLabel()->geometry().right() < field->x());
            // Strictly increasing tops mean that the fields stand one under another in the order
            // of the notations.
            QVERIFY(field->y() > previousTop);
            previousTop = field->y();
            QCOMPARE(field->toolTip(), QStringLiteral("Click to copy current Color to Clipboard"));
            QVERIFY(field->font().fixedPitch());
            QCOMPARE(field->font().families().value(0), QStringLiteral("Consolas"));
            QVERIFY(!field->isReadOnly());
            // Both sides are booleans: odd rows have the light grey base, and even rows have
            // another colour.
            QCOMPARE(field->palette().color(QPalette::Base) == QColor(0xF1, 0xF1, 0xF1), i % 2 == 1);
            QVERIFY(field->isVisible());
        }
        expectMarked(*form, cnHashHex);

        // Every commit refills them while the panel is shown.
        commit(*form, PackRGB(0, 0, 0));
        QCOMPARE(valueField(form.get(), cnHashHex)->text(), QStringLiteral("#000000"));
        // Black is K at its full 255, with the other inks at 0.
        QCOMPARE(valueField(form.get(), cnCMYK)->text(), QStringLiteral("0,0,0,255"));
    }

    // The "RGB" field shows the low bytes as they stand; the hex fields the
    // resolved colour.
    void systemColourInTheFields()
    {
        auto form = start();
        showValues(*form);
        // clBtnFace names a system colour: its low byte is 15, which the RGB field prints as
        // 15,0,0, while the hex field first looks up the real colour.
        form->FillAllNotationEdits(clBtnFace);
        QCOMPARE(valueField(form.get(), cnRGB)->text(), QStringLiteral("15,0,0"));
        QCOMPARE(valueField(form.get(), cnHashHex)->text(), FormatColorNotation(clBtnFace, cnHashHex, false));
        // Guards the check above: if the lookup were skipped on both sides, both texts would be
        // #0F0000 and still match.
        QVERIFY(valueField(form.get(), cnHashHex)->text() != QStringLiteral("#0F0000"));
        // Shown as a signed 32-bit number, so the value is converted before comparing.
        QCOMPARE(valueField(form.get(), cnInteger)->text(), QString::number(qint32(clBtnFace)));
    }

    void hiddenPanelOrEditorKeepsTheFields_data()
    {
        QTest::addColumn<bool>("panelHidden");
        QTest::addColumn<bool>("editorBeside");
        // One condition is set in each row, so each must suffice alone to keep the fields.
        QTest::newRow("all-values panel hidden") << true << false;
        QTest::newRow("list editor shown beside") << false << true;
    }

    void hiddenPanelOrEditorKeepsTheFields()
    {
        QFETCH(bool, panelHidden);
        QFETCH(bool, editorBeside);
        auto form = start();
        commit(*form, Orange);
        showValues(*form);
        ValuesHidden = panelHidden;
        EditorToggledOn = editorBeside;
        // The fields hold Orange from before the flags were set. This commit reaches EdColor but
        // not the fields.
        commit(*form, PackRGB(1, 2, 3));
        QCOMPARE(valueField(form.get(), cnHashHex)->text(), QStringLiteral("#FF8000"));
        QCOMPARE(edColor(*form)->text(), QStringLiteral("#010203"));
    }

    // Formatting for another window's purposes (the list editor's rows)
    // leaves the fields and the hints showing the current colour.
    void formattingForOthersKeepsTheWindow()
    {
        auto form = start();
        commit(*form, Orange);
        showValues(*form);
        // RGB % gives the red slider a hint with its value, so there is a text that the formatting
        // below could disturb.
        userChooses(*form, cnRGBPercent);
        const QString hint = form->RedColorPicker->hint();
        QCOMPARE(hint, QStringLiteral("Red: 100 % [selected]"));
        const QString edHint = edColor(*form)->toolTip();
        QCOMPARE(form->ChosenNotationText(PackRGB(0, 0, 255), false), QStringLiteral("0.0,0.0,100.0"));
        // The flag adds the percent signs; the notation is the one chosen in the window.
        QCOMPARE(form->ChosenNotationText(PackRGB(0, 0, 255), true), QStringLiteral("0.0%,0.0%,100.0%"));
        QCOMPARE(valueField(form.get(), cnHashHex)->text(), QStringLiteral("#FF8000"));
        QCOMPARE(form->RedColorPicker->hint(), hint);
        QCOMPARE(edColor(*form)->toolTip(), edHint);
    }

    // A change of notation re-renders EdColor; its hint is the text, unless
    // the text stays the same, when the notation's hint stays.
    void choosingANotation()
    {
        auto form = start();
        commit(*form, Orange);
        showValues(*form);
        // The text changes from #FF8000 to the OKLCH form, so the hint becomes that text. The
        // second choice of OKLCH below leaves the text alone, and then the longer explanation
        // stays.
        userChooses(*form, cnOKLCH);
        QCOMPARE(edColor(*form)->text(), QStringLiteral("0.732 0.186 52.98"));
        QCOMPARE(edColor(*form)->toolTip(), QStringLiteral("0.732 0.186 52.98"));
        QCOMPARE(copyAs(*form)->toolTip(), QStringLiteral("OKLCH"));
        expectMarked(*form, cnOKLCH);
        userChooses(*form, cnOKLCH);
        QCOMPARE(edColor(*form)->toolTip(),
                 QStringLiteral("OKLCH color: \rL = 0.732\rC = 0.186\rH = 52.98\u00B0 degrees "));
        // The red slider has a hint in RGB %, as the test above shows, but none in OKLCH.
        QCOMPARE(form->RedColorPicker->hint(), QString());
    }

    void valueFieldClick_data()
    {
        QTest::addColumn<int>("notation");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("copied");

        const QString c = QStringLiteral("C");
        // The style is an index into the chooser of the field's colour model, the alpha a
        // percentage. Notations without a chooser have style 0.
        QTest::newRow("# hex") << 0 << 0 << 50 << c << "#FF8000";
        QTest::newRow("hex") << 1 << 0 << 50 << c << "FF8000";
        QTest::newRow("decimal") << 2 << 0 << 50 << c << "$000080FF";
        QTest::newRow("RGB as R,G,B") << 3 << 0 << 50 << c << "255,128,0";
        QTest::newRow("RGB as rgb(R,G,B)") << 3 << 1 << 50 << c << "rgb(255,128,0)";
        QTest::newRow("RGB as rgb(R G B)") << 3 << 2 << 50 << c << "rgb(255 128 0)";
        QTest::newRow("RGB as rgba") << 3 << 3 << 50 << c << "rgba(255,128,0,0.50)";
        // The alpha has two decimals, so 7 % becomes 0.07 and not 0.7.
        QTest::newRow("RGB as rgba, alpha 7") << 3 << 3 << 7 << c << "rgba(255,128,0,0.07)";
        QTest::newRow("RGB as rgba, alpha 100") << 3 << 3 << 100 << c << "rgba(255,128,0,1.00)";
        // A decimal comma would split the alpha into two values, so the copied text keeps the
        // point in this locale.
        QTest::newRow("RGB as rgba, decimal comma locale") << 3 << 3 << 50 << "de_DE" << "rgba(255,128,0,0.50)";
        QTest::newRow("RGB % plain") << 4 << 0 << 50 << c << "100.0,50.2,0.0";
        QTest::newRow("RGB % as rgb(R,G,B)") << 4 << 1 << 50 << c << "rgb(100.0%,50.2%,0.0%)";
        // Style 2 has no blank-separated form for percentages and gives the same text as style 1.
        QTest::newRow("RGB % as rgb(R G B) gives the comma form") << 4 << 2 << 50 << c << "rgb(100.0%,50.2%,0.0%)";
        QTest::newRow("RGB % as rgba") << 4 << 3 << 50 << c << "rgba(100.0%,50.2%,0.0%,0.50)";
        QTest::newRow("OKLCH") << 5 << 0 << 50 << c << "oklch(0.732 0.186 52.98)";
        QTest::newRow("OKLCH in a decimal comma locale") << 5 << 0 << 50 << "de_DE" << "oklch(0.732 0.186 52.98)";
        QTest::newRow("HSV plain") << 6 << 0 << 50 << c << "30,255,255";
        QTest::newRow("HSV as hsv()") << 6 << 1 << 50 << c << "hsv(30,255,255)";
        QTest::newRow("HSV % plain") << 7 << 0 << 50 << c << "30,100,100";
        QTest::newRow("HSV % as hsv()") << 7 << 1 << 50 << c << "hsv(30,100%,100%)";
        QTest::newRow("HSL % plain") << 8 << 0 << 50 << c << "30,100,50";
        QTest::newRow("HSL % as hsl()") << 8 << 1 << 50 << c << "hsl(30,100%,50%)";
        // The chooser for HSL has its alpha form at 2, the one for RGB at 3.
        QTest::newRow("HSL % as hsla()") << 8 << 2 << 50 << c << "hsla(30,100%,50%,0.50)";
        QTest::newRow("CMYK plain") << 9 << 0 << 50 << c << "0,127,255,0";
        QTest::newRow("CMYK as cmyk()") << 9 << 1 << 50 << c << "cmyk(0,127,255,0)";
        QTest::newRow("CMYK % plain") << 10 << 0 << 50 << c << "0,50,100,0";
        QTest::newRow("CMYK % as cmyk()") << 10 << 1 << 50 << c << "cmyk(0%,50%,100%,0%)";
        QTest::newRow("C++ hex") << 11 << 0 << 50 << c << "0x000080FF";
        QTest::newRow("VB hex") << 12 << 0 << 50 << c << "&h0080FF";
        QTest::newRow("Delphi hex") << 13 << 0 << 50 << c << "$000080FF";
        QTest::newRow("Integer") << 14 << 0 << 50 << c << "33023";
    }

    void valueFieldClick()
    {
        QFETCH(int, notation);
        QFETCH(int, style);
        QFETCH(int, alpha);
        QFETCH(QString, locale);
        QFETCH(QString, copied);
        // Set before start(), so the window is built and its texts are made in this locale.
        QLocale::setDefault(QLocale(locale));
        auto form = start();
        commit(*form, Orange);
        spAlpha(*form)->setValue(alpha);
        showValues(*form);
        // The style goes to all four choosers, cut to the last item where a list is shorter: style
        // 3 on a list of two would give index 1. The clicked field goes by its own chooser, so the
        // others do not matter.
        for (QComboBox *chooser : {form->cbRGB, form->cbHSV, form->cbHSL, form->cbCMYK})
            chooser->setCurrentIndex(std::min(style, chooser->count() - 1));
        const int steps = undoCount(*form);
        // The field itself follows the locale and shows commas, yet the click must copy points:
        // the copied text is not simply the field's text.
        if (locale != QLatin1String("C") && notation == cnOKLCH)
            QCOMPARE(valueField(form.get(), notation)->text(), QStringLiteral("0,732 0,186 52,98"));

        // A click copies the text and chooses the field's notation. The colour and the undo count
        // must not move, though the same field also accepts a new colour with Enter.
        QTest::mouseClick(valueField(form.get(), notation), Qt::LeftButton, {}, QPoint(5, 5));

        QCOMPARE(clipboardText(), copied);
        QCOMPARE(edColor(*form)->text(), copied);
        QCOMPARE(form->btnCopy->toolTip(), copied);
        QCOMPARE(copyAs(*form)->currentIndex(), notation);
        expectMarked(*form, notation);
        QCOMPARE(form->CurrentColor(), Orange);
        QCOMPARE(undoCount(*form), steps);
        noPrompts();
    }

    // Entering a field, by Tab too, leaves its text unselected.
    void enteringAFieldSelectsNothing()
    {
        auto form = start();
        showValues(*form);
        TLabeledEdit *field = valueField(form.get(), cnRGB);
        field->setCursorPosition(2);
        // QLineEdit selects its whole text when focus comes by Tab, so the field has to counter
        // that. The event is sent directly and does not depend on the window being active.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(field, &in);
        QVERIFY(!field->hasSelectedText());
        QCOMPARE(field->cursorPosition(), 2);
    }

    // A style chooser with a typed text that matches no item: the field's
    // text is copied as it stands; typing an item's text chooses it.
    void typedStyleText()
    {
        auto form = start();
        commit(*form, Orange);
        showValues(*form);
        QComboBox *rgb = form->cbRGB;
        QVERIFY(rgb->isEditable());
        rgb->lineEdit()->selectAll();
        QTest::keyClicks(rgb->lineEdit(), QStringLiteral("my own"));
        // Index -1 means that no style is chosen; the click then copies the field's text without
        // wrapping it.
        QCOMPARE(rgb->currentIndex(), -1);
        QCOMPARE(rgb->currentText(), QStringLiteral("my own"));
        QTest::mouseClick(valueField(form.get(), cnRGB), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clipboardText(), QStringLiteral("255,128,0"));
        // RGB % shares this chooser, so the unmatched text affects it in the same way.
        QTest::mouseClick(valueField(form.get(), cnRGBPercent), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clipboardText(), QStringLiteral("100.0,50.2,0.0"));

        rgb->lineEdit()->selectAll();
        // Typing the full text of an item selects that item, here index 2, without a pick from the
        // list.
        QTest::keyClicks(rgb->lineEdit(), QStringLiteral("rgb(R G B)"));
        QCOMPARE(rgb->currentIndex(), 2);
        QTest::mouseClick(valueField(form.get(), cnRGB), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clipboardText(), QStringLiteral("rgb(255 128 0)"));

        // The index the user left is what the settings keep.
        rgb->lineEdit()->selectAll();
        QTest::keyClicks(rgb->lineEdit(), QStringLiteral("x"));
        QCOMPARE(rgb->currentIndex(), -1);
        form.reset();
        const TIniFile ini(userSettings());
        // Written when the window went. The default of 0 would show a missing key, since -1 is
        // expected.
        QCOMPARE(ini.ReadInteger(QStringLiteral("Options"), QStringLiteral("cbRGB"), 0), -1);
    }

    // A field whose text the user cut short gives the error box of a list
    // index, and copies nothing.
    void clickOnAnEditedFieldWithTooFewValues()
    {
        auto form = start();
        commit(*form, Orange);
        showValues(*form);
        // Style 1 builds rgb(R,G,B) from three values, but the field is cut to two, so the third
        // is missing. The text "before" on the clipboard shows afterwards that nothing was copied.
        form->cbRGB->setCurrentIndex(1);
        setClipboard(QStringLiteral("before"));
        valueField(form.get(), cnRGB)->setText(QStringLiteral("255,128"));
        QTest::mouseClick(valueField(form.get(), cnRGB), Qt::LeftButton, {}, QPoint(5, 5));
        const QList<PromptRecord> errors = services->prompts.ofKind(QStringLiteral("error"));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().title, QStringLiteral("Spectrelle"));
        QCOMPARE(clipboardText(), QStringLiteral("before"));
    }

    void enterInAValueField_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<TGraphicsColor>("colour");
        QTest::addColumn<int>("notationAfter");

        QTest::newRow("RGB text with RGB chosen") << int(cnRGB) << "10,20,30" << int(cnRGB) << PackRGB(10, 20, 30)
                                                  << int(cnRGB);
        // A leading # is recognised although RGB is chosen, and the notation then changes to #HEX.
        // 0A, 14 and 1E are 10, 20 and 30.
        QTest::newRow("hash hex text with RGB chosen") << int(cnHashHex) << "#0A141E" << int(cnRGB)
                                                       << PackRGB(10, 20, 30) << int(cnHashHex);
        // The RGB text has no such mark, so it is read in the chosen notation, not in that of the
        // field it was typed into. Under #HEX it does not fit, and the colour and the notation
        // stay.
        QTest::newRow("RGB text read in the chosen notation: refused") << int(cnRGB) << "10,20,30" << int(cnHashHex)
                                                                       << StartColour << int(cnHashHex);
    }

    void enterInAValueField()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(int, chosen);
        QFETCH(TGraphicsColor, colour);
        QFETCH(int, notationAfter);
        auto form = start();
        showValues(*form);
        chooseNotation(*form, chosen);
        const int steps = undoCount(*form);
        TLabeledEdit *edit = valueField(form.get(), field);
        edit->setText(text);
        pressEnter(edit);
        QCOMPARE(form->CurrentColor(), colour);
        QCOMPARE(copyAs(*form)->currentIndex(), notationAfter);
        QCOMPARE(edColor(*form)->text(), FormatColorNotation(colour, notationAfter, false));
        // StartColour in a row means that the text was refused, and a refused text adds no undo
        // step.
        QCOMPARE(undoCount(*form), steps + (colour == StartColour ? 0 : 1));
        expectMarked(*form, notationAfter);
        // Every field shows the colour now current.
        QCOMPARE(valueField(form.get(), cnHex)->text(), FormatColorNotation(colour, cnHex, false));
        noPrompts();
    }

    void otherKeysInAValueFieldDoNothing()
    {
        auto form = start();
        showValues(*form);
        TLabeledEdit *edit = valueField(form.get(), cnHashHex);
        edit->setText(QStringLiteral("#0A141E"));
        QTest::keyClick(edit, Qt::Key_Tab);
        // The letter goes into the field as typing; without Enter neither the colour nor EdColor
        // follows.
        QTest::keyClick(edit, Qt::Key_A);
        QCOMPARE(form->CurrentColor(), StartColour);
        QCOMPARE(edColor(*form)->text(), QStringLiteral("#E81313"));
    }

    void enterInEdColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<TGraphicsColor>("colour");
        QTest::addColumn<int>("notationAfter");
        QTest::addColumn<QString>("shown");

        const QString c = QStringLiteral("C");
        QTest::newRow("hash hex with RGB chosen") << "#FF8000" << int(cnRGB) << c << Orange << int(cnHashHex)
                                                  << "#FF8000";
        QTest::newRow("RGB") << "255,128,0" << int(cnRGB) << c << Orange << int(cnRGB) << "255,128,0";
        QTest::newRow("HSL % with units") << "30,100%,50%" << int(cnHSLPercent) << c << Orange << int(cnHSLPercent)
                                          << "30,100,50";
        // The number is read with points, but EdColor shows it with commas afterwards, in the C
        // locale as well.
        QTest::newRow("OKLCH with points shows commas afterwards")
            << "0.732 0.186 52.98" << int(cnOKLCH) << c << Orange << int(cnOKLCH) << "0,732 0,186 52,98";
        QTest::newRow("OKLCH recognised by its form shows commas afterwards")
            << "0.732 0.186 52.98" << int(cnHashHex) << c << Orange << int(cnOKLCH) << "0,732 0,186 52,98";
        QTest::newRow("OKLCH with commas in a decimal comma locale")
            << "0,732 0,186 52,98" << int(cnOKLCH) << "de_DE" << Orange << int(cnOKLCH) << "0,732 0,186 52,98";
        QTest::newRow("refused text: the colour shown again") << "hello" << int(cnRGB) << c << StartColour
                                                              << int(cnRGB) << "232,19,19";
        // In HSV the start colour 232,19,19 has hue 0, V 232 and S (232 - 19) / 232 of 255, which
        // is 234.
        QTest::newRow("empty text: the colour shown again") << "  " << int(cnHSV) << c << StartColour << int(cnHSV)
                                                            << "0,234,232";
    }

    void enterInEdColor()
    {
        QFETCH(QString, text);
        QFETCH(int, chosen);
        QFETCH(QString, locale);
        QFETCH(TGraphicsColor, colour);
        QFETCH(QString, shown);
        QLocale::setDefault(QLocale(locale));
        auto form = start();
        // Chosen before the count is taken, so that a choice of notation cannot be mistaken for a
        // step of the Enter.
        chooseNotation(*form, chosen);
        const int steps = undoCount(*form);
        edColor(*form)->setText(text);
        pressEnter(edColor(*form));
        QCOMPARE(form->CurrentColor(), colour);
        QTEST(copyAs(*form)->currentIndex(), "notationAfter");
        QCOMPARE(edColor(*form)->text(), shown);
        QCOMPARE(undoCount(*form), steps + (colour == StartColour ? 0 : 1));
        // One spin edit is enough to see that the sliders follow EdColor: 128 for Orange, 19 for
        // the start colour.
        QCOMPARE(control<TSpinEdit>(form.get(), "spGreen")->value(), int((colour >> 8) & 0xFF));
        noPrompts();
    }

    void enterInEdColorWithAnUnreadableNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("notationAfter");

        // The prefix &h settles the notation before the digits are read, so the error leaves VB
        // hex chosen although the colour did not change.
        QTest::newRow("bad digit after &h: the notation it was read in stays") << "&h00zz80" << int(cnRGB)
                                                                               << int(cnVBHex);
        QTest::newRow("a field that is not a number") << "12,x,3" << int(cnRGB) << int(cnRGB);
        QTest::newRow("too few fields") << "12,3" << int(cnHSV) << int(cnHSV);
        // Digits alone are taken as an integer even with RGB chosen, and the failure comes when
        // the value does not fit.
        QTest::newRow("an integer beyond 32 bits") << "99999999999" << int(cnRGB) << int(cnInteger);
    }

    // A number as long as a pasted file: the box quotes its start, so it
    // stays narrower than the screen.
    void enterInEdColorWithAHugeNumber()
    {
        auto form = start();
        const QString text(100000, u'1');
        edColor(*form)->setText(text);
        pressEnter(edColor(*form));
        const QList<PromptRecord> errors = services->prompts.ofKind(QStringLiteral("error"));
        QCOMPARE(errors.size(), 1);
        // The message quotes the first 60 of the 100000 digits and an ellipsis.
        QCOMPARE(errors.first().text, u'"' + QString(60, u'1') + QChar(0x2026) + QStringLiteral("\" is an invalid integer"));
        QCOMPARE(form->CurrentColor(), StartColour);
    }

    // Unlike a text that is refused, such as "hello", a number that cannot be read ends in one
    // error box, and the typed text stays in EdColor where it can be corrected.
    void enterInEdColorWithAnUnreadableNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, chosen);
        auto form = start();
        chooseNotation(*form, chosen);
        const int steps = undoCount(*form);
        edColor(*form)->setText(text);
        pressEnter(edColor(*form));
        const QList<PromptRecord> errors = services->prompts.ofKind(QStringLiteral("error"));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().title, QStringLiteral("Spectrelle"));
        QCOMPARE(services->prompts.records.size(), 1);
        QTEST(copyAs(*form)->currentIndex(), "notationAfter");
        QCOMPARE(form->CurrentColor(), StartColour);
        QCOMPARE(edColor(*form)->text(), text);
        QCOMPARE(undoCount(*form), steps);
    }

    void paste_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<TGraphicsColor>("colour");
        QTest::addColumn<int>("notationAfter");
        QTest::addColumn<int>("alpha");

        // Alpha 40 before each paste.
        QTest::newRow("rgba sets the alpha") << "rgba(255,128,0,0.5)" << int(cnRGB) << Orange << int(cnRGB) << 50;
        // Forms without an alpha leave the spin edit at its 40.
        QTest::newRow("rgb with blanks") << "rgb(255 128 0)" << int(cnRGB) << Orange << int(cnRGB) << 40;
        QTest::newRow("rgb percentages") << "rgb(100.0%,50.2%,0.0%)" << int(cnRGBPercent) << Orange
                                         << int(cnRGBPercent) << 40;
        QTest::newRow("hsla sets the alpha") << "hsla(30,100%,50%,0.25)" << int(cnHSLPercent) << Orange
                                             << int(cnHSLPercent) << 25;
        QTest::newRow("hsl") << "hsl(30,100%,50%)" << int(cnHSLPercent) << Orange << int(cnHSLPercent) << 40;
        // The word cmyk switches the notation away from #HEX. Green is 255 - 127, which is 128, so
        // this form gives Orange exactly.
        QTest::newRow("cmyk chooses CMYK") << "cmyk(0,127,255,0)" << int(cnHashHex) << Orange << int(cnCMYK) << 40;
        QTest::newRow("cmyk in capitals chooses CMYK") << "CMYK(0,127,255,0)" << int(cnHashHex) << Orange
                                                       << int(cnCMYK) << 40;
        // 50 % of 255 is 127.5 and ends as green 127, one less than in Orange, so the percentages
        // do not bring back the exact colour.
        QTest::newRow("cmyk percentages choose CMYK %") << "cmyk(0%,50%,100%,0%)" << int(cnHashHex)
                                                        << PackRGB(255, 127, 0) << int(cnCMYKPercent) << 40;
        // Capitals pass for the plain form above but not with percent signs: the wrapping stays
        // on, the text is refused and the start colour is shown again.
        QTest::newRow("cmyk percentages in capitals are not unwrapped") << "CMYK(0%,50%,100%,0%)" << int(cnHashHex)
                                                                        << StartColour << int(cnHashHex) << 40;
        QTest::newRow("OKLCH with decimal commas") << "0,732 0,186 52,98" << int(cnHashHex) << Orange << int(cnOKLCH)
                                                   << 40;
        QTest::newRow("oklch()") << "oklch(0.732 0.186 52.98)" << int(cnRGB) << Orange << int(cnOKLCH) << 40;
        QTest::newRow("OKLCH( in capitals is not unwrapped") << "OKLCH(0.732 0.186 52.98)" << int(cnHashHex)
                                                             << StartColour << int(cnHashHex) << 40;
        // The second line is a valid colour too, so taking the wrong line would show.
        QTest::newRow("the first line of several") << "#FF8000\r\nrgb(1,2,3)\n" << int(cnRGB) << Orange
                                                   << int(cnHashHex) << 40;
        QTest::newRow("blanks around") << "  #ff8000  " << int(cnRGB) << Orange << int(cnHashHex) << 40;
        // The alpha is held to the range 0 to 100, so 1e300 ends at 100 and the -3 below at 0.
        QTest::newRow("an alpha of 1e300 is clamped") << "rgba(255,128,0,1e300)" << int(cnRGB) << Orange << int(cnRGB)
                                                      << 100;
        QTest::newRow("a negative alpha is clamped") << "rgba(255,128,0,-3)" << int(cnRGB) << Orange << int(cnRGB)
                                                     << 0;
        QTest::newRow("nothing readable: the colour shown again") << "hello" << int(cnRGB) << StartColour
                                                                  << int(cnRGB) << 40;
    }

    void paste()
    {
        QFETCH(QString, clipboard);
        QFETCH(int, chosen);
        QFETCH(TGraphicsColor, colour);
        QFETCH(int, notationAfter);
        auto form = start();
        showValues(*form);
        // No row that sets the alpha ends at 40, so an untouched value can be told from a pasted
        // one.
        spAlpha(*form)->setValue(40);
        chooseNotation(*form, chosen);
        const int steps = undoCount(*form);
        setClipboard(clipboard);
        form->btnPaste->click();

        noPrompts();
        QCOMPARE(form->CurrentColor(), colour);
        QCOMPARE(copyAs(*form)->currentIndex(), notationAfter);
        QTEST(spAlpha(*form)->value(), "alpha");
        QCOMPARE(edColor(*form)->text(), FormatColorNotation(colour, notationAfter, false));
        QCOMPARE(undoCount(*form), steps + (colour == StartColour ? 0 : 1));
        expectMarked(*form, notationAfter);
        QCOMPARE(valueField(form.get(), cnHashHex)->text(), FormatColorNotation(colour, cnHashHex, false));
        // Pasting leaves the clipboard as it was.
        QCOMPARE(clipboardText(), clipboard);
    }

    void pasteThatFails_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("shown");

        // Each blank becomes a comma, so a comma followed by a blank ends up as two, and the empty
        // value between them is not a number.
        QTest::newRow("rgb with blanks after the commas") << "rgb(255, 128, 0)" << "255,,128,,0";
        // The alpha fails before the text is unwrapped, so EdColor holds the pasted text whole.
        QTest::newRow("an alpha that is not a number") << "rgba(255,128,0,abc)" << "rgba(255,128,0,abc)";
    }

    // One error box; EdColor holds what the paste got to, and the colour, the
    // notation, the alpha and the undo memory are as before.
    void pasteThatFails()
    {
        QFETCH(QString, clipboard);
        auto form = start();
        spAlpha(*form)->setValue(40);
        chooseNotation(*form, cnRGB);
        const int steps = undoCount(*form);
        setClipboard(clipboard);
        form->btnPaste->click();
        const QList<PromptRecord> errors = services->prompts.ofKind(QStringLiteral("error"));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().title, QStringLiteral("Spectrelle"));
        QCOMPARE(services->prompts.records.size(), 1);
        QTEST(edColor(*form)->text(), "shown");
        QCOMPARE(form->CurrentColor(), StartColour);
        QCOMPARE(copyAs(*form)->currentIndex(), int(cnRGB));
        QCOMPARE(spAlpha(*form)->value(), 40);
        QCOMPARE(undoCount(*form), steps);
    }

    void pasteWithoutText()
    {
        auto form = start();
        // setMimeData() hands the object to the clipboard, which deletes it, so it has no parent
        // and no delete here.
        auto *data = new QMimeData;
        data->setImageData(QImage(2, 2, QImage::Format_RGB32));
        QGuiApplication::clipboard()->setMimeData(data);
        form->btnPaste->click();
        QCOMPARE(services->prompts.records.size(), 1);
        QCOMPARE(services->prompts.records.first().kind, QStringLiteral("information"));
        QCOMPARE(services->prompts.records.first().text, QStringLiteral("There is no Text on the Clipboard"));
        QCOMPARE(services->prompts.records.first().title, QStringLiteral("Hint"));
        QCOMPARE(edColor(*form)->text(), QStringLiteral("#E81313"));
        QCOMPARE(form->CurrentColor(), StartColour);
    }

    // A clipboard text of megabytes and many lines: the paste goes through,
    // the hints show its start only.
    void hugeClipboardText()
    {
        auto form = start();
        QString text = QStringLiteral("#FF8000\n");
        // Room for the roughly 2.6 million characters of the lines and the 3 million after them,
        // to avoid growing the string again and again.
        text.reserve(6'000'000);
        for (int i = 0; i < 100'000; ++i)
            text += QStringLiteral("line %1 of a long text\n").arg(i);
        text += QString(3'000'000, QLatin1Char('x'));
        setClipboard(text);
        // The hint is the first 500 characters, line breaks included, while the paste takes the
        // first line alone.
        QCOMPARE(shownHint(form->btnPaste), text.left(500));
        form->btnPaste->click();
        QCOMPARE(form->CurrentColor(), Orange);
        noPrompts();

        // One line of digits, so taking the first line does not shorten it; the hints must still
        // be cut.
        setClipboard(QString(5'000'000, QLatin1Char('7')));
        form->btnPaste->click();
        QCOMPARE(shownHint(form->btnPaste).size(), 500);
        QVERIFY(edColor(*form)->toolTip().size() <= 500);
        // A number far beyond 32 bits: the parser's error box.
        QCOMPARE(services->prompts.ofKind(QStringLiteral("error")).size(), 1);
        QCOMPARE(form->CurrentColor(), Orange);

        // EdColor's hint follows its text as the text changes, with the same limit.
        edColor(*form)->setText(QString(20'000, QLatin1Char('y')));
        QCOMPARE(edColor(*form)->toolTip(), QString(500, QLatin1Char('y')));
    }

    void pasteHintFollowsTheClipboard()
    {
        auto form = start();
        QCOMPARE(shownHint(form->btnPaste), QStringLiteral("Paste Color from Clipboard"));
        // Set without setClipboard(), which would run the event loop and hide the moment before
        // the notice.
        QGuiApplication::clipboard()->setText(QStringLiteral("rgb(1,2,3)"));
        // The notice comes on the next pass of the event loop.
        QCOMPARE(shownHint(form->btnPaste), QStringLiteral("Paste Color from Clipboard"));
        QCoreApplication::processEvents();
        QCOMPARE(shownHint(form->btnPaste), QStringLiteral("rgb(1,2,3)"));

        QGuiApplication::clipboard()->clear();
        QCoreApplication::processEvents();
        QCOMPARE(shownHint(form->btnPaste), QStringLiteral("There is no Text on the Clipboard"));

        // The window's own copies count too.
        form->btnCopy->click();
        QCOMPARE(clipboardText(), QStringLiteral("#E81313"));
        QCoreApplication::processEvents();
        QCOMPARE(shownHint(form->btnPaste), QStringLiteral("#E81313"));
    }

    // Another program's copies reach the clipboard without a paste: the
    // window reads the text only to show the hint and to paste it.
    void clipboardReadOnlyForTheHintAndThePaste()
    {
        auto form = start();
        int reads = 0;
        auto *data = new TCountingMimeData(QStringLiteral("#FF8000"), reads);
        QGuiApplication::clipboard()->setMimeData(data);
        QCoreApplication::processEvents();
        // Replaces the first text before it was read. Two change notices have passed by the check
        // below and must not fetch the text.
        QGuiApplication::clipboard()->setMimeData(new TCountingMimeData(QStringLiteral("#0080FF"), reads));
        QCoreApplication::processEvents();
        QCOMPARE(reads, 0);

        QCOMPARE(shownHint(form->btnPaste), QStringLiteral("#0080FF"));
        // How often one hint reads the text is left open, so later checks compare with this
        // number.
        const int readsForTheHint = reads;
        QVERIFY(readsForTheHint > 0);
        // Unchanged since: the hint is not read again.
        QCOMPARE(shownHint(form->btnPaste), QStringLiteral("#0080FF"));
        QCOMPARE(reads, readsForTheHint);

        // Pasting fetches the text again instead of using the one read for the hint.
        form->btnPaste->click();
        QVERIFY(reads > readsForTheHint);
        QCOMPARE(form->CurrentColor(), PackRGB(0, 128, 255));
        noPrompts();
    }

    void copyButtonCopiesEdColorTrimmed()
    {
        auto form = start();
        edColor(*form)->setText(QStringLiteral("  some text "));
        form->btnCopy->click();
        QCOMPARE(clipboardText(), QStringLiteral("some text"));
    }

    // The general popup menu's items copy and paste as the buttons do.
    void generalMenuCopiesAndPastes()
    {
        auto form = start();
        auto *menu = control<QMenu>(form.get(), "pmAlgemeen");
        auto *copy = control<QAction>(form.get(), "muCopyColor");
        auto *paste = control<QAction>(form.get(), "muPasteColor");
        QVERIFY(menu->actions().contains(copy));
        QVERIFY(menu->actions().contains(paste));
        QCOMPARE(copy->text(), QStringLiteral("Copy Color"));
        QCOMPARE(copy->toolTip(), QStringLiteral("Copy current Color to Clipboard"));
        QCOMPARE(paste->text(), QStringLiteral("Paste Color"));
        QCOMPARE(paste->toolTip(), QStringLiteral("Paste Color from Clipboard to current Color"));

        copy->trigger();
        QCOMPARE(clipboardText(), QStringLiteral("#E81313"));

        const int steps = undoCount(*form);
        setClipboard(QStringLiteral("#FF8000"));
        paste->trigger();
        QCOMPARE(form->CurrentColor(), Orange);
        QCOMPARE(undoCount(*form), steps + 1);

        // Cleared without an event pass: the paste looks at the clipboard itself and does not wait
        // for the notice.
        QGuiApplication::clipboard()->clear();
        paste->trigger();
        // The colour came in by the paste, without a dialog, so the message is the single record.
        QCOMPARE(services->prompts.records.size(), 1);
        QCOMPARE(services->prompts.records.first().text, QStringLiteral("There is no Text on the Clipboard"));
    }

    // A drag across the whole red slider within one pass of the event loop
    // writes the clipboard once, with the text of the colour it ended on.
    void autoCopyWritesOncePerPass()
    {
        auto form = start();
        showValues(*form);
        OptAutoCopy = true;
        commit(*form, PackRGB(0, 0, 0));
        // Lets the copy of the black colour through now, so it is not counted by the
        // ClipboardWrites made next.
        QCoreApplication::processEvents();
        QCOMPARE(clipboardText(), QStringLiteral("#000000"));

        ClipboardWrites writes;
        TRColorPicker *red = form->RedColorPicker;
        const int y = red->height() / 2;
        // sendEvent() delivers at once, without an event loop pass, which keeps the whole drag
        // within one pass.
        const auto send = [red, y](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons) {
            const QPointF at(x, y);
            QMouseEvent event(type, at, red->mapToGlobal(at), button, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(red, &event);
        };
        send(QEvent::MouseButtonPress, 0, Qt::LeftButton, Qt::LeftButton);
        QStringList seen;
        for (int x = 1; x <= red->width(); ++x) {
            send(QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton);
            // Keeps the text when it differs from the last one. The count of more than 200 shows
            // later that the drag really passed through many colours, each of which could have
            // been a write.
            if (seen.isEmpty() || seen.last() != edColor(*form)->text())
                seen << edColor(*form)->text();
        }
        send(QEvent::MouseButtonRelease, red->width(), Qt::LeftButton, Qt::NoButton);
        QVERIFY(seen.size() > 200);
        // Still waiting: the write belongs to the next pass.
        QCOMPARE(writes.count, 0);
        QCoreApplication::processEvents();
        QCOMPARE(writes.count, 1);
        QCOMPARE(clipboardText(), QStringLiteral("#FF0000"));
        QCOMPARE(valueField(form.get(), cnRGB)->text(), QStringLiteral("255,0,0"));
    }

    // What auto copy writes is the text it was given, not what EdColor shows
    // by the time the write happens.
    void autoCopyAfterAnOKLCHEnterKeepsThePoints()
    {
        auto form = start();
        OptAutoCopy = true;
        chooseNotation(*form, cnOKLCH);
        edColor(*form)->setText(QStringLiteral("0.732 0.186 52.98"));
        pressEnter(edColor(*form));
        // EdColor now has commas; a write that read it at the next pass would put these on the
        // clipboard.
        QCOMPARE(edColor(*form)->text(), QStringLiteral("0,732 0,186 52,98"));
        QCoreApplication::processEvents();
        QCOMPARE(clipboardText(), QStringLiteral("0.732 0.186 52.98"));
    }

    // A copy the user asks for after an automatic one in the same pass is
    // the one the clipboard keeps.
    void requestedCopyOutranksAWaitingAutoCopy()
    {
        auto form = start();
        showValues(*form);
        OptAutoCopy = true;
        // Leaves #FF8000 waiting. The click then copies FF8000, and the pass after it must not put
        // the waiting text over that; the missing # tells the two apart.
        commit(*form, Orange);
        QTest::mouseClick(valueField(form.get(), cnHex), Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
        QCOMPARE(clipboardText(), QStringLiteral("FF8000"));
    }

    void autoCopyWaitingWhenTheWindowCloses()
    {
        auto form = start();
        OptAutoCopy = true;
        commit(*form, Orange);
        // No event pass is run here between the commit and the closing, so the window has to write
        // the waiting text as it goes.
        form.reset();
        QCOMPARE(clipboardText(), QStringLiteral("#FF8000"));
    }

    void autoCopyOfANotationChoice()
    {
        auto form = start();
        OptAutoCopy = true;
        // The colour is unchanged; the new text for it is reason enough for an automatic copy.
        userChooses(*form, cnRGB);
        QCoreApplication::processEvents();
        QCOMPARE(clipboardText(), QStringLiteral("232,19,19"));

        OptAutoCopy = false;
        // With the option off the clipboard keeps the RGB text, although the notation changes to
        // HEX.
        userChooses(*form, cnHex);
        QCoreApplication::processEvents();
        QCOMPARE(clipboardText(), QStringLiteral("232,19,19"));
    }

    void idleTimeUpdate()
    {
        // The stored flag contradicts the chosen notation, #HEX: it is taken over at the start,
        // and the first idle pass sets it by the notation in use.
        writeAll(userSettings(), "[Options]\r\nlHSLperc=1\r\n");
        auto form = start();
        QVERIFY(HSLPercentSelected);
        runUntilIdle();
        QVERIFY(!HSLPercentSelected);
        chooseNotation(*form, cnHSLPercent);
        runUntilIdle();
        QVERIFY(HSLPercentSelected);
        form.reset();
        const TIniFile ini(userSettings());
        QVERIFY(ini.ReadBool(QStringLiteral("Options"), QStringLiteral("lHSLperc"), false));
    }

    void showAllButtonHiddenWhileAutoCopyIsOn()
    {
        auto form = start();
        form->show();
        auto *showAll = control<QToolButton>(form.get(), "btnShowAll");
        QVERIFY(showAll->isVisible());
        OptAutoCopy = true;
        // The button follows the option at idle time, so setting the variable alone does not hide
        // it yet.
        runUntilIdle();
        QVERIFY(!showAll->isVisible());
        OptAutoCopy = false;
        runUntilIdle();
        QVERIFY(showAll->isVisible());
    }
};

QTEST_MAIN(TestMainValueFields)
#include "tst_MainValueFields.moc"
