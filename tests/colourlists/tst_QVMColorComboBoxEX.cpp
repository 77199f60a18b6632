#include "colourlists/qvmColorComboBoxEX.h"

#include "colour/ConversionError.h"
#include "colourlists/BuiltinColorListsData.h"
#include "controls/QtColor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const QColor Background(0xF0, 0xF0, 0xF0);
const QColor Highlight(0x30, 0x60, 0xC0);

// A palette whose colours no swatch of the tests uses.
QPalette TestPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, Background);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, Highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

// A window holding the combo, recording what reaches it from the combo.
class Host : public QWidget
{
public:
    Host()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(&combo);
        layout->addStretch();
        resize(400, 300);
    }

    TQVMColorComboBoxEX combo{this};
    int wheelEvents = 0;
    int keyReleases = 0;

    void ShowAndWait()
    {
        show();
        activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(this));
    }

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        ++wheelEvents;
        event->accept();
    }
    void keyReleaseEvent(QKeyEvent *event) override
    {
        ++keyReleases;
        event->accept();
    }
};

QImage RenderItem(const TQVMColorComboBoxEX &combo, int index, QSize size, QStyle::State state = QStyle::State_None)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    combo.DrawItem(painter, index, QRect(QPoint(0, 0), size), state, TestPalette());
    painter.end();
    return image;
}

// Pixels in the column range [fromX, toX) that are neither the background
// nor the swatch's colour: the ink of the name.
int InkPixels(const QImage &image, int fromX, int toX)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x < toX; ++x)
            if (image.pixelColor(x, y) != Background)
                ++ink;
    return ink;
}

QStringList DesignLines()
{
    QStringList lines;
    for (std::string_view entry : BuiltInColorListsData::ColorsList())
        lines.append(QString::fromLatin1(entry.data(), qsizetype(entry.size())));
    lines.append(QStringLiteral("More,200 200 200"));
    return lines;
}

// The width of a line by the drop-down width rule, computed the long way:
// Latin letters (below U+0250) summed character by character, a control
// character as wide as it is shaped alone; any other text shaped, its first
// 256 code units (a surrogate pair kept whole), the rest summed.
int ReferenceLineWidth(const QFont &font, const QString &text)
{
    const QFontMetrics shaped(font);
    const QFontMetricsF advances(font);
    const auto advance = [&](QStringView c) -> qreal {
        const char16_t u = c[0].unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0xAD)
            return shaped.horizontalAdvance(c.toString());
        return c.size() == 2 ? advances.horizontalAdvance(c.toString()) : advances.horizontalAdvance(c[0]);
    };
    const auto sum = [&](QStringView part) {
        qreal total = 0;
        for (qsizetype i = 0; i < part.size(); ++i) {
            const bool pair = part[i].isHighSurrogate() && i + 1 < part.size() && part[i + 1].isLowSurrogate();
            total += advance(part.sliced(i, pair ? 2 : 1));
            if (pair)
                ++i;
        }
        return total;
    };
    const bool latin = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x250; });
    if (latin)
        return int(std::nearbyint(sum(text)));
    qsizetype head = std::min<qsizetype>(text.size(), 256);
    if (head < text.size() && text[head - 1].isHighSurrogate() && text[head].isLowSurrogate())
        ++head;
    return int(std::nearbyint(shaped.horizontalAdvance(text.first(head)) + sum(QStringView(text).sliced(head))));
}

// Lines of random characters of the basic plane beyond the Latin letters,
// 1 to 255 long, after a valid first line.
QStringList RandomLinesBeyondLatin(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    QStringList lines{QStringLiteral("Snow,255 250 250")};
    while (lines.size() < count) {
        QString line(1 + int(random.bounded(255)), Qt::Uninitialized);
        for (QChar &c : line) {
            char16_t u = 0;
            do
                u = char16_t(0x0250 + random.bounded(0xFFFE - 0x0250));
            while (QChar::isSurrogate(u));
            c = QChar(u);
        }
        lines.append(line);
    }
    return lines;
}

const QStringList ThreeColours{QStringLiteral("Snow,255 250 250"), QStringLiteral("Red,255 0 0"),
                               QStringLiteral("More,200 200 200")};

} // namespace

class TestQVMColorComboBoxEX : public QObject
{
    Q_OBJECT

private slots:
    void constructorValues()
    {
        TQVMColorComboBoxEX combo;
        QCOMPARE(combo.RectWidth(), 80);
        QCOMPARE(combo.TopMargin(), 2);
        QCOMPARE(combo.BottomMargin(), 2);
        QCOMPARE(combo.Spacing(), 5);
        QCOMPARE(combo.ItemHeight(), 30);
        QVERIFY(combo.ShowNames());
        QCOMPARE(combo.HTMLcolor(), QString());
        QCOMPARE(combo.Separator1(), QStringLiteral(","));
        QCOMPARE(combo.Separator2(), QStringLiteral(" "));
        QCOMPARE(combo.count(), 0);
        QCOMPARE(combo.ItemIndex(), -1);
    }

    void mainWindowDesign()
    {
        TQVMColorComboBoxEX combo;
        ApplyMainWindowDesign(combo);
        QCOMPARE(combo.objectName(), QStringLiteral("QVMColorComboBoxEX"));
        QCOMPARE(combo.ColorList(), DesignLines());
        QCOMPARE(combo.count(), 456);
        QCOMPARE(combo.itemText(0), QStringLiteral("Snow,255 250 250"));
        QCOMPARE(combo.itemText(455), QStringLiteral("More,200 200 200"));
        // HTMLcolor "#000000" is applied after the list, so black is selected.
        QCOMPARE(combo.HTMLcolor(), QStringLiteral("#000000"));
        QCOMPARE(combo.SelectedLine(), QStringLiteral("Black,0 0 0"));
        QCOMPARE(combo.ColorList().at(455), QStringLiteral("More,200 200 200"));
        QCOMPARE(combo.RectWidth(), 95);
        QCOMPARE(combo.Spacing(), 8);
        QCOMPARE(combo.TopMargin(), 2);
        QCOMPARE(combo.BottomMargin(), 2);
        QCOMPARE(combo.ItemHeight(), 26);
        QCOMPARE(combo.maxVisibleItems(), 16);
        QCOMPARE(combo.width(), 182);
    }

    void setColorListSelectsTheFirstItem()
    {
        TQVMColorComboBoxEX combo;
        combo.SetColorList(ThreeColours);
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.ItemIndex(), 0);
        QCOMPARE(combo.HTMLcolor(), QStringLiteral("#FFFAFA"));
        QCOMPARE(combo.ColorList(), ThreeColours);

        combo.SetItemIndex(1);
        combo.SetColorList(QStringList{QStringLiteral("Teal,0 128 128")});
        QCOMPARE(combo.count(), 1);
        QCOMPARE(combo.ItemIndex(), 0);
        QCOMPARE(combo.HTMLcolor(), QStringLiteral("#008080"));
    }

    void setColorListFirstItemEvenWhenItsColourRepeats()
    {
        TQVMColorComboBoxEX combo;
        combo.SetColorList({QStringLiteral("Snow,255 250 250"), QStringLiteral("Snow again,255 250 250")});
        QCOMPARE(combo.ItemIndex(), 0);
        QCOMPARE(combo.HTMLcolor(), QStringLiteral("#FFFAFA"));
    }

    void setColorListWithItsOwnListDoesNothing()
    {
        TQVMColorComboBoxEX combo;
        combo.SetColorList(ThreeColours);
        combo.SelectColor(PackRGB(1, 2, 3)); // rewrites and selects the last item
        combo.SetItemIndex(1);
        combo.SetColorList(combo.ColorList());
        QCOMPARE(combo.ItemIndex(), 1);
        QCOMPARE(combo.ColorList().at(2), QStringLiteral("More,1 2 3"));
    }

    void setColorListWithEqualLinesCopiesThem()
    {
        TQVMColorComboBoxEX combo;
        const QStringList source = ThreeColours;
        combo.SetColorList(source);
        combo.SelectColor(PackRGB(1, 2, 3));
        const QStringList equal = source; // another list object, the same lines
        combo.SetColorList(equal);
        QCOMPARE(combo.ColorList(), ThreeColours);
        QCOMPARE(combo.ItemIndex(), 0);
        QCOMPARE(combo.HTMLcolor(), QStringLiteral("#FFFAFA"));
    }

    void setColorListEmpty()
    {
        TQVMColorComboBoxEX combo;
        combo.SetColorList(ThreeColours);
        combo.SetColorList(QStringList());
        QCOMPARE(combo.count(), 0);
        QCOMPARE(combo.ItemIndex(), -1);
        QCOMPARE(combo.HTMLcolor(), QStringLiteral("#000000"));
        combo.SelectColor(PackRGB(1, 2, 3));
        QCOMPARE(combo.count(), 0);
        QVERIFY(combo.ColorList().isEmpty());
    }

    void selectColor_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("after");
        const QStringList twice{"Red,255 0 0", "Green,0 128 0", "Scarlet,255 0 0", "More,200 200 200"};
        QTest::newRow("colour present once") << ThreeColours << 255 << 0 << 0 << 1 << ThreeColours;
        QTest::newRow("colour present twice selects the later item") << twice << 255 << 0 << 0 << 2 << twice;
        QTest::newRow("colour of the last item") << ThreeColours << 200 << 200 << 200 << 2 << ThreeColours;
        QTest::newRow("colour absent rewrites the last item, name kept")
            << ThreeColours << 1 << 2 << 3 << 2
            << QStringList{"Snow,255 250 250", "Red,255 0 0", "More,1 2 3"};
        QTest::newRow("colour absent, quoted last name stays quoted")
            << QStringList{"Snow,255 250 250", "\"Red, dark\",139 0 0"} << 1 << 2 << 3 << 1
            << QStringList{"Snow,255 250 250", "\"Red, dark\",1 2 3"};
        QTest::newRow("unreadable lines match no colour, not even black")
            << QStringList{"Snow,255 250 250", "", "Broken,1 x 3", "More,200 200 200"} << 0 << 0 << 0 << 3
            << QStringList{"Snow,255 250 250", "", "Broken,1 x 3", "More,0 0 0"};
        QTest::newRow("single line absent is itself the last item")
            << QStringList{"Only,10 20 30"} << 40 << 50 << 60 << 0 << QStringList{"Only,40 50 60"};
    }
    void selectColor()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(int, selected);
        QFETCH(QStringList, after);
        const QStringList source = lines;
        TQVMColorComboBoxEX combo;
        combo.SetColorList(source);
        QSignalSpy spy(&combo, &TQVMColorComboBoxEX::changed);
        combo.SelectColor(PackRGB(red, green, blue));
        QCOMPARE(combo.ItemIndex(), selected);
        QCOMPARE(combo.ColorList(), after);
        QCOMPARE(combo.itemText(selected), after.at(selected));
        QCOMPARE(combo.HTMLcolor(), ColorToHTMLcolor(PackRGB(red, green, blue)));
        QCOMPARE(source, lines); // the list handed in is never touched
        QCOMPARE(spy.count(), 0);
    }

    void rewrittenListDiffersFromTheOpenList()
    {
        const QStringList colorListLines = ThreeColours;
        TQVMColorComboBoxEX combo;
        combo.SetColorList(colorListLines);
        combo.SelectColor(PackRGB(9, 9, 9));
        combo.SelectColor(PackRGB(8, 8, 8)); // the same slot again
        QCOMPARE(combo.ColorList().at(2), QStringLiteral("More,8 8 8"));
        QCOMPARE(colorListLines.at(2), QStringLiteral("More,200 200 200"));
        QCOMPARE(combo.ColorList().first(2), colorListLines.first(2));
        combo.SelectColor(PackRGB(255, 0, 0));
        QCOMPARE(combo.ItemIndex(), 1);
    }

    void lastSlotIsTheLastLineAsTheListWasSet()
    {
        TQVMColorComboBoxEX combo;
        combo.SetColorList(ThreeColours);
        combo.removeItem(2);
        QCOMPARE(combo.count(), 2);
        combo.SetItemIndex(1);
        // The slot no longer exists: nothing is rewritten, the selection stays.
        combo.SelectColor(PackRGB(1, 2, 3));
        QCOMPARE(combo.ColorList(), ThreeColours.first(2));
        QCOMPARE(combo.ItemIndex(), 1);
    }

    void setHTMLcolor_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("lastLine");
        const QStringList withBlack{"Snow,255 250 250", "Black,0 0 0", "More,200 200 200"};
        QTest::newRow("empty text selects black") << withBlack << "" << 1 << "#000000" << "More,200 200 200";
        QTest::newRow("empty text without black rewrites the last item")
            << ThreeColours << "" << 2 << "#000000" << "More,0 0 0";
        QTest::newRow("lower-case digits are stored as written")
            << ThreeColours << "#ff0000" << 1 << "#ff0000" << "More,200 200 200";
        QTest::newRow("first character not looked at") << ThreeColours << "xFF0000" << 1 << "xFF0000"
                                                       << "More,200 200 200";
        const QString longText = QStringLiteral("#FF0000") + QString(300, u'x');
        QTest::newRow("long text is cut to 255 bytes") << ThreeColours << longText << 1 << longText.left(255)
                                                       << "More,200 200 200";
        const QString wide = QStringLiteral("#FF0000") + QString(124, QChar(0x00E9)); // 7 + 248 bytes
        QTest::newRow("cut keeps whole characters") << ThreeColours << wide + QChar(0x00E9) << 1 << wide
                                                    << "More,200 200 200";
    }
    void setHTMLcolor()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        QFETCH(int, selected);
        QFETCH(QString, stored);
        QFETCH(QString, lastLine);
        TQVMColorComboBoxEX combo;
        combo.SetColorList(lines);
        QSignalSpy spy(&combo, &TQVMColorComboBoxEX::changed);
        combo.SetHTMLcolor(text);
        QCOMPARE(combo.ItemIndex(), selected);
        QCOMPARE(combo.HTMLcolor(), stored);
        QCOMPARE(combo.ColorList().last(), lastLine);
        QCOMPARE(spy.count(), 0);
    }

    void setHTMLcolorToItsValueDoesNothingElse()
    {
        TQVMColorComboBoxEX combo;
        combo.SetColorList(ThreeColours);
        combo.SetHTMLcolor(QStringLiteral("#FF0000"));
        QCOMPARE(combo.ItemIndex(), 1);
        combo.SetItemIndex(0);
        QCOMPARE(combo.HTMLcolor(), QStringLiteral("#FFFAFA"));
        combo.SetHTMLcolor(QStringLiteral("#FFFAFA"));
        QCOMPARE(combo.ItemIndex(), 0);
        QCOMPARE(combo.ColorList(), ThreeColours);
    }

    void setHTMLcolorRefusesBadDigits()
    {
        TQVMColorComboBoxEX combo;
        combo.SetColorList(ThreeColours);
        combo.SetItemIndex(1);
        QVERIFY_THROWS_EXCEPTION(ConversionError, combo.SetHTMLcolor(QStringLiteral("#GG0000")));
        QCOMPARE(combo.ItemIndex(), 1);
        QCOMPARE(combo.HTMLcolor(), QStringLiteral("#FF0000"));
        QCOMPARE(combo.ColorList(), ThreeColours);
    }

    void itemIndexOutOfRangeIsIgnored_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("one past the last item") << 3;
        QTest::newRow("far beyond the items") << INT_MAX;
        QTest::newRow("below minus one") << -2;
        QTest::newRow("most negative") << INT_MIN;
    }
    void itemIndexOutOfRangeIsIgnored()
    {
        QFETCH(int, index);
        TQVMColorComboBoxEX combo;
        combo.SetColorList(ThreeColours);
        combo.SetItemIndex(1);
        combo.SetItemIndex(index);
        QCOMPARE(combo.ItemIndex(), 1);
        combo.setCurrentIndex(index); // the same rule under Qt's name
        QCOMPARE(combo.ItemIndex(), 1);
        QCOMPARE(combo.HTMLcolor(), QStringLiteral("#FF0000"));
    }

    void itemIndexMinusOneClearsTheSelection()
    {
        TQVMColorComboBoxEX combo;
        combo.SetColorList(ThreeColours);
        combo.SetItemIndex(1);
        combo.SetItemIndex(-1);
        QCOMPARE(combo.ItemIndex(), -1);
        QCOMPARE(combo.SelectedLine(), QString());
        QCOMPARE(combo.HTMLcolor(), QStringLiteral("#000000"));
    }

    void itemIndexFromCodeKeepsHTMLcolor()
    {
        TQVMColorComboBoxEX combo;
        combo.SetColorList(ThreeColours);
        combo.SetItemIndex(2);
        QCOMPARE(combo.HTMLcolor(), QStringLiteral("#C8C8C8"));
        QCOMPARE(combo.SelectedLine(), QStringLiteral("More,200 200 200"));
    }

    void codeChangesReportNothing()
    {
        Host host;
        QSignalSpy spy(&host.combo, &TQVMColorComboBoxEX::changed);
        host.combo.SetColorList(ThreeColours);
        host.combo.SetItemIndex(2);
        host.combo.setCurrentIndex(1);
        host.combo.SelectColor(PackRGB(255, 250, 250));
        host.combo.SelectColor(PackRGB(1, 1, 1));
        host.combo.SetHTMLcolor(QStringLiteral("#FF0000"));
        host.combo.SetColorList(DesignLines());
        QCOMPARE(spy.count(), 0);
    }

    void itemsAreReadWithTheSeparators()
    {
        TQVMColorComboBoxEX combo;
        combo.SetSeparator1(QStringLiteral(";"));
        combo.SetSeparator2(QStringLiteral("/"));
        combo.SetColorList({QStringLiteral("Rust;183/65/14"), QStringLiteral("Comma, name;1/2/3")});
        QCOMPARE(combo.ColorOfItem(0), PackRGB(183, 65, 14));
        QCOMPARE(combo.NameOfItem(1), QStringLiteral("Comma, name"));
        QCOMPARE(combo.HTMLcolor(), QStringLiteral("#B7410E"));
        combo.SelectColor(PackRGB(7, 8, 9));
        QCOMPARE(combo.ColorList().at(1), QStringLiteral("Comma, name;7 8 9"));
    }

    void itemsThatCannotBeRead()
    {
        TQVMColorComboBoxEX combo;
        combo.SetColorList({QStringLiteral("\"Red, dark\",139 0 0"), QString(), QStringLiteral("Broken,1 x 3")});
        QCOMPARE(combo.NameOfItem(0), QStringLiteral("Red, dark"));
        QCOMPARE(combo.ColorOfItem(0), PackRGB(139, 0, 0));
        QCOMPARE(combo.NameOfItem(1), QString());
        QCOMPARE(combo.ColorOfItem(1), clBlack);
        QCOMPARE(combo.NameOfItem(2), QStringLiteral("Broken"));
        QCOMPARE(combo.ColorOfItem(2), clBlack);
        QCOMPARE(combo.NameOfItem(3), QString());
        QCOMPARE(combo.ColorOfItem(-1), clBlack);
        combo.SetItemIndex(2);
        QCOMPARE(combo.HTMLcolor(), QStringLiteral("#000000"));
    }

    // User choices ------------------------------------------------------------

    void userChoiceReportsAChange_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("selected");
        QTest::newRow("arrow down on the closed control") << "down" << 2;
        QTest::newRow("typed first letter on the closed control") << "letter" << 2;
        QTest::newRow("Enter in the drop-down list") << "enter" << 0;
        QTest::newRow("click in the drop-down list") << "click" << 2;
    }
    void userChoiceReportsAChange()
    {
        QFETCH(QString, how);
        QFETCH(int, selected);
        Host host;
        host.combo.SetColorList(ThreeColours);
        host.combo.SetItemIndex(1);
        host.ShowAndWait();
        host.combo.setFocus();

        QString seenColor;
        int seenIndex = -2;
        connect(&host.combo, &TQVMColorComboBoxEX::changed, this, [&] {
            seenColor = host.combo.HTMLcolor();
            seenIndex = host.combo.ItemIndex();
        });
        QSignalSpy spy(&host.combo, &TQVMColorComboBoxEX::changed);

        if (how == QLatin1String("down")) {
            QTest::keyClick(&host.combo, Qt::Key_Down);
        } else if (how == QLatin1String("letter")) {
            QTest::keyClick(&host.combo, Qt::Key_M);
        } else {
            host.combo.showPopup();
            QAbstractItemView *view = host.combo.view();
            QTRY_VERIFY(view->isVisible());
            const QModelIndex target = view->model()->index(selected, 0);
            if (how == QLatin1String("enter")) {
                view->setCurrentIndex(target);
                QTest::keyClick(view, Qt::Key_Return);
            } else {
                // A release right after opening belongs to the opening click.
                QTest::qWait(QApplication::doubleClickInterval() + 50);
                const QPoint at = view->visualRect(target).center();
                QTest::mouseMove(view->viewport(), at);
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            }
            QTRY_VERIFY(!view->isVisible());
        }

        QCOMPARE(spy.count(), 1);
        QCOMPARE(seenIndex, selected);
        // HTMLcolor was already the chosen item's colour when the change came.
        QCOMPARE(seenColor, (QStringList{"#FFFAFA", "#FF0000", "#C8C8C8"}).at(selected));
    }

    void arrowBeyondTheLastItemReportsNothing()
    {
        Host host;
        host.combo.SetColorList(ThreeColours);
        host.combo.SetItemIndex(2);
        host.ShowAndWait();
        QSignalSpy spy(&host.combo, &TQVMColorComboBoxEX::changed);
        QTest::keyClick(&host.combo, Qt::Key_Down);
        QCOMPARE(host.combo.ItemIndex(), 2);
        QCOMPARE(spy.count(), 0);
    }

    void wheelNeverChangesTheSelection()
    {
        Host host;
        host.combo.SetColorList(ThreeColours);
        host.combo.SetItemIndex(1);
        host.ShowAndWait();
        QSignalSpy spy(&host.combo, &TQVMColorComboBoxEX::changed);
        for (int delta : {-120, 120, -120}) {
            const QPointF at(host.combo.rect().center());
            QWheelEvent wheel(at, host.combo.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&host.combo, &wheel);
            QVERIFY(wheel.isAccepted());
        }
        QCOMPARE(host.combo.ItemIndex(), 1);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(host.wheelEvents, 0);
    }

    void keyReleasesGoNoFurther()
    {
        Host host;
        host.combo.SetColorList(ThreeColours);
        host.ShowAndWait();
        host.combo.setFocus();
        QTest::keyRelease(&host.combo, Qt::Key_Escape);
        QTest::keyRelease(&host.combo, Qt::Key_F1);
        QCOMPARE(host.keyReleases, 0);

        // What an ordinary combo box would have let through.
        QComboBox plain(&host);
        plain.addItem(QStringLiteral("x"));
        QTest::keyRelease(&plain, Qt::Key_Escape);
        QCOMPARE(host.keyReleases, 1);
    }

    // Drop-down width ----------------------------------------------------------

    // The measure reads each line's width from its name.
    void dropDownWidth_data()
    {
        QTest::addColumn<QList<int>>("textWidths");
        QTest::addColumn<int>("width");
        QTest::newRow("lines that fit keep the control's width") << QList<int>{10, 100, 122} << 182;
        QTest::newRow("first wider line sets text + 55 + 48 + 10") << QList<int>{50, 123, 60} << 236;
        QTest::newRow("a later line compares with the grown width") << QList<int>{123, 176, 177} << 290;
        QTest::newRow("narrower lines after a wide one change nothing") << QList<int>{300, 10} << 413;
    }
    void dropDownWidth()
    {
        QFETCH(QList<int>, textWidths);
        QFETCH(int, width);
        Host host;
        ApplyMainWindowDesign(host.combo);
        QStringList lines;
        for (int w : textWidths)
            lines.append(QString::number(w) + QStringLiteral(",1 2 3"));
        host.combo.SetColorList(lines);
        host.combo.SetTextWidthMeasure([](const QString &text) { return text.section(u',', 0, 0).toInt(); });
        connect(&host.combo, &TQVMColorComboBoxEX::dropDown, &host.combo,
                [&host] { host.combo.SetDroppedWidth(host.combo.MeasuredDropDownWidth()); });
        host.ShowAndWait();

        QCOMPARE(host.combo.MeasuredDropDownWidth(), width);
        host.combo.showPopup();
        QWidget *popup = host.combo.view()->window();
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(host.combo.DroppedWidth(), width);
        QCOMPARE(popup->width(), width);
        host.combo.hidePopup();
    }

    void dropDownWidthIsMeasuredOncePerList()
    {
        Host host;
        ApplyMainWindowDesign(host.combo);
        QStringList measured;
        host.combo.SetTextWidthMeasure([&measured](const QString &text) {
            measured.append(text);
            return text.size() * 7;
        });
        const QStringList lines = DesignLines();
        host.combo.SetColorList(lines);
        host.ShowAndWait();

        const int first = host.combo.MeasuredDropDownWidth();
        QCOMPARE(measured, lines); // every line once, in order
        measured.clear();
        QCOMPARE(host.combo.MeasuredDropDownWidth(), first);
        QVERIFY(measured.isEmpty());

        // A rewritten last line is measured again, alone.
        host.combo.SelectColor(PackRGB(1, 2, 3));
        const int widthAfterRewrite = host.combo.MeasuredDropDownWidth();
        QCOMPARE(measured, QStringList{QStringLiteral("More,1 2 3")});
        QCOMPARE(widthAfterRewrite, DropDownListWidth(182, 95, host.combo.ColorList(),
                                                      [](const QString &t) { return int(t.size()) * 7; }));
        measured.clear();

        // A newly set list, a wider control or another font: measured again.
        host.combo.SetColorList(QStringList(lines));
        host.combo.MeasuredDropDownWidth();
        QCOMPARE(measured.size(), lines.size());
        measured.clear();
        host.combo.setFixedWidth(200);
        host.combo.MeasuredDropDownWidth();
        QCOMPARE(measured.size(), lines.size());
        measured.clear();
        QFont bigger = host.combo.font();
        bigger.setPointSizeF(bigger.pointSizeF() + 3);
        host.combo.setFont(bigger);
        host.combo.MeasuredDropDownWidth();
        QCOMPARE(measured.size(), lines.size());
        measured.clear();
        // Italics are not part of the measuring font.
        QFont italic = bigger;
        italic.setItalic(true);
        host.combo.setFont(italic);
        host.combo.MeasuredDropDownWidth();
        QVERIFY(measured.isEmpty());
    }

    void dropDownWidthByTheFont()
    {
        Host host;
        ApplyMainWindowDesign(host.combo);
        const QString longLine = QStringLiteral("A very long colour name that will not fit into the combo box,1 2 3");
        const QStringList lines{QStringLiteral("Snow,255 250 250"), longLine, QStringLiteral("Red,255 0 0")};
        host.combo.SetColorList(lines);
        host.ShowAndWait();
        // The combo's face and size, neither bold nor italic.
        QFont italic = host.combo.font();
        italic.setItalic(true);
        host.combo.setFont(italic);
        QFont measureFont(italic.families());
        measureFont.setPointSizeF(italic.pointSizeF());
        const TTextWidthMeasure measure = LineWidthMeasure(measureFont, &host.combo);
        const int expected = DropDownListWidth(182, 95, lines, measure);
        QCOMPARE(expected, measure(longLine) + 55 + 48 + 10);
        QCOMPARE(host.combo.MeasuredDropDownWidth(), expected);

        host.combo.SetColorList({QStringLiteral("Snow,255 250 250")});
        QCOMPARE(host.combo.MeasuredDropDownWidth(), 182);
    }

    // Lists as people write them: the width is the one the rule gives with
    // every line measured in full.
    void dropDownWidthOfOrdinaryLists_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("the built-in list") << DesignLines();
        QStringList accents = DesignLines();
        accents.append(QStringLiteral("Cr\u00E8me br\u00FBl\u00E9e tr\u00E8s fonc\u00E9e et un peu longue,255 253 208"));
        accents.append(QStringLiteral("Tab\tin the name,1 2 3"));
        QTest::newRow("Latin letters and a tab") << accents;
        QStringList scripts;
        const QStringList names{
            QStringLiteral("\u039A\u03CC\u03BA\u03BA\u03B9\u03BD\u03BF"),
            QStringLiteral("\u0623\u062D\u0645\u0631 \u062F\u0627\u0643\u0646"),
            QStringLiteral("\u65E5\u672C\u306E\u8272\u3001\u3068\u3066\u3082\u6FC3\u3044\u8D64"),
            QStringLiteral("\u041A\u0440\u0430\u0441\u043D\u044B\u0439 \u2014 \u0442\u0451\u043C\u043D\u044B\u0439"),
            QStringLiteral("Cre\u0300me \u2019 \u20AC \U0001F534"),
            QStringLiteral("Snow"),
        };
        for (int i = 0; i < 3000; ++i)
            scripts.append(names.at(i % names.size()).repeated(1 + i % 5) + QStringLiteral(",%1 %2 %3").arg(i % 256).arg(i % 7).arg(i % 11));
        QTest::newRow("Greek, Arabic, Japanese, Cyrillic, marks and emoji") << scripts;
        QStringList longLine = DesignLines();
        longLine.insert(10, QStringLiteral("\u039A\u03CC\u03BA\u03BA\u03B9\u03BD\u03BF ").repeated(60) + QStringLiteral(",1 2 3"));
        QTest::newRow("a line of 480 Greek characters") << longLine;
    }
    void dropDownWidthOfOrdinaryLists()
    {
        QFETCH(QStringList, lines);
        Host host;
        ApplyMainWindowDesign(host.combo);
        host.combo.SetColorList(lines);
        host.ShowAndWait();
        QFont measureFont(host.combo.font().families());
        measureFont.setPointSizeF(host.combo.font().pointSizeF());
        const int expected = DropDownListWidth(182, 95, lines, [&measureFont](const QString &text) {
            return ReferenceLineWidth(measureFont, text);
        });
        QCOMPARE(host.combo.MeasuredDropDownWidth(), expected);
    }

    // Random characters of every script: the list is at least as wide as
    // every line needs.
    void dropDownWidthOfRandomCharacters()
    {
        Host host;
        ApplyMainWindowDesign(host.combo);
        const QStringList lines = RandomLinesBeyondLatin(150, 4711);
        host.combo.SetColorList(lines);
        host.ShowAndWait();
        QFont measureFont(host.combo.font().families());
        measureFont.setPointSizeF(host.combo.font().pointSizeF());
        const int width = host.combo.MeasuredDropDownWidth();
        for (const QString &line : lines)
            QVERIFY(ReferenceLineWidth(measureFont, line) + 55 <= width - 5);
    }

    void lineWidthMeasure_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shaped"); // measured as a whole, not summed
        QTest::newRow("empty line") << "" << false;
        QTest::newRow("plain line") << "Alice Blue,240 248 255" << false;
        QTest::newRow("quoted name") << "\"Red, dark\",139 0 0" << false;
        QTest::newRow("Latin-1 letters") << QStringLiteral("Cr\u00E8me br\u00FBl\u00E9e,255 253 208") << false;
        QTest::newRow("Latin Extended letters") << QStringLiteral("\u0141\u00F3d\u017A,1 2 3") << false;
        QTest::newRow("combining mark") << QStringLiteral("Cre\u0300me,255 253 208") << true;
        QTest::newRow("Greek") << QStringLiteral("\u039A\u03CC\u03BA\u03BA\u03B9\u03BD\u03BF,255 0 0") << true;
        QTest::newRow("Arabic") << QStringLiteral("\u0623\u062D\u0645\u0631,255 0 0") << true;
        QTest::newRow("emoji outside the basic plane") << QStringLiteral("Red \U0001F534,255 0 0") << true;
        // Control characters count as wide as each is on its own, so a list
        // of random bytes is summed like any other.
        QTest::newRow("tab") << "Tab\tname,1 2 3" << false;
        QTest::newRow("soft hyphen") << QStringLiteral("Blue\u00ADgreen,0 128 128") << false;
        QString randomBytes;
        for (int i = 0; i < 4000; ++i)
            randomBytes += QChar(char16_t((i * 97 + 13) % 256));
        QTest::newRow("random bytes read as Latin-1") << randomBytes << false;
    }
    void lineWidthMeasure()
    {
        QFETCH(QString, text);
        QFETCH(bool, shaped);
        const QFont font = QApplication::font();
        const QFontMetrics metrics(font);
        const QFontMetricsF advances(font);
        const TTextWidthMeasure measure = LineWidthMeasure(font);
        if (shaped) {
            QCOMPARE(measure(text), metrics.horizontalAdvance(text));
        } else {
            qreal sum = 0;
            bool controls = false;
            for (QChar c : text) {
                const char16_t u = c.unicode();
                const bool control = u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0xAD;
                controls = controls || control;
                sum += control ? metrics.horizontalAdvance(QString(c)) : advances.horizontalAdvance(c);
            }
            QCOMPARE(measure(text), int(std::nearbyint(sum)));
            QCOMPARE(measure(text), measure(text)); // advances looked up once give the same
            // Kerning aside, what is drawn is as wide.
            const int drawn = metrics.horizontalAdvance(text);
            if (!controls)
                QVERIFY2(std::abs(measure(text) - drawn) <= 1 + text.size() / 10,
                         qPrintable(QStringLiteral("%1 against %2").arg(measure(text)).arg(drawn)));
        }
    }

    // A line of any length beyond the Latin letters: its start is shaped,
    // the rest adds its characters' own advances.
    void lineWidthMeasureOfALongShapedLine()
    {
        const QFont font = QApplication::font();
        const QFontMetrics metrics(font);
        const QFontMetricsF advances(font);
        const TTextWidthMeasure measure = LineWidthMeasure(font);
        const QString greek = QStringLiteral("\u039A\u03CC\u03BA\u03BA\u03B9\u03BD\u03BF ");
        const QString emoji = QStringLiteral("\U0001F534");
        // The 256th code unit starts a surrogate pair, which stays whole.
        const QString line = greek.repeated(31) + QStringLiteral("abcdefg") + emoji + greek.repeated(1000)
                             + QStringLiteral("\t,1 2 3") + emoji;
        QCOMPARE(greek.size() * 31 + 7, 255);
        qreal rest = 0;
        for (qsizetype i = 257; i < line.size(); ++i) {
            if (line[i].isHighSurrogate()) {
                rest += advances.horizontalAdvance(line.sliced(i, 2));
                ++i;
            } else if (line[i] == u'\t') {
                rest += metrics.horizontalAdvance(QStringLiteral("\t"));
            } else {
                rest += advances.horizontalAdvance(line[i]);
            }
        }
        QCOMPARE(measure(line), int(std::nearbyint(metrics.horizontalAdvance(line.first(257)) + rest)));
    }

    void dropDownOpensWithoutTheRule()
    {
        Host host;
        ApplyMainWindowDesign(host.combo);
        host.combo.SetColorList({QStringLiteral("A very long colour name that does not fit into the combo box,1 2 3")});
        host.ShowAndWait();
        QSignalSpy dropDown(&host.combo, &TQVMColorComboBoxEX::dropDown);
        host.combo.showPopup();
        QWidget *popup = host.combo.view()->window();
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(dropDown.count(), 1);
        QCOMPARE(popup->width(), 182); // the list is as wide as the control
        // Below the control, at most 16 rows of 26 pixels.
        QVERIFY(popup->geometry().top() >= host.combo.mapToGlobal(QPoint(0, host.combo.height())).y() - 1);
        host.combo.hidePopup();
    }

    // Painting ------------------------------------------------------------------

    void drawItemSwatch_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("showNames");
        QTest::addColumn<int>("swatchRight"); // exclusive
        QTest::addColumn<bool>("nameDrawn");
        QTest::newRow("names shown") << "Teal,0 128 128" << true << 95 << true;
        QTest::newRow("names hidden: the swatch fills the item") << "Teal,0 128 128" << false << 297 << false;
        QTest::newRow("empty name: the swatch fills the item although names are shown")
            << ",0 128 128" << true << 297 << false;
        QTest::newRow("a lone ampersand is drawn") << "&,0 128 128" << true << 95 << true;
    }
    void drawItemSwatch()
    {
        QFETCH(QString, line);
        QFETCH(bool, showNames);
        QFETCH(int, swatchRight);
        QFETCH(bool, nameDrawn);
        TQVMColorComboBoxEX combo;
        combo.SetRectWidth(95);
        combo.SetSpacing(8);
        combo.SetShowNames(showNames);
        combo.SetColorList({line});
        const QImage image = RenderItem(combo, 0, QSize(300, 26));
        const QColor teal(0, 128, 128);
        const QColor black(Qt::black);

        // Swatch from x = 3 to the right edge, y = 2 to 24 (exclusive), a
        // black one-pixel border around the colour.
        QCOMPARE(image.pixelColor(2, 12), Background);
        QCOMPARE(image.pixelColor(3, 12), black);
        QCOMPARE(image.pixelColor(4, 12), teal);
        QCOMPARE(image.pixelColor(swatchRight - 2, 12), teal);
        QCOMPARE(image.pixelColor(swatchRight - 1, 12), black);
        QCOMPARE(image.pixelColor(swatchRight, 12), Background);
        QCOMPARE(image.pixelColor(50, 1), Background);
        QCOMPARE(image.pixelColor(50, 2), black);
        QCOMPARE(image.pixelColor(50, 3), teal);
        QCOMPARE(image.pixelColor(50, 22), teal);
        QCOMPARE(image.pixelColor(50, 23), black);
        QCOMPARE(image.pixelColor(50, 24), Background);

        if (nameDrawn) {
            // The name starts at RectWidth + Spacing (a glyph's smoothed edge
            // may reach one pixel further left).
            QCOMPARE(InkPixels(image, swatchRight, 102), 0);
            QVERIFY(InkPixels(image, 102, 300) > 0);
        } else {
            QCOMPARE(InkPixels(image, swatchRight, 300), 0);
            if (!showNames) {
                // Nothing drawn depends on the name.
                TQVMColorComboBoxEX other;
                other.SetRectWidth(95);
                other.SetSpacing(8);
                other.SetShowNames(false);
                other.SetColorList({QStringLiteral("Another name") + line});
                QCOMPARE(RenderItem(other, 0, QSize(300, 26)), image);
            }
        }
    }

    void drawItemMargins()
    {
        TQVMColorComboBoxEX combo; // RectWidth 80, Spacing 5
        combo.SetTopMargin(5);
        combo.SetBottomMargin(1);
        combo.SetColorList({QStringLiteral("Red,255 0 0")});
        const QImage image = RenderItem(combo, 0, QSize(200, 30));
        QCOMPARE(image.pixelColor(40, 4), Background);
        QCOMPARE(image.pixelColor(40, 5), QColor(Qt::black));
        QCOMPARE(image.pixelColor(40, 28), QColor(Qt::black));
        QCOMPARE(image.pixelColor(40, 29), Background);
        QCOMPARE(image.pixelColor(79, 15), QColor(Qt::black));
        QCOMPARE(image.pixelColor(80, 15), Background);
        QVERIFY(InkPixels(image, 85, 200) > 0);
        QCOMPARE(InkPixels(image, 80, 85), 0);
    }

    void drawItemSwatchEdgeCountsFromTheOrigin()
    {
        TQVMColorComboBoxEX combo;
        combo.SetRectWidth(95);
        combo.SetSpacing(8);
        combo.SetColorList({QStringLiteral("Teal,0 128 128")});
        QImage image(300, 26, QImage::Format_RGB32);
        image.fill(Background);
        QPainter painter(&image);
        combo.DrawItem(painter, 0, QRect(10, 0, 290, 26), QStyle::State_None, TestPalette());
        painter.end();
        QCOMPARE(image.pixelColor(13, 12), QColor(Qt::black));
        QCOMPARE(image.pixelColor(94, 12), QColor(Qt::black));
        QCOMPARE(image.pixelColor(95, 12), Background);
        QCOMPARE(InkPixels(image, 95, 112), 0); // the name starts at 10 + 95 + 8
        QVERIFY(InkPixels(image, 112, 300) > 0);
    }

    void drawItemSelected()
    {
        TQVMColorComboBoxEX combo;
        combo.SetColorList({QStringLiteral("Teal,0 128 128")});
        const QImage image = RenderItem(combo, 0, QSize(200, 30), QStyle::State_Selected);
        QCOMPARE(image.pixelColor(1, 1), Highlight);
        QCOMPARE(image.pixelColor(199, 29), Highlight);
        QCOMPARE(image.pixelColor(40, 15), QColor(0, 128, 128));
    }

    void drawItemShowNamesSwitch()
    {
        TQVMColorComboBoxEX combo;
        combo.SetColorList({QStringLiteral("Teal,0 128 128")});
        const QImage shown = RenderItem(combo, 0, QSize(200, 30));
        combo.SetShowNames(false);
        const QImage hidden = RenderItem(combo, 0, QSize(200, 30));
        QVERIFY(InkPixels(shown, 85, 200) > 0);
        QCOMPARE(hidden.pixelColor(120, 15), QColor(0, 128, 128));
        combo.SetShowNames(true);
        QCOMPARE(RenderItem(combo, 0, QSize(200, 30)), shown);
    }

    void dropDownListPaintsSwatches()
    {
        Host host;
        ApplyMainWindowDesign(host.combo);
        host.combo.SetColorList(ThreeColours);
        host.ShowAndWait();
        host.combo.showPopup();
        QAbstractItemView *view = host.combo.view();
        QTRY_VERIFY(view->isVisible());
        auto *list = qobject_cast<QListView *>(view);
        QVERIFY(list);
        QVERIFY(list->uniformItemSizes());
        const QImage image = view->viewport()->grab().toImage();
        const QList<QColor> colours{QColor(255, 250, 250), QColor(255, 0, 0), QColor(200, 200, 200)};
        for (int row = 0; row < 3; ++row) {
            const QRect item = view->visualRect(view->model()->index(row, 0));
            QCOMPARE(item.height(), 26);
            QCOMPARE(image.pixelColor(item.left() + 40, item.center().y()), colours.at(row));
            QCOMPARE(image.pixelColor(item.left() + 3, item.center().y()), QColor(Qt::black));
            QCOMPARE(image.pixelColor(94, item.center().y()), QColor(Qt::black));
        }
        host.combo.hidePopup();
    }

    void itemHeightChangeReachesTheList()
    {
        Host host;
        host.combo.SetColorList(ThreeColours);
        host.ShowAndWait();
        host.combo.showPopup();
        QTRY_VERIFY(host.combo.view()->isVisible());
        QCOMPARE(host.combo.view()->visualRect(host.combo.view()->model()->index(1, 0)).height(), 30);
        host.combo.hidePopup();
        host.combo.SetItemHeight(26);
        host.combo.showPopup();
        QTRY_VERIFY(host.combo.view()->isVisible());
        QCOMPARE(host.combo.view()->visualRect(host.combo.view()->model()->index(1, 0)).height(), 26);
        host.combo.hidePopup();
    }

    void closedControlShowsTheSelectedItem()
    {
        Host host;
        ApplyMainWindowDesign(host.combo);
        host.combo.SetColorList(ThreeColours);
        host.combo.SetItemIndex(1);
        host.ShowAndWait();
        const QImage image = host.combo.grab().toImage();
        const int y = host.combo.height() / 2;
        QCOMPARE(image.pixelColor(60, y), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(94, y), QColor(Qt::black));

        host.combo.SetShowNames(false);
        QCOMPARE(host.combo.grab().toImage().pixelColor(120, y), QColor(255, 0, 0));
    }
};

QTEST_MAIN(TestQVMColorComboBoxEX)
#include "tst_QVMColorComboBoxEX.moc"
